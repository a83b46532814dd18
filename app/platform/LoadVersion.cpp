/*
 * Keeps one process-wide version number, shared by all threads.
 */
#include "LoadVersion.h"

#include <atomic>

namespace {
std::atomic<int> g_loadVersion{-1};
}

int GetCurrentLoadVersion() { return g_loadVersion.load(); }
void SetCurrentLoadVersion(int version) { g_loadVersion.store(version); }
