// Comparison mixin: T derives SORT<T> and supplies Compare. Minimal form,
// replaced by the containers' own when they land.
#pragma once

template <class T>
class SORT {
public:
  virtual int Compare(const T& other) const = 0;
  virtual bool operator==(const T& other) const { return Compare(other) == 0; }
  bool operator<(const T& other) const { return Compare(other) == -1; }
  virtual ~SORT() = default;
};
