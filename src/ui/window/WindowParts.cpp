#include "window/WindowParts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QThread>
#include <algorithm>

namespace tarvik::ui {

QFont PixelFont(int px, bool bold) {
  QFont f(QStringLiteral("sans-serif"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

qreal BaseDevicePixelRatio() { return qApp ? qApp->devicePixelRatio() : 1.0; }

QString Utf8(const char* s) { return QString::fromUtf8(s ? s : ""); }

namespace {

// Runs longer than this without a blank get places to break: after a slash,
// or else every so many characters.
constexpr int kLongRun = 40;

QString Breakable(const QString& text) {
  const QChar mayBreak(0x200B);  // zero width space
  QString out;
  out.reserve(text.size() + text.size() / 8);
  for (int start = 0; start < text.size();) {
    int end = start;
    while (end < text.size() && text[end].isSpace() == text[start].isSpace()) ++end;
    const bool longRun = !text[start].isSpace() && end - start > kLongRun;
    for (int i = start, since = 0; i < end; ++i) {
      out += text[i];
      if (!longRun || i + 1 == end) continue;
      const bool slash = text[i] == QLatin1Char('/') || text[i] == QLatin1Char('\\');
      if (slash || ++since >= kLongRun) {
        out += mayBreak;
        since = 0;
      }
    }
    start = end;
  }
  return out;
}

}  // namespace

QMessageBox* NewMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                           QWidget* parent) {
  return new QMessageBox(icon, caption, Breakable(text), QMessageBox::Ok, parent);
}

void Sleep(int ms) {
  if (ms <= 0) return;
  if (MainWindow::SleepHook)
    MainWindow::SleepHook(ms);
  else
    QThread::msleep(static_cast<unsigned long>(ms));
}

int32_t ReadOr(SettingsStore& store, const char* name, int32_t fallback) {
  int32_t v = fallback;
  return store.Read(name, &v) ? v : fallback;
}

// The label's font squeezed just enough to show the text whole in its width:
// narrower letters first, then, if the font has no narrow enough face, a smaller size.
QFont FittedFont(QLabel* label, const QString& text) {
  QFont font = label->font();
  if (!label->property("basePixelSize").isValid())
    label->setProperty("basePixelSize", font.pixelSize());
  font.setPixelSize(label->property("basePixelSize").toInt());
  font.setStretch(QFont::Unstretched);
  const int room = label->width() - 2 * label->frameWidth();
  int need = QFontMetrics(font).horizontalAdvance(text);
  if (room > 0 && need > room) {
    font.setStretch(std::max(60, room * 100 / need));
    need = QFontMetrics(font).horizontalAdvance(text);
    while (need > room && font.pixelSize() > 8) {
      font.setPixelSize(font.pixelSize() - 1);
      need = QFontMetrics(font).horizontalAdvance(text);
    }
  }
  return font;
}

void SetFittedText(QLabel* label, const QString& text) {
  label->setFont(FittedFont(label, text));
  label->setText(text);
}

// Lines that read as one block share one font: the narrowest any of them needs.
void SetFittedBlock(std::initializer_list<std::pair<QLabel*, QString>> lines) {
  QFont shared;
  bool first = true;
  for (const auto& [label, text] : lines) {
    const QFont f = FittedFont(label, text);
    if (first || f.pixelSize() < shared.pixelSize() ||
        (f.pixelSize() == shared.pixelSize() && f.stretch() < shared.stretch()))
      shared = f;
    first = false;
  }
  for (const auto& [label, text] : lines) {
    label->setFont(shared);
    label->setText(text);
  }
}

}  // namespace tarvik::ui
