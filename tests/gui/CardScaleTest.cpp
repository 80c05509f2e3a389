// Cards that grow with the window: the table drawn magnified and sharp, the
// pointer mapped back onto the cards, the option in the options dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "dialogs/OptionsDialog.h"
#include "model/Layout.h"
#include "store/DataFolder.h"
#include "store/Settings.h"
#include "table/CardArt.h"
#include "window/MainWindow.h"
#include "window/QtSettingsStore.h"

namespace tarvik::testing {
namespace {

// save.dat where the window keeps it: the temporary data folder.
QString SaveDat() { return QString::fromStdString(DataFolder()) + QStringLiteral("/save.dat"); }

using ui::MainWindow;

QString ConfigFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Velmora2_5.conf");
}

// The factor the table is magnified by for a client area.
double ScaleFor(int clientW, int clientH) {
  return std::max(1.0, std::min(clientW / 600.0, clientH / 411.0));
}

// The felt of the first-run table (background 0): dark green.
bool Felt(QRgb c) { return qGreen(c) > qRed(c) + 15 && qGreen(c) > qBlue(c) + 5; }

// Runs of anything but felt along a row, as [first, last] pixel pairs.
std::vector<std::pair<int, int>> CardRuns(const QImage& image, int y, int minLength) {
  std::vector<std::pair<int, int>> runs;
  int start = -1;
  for (int x = 0; x <= image.width(); ++x) {
    const bool card = x < image.width() && !Felt(image.pixel(x, y));
    if (card && start < 0) start = x;
    if (!card && start >= 0) {
      if (x - start >= minLength) runs.push_back({start, x - 1});
      start = -1;
    }
  }
  return runs;
}

class CardScaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile::remove(ConfigFile());
    QFile::remove(SaveDat());
    MainWindow::MessageHook = [](const QString&, const QString&) {};
    MainWindow::SleepHook = [](int) {};
  }
  void TearDown() override {
    form.reset();
    MainWindow::MessageHook = nullptr;
    MainWindow::SleepHook = nullptr;
    MainWindow::FrameHook = nullptr;
  }
  // The first-run store with some values changed, before the window starts.
  void Seed(std::initializer_list<std::pair<const char*, int32_t>> values) {
    QtSettingsStore store;
    store.Create();
    QSettings file(store.Location(), QSettings::IniFormat);
    for (const SettingInfo& s : kSettings) file.setValue(QString::fromLatin1(s.Name), s.FirstRun);
    for (int k = 0; k < kKindCount; ++k)
      for (int c = 0; c < 3; ++c) file.setValue(QString::fromLatin1(CounterName(k, c)), 0);
    for (const auto& [name, value] : values) file.setValue(QString::fromLatin1(name), value);
    file.sync();
  }
  // The largest window, no movements, cards scaled.
  void SeedLargest(int32_t cardScale = 1, int32_t language = 0) {
    Seed({{"CardScale", cardScale},
          {"Language", language},
          {"Width", 1280},
          {"Height", 1024},
          {"SizeWindowGame", 1},
          {"SizeStateWindow", 0},
          {"Animation", 0},
          {"AnimationSpeed", 10}});
  }
  MainWindow& Start() {
    form = std::make_unique<MainWindow>();
    QCoreApplication::processEvents();
    return *form;
  }
  const GameState& S() const { return form->State(); }
  double ExpectedScale() const { return ScaleFor(form->width(), form->ClientHeight()); }

  // The visible part of card i of the player's hand, table pixels.
  QRect HandCard(int i) const {
    const Layout& l = S().L;
    const int n = S().PlayerCount;
    const int step = l.HandLayout[n].Step;
    const int w = step < kCardW && i != n - 1 ? step : kCardW;
    return QRect(HandCardX(l, n, i), l.PlayerHandY, w, 96);
  }

  std::unique_ptr<MainWindow> form;
};

