// Where the game finds its sounds and help: the working folder first, then
// beside the program, then the installed data folder (bin/../share/tarvik).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "table/DataFiles.h"

namespace tarvik {
namespace {

void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
}

TEST(DataFiles, WorkingFolderThenProgramFolderThenInstalledData) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QDir r(root.path());
  const QString bin = r.filePath("prefix/bin"), work = r.filePath("work");
  QDir().mkpath(bin);
  QDir().mkpath(work);
  const QString was = QDir::currentPath();
  QDir::setCurrent(work);

  // Nowhere: the working folder's path, as the game always named it.
  EXPECT_EQ(DataFilePath("Voices/sfind.wav", bin), QDir(work).filePath("Voices/sfind.wav"));

  Touch(r.filePath("prefix/share/tarvik/Voices/sfind.wav"));
  EXPECT_EQ(DataFilePath("Voices/sfind.wav", bin), r.filePath("prefix/share/tarvik/Voices/sfind.wav"));

  Touch(QDir(bin).filePath("Voices/sfind.wav"));
  EXPECT_EQ(DataFilePath("Voices/sfind.wav", bin), QDir(bin).filePath("Voices/sfind.wav"));

  Touch(QDir(work).filePath("Voices/sfind.wav"));
  EXPECT_EQ(DataFilePath("Voices/sfind.wav", bin), QDir(work).filePath("Voices/sfind.wav"));

  // A folder of that name is no file.
  QDir().mkpath(r.filePath("prefix/share/tarvik/velmora_eng.hlp"));
  EXPECT_EQ(DataFilePath("velmora_eng.hlp", bin), QDir(work).filePath("velmora_eng.hlp"));
  QDir::setCurrent(was);
}

}  // namespace
}  // namespace tarvik
