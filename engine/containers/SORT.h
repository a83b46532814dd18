// Comparison mixin: a class T derives SORT<T> and supplies Compare.
#pragma once

template <class T>
class SORT {
 public:
  // -1, 0 or 1.
  virtual int Compare(const T& other) const = 0;
  virtual bool operator==(const T& other) const { return Compare(other) == 0; }
  virtual ~SORT() = default;

  // The order of ordered sets (the engine's shift sets sort with it).
  bool operator<(const T& other) const { return Compare(other) == -1; }

 protected:
  SORT() = default;
  SORT(const SORT&) = default;
  SORT& operator=(const SORT&) = default;
};
