/*
 * The process's one table, filled by its default member initialisers.
 */
#include "win/PlatformCalls.h"

TPlatformCalls platformCalls;
