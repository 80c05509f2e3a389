#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "model/Texts.h"
#include "store/DataFolder.h"
#include "store/Settings.h"
#include "table/Words.h"
#include "window/MainWindow.h"
#include "window/QtSettingsStore.h"
#include "window/SingleInstance.h"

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
      Report({});
    }
    return false;
  }
  // The box carries the game's title in the language in use, as the window's
  // own error boxes do; before the window exists, the first caption. An error
  // without a text of its own is told as unknown.
  static void Report(const QString& text) {
    const int language = Form ? Form->State().Language : 0;
    const QString title = Form ? Form->ApplicationTitle() : QString::fromUtf8(tarvik::GameName(0));
    QMessageBox::critical(
        Form, title,
        text.isEmpty() ? tarvik::ui::Tr(language, tarvik::TextId::Message_UnknownError) : text);
  }
  static tarvik::ui::MainWindow* Form;
};

tarvik::ui::MainWindow* TarvikApplication::Form = nullptr;

// A copy already runs for this player: it is called to the front, and the
// player hears why no second window opens.
int HandOver(tarvik::ui::SingleInstance& instance) {
  const bool answered = instance.CallRunning();
  int language = tarvik::QtSettingsStore::StoredLanguage();
  if (language < 0) language = tarvik::DesktopLanguage();
  QMessageBox::information(nullptr, QString::fromUtf8(tarvik::GameName(language)),
                           QString::fromUtf8(tarvik::AlreadyRunningMessage(language, answered)));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  TarvikApplication app(argc, argv);
  try {
    tarvik::ui::SingleInstance instance(
        tarvik::ui::InstanceFolder(),
        tarvik::ui::InstanceKey(tarvik::QtSettingsStore::DefaultLocation(),
                                QString::fromStdString(tarvik::DataFolder())));
    if (!instance.Claim()) return HandOver(instance);
    tarvik::ui::MainWindow form;
    QObject::connect(&instance, &tarvik::ui::SingleInstance::Called, &form,
                     [&form] { form.BringToFront(); });
    TarvikApplication::Form = &form;
    const int rc = app.exec();
    TarvikApplication::Form = nullptr;
    return rc;
  } catch (const std::exception& ex) {
    TarvikApplication::Form = nullptr;
    TarvikApplication::Report(QString::fromUtf8(ex.what()));
  } catch (...) {
    TarvikApplication::Form = nullptr;
    TarvikApplication::Report({});
  }
  return 1;
}