// The table the issue names, 1280 x 978 (a frame that leaves the whole width
// to the client), and the offscreen platform's own frame model (1272 x 978).
class ScaledTable : public CardScaleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScaledTable, TheCentreOfEachCardSelectsItAndCardsAreHitWhereTheyAreDrawn) {
  // A window manager's frame of 0 x 46 pixels less the menu bar: all the
  // width and the height the layout counts on go to the client.
  int frameTop = 1;
  if (GetParam()) MainWindow::FrameHook = [&frameTop] { return QMargins(0, frameTop, 0, 0); };
  SeedLargest();
  MainWindow& f = Start();
  if (GetParam()) {
    frameTop = 46 - f.menuBar()->height();
    f.SetOuterSize(1280, 1024);
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(f.ClientHeight(), 978);
  ASSERT_EQ(f.width(), GetParam() ? 1280 : 1272);
  const double s = f.Table->Scale();
  EXPECT_DOUBLE_EQ(s, ExpectedScale());
  EXPECT_NEAR(s, GetParam() ? 2.133 : 2.12, 0.001);
  // The layout is the small table's.
  EXPECT_EQ(S().L.CH, qRound(978 / s));

  const int n = S().PlayerCount;
  ASSERT_GE(n, 5);
  for (int i = 0; i < n; ++i) {
    const QRectF card = HandCard(i);
    const QPoint centre((card.x() + card.width() / 2) * s, (card.y() + card.height() / 2) * s);
    QTest::mouseMove(f.Table, centre);
    EXPECT_EQ(S().SelectedCard, i) << "card " << i << " at " << centre.x() << "," << centre.y();
  }

  // Along a row through the hand, the pixels drawn as a card and the pixels
  // that hit it agree up to the antialiased border.
  const QImage& frame = f.FrameImage();
  const int y = qFloor((S().L.PlayerHandY + 48) * s);
  const auto runs = CardRuns(frame, y, 40);
  ASSERT_EQ(int(runs.size()), n);
  for (int i = 0; i < n; ++i) {
    const QRect hit = f.Table->ToWidget(HandCard(i));
    EXPECT_NEAR(runs[i].first, hit.left(), 1) << "card " << i;
    EXPECT_NEAR(runs[i].second, hit.right(), 1) << "card " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, ScaledTable, ::testing::Values(true, false));

// Whatever the table's magnification, the status bar spans the window and the
// hint's sentence keeps above the card it raises.
struct WindowCase {
  int width, height, cardScale;
};

class ScaledWindow : public CardScaleTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ScaledWindow, TheStatusBarSpansItAndTheHintClearsTheRaisedCard) {
  const WindowCase& c = GetParam();
  Seed({{"CardScale", c.cardScale},
        {"Width", c.width},
        {"Height", c.height},
        {"SizeWindowGame", 1},
        {"SizeStateWindow", 0},
        {"Animation", 0},
        {"AnimationSpeed", 10}});
  MainWindow& f = Start();
  ASSERT_EQ(f.OuterWidth(), c.width);
  const QRect clock = f.StatusPanels[2]->geometry();
  EXPECT_NEAR(clock.right() + 1, f.GameStatusBar->width(), 8);
  EXPECT_EQ(f.StatusPanels[1]->x(), f.StatusPanels[0]->geometry().right() + 1);
  for (QLabel* panel : f.StatusPanels) EXPECT_EQ(panel->height(), f.GameStatusBar->height());

