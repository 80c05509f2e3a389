#pragma once
// One copy of the game for one settings file and data folder. Two copies
// would each count their own games over the other's, share one undo slot
// and one saved game: a second start hands over to the running copy, whose
// window comes to the front, and ends.
#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

namespace tarvik::ui {

// What the copies of one player share, as a short name: his settings file
// and his data folder.
QString InstanceKey(const QString& settingsFile, const QString& dataFolder);

// A lock file a copy killed at the wrong moment left naming no owner (empty,
// or cut short) is a dead copy's once it has stayed so a few hundred
// milliseconds, and goes; one naming its owner is left to QLockFile, which
// removes a dead owner's at once and keeps a live one's.
void ClearOwnerlessLock(const QString& lockFile);

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // `folder`: where the lock and the socket live (the runtime folder).
  SingleInstance(const QString& folder, const QString& key, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when no other copy runs: this one holds the lock from now on and
  // answers later starts (Called).
  bool Claim();
  // A later copy: asks the running one to come to the front. False when it
  // did not take the call (still starting, or not answering).
  bool CallRunning();

 signals:
  void Called();  // a later start asked for the window

 private:
  QString lockPath_, socketPath_;
  QLockFile lock_;
  QLocalServer* server_ = nullptr;
};

// The runtime folder for the lock and the socket: XDG_RUNTIME_DIR, else the
// temporary folder.
QString InstanceFolder();

}  // namespace tarvik::ui
