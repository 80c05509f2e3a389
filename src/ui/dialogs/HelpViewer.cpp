/*
 * Shows one HTML help page in a window of its own. ShowHelp remembers the current viewer through a
 * guarded pointer, reusing it for the same file and replacing it for another. The constructor
 * takes its captions from the file's language, then loads the page or puts a message in its place.
 */
#include "dialogs/HelpViewer.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "model/Codes.h"
#include "table/DataFiles.h"
#include "table/Words.h"

namespace tarvik {

namespace {

// The QPointer turns null by itself when the viewer is deleted after closing, so ShowHelp never
// meets a dangling one.
QPointer<HelpViewer>& OpenViewer() {
  static QPointer<HelpViewer> viewer;
  return viewer;
}

}  // namespace

QString HelpViewer::FileName(int language) { return QString::fromUtf8(HelpPage(language)); }

int HelpViewer::FileLanguage(const QString& file, int language) {
  // Only the bare name is compared, so a full path to a language's page still finds its language.
  const QString name = QFileInfo(file).fileName();
  for (int l = 0; l < kLanguageCount; ++l)
    if (name == FileName(l)) return l;
  return language;
}

HelpViewer::HelpViewer(const QString& file, int language, QWidget* parent)
    : QDialog(parent), file_(file) {
  // F9 switches the game's language but keeps the help file: the frame
  // speaks the language of the page it shows.
  const int lang = FileLanguage(file, language);
  setWindowTitle(ui::Tr(lang, TextId::Help_Title));
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  setSizeGripEnabled(true);
  resize(680, 560);

  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("helpBrowser"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);

  back_ = new QPushButton(ui::Tr(lang, TextId::Help_Back), this);
  back_->setObjectName(QStringLiteral("backButton"));
  home_ = new QPushButton(ui::Tr(lang, TextId::Help_Contents), this);
  home_->setObjectName(QStringLiteral("homeButton"));
  auto* close = new QPushButton(ui::Tr(lang, TextId::Help_Close), this);
  close->setObjectName(QStringLiteral("closeButton"));
  // A dialog's push buttons can take Enter by default; with these two out, it is left to Close.
  back_->setAutoDefault(false);
  home_->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(home_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_, 1);
  layout->addLayout(buttons);

  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(home_, &QPushButton::clicked, browser_, &QTextBrowser::home);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  // No signal has come yet, so Back starts disabled; backwardAvailable switches it from here on.
  back_->setEnabled(false);

  const QFileInfo info(DataFilePath(file));
  QFile probe(info.absoluteFilePath());
  // An empty file counts as missing, so the reader gets the message instead of a blank page.
  if (info.isFile() && probe.open(QIODevice::ReadOnly) && probe.size() > 0) {
    probe.close();
    browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
    loaded_ = true;
  } else {
    const QString text = ui::Tr(lang, TextId::Help_NotFound);
    // Escaped after the path is put in, so an ampersand in a folder name shows as itself.
    browser_->setHtml(QStringLiteral("<p style=\"margin:24px; font-size:large\">%1</p>")
                          .arg(text.arg(info.absoluteFilePath()).toHtmlEscaped()));
    home_->setEnabled(false);
  }
  close->setFocus();
}

void ShowHelp(QWidget* parent, int language) {
  ShowHelp(parent, HelpViewer::FileName(language), language);
}

void ShowHelp(QWidget* parent, const QString& file, int language) {
  QPointer<HelpViewer>& viewer = OpenViewer();
  if (viewer && viewer->File() != file) viewer->close();  // deletes itself
  // close() deletes the old viewer later, from the event loop, so the pointer can still be set
  // here; that is why the file is compared again.
  if (!viewer || viewer->File() != file) {
    viewer = new HelpViewer(file, language, parent);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setModal(false);
  }
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

}  // namespace tarvik