  ASSERT_GE(S().PlayerCount, 1);
  f.ShowHint(0, "Подсказка: подкинуть младшую карту достоинства со стола.",
             "Подсказка: подкинуть младшую карту достоинства со стола.");
  const int raisedTop = f.Table->ToWidget(QRect(0, S().L.PlayerHandY - 14, 1, 1)).top();
  EXPECT_LT(f.PromptLabel->geometry().bottom(), raisedTop);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaledWindow,
                         ::testing::Values(WindowCase{800, 600, 1}, WindowCase{1280, 1024, 1},
                                           WindowCase{1280, 1024, 0}, WindowCase{600, 457, 0}));

// With the cards scaled the window may grow past the fixed table's 1280 x 1024,
// to a maximised window on a large screen, and the table fills it; with cards
// of a fixed size the limits stay. Un-maximising gives back the size it had.
TEST_F(CardScaleTest, AScaledTableFillsAWindowOfAnySizeAndComesBackFromMaximised) {
  const struct {
    int cardScale;
    QSize asked, got;
  } cases[] = {{1, {1600, 1200}, {1600, 1200}}, {1, {1920, 1080}, {1920, 1080}},
               {0, {1600, 1200}, {1280, 1024}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cardScale);
    Seed({{"CardScale", c.cardScale}, {"Width", 800}, {"Height", 600}, {"SizeWindowGame", 1},
          {"SizeStateWindow", 0}, {"Animation", 0}, {"AnimationSpeed", 10}});
    MainWindow& f = Start();
    const QSize before = f.size();
    // What a window manager does when it maximises the window on a screen of that size.
    f.resize(c.asked - QSize(f.OuterWidth() - f.width(), f.OuterHeight() - f.height()));
    QCoreApplication::processEvents();
    EXPECT_EQ(QSize(f.OuterWidth(), f.OuterHeight()), c.got) << f.screen()->availableGeometry().width();
    EXPECT_EQ(f.Table->width(), f.width());
    if (c.cardScale == 1) {
      EXPECT_DOUBLE_EQ(f.Table->Scale(), ExpectedScale());
      // The magnified layout reaches the window's edge, or its foot.
      const QRect drawn = f.Table->ToWidget(QRect(0, 0, S().L.W - (f.OuterWidth() - f.width()), S().L.CH));
      EXPECT_TRUE(std::abs(drawn.right() + 1 - f.Table->width()) <= 2 ||
                  std::abs(drawn.bottom() + 1 - f.Table->height()) <= 2)
          << drawn.right() << " " << drawn.bottom() << " in " << f.Table->width() << "x" << f.Table->height();
    }
    f.resize(before);
    f.showMaximized();
    QCoreApplication::processEvents();
    f.showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.size(), before);
  }
}

TEST_F(CardScaleTest, KeyboardPlayPutsThePointerOnTheSelectedCard) {
  SeedLargest();
  MainWindow& f = Start();
  ASSERT_GT(f.Table->Scale(), 2.0);
  for (int press = 0; press < 8; ++press) {
    QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_Left);
    ASSERT_GE(S().SelectedCard, 0);
    const QPoint at = f.Table->ToTable(f.Table->mapFromGlobal(QCursor::pos()));
    EXPECT_TRUE(HandCard(S().SelectedCard).contains(at))
        << "press " << press << ": card " << S().SelectedCard << ", pointer " << at.x() << ","
        << at.y();
  }
}

TEST_F(CardScaleTest, MovementsOfAScaledTableLeaveNoTrail) {
  Seed({{"CardScale", 1},
        {"Width", 1100},
        {"Height", 900},
        {"SizeWindowGame", 1},
        {"SizeStateWindow", 0},
        {"Animation", 1},
        {"AnimationSpeed", 90}});
  MainWindow& f = Start();
  ASSERT_GT(f.Table->Scale(), 1.5);
  // Cards played, beaten or taken, hands refilled: after each action the
  // frame is what a fresh composition of the table gives.
  for (int step = 0; step < 12; ++step) {
    const int count = S().PlayerCount;
    for (int i = 0; i < count && S().PlayerCount == count; ++i) {
      const QRectF card = HandCard(i);
      QTest::mouseClick(f.Table, Qt::LeftButton, Qt::NoModifier,
                        f.Table->ToWidget(card.center().toPoint()));
    }
    if (S().PlayerCount == count && f.MoveButton->isVisible())
      QTest::mouseClick(f.MoveButton, Qt::LeftButton);
    const QImage shown = f.FrameImage().copy();
    f.DrawTable();
    ASSERT_TRUE(shown == f.FrameImage()) << "step " << step;
  }
}

