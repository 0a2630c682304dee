#include "files/unfinished_files.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace files {
namespace {

// A run writes its output and its report at most: a few slots are plenty.
constexpr std::size_t kSlots = 8;

// Plain arrays and a flag a signal handler may read: nothing allocates and
// nothing is freed under it.
struct Slot {
  std::array<char, PATH_MAX> path{};
  volatile std::sig_atomic_t used = 0;
};
std::array<Slot, kSlots> slots;

void RemoveAndEnd(int signal_number) {
  RemoveUnfinishedFiles();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

}  // namespace

int RememberUnfinished(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (std::size_t i = 0; i < kSlots; ++i) {
    if (slots[i].used) continue;
    std::memcpy(slots[i].path.data(), path.c_str(), path.size() + 1);
    slots[i].used = 1;
    return static_cast<int>(i);
  }
  return -1;
}

void ForgetUnfinished(int slot) {
  if (slot >= 0 && static_cast<std::size_t>(slot) < kSlots) slots[slot].used = 0;
}

void RemoveUnfinishedFiles() {
  for (Slot& slot : slots) {
    if (slot.used) ::unlink(slot.path.data());
  }
}

void RemoveUnfinishedFilesOnSignals() {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    // A signal the program was started to ignore (nohup) stays ignored.
    struct sigaction current {};
    if (::sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
      continue;
    }
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace files
