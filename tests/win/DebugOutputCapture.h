#pragma once
// Collects the texts this process sends to OutputDebugStringA while the capture lives, exactly as
// sent. It watches the platform's debug-print exception and lets it pass on, so the real debugger
// output is unchanged. One capture at a time.
#include <string>
#include <vector>

class TDebugOutputCapture {
 public:
  TDebugOutputCapture();
  ~TDebugOutputCapture();
  TDebugOutputCapture(const TDebugOutputCapture&) = delete;
  TDebugOutputCapture& operator=(const TDebugOutputCapture&) = delete;

  // One entry per call, without the terminating NUL.
  const std::vector<std::string>& Texts() const;
  // The texts with one trailing CR LF removed from each.
  std::vector<std::string> Lines() const;
  int Count(const std::string& line) const;

 private:
  void* handler_;
};
