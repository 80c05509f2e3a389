// Renders the main window to a PNG for a chosen kind, variant, size, language,
// table background and card back, on the offscreen platform with a config
// folder and working folder of its own.
//
//   screenshot OUT.png [--kind K] [--variant V] [--size WxH] [--lang 0|1]
//                      [--background B] [--back N] [--figures]
//
// --figures prints the time from the start of the process to the first drawn
// table and the resident memory after the first deal (a first start, no
// options), then the time a second window takes to its first drawn table.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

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
               "usage: screenshot OUT.png [--kind K] [--variant V] [--size WxH] [--lang 0|1]\n"
               "                  [--background B] [--back N] [--figures]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  // Absolute: the tool works in a folder of its own.
  const std::string out = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath().toStdString();
  std::map<std::string, int> opt;
  bool figures = false;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--figures") {
      figures = true;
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
  MainWindow form;
  QCoreApplication::processEvents();
  if (!form.grab().save(QString::fromStdString(out))) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%s: %d x %d outer, client height %d, title \"%s\"\n", out.c_str(),
              form.OuterWidth(), form.OuterHeight(), form.ClientHeight(),
              form.windowTitle().toUtf8().constData());
  return 0;
}
