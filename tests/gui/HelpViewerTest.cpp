// The help viewer with the game's own help files: both load from the working
// folder, every contents link lands on an anchor, navigation works, and a
// missing file says so in the game's language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <memory>

#include "dialogs/HelpViewer.h"
#include "model/Catalogue.h"

namespace tarvik {
namespace {

#ifdef TARVIK_HELP_DIR

// The anchors the document really offers, as Qt parsed them.
QSet<QString> DocumentAnchors(const QTextDocument* doc) {
  // A set, because one name may sit on several fragments and the tests only ask whether it is
  // there at all.
  QSet<QString> names;
  // Qt keeps anchor names in the character format of text fragments, so the walk goes block by
  // block and then through each block's fragments. The block after the last one is invalid, which
  // ends the outer loop.
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      for (const QString& n : it.fragment().charFormat().anchorNames()) names.insert(n);
  return names;
}

// Puts the source help file into the working folder, as the build does.
void InstallHelp(const QString& name) {
  // QFile::copy refuses to overwrite, so a copy left by an earlier case has to go first. Nothing
  // to remove is fine, and the result is ignored.
  QFile::remove(name);
  ASSERT_TRUE(QFile::copy(QStringLiteral(TARVIK_HELP_DIR "/") + name, name));
}

// The expected words are UTF-8 bytes and go through QString::fromUtf8 before they are compared.
struct LanguageCase {
  int language;
  const char* contentsHeading;
  const char* anyWord;
};

// Each case gets its own freshly installed file and its own shown viewer in one language.
class HelpFile : public ::testing::TestWithParam<LanguageCase> {
 protected:
  // The file is installed before the viewer is built, because the viewer is given a bare name that
  // resolves against the working folder.
  void SetUp() override {
    name = HelpViewer::FileName(GetParam().language);
    InstallHelp(name);
    viewer = std::make_unique<HelpViewer>(name, GetParam().language);
    viewer->show();
    ASSERT_TRUE(viewer->Loaded());
    // Borrowed from the viewer, so it is good only as long as that viewer lives.
    browser = viewer->Browser();
  }