// Pixels of the faces in the player's hand that differ from the same faces
// drawn afresh at the art's ratio, in thousandths. Drawn faces agree but for
// a few glyph edges (the font engine's state varies a little); resampled
// ones differ all over.
int FacesOffSharp(const ui::CardArt& art, const GameState& s) {
  const ui::CardArt sharp(art.DevicePixelRatio());
  qint64 off = 0, all = 0;
  for (int i = 0; i < s.PlayerCount; ++i) {
    const int face = FaceIndex(s.Slot(PlayerHand, i));
    const QImage a = art.Card(face), b = sharp.Card(face);
    if (a.size() != b.size()) return 1000;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) off += a.pixel(x, y) != b.pixel(x, y);
    all += qint64(a.width()) * a.height();
  }
  return all ? int(off * 1000 / all) : 1000;
}

// An edge dragged through many sizes is served by art resampled from the art
// in hand; once the size rests the table is drawn again with the cards drawn
// at its own ratio. A size the window had before takes its kept art at once.
TEST_F(CardScaleTest, OnceTheSizeRestsTheCardsAreDrawnForThatSize) {
  SeedLargest();
  MainWindow& f = Start();
  // The pointer off the window, so no card it hovers is raised.
  QCursor::setPos(f.mapToGlobal(QPoint(f.width() + 50, f.height() + 50)));
  QCoreApplication::processEvents();
  const double largest = f.Art().DevicePixelRatio();
  // The frame shown is the table composed with the art in use.
  auto composedWithArt = [&] {
    ui::TableImages im;
    ui::ResizeImages(im, f.Art(), S().L.W, S().L.H);
    ui::ApplyBackground(im, f.Art(), S());
    ui::ComposeTable(im, f.Art(), S());
    return im.Frame.copy();
  };
  for (int step = 1; step <= 6; ++step) {
    f.SetOuterSize(1280 - 41 * step, 1024 - 33 * step);
    QCoreApplication::processEvents();
  }
  ASSERT_DOUBLE_EQ(f.Table->Scale(), ExpectedScale());
  const qreal ratio = f.devicePixelRatioF() * f.Table->Scale();
  EXPECT_DOUBLE_EQ(f.Art().DevicePixelRatio(), ratio);
  EXPECT_FALSE(f.Art().IsSharp()) << "the size may still change";
  EXPECT_GT(FacesOffSharp(f.Art(), S()), 100);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.ArtTimer->isActive(); }, 5000));
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(f.Art().DevicePixelRatio(), ratio);
  EXPECT_TRUE(f.Art().IsSharp());
  EXPECT_LT(FacesOffSharp(f.Art(), S()), 10);
  EXPECT_TRUE(f.FrameImage() == composedWithArt());

  f.SetOuterSize(1280, 1024);
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(f.Art().DevicePixelRatio(), largest);
  EXPECT_TRUE(f.Art().IsSharp());
  EXPECT_FALSE(f.ArtTimer->isActive());
  EXPECT_LT(FacesOffSharp(f.Art(), S()), 10);
  EXPECT_TRUE(f.FrameImage() == composedWithArt());
}

TEST_F(CardScaleTest, TheOptionInBothLanguagesTakesEffectAtOnceAndSurvivesARestart) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    QFile::remove(ConfigFile());
    SeedLargest(0, language);
    {
      MainWindow& f = Start();
      // Off (the first run): the table as always, pixel for pixel of the window.
      EXPECT_EQ(f.Table->Scale(), 1.0);
      EXPECT_EQ(S().L.W, 1280);
      EXPECT_EQ(f.FrameImage().width(), 1280);
      ui::OptionsDialog d(
          f.Store(), language, [&f] { f.ApplySettings(); }, &f);
      EXPECT_EQ(d.CardScaleCheckBox->text(), language == 1
                                                 ? QStringLiteral("Scale the cards with the window")
                                                 : QStringLiteral("Масштабировать карты по окну"));
      EXPECT_FALSE(d.CardScaleCheckBox->isChecked());
      d.CardScaleCheckBox->click();
      d.OKButton->click();
      EXPECT_DOUBLE_EQ(f.Table->Scale(), ExpectedScale());
      EXPECT_EQ(S().L.W, qRound(f.width() / f.Table->Scale()) + 8);
      EXPECT_NEAR(f.MoveButton->height(), 27 * f.Table->Scale(), 1);
    }
    form.reset();
    MainWindow& again = Start();
    EXPECT_EQ(S().CardScale, 1);
    EXPECT_DOUBLE_EQ(again.Table->Scale(), ExpectedScale());
    // Off again: back to the fixed size.
    {
      ui::OptionsDialog d(
          again.Store(), language, [&again] { again.ApplySettings(); }, &again);
      EXPECT_TRUE(d.CardScaleCheckBox->isChecked());
      d.CardScaleCheckBox->click();
      d.OKButton->click();
    }
    EXPECT_EQ(again.Table->Scale(), 1.0);
    EXPECT_EQ(S().L.W, 1280);
    EXPECT_EQ(again.MoveButton->height(), 27);
    form.reset();
  }
}

