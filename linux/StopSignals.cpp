#include "linux/StopSignals.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

sigset_t StopSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  return set;
}

}  // namespace

TStopSignals::TStopSignals() {
  const sigset_t set = StopSet();
  if (sigprocmask(SIG_BLOCK, &set, nullptr) != 0) return;
  fd = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
  if (fd < 0) sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

TStopSignals::~TStopSignals() {
  if (fd < 0) return;
  close(fd);
  // A signal still pending would end the process on unblocking; the loop has stopped for it already.
  const sigset_t set = StopSet();
  timespec zero{};
  while (sigtimedwait(&set, nullptr, &zero) > 0) {
  }
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}
