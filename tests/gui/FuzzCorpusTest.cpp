// The corpora of the outside-file fuzzers (tools/fuzz.sh), replayed through
// the same checks the fuzz targets make: every voice file header and every
// settings file in them is read soundly.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "FuzzChecks.h"

namespace tarvik {
namespace {

QStringList Corpus(const char* name) {
  const QDir dir(QStringLiteral(TARVIK_SOURCE_DIR "/tests/fuzz-corpus/") + name);
  QStringList files;
  for (const QString& f : dir.entryList(QDir::Files, QDir::Name)) files << dir.filePath(f);
  return files;
}

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(FuzzCorpus, EveryWavHeaderIsReadSoundly) {
  const QStringList files = Corpus("wav");
  ASSERT_FALSE(files.isEmpty());
  for (const QString& f : files) EXPECT_EQ(fuzz::CheckWavHeader(Bytes(f)), "") << f.toStdString();
}

TEST(FuzzCorpus, EverySettingsFileKeepsItsCountersAndItsRanges) {
  const QStringList files = Corpus("settings");
  ASSERT_FALSE(files.isEmpty());
  for (const QString& f : files)
    EXPECT_EQ(fuzz::CheckSettingsFile(Bytes(f)), "") << f.toStdString();
  const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Velmora2_5.conf";
  QFile::remove(file);
  QFile::remove(file + ".bad");
}

}  // namespace
}  // namespace tarvik
