#pragma once
// What the main window's source files share: its sizes, text and font helpers,
// and the frame every handler runs in.
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <utility>

#include "ports/SettingsStore.h"
#include "table/Words.h"
#include "window/MainWindow.h"

namespace tarvik::ui {

// The window limits and the size without a stored one, outer pixels.
constexpr int kMinW = 600, kMaxW = 1280, kMinH = 457, kMaxH = 1024;
constexpr int kDefaultW = 600, kDefaultH = 457;
// Without a frame from the platform the outer size is the client size plus
// a frame of this size, as on the system the layout was made for.
constexpr int kFrameW = 8, kFrameH = 46;
// The pointer's height from the rules counts from the top of that outer
// frame (caption and menu bar); its x counts from the table's left edge, the
// x the rules hit-test.
constexpr int kClientTop = 42;
constexpr int kStatusHeight = 19;

QFont PixelFont(int px, bool bold);
qreal BaseDevicePixelRatio();
QString Utf8(const char* s);
void Sleep(int ms);
int32_t ReadOr(SettingsStore& store, const char* name, int32_t fallback);
// A message box for `text` that stays within the screen: a long folder name
// (a path has no blank to wrap at) may break after its slashes.
QMessageBox* NewMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                           QWidget* parent);
QFont FittedFont(QLabel* label, const QString& text);
void SetFittedText(QLabel* label, const QString& text);
void SetFittedBlock(std::initializer_list<std::pair<QLabel*, QString>> lines);

class BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~BusyScope() { flag_ = was_; }

 private:
  bool& flag_;
  bool was_;
};

template <class F>
void MainWindow::Handle(F&& action, bool endsHint) {
  if (busy_) return;
  if (endsHint) EndHintBlink();
  {
    BusyScope busy(busy_);
    try {
      action();
    } catch (const std::exception& ex) {
      ShowError(Utf8(ex.what()));
    } catch (...) {
      ShowError(Tr(S.Language, TextId::Message_UnknownError));
    }
  }
  AfterHandler();
}

}  // namespace tarvik::ui
