#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QTextBrowser;

namespace tarvik {

// The game's help: an HTML file of the working folder, shown from its
// contents page, with Back, Contents and Close.
class HelpViewer : public QDialog {
  Q_OBJECT

 public:
  // The captions and the message shown when the file is missing are in the
  // language of the file; `language` (the stored number) for another file.
  HelpViewer(const QString& file, int language, QWidget* parent = nullptr);

  static QString FileName(int language);  // the language's help page (po/languages)
  static int FileLanguage(const QString& file, int language);

  bool Loaded() const { return loaded_; }
  QString File() const { return file_; }
  QTextBrowser* Browser() const { return browser_; }

 private:
  QString file_;
  bool loaded_ = false;
  QTextBrowser* browser_;
  QPushButton* back_;
  QPushButton* home_;
};

// Opens the help of the language (its file from the working folder), or the
// given file. One viewer at a time, beside the game, not modal: asking again
// brings it to the front, or reopens it on another file.
void ShowHelp(QWidget* parent, int language);
void ShowHelp(QWidget* parent, const QString& file, int language);

}  // namespace tarvik
