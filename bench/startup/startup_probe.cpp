// Starts one X program and reports how long it took to show its window and
// how much memory it used to get there, watched from outside the program:
//
//   mapped_ms=<launch to the window's MapNotify> drawn_ms=<launch to the first
//   frame on the screen> cpu_ms=<user + system time until settled>
//   peak_kb=<resident set high-water mark until settled>
//
// Usage: startup_probe [--settle-ms N] [--timeout-ms N] PROGRAM [ARGUMENT...]
//
// The display is $DISPLAY; it should hold no other program's windows and have
// a root of one colour (Xvfb -br), and no window manager: then the first
// window that the program maps is a child of the root, and until the program
// draws it, the window shows the root's colour (toolkits create their windows
// without a background, so that nothing flickers before the first frame).
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "startup_probe: %s\n", why.c_str());
  std::exit(1);
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
  return {reply, &std::free};
}

// The colour of one pixel of a window as the screen shows it, or nothing when
// the window cannot be read (it is gone or not viewable).
std::optional<std::uint32_t> PixelAt(xcb_connection_t* x, xcb_window_t window, int px, int py) {
  const auto cookie = xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(px),
                                    static_cast<int16_t>(py), 1, 1, ~0u);
  auto reply = Owned(xcb_get_image_reply(x, cookie, nullptr));
  if (!reply || xcb_get_image_data_length(reply.get()) < 3) return std::nullopt;
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, xcb_get_image_data(reply.get()),
              std::min<std::size_t>(sizeof pixel, xcb_get_image_data_length(reply.get())));
  return pixel & 0xffffffu;
}

// Whether a window belongs to the process, by the id that toolkits put on
// their windows for the window manager.
bool OwnedBy(xcb_connection_t* x, xcb_window_t window, pid_t pid) {
  static const char kName[] = "_NET_WM_PID";
  auto atom =
      Owned(xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof kName - 1, kName), nullptr));
  if (!atom || atom->atom == XCB_ATOM_NONE) return false;
  auto property = Owned(xcb_get_property_reply(
      x, xcb_get_property(x, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
  if (!property || xcb_get_property_value_length(property.get()) != 4) return false;
  std::uint32_t owner = 0;
  std::memcpy(&owner, xcb_get_property_value(property.get()), sizeof owner);
  return owner == static_cast<std::uint32_t>(pid);
}

long StatusKilobytes(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0)
      return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  }
  return -1;
}

struct Options {
  int settle_ms = 500;
  int timeout_ms = 10000;
  char** program = nullptr;
};

Options Parse(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
    const int value = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--settle-ms") == 0) {
      options.settle_ms = value;
    } else if (std::strcmp(argv[i], "--timeout-ms") == 0) {
      options.timeout_ms = value;
    } else {
      Fail(std::string("unknown option ") + argv[i]);
    }
  }
  if (i >= argc)
    Fail("usage: startup_probe [--settle-ms N] [--timeout-ms N] PROGRAM [ARGUMENT...]");
  options.program = argv + i;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);

  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x) != 0) Fail("cannot open the display");
  // The program must not inherit the connection.
  fcntl(xcb_get_file_descriptor(x), F_SETFD, FD_CLOEXEC);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const std::optional<std::uint32_t> root_colour = PixelAt(x, root, 0, 0);
  if (!root_colour) Fail("cannot read the root window");
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  if (auto* error = xcb_request_check(
          x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask))) {
    std::free(error);
    Fail("cannot watch the root window");
  }

  const Clock::time_point launch = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) Fail("cannot fork");
  if (pid == 0) {
    execvp(options.program[0], options.program);
    std::perror(options.program[0]);
    _exit(127);
  }
  auto give_up = [pid](const std::string& why) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    Fail(why);
  };
  auto out_of_time = [&] { return MillisecondsSince(launch) > options.timeout_ms; };

  // The moment of mapping is when the server's MapNotify reaches us; the
  // queue is read as soon as the socket has data, so the delay is the
  // scheduler's, well under a millisecond on an idle core.
  xcb_window_t window = XCB_WINDOW_NONE;
  double mapped_ms = 0;
  while (window == XCB_WINDOW_NONE) {
    pollfd socket{xcb_get_file_descriptor(x), POLLIN, 0};
    poll(&socket, 1, 5);
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && window == XCB_WINDOW_NONE &&
          map->override_redirect == 0) {
        const double at = MillisecondsSince(launch);
        if (OwnedBy(x, map->window, pid)) {
          window = map->window;
          mapped_ms = at;
        }
      }
      std::free(event);
    }
    if (xcb_connection_has_error(x) != 0) give_up("lost the display");
    if (waitpid(pid, nullptr, WNOHANG) == pid) Fail("the program ended before its window showed");
    if (window == XCB_WINDOW_NONE && out_of_time()) give_up("no window showed in time");
  }

  // The first frame: a pixel near the top-left corner or the centre leaves
  // the root's colour. Polled once a millisecond, two one-pixel reads each
  // time: little enough work for the server not to slow the program down.
  auto geometry = Owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
  if (!geometry) give_up("the window went away");
  const int corner = 2;
  double drawn_ms = -1;
  while (drawn_ms < 0) {
    for (auto [px, py] :
         {std::pair{corner, corner}, std::pair{geometry->width / 2, geometry->height / 2}}) {
      const std::optional<std::uint32_t> pixel = PixelAt(x, window, px, py);
      if (pixel && *pixel != *root_colour) {
        drawn_ms = MillisecondsSince(launch);
        break;
      }
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) std::free(event);
    if (drawn_ms >= 0) break;
    if (out_of_time()) give_up("the window was never drawn");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // What the program holds once it has shown itself and gone idle; the
  // high-water mark also keeps any peak of the start-up that has passed.
  std::this_thread::sleep_for(std::chrono::milliseconds(options.settle_ms));
  const long peak_kb = StatusKilobytes(pid, "VmHWM");
  if (peak_kb < 0) give_up("cannot read the program's memory");
  kill(pid, SIGKILL);
  rusage usage{};
  if (wait4(pid, nullptr, 0, &usage) != pid) Fail("lost the program");
  const double cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                        (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  xcb_disconnect(x);

  std::printf("mapped_ms=%.2f drawn_ms=%.2f cpu_ms=%.2f peak_kb=%ld\n", mapped_ms, drawn_ms, cpu_ms,
              peak_kb);
  return 0;
}
