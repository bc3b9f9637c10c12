#pragma once
// One handle owned alone: `Free` (FreeLibrary, RegCloseKey, ...) is called on it when the holder
// goes or takes another, on every path out of the scope. Moves pass the ownership on.
#include <windows.h>

template <typename THandle, auto Free>
class TOwnedHandle {
 public:
  // Takes over `handle`; null holds nothing.
  explicit TOwnedHandle(THandle handle = nullptr) : handle_(handle) {}
  ~TOwnedHandle() { Reset(); }
  TOwnedHandle(TOwnedHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  TOwnedHandle& operator=(TOwnedHandle&& other) noexcept {
    if (this != &other) {
      Reset(other.handle_);
      other.handle_ = nullptr;
    }
    return *this;
  }
  TOwnedHandle(const TOwnedHandle&) = delete;
  TOwnedHandle& operator=(const TOwnedHandle&) = delete;

  THandle get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Frees the handle now (if any) and holds `handle` instead.
  void Reset(THandle handle = nullptr) {
    if (handle_) Free(handle_);
    handle_ = handle;
  }

 private:
  THandle handle_;
};
