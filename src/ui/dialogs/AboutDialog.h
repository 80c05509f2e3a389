#pragma once
#include <QDialog>
#include <QImage>
#include <QUrl>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace tarvik::ui {

// The about dialog: the game's name and version, a mail link and a web link,
// and the game's picture growing each time the dialog becomes active.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  using UrlOpener = std::function<void(const QUrl&)>;

  // language: the stored number (model/Catalogue.h). openUrl opens a link with the user's
  // default handler; empty means the desktop's own.
  AboutDialog(int language, const QImage& picture, UrlOpener openUrl = {},
             QWidget* parent = nullptr);

  // The links, set when the game is built.
  static QUrl MailLink();
  static QUrl WebPage(int language);
  static const QColor& LinkColor();   // navy
  static const QColor& HoverColor();  // blue

  QLabel* TitleLabel;
  QLabel* VersionLabel;
  QLabel* Image1;
  QLabel* EmailLabel;
  QLabel* InternetLabel;
  QFrame* Bevel1;
  QLabel* NoticeLabel;
  QLabel* MakerLabel;
  QPushButton* OkButton;

  // Handlers
  void EmailLabelClick();
  void InternetLabelClick();
  void EmailLabelMouseMove();
  void InternetLabelMouseMove();
  void FormMouseMove();
  void FormActivate();
  void OkButtonClick();
  bool FormKeyDown(QKeyEvent* key);

  // The picture's growth is running.
  bool Growing() const;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void GrowStep();
  static void SetColour(QLabel* label, const QColor& colour);

  const int language_;
  UrlOpener openUrl_;
  QTimer* growTimer_;
  int step_ = 0;
};

}  // namespace tarvik::ui
