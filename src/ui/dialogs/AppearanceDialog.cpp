/*
 * Shows a grid of fourteen pictures and writes the chosen one to the settings store as soon as it
 * is pressed. PictureBox turns mouse events into signals, which the constructor ties to
 * ChoosePicture with the picture's index; that stores the choice, moves the frame or closes the
 * dialog, and then calls applySettings_. The constructor keeps the values found at opening, and
 * CancelPicture writes them back. pickingBack_ decides throughout which settings are read and
 * written, so these branches must stay in step.
 */
#include "dialogs/AppearanceDialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "dialogs/DialogParts.h"
#include "model/Codes.h"
#include "table/CardArt.h"
#include "table/Words.h"

namespace tarvik::ui {

PictureBox::PictureBox(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), image_);
}

// Any mouse button chooses the picture, while closing by double click takes the left one.
void PictureBox::mousePressEvent(QMouseEvent* e) {
  e->accept();
  emit Pressed();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
  // The press of the same click has chosen the picture already.
  e->accept();
  if (e->button() == Qt::LeftButton) emit DoubleClicked();
}

AppearanceDialog::AppearanceDialog(SettingsStore& store, int language, int pickingBack, const CardArt& art,
                       std::function<void()> applySettings, QWidget* parent)
    : QDialog(parent),
      store_(store),
      pickingBack_(pickingBack ? 1 : 0),
      applySettings_(std::move(applySettings)) {
  MakeFixedDialog(this, 402, 232);
  if (pickingBack_)
    setWindowTitle(Tr(language, TextId::Appearance_CardBack));
  else
    setWindowTitle(Tr(language, TextId::Appearance_Background));

  OKButton = new QPushButton(Tr(language, TextId::Appearance_OK), this);
  OKButton->setGeometry(234, 194, 75, 23);
  CancelButton =
      new QPushButton(Tr(language, TextId::Appearance_Cancel), this);
  CancelButton->setGeometry(320, 194, 75, 23);
  connect(OKButton, &QPushButton::clicked, this, &AppearanceDialog::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &AppearanceDialog::CancelButtonClick);

  // Only the settings of the current mode are read here, and CancelPicture restores just those.
  if (pickingBack_) {
    rememberedSuit_ = ShownSetting(store_, "Suit");
    rememberedSuit1_ = ShownSetting(store_, "Suit1");
    selected_ = rememberedSuit1_;
  } else {
    rememberedColorTable_ = ShownSetting(store_, "ColorTable");
    selected_ = rememberedColorTable_;
  }

  // The pictures come straight from the game's art; the player's clipboard
  // is not ours to use as a scratch pad.
  for (int k = 0; k < kPictures; ++k) {
    // The backs follow the kDeckSize card faces in the art, so back k has index kDeckSize + k, the
    // same number ChoosePicture stores under "Suit".
    Image[k] = new PictureBox(pickingBack_ ? art.Card(kDeckSize + k) : art.Background(k), this);
    Image[k]->setGeometry(PictureRect(k));
    connect(Image[k], &PictureBox::Pressed, this, [this, k] { ImageMouseDown(k); });
    connect(Image[k], &PictureBox::DoubleClicked, this, [this, k] { ImageDblClick(k); });
  }

  InstallKeyPreview(this, this);
  CancelButton->setFocus();
}

// Two rows of seven, 56 pixels from column to column: k = 9 is column 2 of the lower row, at x = 8
// + 112 = 120, y = 99. FormPaint repeats this grid with its own numbers, so the two change
// together.
QRect AppearanceDialog::PictureRect(int k) { return QRect(8 + 56 * (k % 7), k < 7 ? 8 : 99, 49, 81); }

void AppearanceDialog::paintEvent(QPaintEvent*) { FormPaint(); }

void AppearanceDialog::FormPaint() {
  QPainter p(this);
  for (int k = 0; k < kPictures; ++k) {
    const QColor colour = k == selected_ ? QColor(0, 0, 255) : QColor(255, 255, 255);
    // Two one-pixel outlines, the second shifted right and down by one, make a border two pixels
    // wide with a pixel of space around the picture. For k = 9 the left lines are at x = 117 and
    // 118 and the picture starts at 120.
    for (int r = 0; r < 2; ++r) {
      const int left = 5 + 56 * (k % 7) + r;
      const int top = (k < 7 ? 5 : 96) + r;
      const int right = 59 + 56 * (k % 7) + r;  // exclusive
      const int bottom = (k < 7 ? 91 : 182) + r;
      p.fillRect(left, top, right - left, 1, colour);
      p.fillRect(left, bottom - 1, right - left, 1, colour);
      p.fillRect(left, top, 1, bottom - top, colour);
      p.fillRect(right - 1, top, 1, bottom - top, colour);
    }
  }
}

void AppearanceDialog::DrawSelectionFrames(int k) {
  selected_ = k;
  repaint();
}

// The store is written before applySettings_ runs, since that reload is meant to pick up the new
// choice. accept() does not leave this function, so the reload follows a double click too. An
// index outside the grid changes nothing.
void AppearanceDialog::ChoosePicture(int k, How how) {
  if (k < 0 || k >= kPictures) return;
  if (pickingBack_) {
    StoreIfKeyExists(store_, "Suit", kDeckSize + k);
    StoreIfKeyExists(store_, "Suit1", k);
  } else {
    StoreIfKeyExists(store_, "ColorTable", k);
  }
  if (how == Select)
    DrawSelectionFrames(k);
  else
    accept();
  if (applySettings_) applySettings_();
}

void AppearanceDialog::CancelPicture() {
  if (pickingBack_) {
    StoreIfKeyExists(store_, "Suit", rememberedSuit_);
    StoreIfKeyExists(store_, "Suit1", rememberedSuit1_);
  } else {
    StoreIfKeyExists(store_, "ColorTable", rememberedColorTable_);
  }
  reject();
  if (applySettings_) applySettings_();
}

// Nothing is left to store: each press has already done it.
void AppearanceDialog::OKButtonClick() { accept(); }
void AppearanceDialog::CancelButtonClick() { CancelPicture(); }

// Esc has to go through CancelPicture; QDialog's own handling would close the dialog without
// putting the old settings back.
bool AppearanceDialog::FormKeyDown(QKeyEvent* key) {
  if (key->key() != Qt::Key_Escape) return false;
  CancelPicture();
  return true;
}

bool AppearanceDialog::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress && isVisible() && FormKeyDown(static_cast<QKeyEvent*>(e)))
    return true;
  return QDialog::eventFilter(watched, e);
}

}  // namespace tarvik::ui
