// What a process holds of the system: its GDI objects, its windows and its private memory, for
// the soak test to watch over a long run.
//
// Wine's GetGuiResources is a stub (it returns 0 and ERROR_CALL_NOT_IMPLEMENTED), so the counts
// are taken where Wine keeps them: the GDI handle table that each process maps and names in its
// PEB, and the windows that EnumWindows (with every descendant) and the message-only list report.
#include <windows.h>
#include <psapi.h>
#include <winternl.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "DriverCommand.h"

namespace {

// One entry of the process's GDI handle table: Object points at the object while the entry is
// in use, and at the next free entry of the table (or is 0) once it is freed.
#pragma pack(push, 1)
struct TGdiHandleEntry {
  uint64_t object;
  uint16_t ownerProcess;
  uint16_t ownerCount;
  uint16_t type;
  uint8_t flags;
  uint8_t unknown;
  uint64_t userPointer;
};
#pragma pack(pop)
static_assert(sizeof(TGdiHandleEntry) == 24, "layout of the GDI handle table");

constexpr size_t gdiHandleCount = 0x10000;
// PEB.GdiSharedHandleTable in a 32-bit process.
constexpr size_t pebGdiTableOffset = 0x94;

using TQueryProcess = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);

// The GDI objects the process has in use, or -1 when its table cannot be read.
long CountGdiObjects(HANDLE process) {
  auto query = reinterpret_cast<TQueryProcess>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
  PROCESS_BASIC_INFORMATION basic{};
  ULONG length = 0;
  if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, &length) != 0) return -1;
  uint32_t table = 0;
  SIZE_T read = 0;
  if (!ReadProcessMemory(process, reinterpret_cast<const char*>(basic.PebBaseAddress) + pebGdiTableOffset, &table,
                         sizeof table, &read) ||
      table == 0)
    return -1;
  std::vector<TGdiHandleEntry> entries(gdiHandleCount);
  const SIZE_T bytes = entries.size() * sizeof(TGdiHandleEntry);
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(static_cast<uintptr_t>(table)), entries.data(), bytes,
                         &read))
    return -1;
  const uint64_t tableStart = table;
  const uint64_t tableEnd = tableStart + bytes;
  long inUse = 0;
  for (const auto& entry : entries) {
    const bool freed = entry.object == 0 || (entry.object >= tableStart && entry.object < tableEnd);
    if (entry.type != 0 && !freed) ++inUse;
  }
  return inUse;
}

struct TWindowCount {
  DWORD process;
  long count;
};

BOOL CALLBACK CountIfOwned(HWND window, LPARAM data) {
  auto& windows = *reinterpret_cast<TWindowCount*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == windows.process) ++windows.count;
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM data) {
  CountIfOwned(window, data);
  EnumChildWindows(window, CountIfOwned, data);
  return TRUE;
}

// Every window of the process, visible or not, at any level, message-only ones included.
long CountWindows(DWORD process) {
  TWindowCount windows{process, 0};
  EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&windows));
  for (HWND w = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); w;
       w = FindWindowExA(HWND_MESSAGE, w, nullptr, nullptr)) {
    CountTopLevel(w, reinterpret_cast<LPARAM>(&windows));
  }
  return windows.count;
}

// Private bytes; Wine leaves PrivateUsage at 0 and reports the process's anonymous resident and
// swapped memory as PagefileUsage, which is what Windows counts as private there too.
long long PrivateBytes(HANDLE process) {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters))
    return -1;
  return static_cast<long long>(counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage);
}

// resources HWND: "pid=P gdi=G user=W private=B" for the process that owns the window.
int Resources(int argc, char** argv) {
  if (argc < 2) return 2;
  DWORD processId = 0;
  GetWindowThreadProcessId(ParseWindow(argv[1]), &processId);
  if (!processId) return 1;
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return 1;
  const long gdi = CountGdiObjects(process);
  const long long privateBytes = PrivateBytes(process);
  CloseHandle(process);
  const long user = CountWindows(processId);
  if (gdi < 0 || privateBytes < 0) return 1;
  std::printf("pid=%lu gdi=%ld user=%ld private=%lld\n", static_cast<unsigned long>(processId), gdi, user,
              privateBytes);
  std::fflush(stdout);
  return 0;
}
TDriverCommand resourcesCommand("resources", "HWND   GDI objects, windows and private bytes of its process",
                                Resources);

}  // namespace
