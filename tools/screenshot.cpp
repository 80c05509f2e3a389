// Renders the main window to a PNG for a chosen kind, variant, size, language,
// table background and card back, on the offscreen platform with a config
// folder and working folder of its own.
//
//   screenshot OUT.png [--kind K] [--variant V] [--size WxH] [--lang N]
//                      [--background B] [--back N] [--scale 0|1] [--figures]
//                      [--dialog options|back|background|about|help|review] [--page N]
//                      [--seats 2..6] [--deck 24|36|52]
//
// --seats 3 to 6 shows the plain kind's larger table, --deck its deck.
// --dialog renders that dialog instead of the main window, in the chosen
// language: the options dialog on page --page, the picker of card backs or of
// table backgrounds, the about box once its picture has grown, or the help
// viewer scrolled down by --page screens, or the review of a game the tool plays
// (laying the first card the rules take, else pressing the button) with the
// coach's turning points and chart: the first of a few games the coach finds
// two turning points in.
//
// --scale 1 turns on the cards that grow with the window.
// --figures prints the time from the start of the process to the first drawn
// table and the resident memory after the first deal (a first start, no
// options), then the time a second window takes to its first drawn table.
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "dialogs/AboutDialog.h"
#include "computer/Coach.h"
#include "dialogs/AppearanceDialog.h"
#include "dialogs/CoachService.h"
#include "dialogs/HelpViewer.h"
#include "dialogs/OptionsDialog.h"
#include "dialogs/ReviewDialog.h"
#include "table/CardArt.h"
#include "table/DataFiles.h"
#include "window/MainWindow.h"

