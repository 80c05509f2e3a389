// Every English caption of the window's menus, of the options dialog's five
// pages, of the picker, the help viewer and the about box, read off the real
// widgets in the order the player meets them and checked against one table.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/AboutDialog.h"
#include "dialogs/AppearanceDialog.h"
#include "dialogs/HelpViewer.h"
#include "dialogs/OptionsDialog.h"
#include "table/CardArt.h"
#include "window/MainWindow.h"

namespace tarvik::ui {
namespace {

using Lines = std::vector<std::string>;

// "menu title > item" for every item, submenus after their own item.
void ReadMenu(const QMenu* menu, Lines& out) {
  // The title and the item text are taken as they stand, ampersands included, so the tables also
  // pin down which letter each menu and item answers to. Separators carry no caption and are left
  // out.
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    out.push_back(menu->title().toStdString() + " > " + a->text().toStdString());
    // A submenu's lines start with its own title, not with the whole path. "&Game > Ca&ll a suit"
    // is followed by "Ca&ll a suit > &Clubs", because the recursive call reads the title afresh.
    // The submenu's lines therefore come before the parent's next item.
    if (a->menu()) ReadMenu(a->menu(), out);
  }
}

// "place: text" for every caption under `root`, depth first in creation order.
void ReadWidgets(const QWidget* root, const std::string& place, Lines& out) {
  // The search goes down through all levels, so a group box comes before the buttons inside it.
  // The order is that of the widget tree, not of the screen: creating two widgets in another order
  // changes the lines even if the layout looks the same.
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    QString text;
    // A widget is at most one of these three classes, so the order of the tests does not matter. A
    // text view or a plain container matches none of them and leaves the text empty.
    if (const auto* box = qobject_cast<const QGroupBox*>(w))
      text = box->title();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
      text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(w))
      text = label->text();
    // Dropping empty texts keeps pure containers, and labels or buttons that show just a picture,
    // out of the lines.
    if (!text.isEmpty()) out.push_back(place + ": " + text.toStdString());
  }
}

// Reads the title, then each tab caption followed by its page, then the three buttons below the
// pages. Going page by page gives every line its tab as the place, which one ReadWidgets over the
// whole dialog could not do.
Lines ReadOptions(OptionsDialog& d) {
  Lines out{"options: " + d.windowTitle().toStdString()};
  for (int i = 0; i < d.Pages->count(); ++i) {
    // The tab caption is the prefix of the page's lines. Captions can still repeat within a page
    // ("Game: Low" stands there twice), so it is the position in the list that tells them apart.
    const std::string tab = d.Pages->tabText(i).toStdString();
    out.push_back("options tab: " + tab);
    ReadWidgets(d.Pages->widget(i), tab, out);
  }
  // These buttons stand outside the pages, so the loop above has not met them. They are read in
  // this fixed order, whatever order the dialog creates them in.
  const QAbstractButton* buttons[] = {d.DefaultsButton, d.OKButton, d.CancelButton};
  for (const QAbstractButton* b : buttons) out.push_back("options: " + b->text().toStdString());
  return out;
}

// For dialogs without tabs: the title first, then everything ReadWidgets finds, all under the one
// place name given by the caller.
Lines ReadDialog(const QDialog& d, const std::string& place) {
  Lines out{place + ": " + d.windowTitle().toStdString()};
  ReadWidgets(&d, place, out);
  return out;
}

