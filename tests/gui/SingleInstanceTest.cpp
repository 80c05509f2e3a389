// One copy of the game for one player: a second start finds the first and
// calls its window to the front; a killed copy's leftovers stop no one.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <string>

#include "window/SingleInstance.h"

namespace tarvik::testing {
namespace {

using ui::InstanceKey;
using ui::SingleInstance;

const QString kKey = InstanceKey(QStringLiteral("/home/p/.config/Velmora2_5.conf"),
                                 QStringLiteral("/home/p/.local/share/tarvik"));

TEST(SingleInstance, ASecondStartCallsTheFirstToTheFrontAndDoesNotRun) {
  QTemporaryDir folder;
  SingleInstance first(folder.path(), kKey);
  ASSERT_TRUE(first.Claim());
  QSignalSpy called(&first, &SingleInstance::Called);
  {
    SingleInstance second(folder.path(), kKey);
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(second.CallRunning());
  }
  EXPECT_TRUE(called.wait(5000));
  EXPECT_EQ(called.count(), 1);
  // Every later start is refused while the first runs.
  SingleInstance third(folder.path(), kKey);
  EXPECT_FALSE(third.Claim());
}

TEST(SingleInstance, AfterTheRunningCopyEndsTheNextStartRuns) {
  QTemporaryDir folder;
  {
    SingleInstance first(folder.path(), kKey);
    ASSERT_TRUE(first.Claim());
  }
  SingleInstance next(folder.path(), kKey);
  EXPECT_TRUE(next.Claim());
}

// Copies of other players (another settings file or data folder, as tests
// and a second account have) run side by side.
TEST(SingleInstance, CopiesForOtherFilesRunSideBySide) {
  const QString keys[] = {kKey,
                          InstanceKey(QStringLiteral("/home/p/.config/Velmora2_5.conf"),
                                      QStringLiteral("/tmp/data/tarvik")),
                          InstanceKey(QStringLiteral("/tmp/config/Velmora2_5.conf"),
                                      QStringLiteral("/home/p/.local/share/tarvik"))};
  QTemporaryDir folder;
  SingleInstance a(folder.path(), keys[0]), b(folder.path(), keys[1]), c(folder.path(), keys[2]);
  EXPECT_TRUE(a.Claim());
  EXPECT_TRUE(b.Claim());
  EXPECT_TRUE(c.Claim());
}

// What a copy killed at any moment leaves: the next start runs at once and
// answers the start after it.
struct Leftover {
  const char* name;
  const char* lock;  // nullptr: no lock file
  bool socket;       // the socket file is left behind
};

class KilledCopy : public ::testing::TestWithParam<Leftover> {};

TEST_P(KilledCopy, LeavesNothingThatStopsTheNextStart) {
  const Leftover& c = GetParam();
  QTemporaryDir folder;
  const QString base = folder.path() + QLatin1Char('/') + kKey;
  if (c.lock) {
    QFile lock(base + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(c.lock);
  }
  if (c.socket) {
    QFile socket(base + QStringLiteral(".socket"));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
  }
  SingleInstance next(folder.path(), kKey);
  ASSERT_TRUE(next.Claim());
  QSignalSpy called(&next, &SingleInstance::Called);
  SingleInstance after(folder.path(), kKey);
  EXPECT_FALSE(after.Claim());
  EXPECT_TRUE(after.CallRunning());
  EXPECT_TRUE(called.wait(5000));
}

INSTANTIATE_TEST_SUITE_P(SingleInstance, KilledCopy,
                         ::testing::Values(Leftover{"EmptyLock", "", false},
                                           Leftover{"DeadOwnersLock", "2147480000\ntarvik\n\n",
                                                    true},
                                           Leftover{"SocketOnly", nullptr, true},
                                           Leftover{"EmptyLockAndSocket", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder that takes no lock stops no one from playing.
TEST(SingleInstance, WithoutAFolderForTheLockTheGameStillRuns) {
  SingleInstance only(QStringLiteral("/proc/self/no-such-folder"), kKey);
  EXPECT_TRUE(only.Claim());
}

}  // namespace
}  // namespace tarvik::testing
