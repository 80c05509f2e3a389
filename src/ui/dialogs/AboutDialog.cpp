/*
 * Builds the about dialog at fixed coordinates and runs its two links and the growing picture.
 * Window activation reaches event(), which restarts growTimer_; its timeouts call GrowStep until
 * the steps are used up. Mouse events of the links and key presses go through eventFilter, which
 * calls the matching handler and reports whether the event is used up. Moves over the free area
 * arrive in mouseMoveEvent, which puts the link colours back. Both links open through openUrl_,
 * which the constructor fills if the caller left it empty.
 */
#include "dialogs/AboutDialog.h"

#include <algorithm>

#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "dialogs/DialogParts.h"
#include "table/Words.h"
#include "model/Codes.h"

#ifndef TARVIK_MAIL
#define TARVIK_MAIL "mailto:tarvik@example.org"
#endif
#ifndef TARVIK_WEB_RU
#define TARVIK_WEB_RU "https://tarvik.example.org/ru/"
#endif
#ifndef TARVIK_WEB_EN
#define TARVIK_WEB_EN "https://tarvik.example.org/en/"
#endif

namespace tarvik::ui {

namespace {

// The picture grows from nothing over 49 steps of 8 ms.
constexpr int kGrowSteps = 49;
constexpr int kGrowStepMs = 8;

}  // namespace

// QStringLiteral takes a literal only, so a build that defines these macros itself has to give
// them as quoted strings.
QUrl AboutDialog::MailLink() { return QUrl(QStringLiteral(TARVIK_MAIL)); }

QUrl AboutDialog::WebPage(int language) {
  // The site has a Russian and an English page; every other language gets the English one.
  return QUrl(language == Russian ? QStringLiteral(TARVIK_WEB_RU) : QStringLiteral(TARVIK_WEB_EN));
}

const QColor& AboutDialog::LinkColor() {
  static const QColor navy(0, 0, 128);
  return navy;
}

const QColor& AboutDialog::HoverColor() {
  static const QColor blue(0, 0, 255);
  return blue;
}

AboutDialog::AboutDialog(int language, const QImage& picture, UrlOpener openUrl, QWidget* parent)
    : QDialog(parent), language_(language), openUrl_(std::move(openUrl)) {
  // An empty std::function throws when called; filling it here lets the click handlers call
  // openUrl_ without a check.
  if (!openUrl_) openUrl_ = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  MakeFixedDialog(this, 343, 192);
  setWindowTitle(Tr(language, TextId::About_Title));
  setMouseTracking(true);

  // Labels size to their text, as the designer's did: our font is not the
  // designer's, and a fixed width would cut the longer Russian texts short.
  auto label = [this](const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, this);
    l->setGeometry(x, y, w, h);
    // With a text, the passed w gives way to the text's own width; it counts only for an empty
    // text, as with Image1, which starts at 0 by 0.
    if (!text.isEmpty()) l->resize(std::max(l->sizeHint().width(), 1), h);
    return l;
  };
  TitleLabel = label(Tr(language, TextId::About_Game), 95, 15, 188, 16);
  QFont bold = font();
  bold.setBold(true);
  bold.setPixelSize(13);
  TitleLabel->setFont(bold);
  // The label was measured in the normal font, so it is measured again in the bold one; the old
  // width could cut the title short.
  TitleLabel->resize(TitleLabel->sizeHint().width(), 16);
  VersionLabel = label(Tr(language, TextId::About_Version), 95, 33, 188, 13);

  Image1 = label(QString(), 47, 35, 0, 0);
  Image1->setPixmap(QPixmap::fromImage(picture));
  // The pixmap is stretched to the label, so GrowStep only has to change the geometry.
  Image1->setScaledContents(true);

  EmailLabel = label(Tr(language, TextId::About_Mail), 12, 73, 90, 13);
  InternetLabel = label(Tr(language, TextId::About_Web), 12, 90, 106, 13);
  for (QLabel* link : {EmailLabel, InternetLabel}) {
    QFont f = link->font();
    f.setUnderline(true);
    link->setFont(f);
    link->resize(link->sizeHint().width(), link->height());
    link->setCursor(Qt::PointingHandCursor);
    // Without tracking, moves would arrive only while a button is held down, and the link would
    // not light up under a free pointer.
    link->setMouseTracking(true);
    link->installEventFilter(this);
    SetColour(link, LinkColor());
  }

