#pragma once
// Rotation speeds in degrees per 20 ms tick, chosen by a speed index. Every entry divides 360.
inline constexpr int speedCount = 21;
extern const double SpeedTable[speedCount];
