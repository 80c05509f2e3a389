// Starts a program on the X display and watches it from outside: the time
// from exec to the first mapped top-level window, the time to the first frame
// in which the window's bands are drawn, and the resident memory a while
// after the window appeared. Not a test: tools/startup_figures.sh reads its line.
//   startup_watch BANDS SETTLE_MS PROGRAM [ARGS...]
// BANDS names the horizontal bands that must show more than one colour for
// the window to count as drawn: t (the menu bar, top 16 px), m (16 rows
// across the middle), b (the status bar, bottom 16 px), e.g. "tb" or "tmb".
// Prints: map_ms drawn_ms rss_kb
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

double NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// Whether a band of 16 rows from y of the window shows more than one colour.
bool Varied(xcb_connection_t* c, xcb_window_t win, int w, int y) {
  auto* img = xcb_get_image_reply(
      c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, win, 0, y, w, 16, ~0u), nullptr);
  if (!img) return false;
  bool varied = false;
  if (xcb_get_image_data_length(img) >= w * 16 * 4) {
    const auto* px = reinterpret_cast<const uint32_t*>(xcb_get_image_data(img));
    for (int i = 1; i < w * 16 && !varied; ++i) varied = (px[i] & 0xFFFFFF) != (px[0] & 0xFFFFFF);
  }
  free(img);
  return varied;
}

// Only thin bands are read, so that watching costs the X server little.
bool Drawn(xcb_connection_t* c, xcb_window_t win, const char* bands) {
  auto* geo = xcb_get_geometry_reply(c, xcb_get_geometry(c, win), nullptr);
  if (!geo) return false;
  const int w = geo->width, h = geo->height;
  free(geo);
  if (h < 48) return false;
  if (std::strchr(bands, 't') && !Varied(c, win, w, 0)) return false;
  if (std::strchr(bands, 'm') && !Varied(c, win, w, h / 2 - 8)) return false;
  if (std::strchr(bands, 'b') && !Varied(c, win, w, h - 16)) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup_watch BANDS SETTLE_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  const char* bands = argv[1];
  const int settleMs = std::atoi(argv[2]);
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "startup_watch: no X display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);

  const double start = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  xcb_window_t win = 0;
  double mapped = -1, drawn = -1;
  while (!win) {
    xcb_generic_event_t* e = xcb_wait_for_event(c);
    if (!e) return 1;
    if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
      auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
      if (!m->override_redirect) {
        win = m->window;
        mapped = NowMs() - start;
      }
    }
    free(e);
  }
  while (drawn < 0 && NowMs() - start < 20000) {
    if (Drawn(c, win, bands)) drawn = NowMs() - start;
    else usleep(500);
  }
  while (NowMs() - start < mapped + settleMs) usleep(10000);
  const long rss = ResidentKb(pid);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  std::printf("%.1f %.1f %ld\n", mapped, drawn, rss);
  xcb_disconnect(c);
  return 0;
}
