// Window tests: one offscreen QApplication for the whole binary, run in a
// temporary working folder with a temporary config and data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "table/SoundModule.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("tarvik-gui-" + std::to_string(::getpid()));
  fs::create_directories(root / "config");
  ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  ::setenv("HOME", root.c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  fs::current_path(root);
  QApplication app(argc, argv);
  // The first start takes the desktop's language; the window tests were
  // written for a Russian desktop. Set after Qt has read its own locale.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) ::unsetenv(name);
  ::setenv("LANG", "ru_RU.UTF-8", 1);
  // The speakers are the build's own sound module, as the game finds it in its run folder.
  tarvik::ModuleSink::FoldersHook = [] { return QStringList{QStringLiteral(TARVIK_SOUND_MODULE_FOLDER)}; };
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  std::error_code ec;
  fs::remove_all(root, ec);
  return rc;
}
