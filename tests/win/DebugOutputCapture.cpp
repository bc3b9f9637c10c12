/*
 * Records debug output through a vectored exception handler, which Windows calls when
 * OutputDebugStringA raises its debug-print exception. The handler is a plain function with no
 * context argument, so it reaches the list of texts through a file-level pointer that is null
 * while no capture lives. The constructor sets up the list and then the handler, and the
 * destructor undoes this in reverse.
 */
#include "DebugOutputCapture.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>

namespace {

std::vector<std::string>* captured = nullptr;

LONG CALLBACK WatchDebugPrint(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD* record = exception->ExceptionRecord;
  if (captured && record->ExceptionCode == DBG_PRINTEXCEPTION_C && record->NumberParameters >= 2) {
    // The length counts the terminating NUL: "Hi" arrives as 3 characters and is stored as 2.
    const size_t length = static_cast<size_t>(record->ExceptionInformation[0]);
    const char* text = reinterpret_cast<const char*>(record->ExceptionInformation[1]);
    std::string sent(text, length);
    if (!sent.empty() && sent.back() == '\0') sent.pop_back();
    captured->push_back(sent);
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

TDebugOutputCapture::TDebugOutputCapture() {
  // A second capture would replace the first one's list, so it stops the program instead.
  if (captured) std::abort();
  captured = new std::vector<std::string>;
  handler_ = AddVectoredExceptionHandler(1, WatchDebugPrint);
}

TDebugOutputCapture::~TDebugOutputCapture() {
  RemoveVectoredExceptionHandler(handler_);
  delete captured;
  captured = nullptr;
}

const std::vector<std::string>& TDebugOutputCapture::Texts() const { return *captured; }

std::vector<std::string> TDebugOutputCapture::Lines() const {
  std::vector<std::string> lines;
  for (const std::string& text : *captured) {
    // Only the last pair goes: a text ending in two CR LF pairs keeps one.
    const bool crlf = text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
    lines.push_back(crlf ? text.substr(0, text.size() - 2) : text);
  }
  return lines;
}

int TDebugOutputCapture::Count(const std::string& line) const {
  const std::vector<std::string> lines = Lines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}
