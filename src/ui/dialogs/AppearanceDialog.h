#pragma once
#include <QDialog>
#include <QImage>
#include <functional>

#include "model/Card.h"
#include "ports/SettingsStore.h"

class QPushButton;

namespace tarvik::ui {

class CardArt;

// One small picture of the picker, its image stretched to fit.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  PictureBox(const QImage& image, QWidget* parent);
  const QImage& Image() const { return image_; }

 signals:
  void Pressed();
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  QImage image_;
};

// The card back and table background picker: fourteen pictures, the one in
// use framed in blue. A press applies a picture to the table at once; Cancel
// and Esc put back what was in use when the picker opened.
class AppearanceDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kPictures = 14;

  // pickingBack: 1 card backs, 0 table backgrounds. language: the stored number (model/Catalogue.h).
  // applySettings is the game's reload after every choice and after Cancel.
  AppearanceDialog(SettingsStore& store, int language, int pickingBack, const CardArt& art,
             std::function<void()> applySettings, QWidget* parent = nullptr);

  int PickingBack() const { return pickingBack_; }
  // The picture framed in blue.
  int Selected() const { return selected_; }
  static QRect PictureRect(int k);

  PictureBox* Image[kPictures];
  QPushButton* OKButton;
  QPushButton* CancelButton;

  enum How { Select, Close };
  // Image1MouseDown .. Image14MouseDown and Image1DblClick .. Image14DblClick, k = 0..13.
  void ImageMouseDown(int k) { ChoosePicture(k, Select); }
  void ImageDblClick(int k) { ChoosePicture(k, Close); }
  void OKButtonClick();
  void CancelButtonClick();
  bool FormKeyDown(QKeyEvent* key);

  void DrawSelectionFrames(int k);
  void ChoosePicture(int k, How how);
  void CancelPicture();

 protected:
  void paintEvent(QPaintEvent*) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void FormPaint();

  SettingsStore& store_;
  const int pickingBack_;
  std::function<void()> applySettings_;
  int rememberedSuit_ = kDeckSize, rememberedSuit1_ = 0, rememberedColorTable_ = 0;
  int selected_ = 0;
};

}  // namespace tarvik::ui