namespace {

// Milliseconds since this process started, from the kernel's own records.
double MsSinceProcessStart() {
  std::ifstream statFile("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(statFile)), {});
  // Field 22 (starttime) counts after the command name, which ends at the last ')'.
  std::istringstream rest(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22; ++i) rest >> field;
  const double startTicks = std::stod(field);
  std::ifstream uptimeFile("/proc/uptime");
  double uptime = 0;
  uptimeFile >> uptime;
  return uptime * 1000.0 - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

int Usage() {
  std::fprintf(stderr,
               "usage: screenshot OUT.png [--kind K] [--variant V] [--size WxH] [--lang N]\n"
               "                  [--background B] [--back N] [--scale 0|1] [--figures]\n"
               "                  [--dialog options|back|background|about|help|review] [--page N]\n"
               "                  [--seats 2..6] [--deck 24|36|52]\n");
  return 2;
}

int Save(QWidget& w, const std::string& out) {
  QCoreApplication::processEvents();
  if (!w.grab().save(QString::fromStdString(out))) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%s: %d x %d, title \"%s\"\n", out.c_str(), w.width(), w.height(),
              w.windowTitle().toUtf8().constData());
  return 0;
}

int ShootDialog(tarvik::ui::MainWindow& form, const std::string& name,
                std::map<std::string, int>& opt, const std::string& out) {
  using namespace tarvik::ui;
  const int language = opt.count("lang") ? opt["lang"] : 0;
  const int page = opt.count("page") ? opt["page"] : 0;
  static const tarvik::ui::CardArt art;
  if (name == "options") {
    form.Store().Write("PropertiesPage", page);
    OptionsDialog d(form.Store(), language, {}, &form);
    d.show();
    return Save(d, out);
  }
  if (name == "back" || name == "background") {
    AppearanceDialog d(form.Store(), language, name == "back" ? 1 : 0, art, {}, &form);
    d.show();
    return Save(d, out);
  }
  if (name == "about") {
    AboutDialog d(
        language, art.GamePicture(), [](const QUrl&) {}, &form);
    d.show();
    d.activateWindow();
    for (int i = 0; i < 200 && (i < 5 || d.Growing()); ++i) {
      QCoreApplication::processEvents();
      QThread::msleep(10);
    }
    return Save(d, out);
  }
  if (name == "help") {
    const QString file = tarvik::HelpViewer::FileName(language);
    QString path = tarvik::DataFilePath(file);
    if (!QFileInfo(path).isFile())
      path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("run/") + file);
    tarvik::HelpViewer d(path, language, &form);
    d.resize(form.size());
    d.show();
    QCoreApplication::processEvents();
    QScrollBar* bar = d.Browser()->verticalScrollBar();
    bar->setValue(page * bar->pageStep());
    return Save(d, out);
  }
  if (name == "review") {
    tarvik::Game& game = form.Engine();
    CoachService coach;
    tarvik::GameLog log;
    for (int tries = 0; tries < 12; ++tries) {
      game.NewDeal();
      const int ended = game.State().GamesEnded;
      for (int action = 0; action < 3000 && game.State().GamesEnded == ended; ++action) {
        const tarvik::GameState& s = game.State();
        const int before = s.PlayerCount * 4096 + s.AttackCount * 64 + s.DefenceCount;
        bool played = false;
        for (int i = 0; i < s.PlayerCount && !played; ++i) {
          const tarvik::HandPlace& h = s.L.HandLayout[s.PlayerCount];
          const int visible = (h.Step < tarvik::kCardW && i != s.PlayerCount - 1) ? h.Step : tarvik::kCardW;
          game.ClickCard(tarvik::LeftButton, h.FirstX + i * h.Step + visible / 2,
                         s.L.PlayerHandY + tarvik::kCardH / 2);
          played = before != s.PlayerCount * 4096 + s.AttackCount * 64 + s.DefenceCount ||
                   s.GamesEnded != ended;
        }
        if (!played) game.MoveButtonClick();
      }
      log = game.LastGameLog();
      coach.Request(log);
      coach.WaitAll();
      const tarvik::CoachAnalysis* a = coach.Find(log);
      int points[3];
      if (a && a->status == tarvik::CoachStatus::Done && tarvik::TurningPoints(*a, points) >= 2) break;
    }
    ReviewDialog d(log, language, &form, &coach);
    d.resize(600, 720);
    d.show();
    return Save(d, out);
  }
  std::fprintf(stderr, "unknown dialog %s\n", name.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  // Absolute: the tool works in a folder of its own.
  const std::string out = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath().toStdString();
  std::map<std::string, int> opt;
  bool figures = false;
  std::string dialog;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--figures") {
      figures = true;
    } else if (a == "--dialog" && i + 1 < argc) {
      dialog = argv[++i];
    } else if (a == "--size" && i + 1 < argc) {
      int w = 0, h = 0;
      if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2) return Usage();
      opt["Width"] = w;
      opt["Height"] = h;
    } else if (a.rfind("--", 0) == 0 && i + 1 < argc) {
      opt[a.substr(2)] = std::atoi(argv[++i]);
    } else {
      return Usage();
    }
  }

  QTemporaryDir temp;
  if (!temp.isValid()) return 1;
  QDir(temp.path()).mkpath(QStringLiteral("config"));
  ::setenv("XDG_CONFIG_HOME", QDir(temp.path()).filePath(QStringLiteral("config")).toLocal8Bit(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QDir::setCurrent(temp.path());

  QApplication app(argc, argv);
  using tarvik::ui::MainWindow;
  MainWindow::MessageHook = [](const QString& text, const QString&) {
    std::fprintf(stderr, "message: %s\n", text.toUtf8().constData());
  };

  if (figures) {
    {
      MainWindow form;
      QCoreApplication::processEvents();
      const double ms = MsSinceProcessStart();
      std::printf("first start, process start to the first drawn table: %.0f ms\n", ms);
      std::printf("resident memory after the first deal: %ld kB\n", ResidentKb());
      form.grab().save(QString::fromStdString(out));
    }
    // A later start finds the settings in place.
    QElapsedTimer timer;
    timer.start();
    MainWindow again;
    QCoreApplication::processEvents();
    std::printf("later start, window creation to the first drawn table: %lld ms\n",
                static_cast<long long>(timer.elapsed()));
    return 0;
  }

  {
    // A first start writes every setting; the chosen ones go over it.
    MainWindow first;
    tarvik::SettingsStore& store = first.Store();
    const std::pair<const char*, const char*> names[] = {
        {"kind", "VidGame"},  {"variant", "FormGame"}, {"lang", "Language"},
        {"background", "ColorTable"}, {"Width", "Width"}, {"Height", "Height"},
        {"scale", "CardScale"},        {"seats", "Seats"},        {"deck", "DeckCards"},
    };
    for (const auto& [key, name] : names)
      if (opt.count(key)) store.Write(name, opt[key]);
    if (opt.count("back")) {
      store.Write("Suit", 36 + opt["back"]);
      store.Write("Suit1", opt["back"]);
    }
    store.Write("Animation", 0);  // the picture is the same, only sooner
    store.Write("SizeWindowGame", 1);
    store.Write("SizeStateWindow", 0);
  }
  // At a larger table the computer seats play up to the player's turn: without their pauses.
  if (opt.count("seats") && opt["seats"] > 2) MainWindow::SleepHook = [](int) {};
  MainWindow form;
  QCoreApplication::processEvents();
  if (!dialog.empty()) return ShootDialog(form, dialog, opt, out);
  if (!form.grab().save(QString::fromStdString(out))) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%s: %d x %d outer, client height %d, title \"%s\"\n", out.c_str(),
              form.OuterWidth(), form.OuterHeight(), form.ClientHeight(),
              form.windowTitle().toUtf8().constData());
  return 0;
}
