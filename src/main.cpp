#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle(QString::fromUtf8("Тарвик"));
  w.resize(600, 457);
  w.show();
  return app.exec();
}
