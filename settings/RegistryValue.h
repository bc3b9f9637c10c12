#pragma once
// One value of an open registry key, read with its type and bytes for the decoders of
// input/StoredValue.h.
#include <windows.h>

#include <cstdint>

#include "input/StoredValue.h"

// Reads at most limit bytes. With a limit of 4 or less the data goes straight into a 4-byte buffer,
// so that anything longer makes the query fail; with a larger limit the size is asked first and a
// value larger than the limit is not read. Either way such a value is absent.
TStoredValue QueryStoredValue(HKEY key, const char* name, uint32_t limit);
