// Test element that counts its live objects and can be told to fail its
// default construction with std::bad_alloc.
#pragma once

#include <new>

#include "TypeName.h"

struct Probe {
  static inline int live = 0;
  // Default constructions left before one throws; negative never throws.
  static inline int failAfter = -1;

  int value = -1;

  Probe() {
    if (failAfter == 0) throw std::bad_alloc();
    if (failAfter > 0) --failAfter;
    ++live;
  }
  explicit Probe(int v) : value(v) { ++live; }
  Probe(const Probe& other) : value(other.value) { ++live; }
  Probe& operator=(const Probe&) = default;
  ~Probe() { --live; }
  bool operator==(const Probe& other) const { return value == other.value; }
};

DRAVENKOR_TYPE_NAME(Probe);

// Resets the counters around one test.
struct ProbeGuard {
  ProbeGuard() {
    Probe::live = 0;
    Probe::failAfter = -1;
  }
  ~ProbeGuard() { Probe::failAfter = -1; }
};
