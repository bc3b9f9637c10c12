#pragma once
// SIGTERM and SIGINT as readable data on a file descriptor (signalfd) for the event loop's poll:
// while the holder lives the two signals are blocked, so they end the loop instead of the process
// and nothing is left half done.
class TStopSignals {
 public:
  TStopSignals();
  ~TStopSignals();
  TStopSignals(const TStopSignals&) = delete;
  TStopSignals& operator=(const TStopSignals&) = delete;

  int Fd() const { return fd; }  // -1 when the descriptor could not be made

 private:
  int fd = -1;
};
