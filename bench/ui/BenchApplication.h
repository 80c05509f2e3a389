#pragma once
#include <QApplication>

namespace tarvik::testing {

// The art needs fonts and the table its widgets: one widget application for
// the whole run, headless unless told otherwise.
inline void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "ui_bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives for the whole run
}

}  // namespace tarvik::testing
