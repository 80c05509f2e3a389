#include "window/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace tarvik::ui {

namespace {

constexpr char kCall[] = "front\n";

}  // namespace

QString InstanceKey(const QString& settingsFile, const QString& dataFolder) {
  const QByteArray both = (settingsFile + QLatin1Char('\n') + dataFolder).toUtf8();
  const QByteArray hash = QCryptographicHash::hash(both, QCryptographicHash::Sha256).toHex();
  return QStringLiteral("tarvik-") + QString::fromLatin1(hash.left(20));
}

void ClearOwnerlessLock(const QString& lockFile) {
  if (!QFileInfo::exists(lockFile)) return;
  QLockFile lock(lockFile);
  qint64 pid = 0;
  QString host, app;
  const bool owned = lock.getLockInfo(&pid, &host, &app) && !app.isEmpty();
  if (!owned) lock.setStaleLockTime(300);
  if (lock.tryLock(owned ? 0 : 1000)) lock.unlock();
}

QString InstanceFolder() {
  const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
    return runtime;
  return QDir::tempPath();
}

SingleInstance::SingleInstance(const QString& folder, const QString& key, QObject* parent)
    : QObject(parent),
      lockPath_(folder + QLatin1Char('/') + key + QStringLiteral(".lock")),
      socketPath_(folder + QLatin1Char('/') + key + QStringLiteral(".socket")),
      lock_(lockPath_) {
  // Only a live owner's lock counts; the owner's process number decides.
  lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
  if (lock_.isLocked()) lock_.unlock();
}

bool SingleInstance::Claim() {
  ClearOwnerlessLock(lockPath_);
  if (!lock_.tryLock(0)) {
    // A folder where no lock can be made at all (none, read-only) stops no
    // one from playing: the copies then are not kept apart.
    return lock_.error() != QLockFile::LockFailedError;
  }
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a killed copy: ours now that we hold the lock.
  QLocalServer::removeServer(socketPath_);
  if (!server_->listen(socketPath_)) return true;  // plays on; later starts find the lock
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
      connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
        // Only the one call is understood; anything else is ignored.
        if (peer->readAll().startsWith(kCall)) emit Called();
        peer->disconnectFromServer();
      });
    }
  });
  return true;
}

bool SingleInstance::CallRunning() {
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(2000)) return false;
  socket.write(kCall);
  const bool sent = socket.waitForBytesWritten(2000);
  socket.disconnectFromServer();
  return sent;
}

}  // namespace tarvik::ui