// One item a line.
// clang-format off
const Lines kMenus = {
    "&Game > &New game",
    "&Game > &Undo move",
    "&Game > &Save game",
    "&Game > &Restore game",
    "&Game > Ca&ll a suit",
    "Ca&ll a suit > &Clubs",
    "Ca&ll a suit > &Spades",
    "Ca&ll a suit > &Diamonds",
    "Ca&ll a suit > &Hearts",
    "&Game > &Card back...",
    "&Game > &Background...",
    "&Game > &Options...",
    "&Game > Hin&t",
    "&Game > Re&view of the last game...",
    "&Game > Stat&istics...",
    "&Game > Rea&d aloud",
    "Rea&d aloud > Your &cards",
    "Rea&d aloud > The &table",
    "Rea&d aloud > The game's &state",
    "&Game > &Exit",
    "&Help > &Contents",
    "&Help > &About Tarvik",
    "&Help > &Language",
    "&Language > (every language under its own name)",
    "&Plain > &Simple",
    "&Plain > &Throw-in",
    "&Plain > T&ransfer",
    "&Plain > &Players",
    "&Players > &2 players",
    "&Players > &3 players",
    "&Players > &4 players",
    "&Players > &5 players",
    "&Players > &6 players",
    "&Plain > &Deck",
    "&Deck > &24 cards",
    "&Deck > &36 cards",
    "&Deck > &52 cards",
    "P&iled > &Simple",
    "P&iled > &Throw-in",
    "P&iled > T&ransfer",
    "&Reverse > &Simple",
    "&Reverse > &Throw-in",
    "&Reverse > T&ransfer",
    "&Japanese > &Simple",
    "&Japanese > &Throw-in",
    "&Japanese > T&ransfer",
    "&Czech > &Simple",
    "&Czech > Version &1",
    "&Czech > Version &2",
    "&Czech > Version &3",
    "&Czech > &English",
    "&Czech > &Pharaoh",
    "&Czech > Pen&tagon",
    "R&oad > &Throw-in",
    "R&oad > T&ransfer",
};
// clang-format on

const Lines kOptions = {
    "options: Options",
    "options tab: Game",
    "Game: Computer's style",
    "Game: Child",
    "Game: Simpleton",
    "Game: Enthusiast",
    "Game: Aggressor",
    "Game: Sharper",
    "Game: Professional",
    "Game: Expert",
    "Game: Skill level",
    "Game: Low",
    "Game: Medium",
    "Game: High",
    "Game: Catch the sharper cheating",
    "Game: Cheating level",
    "Game: Low",
    "Game: High",
    "options tab: Cards",
    "Cards: Trumps",
    "Cards: On the left",
    "Cards: On the right",
    "Cards: Sort cards",
    "Cards: By suit",
    "Cards: By rank",
    "Cards: Card movement",
    "Cards: Slow",
    "Cards: Fast",
    "Cards: Animate card movement",
    "options tab: Sound",
    "Sound: Effects",
    "Sound: None",
    "Sound: Sounds",
    "Sound: Voice",
    "Sound: Sounds and voice",
    "Sound: Voice",
    "Sound: Adult",
    "Sound: Child",
    "Sound: Gender",
    "Sound: Male",
    "Sound: Female",
    "options tab: Statistics",
    "Statistics: Display",
    "Statistics: Show statistics",
    "Statistics: Clear statistics",
    "Statistics: Show as",
    "Statistics: Numbers",
    "Statistics: Percentages",
    "Statistics: Statistics",
    "Statistics: Combined for all kinds of game",
    "Statistics: Separate for each kind of game",
    "options tab: General",
    "General: Remember the window size",
    "General: Save the game on exit",
    "General: Show the status bar",
    "General: When switching to another kind of game,",
    "General: deal the cards anew",
    "General: Scale the cards with the window",
    "options tab: Table",
    "Table: Table of three to six (plain kind)",
    "Table: Players at the table:",
    "Table: Deck:",
    "Table: Who throws in:",
    "Table: every other player",
    "Table: only the defender's neighbours",
    "Table: At most five cards in the first bout",
    "options: Reset all to defaults",
    "options: OK",
    "options: Cancel",
};

// The lines follow the order in which the box creates its widgets. A caption moved, added or
// dropped there needs the same change here.
const Lines kAbout = {
    "about: About Tarvik",
    "about: The card game Tarvik",
    "about: Version 2.5, 25 May 2002",
    "about: Write an e-mail",
    "about: Web page",
    "about: This program is not a commercial product.",
    "about: \u00A9 The Tarvik developers",
    "about: OK",
};

