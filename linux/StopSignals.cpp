/*
 * Sets process-wide signal actions; _exit runs no destructors, atexit handlers or stdio flushes,
 * so output still buffered at a stop is lost.
 */
#include "linux/StopSignals.h"

#include <signal.h>
#include <unistd.h>

namespace {

void OnStopSignal(int) { _exit(0); }

}  // namespace

void InstallStopSignals() {
  struct sigaction stop {};
  stop.sa_handler = OnStopSignal;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTERM, &stop, nullptr);
  sigaction(SIGINT, &stop, nullptr);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}
