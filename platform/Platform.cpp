/*
 * Routes platform calls through one replaceable pointer, falling back to the build's own binding
 * while it is null.
 */
#include "platform/Platform.h"

#include <cstdlib>

namespace {
TPlatformServices* installed = nullptr;
}

TPlatformServices& Platform() { return installed ? *installed : DefaultPlatform(); }

TPlatformServices* SetPlatform(TPlatformServices* services) {
  // Never null, even when nothing was installed before.
  TPlatformServices* previous = installed ? installed : &DefaultPlatform();
  installed = services;
  return previous;
}

void TCRuntimeRandom::SeedRandom(unsigned seed) { std::srand(seed); }

int TCRuntimeRandom::Random15() { return std::rand() & 0x7FFF; }