// The title and two buttons are all the picker may yield: any other widget with a text of its own
// would add a line and fail the comparison.
const Lines kBackPicker = {"back: Card back", "back: OK", "back: Cancel"};
const Lines kTablePicker = {"table: Table background", "table: OK", "table: Cancel"};
// The text of the help page is not among these lines, since ReadWidgets does not read a text
// browser. The table holds for a viewer without a file too.
const Lines kHelp = {"help: Tarvik - Help", "help: Back", "help: Contents", "help: Close"};

void ExpectLines(const Lines& actual, const Lines& expected) {
  for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i)
    EXPECT_EQ(i < actual.size() ? actual[i] : "(none)",
              i < expected.size() ? expected[i] : "(none)")
        << "line " << i;
}

TEST(EnglishTexts, EveryCaptionOfTheMenusDialogsAndAboutBoxReadsAsTheTable) {
  QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                QStringLiteral("/Velmora2_5.conf"));
  MainWindow::SleepHook = [](int) {};
  MainWindow::MessageHook = [](const QString&, const QString&) {};
  {
    MainWindow form;
    form.LanguageItems[English]->trigger();

    Lines menus;
    for (const QAction* a : form.menuBar()->actions()) ReadMenu(a->menu(), menus);
    // The languages are named in their own tongue, from the table of languages.
    Lines expected;
    for (const std::string& line : kMenus) {
      if (line.find("(every language") == std::string::npos) {
        expected.push_back(line);
        continue;
      }
      for (int l = 0; l < kLanguageCount; ++l)
        expected.push_back(std::string("&Language > ") + LanguageMenuName(l));
    }
    ExpectLines(menus, expected);

    OptionsDialog options(form.Store(), 1, {});
    ExpectLines(ReadOptions(options), kOptions);

    const CardArt art;
    AboutDialog about(1, art.GamePicture(), [](const QUrl&) {});
    ExpectLines(ReadDialog(about, "about"), kAbout);

    AppearanceDialog back(form.Store(), 1, 1, art, {});
    ExpectLines(ReadDialog(back, "back"), kBackPicker);
    AppearanceDialog table(form.Store(), 1, 0, art, {});
    ExpectLines(ReadDialog(table, "table"), kTablePicker);
    HelpViewer help(QStringLiteral("no-such-help.hlp"), 1);
    ExpectLines(ReadDialog(help, "help"), kHelp);
  }
  MainWindow::SleepHook = nullptr;
  MainWindow::MessageHook = nullptr;
}

// Spacing is the layout's business: no caption or label starts or ends with blanks.
TEST(EnglishTexts, NoCaptionInEitherLanguageIsPaddedWithBlanks) {
  QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                QStringLiteral("/Velmora2_5.conf"));
  MainWindow::SleepHook = [](int) {};
  MainWindow::MessageHook = [](const QString&, const QString&) {};
  {
    MainWindow form;
    const CardArt art;
    for (QAction* language : {form.LanguageItems[Russian], form.LanguageItems[English]}) {
      language->trigger();
      const int lang = language == form.LanguageItems[English] ? 1 : 0;
      Lines lines;
      for (const QAction* a : form.menuBar()->actions()) {
        lines.push_back("bar: " + a->text().toStdString());
        ReadMenu(a->menu(), lines);
      }
      OptionsDialog options(form.Store(), lang, {});
      const Lines o = ReadOptions(options);
      lines.insert(lines.end(), o.begin(), o.end());
      AboutDialog about(lang, art.GamePicture(), [](const QUrl&) {});
      const Lines a = ReadDialog(about, "about");
      lines.insert(lines.end(), a.begin(), a.end());
      for (const std::string& line : lines) {
        const std::string text = line.substr(line.rfind(": ") + 2);
        const std::string item =
            text.substr(text.rfind(" > ") == std::string::npos ? 0 : text.rfind(" > ") + 3);
        EXPECT_TRUE(!item.empty() && item.front() != ' ' && item.back() != ' ')
            << lang << ": \"" << line << "\"";
      }
    }
  }
  MainWindow::SleepHook = nullptr;
  MainWindow::MessageHook = nullptr;
}

}  // namespace
}  // namespace tarvik::ui
