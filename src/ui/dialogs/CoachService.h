#pragma once
// The coach's analyses for the window: each runs on a thread of its own, one at a time, on a
// copy of the game's log, so neither the next deal nor a repaint waits for it. Finished and
// stored ones are kept for the run, by the log's key.
#include <QHash>
#include <QObject>

#include <deque>
#include <functional>
#include <vector>

#include "computer/Coach.h"
#include "rules/GameLog.h"

class QThread;

namespace tarvik::ui {

class CoachService : public QObject {
  Q_OBJECT

 public:
  explicit CoachService(QObject* parent = nullptr);
  ~CoachService() override;  // waits for a running analysis (it ends within a second or two)

  static quint32 KeyOf(const GameLog& log);

  // The analysis of the log if it is known here, else nullptr.
  const CoachAnalysis* Find(const GameLog& log) const;
  // Whether it is waiting or running.
  bool Pending(const GameLog& log) const;
  // An analysis the history kept (EncodeAnalysis's bytes); false if they do not fit the log.
  bool RememberStored(const GameLog& log, const std::vector<uint8_t>& bytes);
  // Starts the analysis unless it is known, waiting or running.
  void Request(const GameLog& log);
  // Blocks until nothing is waiting or running (tests, screenshots).
  void WaitAll();

  // Each analysis finished here, on the window's thread: the history keeps it.
  std::function<void(const GameLog&, const CoachAnalysis&)> Finished;
  CoachBudget Budget;

 signals:
  void Ready(quint32 key);

 private:
  struct Job;
  void StartNext();
  void Done(Job* job);

  QHash<quint32, CoachAnalysis> known_;
  std::deque<GameLog> waiting_;
  QThread* worker_ = nullptr;
  quint32 runningKey_ = 0;
};

}  // namespace tarvik::ui