  QString name;
  std::unique_ptr<HelpViewer> viewer;
  QTextBrowser* browser = nullptr;
};

TEST_P(HelpFile, OpensAtItsContentsAndEveryLinkHasATarget) {
  const LanguageCase& c = GetParam();
  EXPECT_TRUE(browser->source().fragment().isEmpty());
  EXPECT_EQ(browser->verticalScrollBar()->value(), 0);

  // Decoded as UTF-8: the Cyrillic headings come through intact.
  const QString text = browser->toPlainText();
  EXPECT_TRUE(text.contains(QString::fromUtf8(c.contentsHeading)));
  EXPECT_TRUE(text.contains(QString::fromUtf8(c.anyWord)));

  QFile raw(name);
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  // The links come from the raw HTML and the anchors from the parsed document, so a name that Qt
  // did not take in as an anchor shows up as a dead link.
  const QString html = QString::fromUtf8(raw.readAll());
  QSet<QString> links;
  for (const auto& m : QRegularExpression("href=\"#([^\"]+)\"").globalMatch(html))
    links.insert(m.captured(1));

  const QSet<QString> anchors = DocumentAnchors(browser->document());
  // One list for all languages: a translation that drops or renames a section fails here.
  const QStringList required = {"contents", "basics",  "deal",     "bout",          "end",
                                "forms",    "kinds",   "plain",    "piled",         "reverse",
                                "japan",    "road",    "czech",    "czech-versions", "czech-points",
                                "computer", "sharper", "mouse",    "keyboard",      "keys",
                                "menus",    "settings", "status",  "save"};
  for (const QString& a : required) {
    EXPECT_TRUE(anchors.contains(a)) << "no anchor " << a.toStdString();
    // The contents section needs an anchor but no link to it; every other required section needs
    // both.
    EXPECT_TRUE(links.contains(a) || a == "contents") << "not linked: " << a.toStdString();
  }
  // The opposite direction: links beyond the required list must land somewhere too.
  for (const QString& l : links)
    EXPECT_TRUE(anchors.contains(l)) << "link to nothing: #" << l.toStdString();
}

TEST_P(HelpFile, BackAndContentsButtonsNavigate) {
  auto* back = viewer->findChild<QPushButton*>("backButton");
  auto* home = viewer->findChild<QPushButton*>("homeButton");
  ASSERT_TRUE(back && home);
  EXPECT_FALSE(back->isEnabled());

  // Only the fragment of the loaded address changes, so the browser stays in the same document and
  // records a step that Back can undo.
  QUrl section = browser->source();
  section.setFragment("czech");
  browser->setSource(section);
  EXPECT_EQ(browser->source().fragment(), "czech");
  EXPECT_TRUE(back->isEnabled());
  back->click();
  EXPECT_TRUE(browser->source().fragment().isEmpty());

  // The address still names the same file; "keys" simply replaces "czech" as the place in it.
  section.setFragment("keys");
  browser->setSource(section);
  home->click();
  EXPECT_TRUE(browser->source().fragment().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpFile,
                         ::testing::Values(LanguageCase{0, "Содержание", "Козыри всегда бубны"},
                                           LanguageCase{1, "Contents", "Diamonds are always trumps"},
                                           LanguageCase{2, "Зміст", "Козирі завжди бубни"}),
                         [](const auto& info) { return LanguageCode(info.param.language); });

#endif  // TARVIK_HELP_DIR

struct MissingCase {
  int language;
  const char* message;
};

// No shared SetUp here, since installing the help file is just what these cases must avoid.
class MissingHelp : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingHelp, SaysSoInTheGamesLanguage) {
  // An empty working folder of its own, so the installed files are not found.
  QTemporaryDir empty;
  // The working folder belongs to the whole process, so it is remembered for the other tests that
  // use relative names.
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(empty.path()));

  HelpViewer viewer(HelpViewer::FileName(GetParam().language), GetParam().language);
  const QString text = viewer.Browser()->toPlainText();
  // Put back once the viewer has produced its text, and before the temporary folder is deleted at
  // the end of the test.
  QDir::setCurrent(previous);

  EXPECT_FALSE(viewer.Loaded());
  EXPECT_TRUE(text.startsWith(QString::fromUtf8(GetParam().message))) << text.toStdString();
  EXPECT_TRUE(text.contains(HelpViewer::FileName(GetParam().language)));
}

INSTANTIATE_TEST_SUITE_P(Languages, MissingHelp,
                         ::testing::Values(MissingCase{0, "Файл справки не найден: "},
                                           MissingCase{1, "Help file not found: "},
                                           MissingCase{2, "Файл довідки не знайдено: "}),
                         [](const auto& info) { return LanguageCode(info.param.language); });

// Counts the help windows a user would see; other top-level widgets fail the cast and hidden
// viewers are left out.
int OpenViewers() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<HelpViewer*>(w) && w->isVisible()) ++n;
  return n;
}

// Asking twice for the same language must leave one window; asking for another language must leave
// one window that shows the other file.
TEST(ShowHelp, KeepsOneViewerAndFollowsTheFile) {
  QWidget parent;
  ShowHelp(&parent, 0);
  ShowHelp(&parent, 0);
  EXPECT_EQ(OpenViewers(), 1);

  // A viewer being replaced may be waiting in deleteLater(), so the deferred deletions are
  // delivered by hand. Otherwise findChild below could still come upon the old one.
  ShowHelp(&parent, 1);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenViewers(), 1);
  HelpViewer* viewer = parent.findChild<HelpViewer*>();
  ASSERT_TRUE(viewer);
  EXPECT_EQ(viewer->File(), HelpViewer::FileName(1));
  viewer->close();
}

}  // namespace
}  // namespace tarvik
