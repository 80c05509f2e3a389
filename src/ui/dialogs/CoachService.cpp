/*
 * Works through a queue of game logs: Request adds a log, StartNext gives the front one to a new
 * thread, and Done, queued back to this object's thread, keeps the result, reports it and starts
 * the next. The worker touches only its Job, so the members need no lock.
 */
#include "dialogs/CoachService.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>

#include "rules/GameHistory.h"

namespace tarvik::ui {

struct CoachService::Job {
  GameLog log;
  CoachBudget budget;
  CoachAnalysis result;
};

CoachService::CoachService(QObject* parent) : QObject(parent) {}

// The running analysis is waited for, not stopped; its result is lost, as the queued call to Done
// dies with this object.
CoachService::~CoachService() {
  waiting_.clear();
  if (worker_) {
    worker_->wait();
    delete worker_;
  }
}

quint32 CoachService::KeyOf(const GameLog& log) {
  HistoryRecord record;
  StoreLog(log, &record);
  return HistoryLogKey(record.log);
}

// The pointer leads into known_, so a later insert may invalidate it.
const CoachAnalysis* CoachService::Find(const GameLog& log) const {
  const auto it = known_.constFind(KeyOf(log));
  return it == known_.constEnd() ? nullptr : &*it;
}

bool CoachService::Pending(const GameLog& log) const {
  const quint32 key = KeyOf(log);
  if (worker_ && runningKey_ == key) return true;
  for (const GameLog& w : waiting_)
    if (KeyOf(w) == key) return true;
  return false;
}

bool CoachService::RememberStored(const GameLog& log, const std::vector<uint8_t>& bytes) {
  CoachAnalysis a;
  if (!DecodeAnalysis(log, bytes.data(), bytes.size(), &a)) return false;
  known_.insert(KeyOf(log), std::move(a));
  return true;
}

void CoachService::Request(const GameLog& log) {
  if (log.Empty() || Find(log) || Pending(log)) return;
  waiting_.push_back(log);
  StartNext();
}

void CoachService::StartNext() {
  if (worker_ || waiting_.empty()) return;
  auto job = std::make_shared<Job>();
  job->log = waiting_.front();
  job->budget = Budget;
  waiting_.pop_front();
  runningKey_ = KeyOf(job->log);
  worker_ = QThread::create([job] { job->result = Analyse(job->log, job->budget); });
  worker_->setObjectName(QStringLiteral("coach"));
  connect(worker_, &QThread::finished, this, [this, job] { Done(job.get()); });
  worker_->start(QThread::LowPriority);
}

void CoachService::Done(Job* job) {
  // The thread object is the sender of the signal being handled, hence deleteLater. StartNext
  // returns at once unless worker_ is null.
  worker_->deleteLater();
  worker_ = nullptr;
  const quint32 key = KeyOf(job->log);
  known_.insert(key, job->result);
  if (Finished) Finished(job->log, job->result);
  emit Ready(key);
  StartNext();
}

void CoachService::WaitAll() {
  while (worker_ || !waiting_.empty()) {
    // The thread's end only queues Done; the posted events below deliver it, and it clears worker_
    // or starts the next log.
    if (worker_) worker_->wait();
    QCoreApplication::sendPostedEvents(this);
    QCoreApplication::processEvents();
  }
}

}  // namespace tarvik::ui