#ifdef TARVIK_SCREENSHOT
// The screenshot tool's picture of the largest window: cards about 2.1 times
// their size, drawn at that size (the art's own pixels, not a stretched
// small card).
TEST(CardScaleScreenshot, CardsGrowSharpToTheLargestWindow) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString png = QDir(dir.path()).filePath(QStringLiteral("scaled.png"));
  QProcess tool;
  tool.start(QStringLiteral(TARVIK_SCREENSHOT),
             {png, QStringLiteral("--size"), QStringLiteral("1280x1024"), QStringLiteral("--scale"),
              QStringLiteral("1")});
  ASSERT_TRUE(tool.waitForFinished(60000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  const QImage shot = QImage(png).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(shot.isNull());

  // The offscreen frame model: the client is 1272 x 978 below the menu bar.
  const double s = ScaleFor(1272, 978);
  const int menu = shot.height() - 978;
  Layout l;
  const int CH = qRound(978 / s);
  ComputeLayout(l, qRound(1272 / s) + 8, CH + 46, CH);
  const int y = menu + qFloor((l.CompHandY + 48) * s);
  const auto runs = CardRuns(shot, y, 40);
  ASSERT_GE(runs.size(), 5u);
  for (const auto& [first, last] : runs)
    EXPECT_NEAR((last - first + 1) / 71.0, 2.12, 0.03) << "a back from " << first;

  // The back in the picture is the art drawn at that density, pixel for pixel
  // inside its rounded border.
  const ui::CardArt sharp(s);
  const QImage back = sharp.Card(36).convertToFormat(QImage::Format_RGB32);
  const int top = menu + qRound(l.CompHandY * s);
  int best = 0;
  const QRect inside = back.rect().adjusted(8, 8, -8, -8);
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) {
      int same = 0;
      for (int py = inside.top(); py <= inside.bottom(); ++py)
        for (int px = inside.left(); px <= inside.right(); ++px)
          same += shot.pixel(runs[0].first + dx + px, top + dy + py) == back.pixel(px, py);
      best = std::max(best, same);
    }
  const int area = inside.width() * inside.height();
  EXPECT_GE(best, area * 99 / 100) << best << " of " << area;

  // Its edges are as sharp as the art's, far sharper than the small card
  // stretched smoothly to the same size.
  const QImage stretched = ui::CardArt(1.0)
                               .Card(36)
                               .scaled(back.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
  auto sharpness = [&](const QImage& im, int x0, int y0) {
    double sum = 0;
    for (int py = inside.top(); py <= inside.bottom(); ++py)
      for (int px = inside.left(); px < inside.right(); ++px) {
        const int d = qGray(im.pixel(x0 + px + 1, y0 + py)) - qGray(im.pixel(x0 + px, y0 + py));
        sum += d * d;
      }
    return sum;
  };
  const double shown = sharpness(shot, runs[0].first, top);
  const double blurred = sharpness(stretched, 0, 0);
  std::printf("edge energy: shown %.0f, stretched %.0f (%.2fx)\n", shown, blurred, shown / blurred);
  EXPECT_GT(shown, 1.5 * blurred);
}
#endif

}  // namespace
}  // namespace tarvik::testing
