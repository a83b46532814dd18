// Shared pointer with a separate count: several Ref share one object and one
// count; the last one released deletes the object. Counts are plain ints.
#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <utility>

#include "ConditionException.h"
#include "SORT.h"
#include "TypeName.h"

template <class T>
class Ref;

template <class T>
struct TypeName<Ref<T>> {
  static std::string Get() { return "class Ref<" + TypeName<T>::Get() + ">"; }
};

template <class T>
class Ref : public SORT<Ref<T>> {
 public:
  Ref() = default;
  // Takes ownership; a null pointer gets no count. When the count cannot be
  // had the object is deleted and ConditionException ": Mem" thrown.
  explicit Ref(T* object) : m_Object(object) {
    if (!object) return;
    m_Count = new (std::nothrow) int(1);
    if (!m_Count) {
      m_Object = nullptr;
      delete object;
      throw ConditionException(TypeName<Ref>::Get() + ": Mem");
    }
  }
  Ref(const Ref& other) : SORT<Ref<T>>(other), m_Object(other.m_Object), m_Count(other.m_Count) {
    if (m_Count) ++*m_Count;
  }
  Ref& operator=(const Ref& other) {
    if (other.m_Object == m_Object) return *this;
    Release();
    m_Object = other.m_Object;
    m_Count = other.m_Count;
    if (m_Count) ++*m_Count;
    return *this;
  }

  // By object address, as unsigned numbers.
  int Compare(const Ref& other) const override {
    const auto a = reinterpret_cast<std::uintptr_t>(m_Object);
    const auto b = reinterpret_cast<std::uintptr_t>(other.m_Object);
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  bool operator==(const Ref& other) const override { return m_Object == other.m_Object; }
  ~Ref() override { Release(); }
  // The argument must be a Ref; otherwise std::bad_cast.
  virtual int Compare(const SORT<Ref<T>>& other) const { return Compare(dynamic_cast<const Ref&>(other)); }

  // Drops this reference; the last one deletes the object.
  void Release() {
    int* count = std::exchange(m_Count, nullptr);
    T* object = std::exchange(m_Object, nullptr);
// g++ 12 cannot see that the other Ref of a shared count have let go of it
// when several releases are inlined into one function.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
    if (count && --*count == 0) {
      delete count;
      delete object;
    }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif
  }

  T* Get() const { return m_Object; }
  T& operator*() const { return *m_Object; }
  T* operator->() const { return m_Object; }
  bool IsNull() const { return m_Object == nullptr; }
  // The number of Ref sharing the object; 0 when there is no count.
  int GetCount() const { return m_Count ? *m_Count : 0; }

 private:
  T* m_Object = nullptr;
  int* m_Count = nullptr;
};
