#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "shell/window/TForm1.h"

namespace {

// The generic error handler: an error escaping an event handler is shown with
// its text and the event loop goes on.
class TarvikApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* e) override {
    try {
      return QApplication::notify(receiver, e);
    } catch (const std::exception& ex) {
      Report(QString::fromUtf8(ex.what()));
    } catch (...) {
      Report(QStringLiteral("Unknown error"));
    }
    return false;
  }
  static void Report(const QString& text) {
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), text);
  }
};

}  // namespace

int main(int argc, char** argv) {
  TarvikApplication app(argc, argv);
  try {
    tarvik::ui::TForm1 form;
    return app.exec();
  } catch (const std::exception& ex) {
    TarvikApplication::Report(QString::fromUtf8(ex.what()));
  } catch (...) {
    TarvikApplication::Report(QStringLiteral("Unknown error"));
  }
  return 1;
}
