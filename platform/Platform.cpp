/*
 * Holds the one services pointer of the program and falls back to the build's own binding while it
 * is null.
 */
#include "platform/Platform.h"

namespace {
TPlatformServices* installed = nullptr;
}

TPlatformServices& Platform() { return installed ? *installed : DefaultPlatform(); }

TPlatformServices* SetPlatform(TPlatformServices* services) {
  TPlatformServices* previous = installed ? installed : &DefaultPlatform();
  installed = services;
  return previous;
}
