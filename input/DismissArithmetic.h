#pragma once
// The arithmetic of dismissal: when the password is due, how far the mouse may move, and the
// password delay as the General page shows and reads it.
#include <cstdint>

// True when more than delaySeconds have passed: elapsedMs > delaySeconds * 1000, both taken as
// unsigned 32-bit numbers (the product wraps as the tick count does).
bool PasswordDue(uint32_t elapsedMs, int32_t delaySeconds);
// True when the cursor has moved further than threshold pixels from the start in x or in y; the
// differences are taken without overflow.
bool MovedBeyond(int32_t startX, int32_t startY, int32_t nowX, int32_t nowY, int32_t threshold);
// The threshold stored for an entry of the sensitivity list (any other index: keyboard only).
int32_t ThresholdForSensitivity(int32_t index);
// The number shown for a delay in seconds: whole minutes when the unit index is 1.
int32_t ShownPasswordDelay(int32_t delaySeconds, int32_t unitIndex);
// The delay in seconds for the typed text: a decimal number as atoi reads it (0 when it is none),
// in minutes when the unit index is 1. Numbers too large for 32 bits give the largest delay.
int32_t TypedPasswordDelay(const char* text, int32_t unitIndex);
