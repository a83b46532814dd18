// Class names as the engine's error texts spell them ("class Week_Day").
#pragma once

#include <string>

template <class T>
struct TypeName;

// Declares the trait for a plain class: DRAVENKOR_TYPE_NAME(Week_Day).
#define DRAVENKOR_TYPE_NAME(Cls)                       \
  template <>                                          \
  struct TypeName<Cls> {                               \
    static std::string Get() { return "class " #Cls; } \
  }

template <>
struct TypeName<int> {
  static std::string Get() { return "int"; }
};
template <>
struct TypeName<bool> {
  static std::string Get() { return "bool"; }
};
template <>
struct TypeName<double> {
  static std::string Get() { return "double"; }
};

template <class T>
std::string TypeNameOf() {
  return TypeName<T>::Get();
}