  Bevel1 = new QFrame(this);
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Bevel1->setGeometry(5, 113, 331, 2);

  NoticeLabel = label(Tr(language, TextId::About_Notice), 12, 121, 264, 13);
  MakerLabel = label(Tr(language, TextId::About_Makers), 12, 138, 289, 13);

  OkButton = new QPushButton(Tr(language, TextId::About_OK), this);
  OkButton->setGeometry(256, 160, 75, 22);
  OkButton->setDefault(true);
  connect(OkButton, &QPushButton::clicked, this, &AboutDialog::OkButtonClick);

  growTimer_ = new QTimer(this);
  growTimer_->setInterval(kGrowStepMs);
  connect(growTimer_, &QTimer::timeout, this, &AboutDialog::GrowStep);

  InstallKeyPreview(this, this);
  OkButton->setFocus();
}

void AboutDialog::SetColour(QLabel* label, const QColor& colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
}

void AboutDialog::EmailLabelClick() { openUrl_(MailLink()); }
void AboutDialog::InternetLabelClick() { openUrl_(WebPage(language_)); }

void AboutDialog::EmailLabelMouseMove() { SetColour(EmailLabel, HoverColor()); }
void AboutDialog::InternetLabelMouseMove() { SetColour(InternetLabel, HoverColor()); }

void AboutDialog::FormMouseMove() {
  SetColour(EmailLabel, LinkColor());
  SetColour(InternetLabel, LinkColor());
}

void AboutDialog::OkButtonClick() { accept(); }

// Esc closes with accept(), the same result as OK; left to QDialog it would end in reject(). True
// tells eventFilter to swallow the key.
bool AboutDialog::FormKeyDown(QKeyEvent* key) {
  if (key->key() != Qt::Key_Escape) return false;
  accept();
  return true;
}

void AboutDialog::FormActivate() {
  repaint();
  // Runs again from the first step on every activation; a picture already
  // full width keeps its width and place while its height grows anew.
  step_ = 0;
  // Starting a running timer restarts it, so an activation in mid-growth still leaves a single
  // run, now from step 0.
  growTimer_->start();
}

bool AboutDialog::Growing() const { return growTimer_->isActive(); }

// The step number v is the new height, 0 to 48. The width follows v until it has passed 43, and
// each even step of that phase moves the picture a pixel left and up, no further than 25 and 11.
// In an undisturbed first run from (47, 35), v = 44 still finds width 43 and makes it 44, where it
// stays; the even steps 0 to 44 bring left to 25 and top to 12. The picture ends at 44 by 48.
void AboutDialog::GrowStep() {
  const int v = step_++;
  QRect g = Image1->geometry();
  int left = g.x(), top = g.y(), width = g.width();
  if (width <= 43) {
    width = v;
    if (v % 2 == 0) {
      if (left > 25) --left;
      if (top > 11) --top;
    }
  }
  Image1->setGeometry(left, top, width, v);
  Image1->repaint();
  // step_ was raised at the top, so the timer stops right after the step with v = 48.
  if (step_ >= kGrowSteps) growTimer_->stop();
}

bool AboutDialog::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(e);
}

void AboutDialog::mouseMoveEvent(QMouseEvent* e) {
  // Only the free area: a move over another control leaves the links as they are.
  if (!childAt(e->position().toPoint())) FormMouseMove();
  QDialog::mouseMoveEvent(e);
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
      if (isVisible() && FormKeyDown(static_cast<QKeyEvent*>(e))) return true;
      break;
    case QEvent::MouseMove:
      if (watched == EmailLabel) EmailLabelMouseMove();
      if (watched == InternetLabel) InternetLabelMouseMove();
      if (watched == EmailLabel || watched == InternetLabel) return true;
      break;
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      auto* link = qobject_cast<QLabel*>(watched);
      // link is null when watched is not a label; the comparisons with the two links come first
      // and keep it from being used then. The rect test drops a click whose button is released off
      // the link.
      if (m->button() == Qt::LeftButton && (watched == EmailLabel || watched == InternetLabel) &&
          link->rect().contains(m->position().toPoint())) {
        if (watched == EmailLabel)
          EmailLabelClick();
        else
          InternetLabelClick();
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, e);
}

}  // namespace tarvik::ui
