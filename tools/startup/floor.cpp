// The floor of the start-up figures: the least a Qt 6 program with a main
// window shows, a QMainWindow with a menu bar and a status bar and nothing
// else. tools/startup_figures.sh starts it and the game in turn.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("floor"));
  window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("E&xit"), &app,
                                                                 &QApplication::quit);
  window.statusBar()->showMessage(QStringLiteral("ready"));
  window.resize(600, 457);
  window.show();
  return app.exec();
}
