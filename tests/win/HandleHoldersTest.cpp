// The holders give back what they hold when they go, and only that: a library, a registry key,
// a memory device context.
#include <gtest/gtest.h>

#include <windows.h>

#include <utility>

#include "TestFiles.h"
#include "win/LibraryHandle.h"
#include "win/MemoryDc.h"
#include "win/RegistryKey.h"

namespace {

const char* const scratchKey = "Software\\VornixTest\\HandleHolders";

// GetModuleHandleA does not raise the library's load count, so asking does not keep it loaded.
bool AgentLoaded() { return GetModuleHandleA("sage.dll") != nullptr; }

HMODULE LoadAgent() { return LoadLibraryA((FixtureFolder() + "system-agent\\sage.dll").c_str()); }

// Closing a key that is closed already fails: the way to see that a holder closed it.
bool StillOpen(HKEY key) { return RegCloseKey(key) == ERROR_SUCCESS; }

}  // namespace

TEST(LibraryHandle, FreesTheLibraryWhenItGoesAndAfterAMoveOnlyOnce) {
  // If something else already held the library, it would stay loaded after the holder freed it and
  // the checks below would mean nothing.
  ASSERT_FALSE(AgentLoaded());
  {
    TLibraryHandle held(LoadAgent());
    ASSERT_TRUE(held);
    EXPECT_TRUE(AgentLoaded());
    // There was one load, so there may be one release. The moved-from holder must be empty, or
    // both would free the library at the end of the block.
    TLibraryHandle moved(std::move(held));
    EXPECT_FALSE(held);
    EXPECT_TRUE(moved);
    EXPECT_TRUE(AgentLoaded());
  }
  EXPECT_FALSE(AgentLoaded());

  TLibraryHandle reset(LoadAgent());
  reset.Reset();
  EXPECT_FALSE(reset);
  EXPECT_FALSE(AgentLoaded());
  EXPECT_FALSE(TLibraryHandle(LoadLibraryA("no-such-library-vornix.dll")));
}

TEST(RegistryKey, OpensOrMakesTheKeyAndClosesItWhenItGoes) {
  // Clears a key left by a run that broke off. The result is ignored because normally there is
  // none.
  RegDeleteKeyA(HKEY_CURRENT_USER, scratchKey);
  EXPECT_FALSE(OpenRegistryKey(HKEY_CURRENT_USER, scratchKey, KEY_READ));
  // Kept outside the block so that the bare handle can be tested once its holder is gone.
  HKEY raw = nullptr;
  {
    const TRegistryKey made = CreateRegistryKey(HKEY_CURRENT_USER, scratchKey);
    ASSERT_TRUE(made);
    const DWORD value = 7;
    EXPECT_EQ(RegSetValueExA(made.get(), "v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value),
              ERROR_SUCCESS);
    TRegistryKey opened = OpenRegistryKey(HKEY_CURRENT_USER, scratchKey, KEY_READ);
    ASSERT_TRUE(opened);
    TRegistryKey moved = std::move(opened);
    EXPECT_FALSE(opened);
    raw = moved.get();
  }
  EXPECT_FALSE(StillOpen(raw));
  // Closing the key did not delete it. This temporary holder closes it again at the end of the
  // statement, before the deletion below.
  EXPECT_TRUE(OpenRegistryKey(HKEY_CURRENT_USER, scratchKey, KEY_READ));
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, scratchKey), ERROR_SUCCESS);
}

TEST(MemoryDc, PutsBackWhatItSelectedAndDeletesTheContext) {
  HBITMAP bitmap = CreateBitmap(8, 8, 1, 32, nullptr);
  ASSERT_TRUE(bitmap);
  const HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
  HDC raw = nullptr;
  {
    TMemoryDc dc(nullptr);
    ASSERT_TRUE(dc.get());
    raw = dc.get();
    const HGDIOBJ originalBitmap = GetCurrentObject(raw, OBJ_BITMAP);
    // Two kinds of object are selected, so the holder has more than one original to put back.
    dc.Select(bitmap);
    dc.Select(font);
    EXPECT_EQ(GetCurrentObject(raw, OBJ_BITMAP), bitmap);
    EXPECT_EQ(GetCurrentObject(raw, OBJ_FONT), font);
    EXPECT_NE(originalBitmap, bitmap);
  }
  // GetObjectType gives 0 for a handle that no longer names an object, so the context is gone.
  EXPECT_EQ(GetObjectType(raw), 0u);
  {
    // Given back, the bitmap goes into another context.
    TMemoryDc other(nullptr);
    // A bitmap can be selected into only one context at a time, so this works only if the first
    // one released it.
    other.Select(bitmap);
    EXPECT_EQ(GetCurrentObject(other.get(), OBJ_BITMAP), bitmap);
  }
  // Deleting fails while a bitmap is still selected, so success shows that the second context let
  // go of it too.
  EXPECT_TRUE(DeleteObject(bitmap));
}
