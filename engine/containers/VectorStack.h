// Depth-indexed stack on a standard vector that always keeps one spare slot
// above the top. Every index outside 0..top reads the spare slot.
#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ConditionException.h"
#include "TypeName.h"

class VectorStackBase {
 public:
  explicit VectorStackBase(int chunk) : m_Chunk(chunk) {}

  int GetChunk() const { return m_Chunk; }
  int GetTop() const { return m_Top; }

  // k >= 1: the 1-based place k - 1 from the bottom; k <= 0: top + k, relative
  // to the top. Places outside 0..top give the spare slot top + 1.
  int Index(int k) const {
    const int place = k >= 1 ? k - 1 : m_Top + k;
    return place < 0 || place > m_Top ? m_Top + 1 : place;
  }

 protected:
  VectorStackBase(const VectorStackBase&) = default;
  VectorStackBase& operator=(const VectorStackBase&) = default;
  ~VectorStackBase() = default;

  int m_Chunk;
  int m_Top = -1;
};

namespace vector_stack_detail {

// Storage slot of one element; bool gets a real object so that elements are
// addressable (no packed std::vector<bool>).
template <class T>
struct Slot {
  using Type = T;
  static T& Get(Type& slot) { return slot; }
  static const T& Get(const Type& slot) { return slot; }
};

template <>
struct Slot<bool> {
  struct Type {
    bool value = false;
  };
  static bool& Get(Type& slot) { return slot.value; }
  static const bool& Get(const Type& slot) { return slot.value; }
};

}  // namespace vector_stack_detail

template <class T>
class VectorStack;

template <class T>
struct TypeName<VectorStack<T>> {
  static std::string Get() { return "class VectorStack<" + TypeName<T>::Get() + ">"; }
};

template <class T>
class VectorStack : public VectorStackBase {
  using SlotOf = vector_stack_detail::Slot<T>;

 public:
  // Starts empty, without storage.
  explicit VectorStack(int chunk) : VectorStackBase(chunk) {}
  VectorStack(const VectorStack& other) : VectorStackBase(other) { CopySlots(other); }
  VectorStack& operator=(const VectorStack& other) {
    if (&other == this) return *this;
    CopySlots(other);
    VectorStackBase::operator=(other);
    return *this;
  }
  virtual ~VectorStack() = default;

  // Grows by one chunk first when the new top would leave no spare slot
  // (by more when a chunk below 2 would still leave none).
  void Push(T value) {
    const int newTop = m_Top + 1;
    if (newTop + 1 >= GetStorage()) GrowTo(std::max(GetStorage() + Step(), newTop + 2));
    SlotOf::Get(m_Slots[static_cast<std::size_t>(newTop)]) = std::move(value);
    m_Top = newTop;
  }
  // Keeps the storage.
  void Pop() {
    if (m_Top >= 0) --m_Top;
  }
  // Empties the stack (top -1); the storage and its contents stay.
  void Clear() { m_Top = -1; }
  // Room for at least n slots; never shrinks.
  void Reserve(int n) {
    if (n > GetStorage()) GrowTo(n);
  }
  // The number of slots the storage holds.
  int GetStorage() const { return static_cast<int>(m_Slots.size()); }

  // The element at Index(k). Reading the spare slot of a stack without
  // storage allocates its first chunk.
  T& operator[](int k) {
    const int place = Index(k);
    if (place >= GetStorage()) GrowTo(std::max(place + 1, GetStorage() + Step()));
    return SlotOf::Get(m_Slots[static_cast<std::size_t>(place)]);
  }
  // Without storage the spare slot reads as a default-made element.
  const T& operator[](int k) const {
    const int place = Index(k);
    if (place >= GetStorage()) return Unset();
    return SlotOf::Get(m_Slots[static_cast<std::size_t>(place)]);
  }

 private:
  int Step() const { return std::max(m_Chunk, 1); }

  static const T& Unset() {
    static const typename SlotOf::Type unset{};
    return SlotOf::Get(unset);
  }

  [[noreturn]] static void OutOfMemory() { throw ConditionException(TypeName<VectorStack>::Get() + ": Mem"); }

  void GrowTo(int n) {
    try {
      m_Slots.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
      OutOfMemory();
    } catch (const std::length_error&) {
      OutOfMemory();
    }
  }

  void CopySlots(const VectorStack& other) {
    try {
      m_Slots = other.m_Slots;
    } catch (const std::bad_alloc&) {
      OutOfMemory();
    } catch (const std::length_error&) {
      OutOfMemory();
    }
  }

  std::vector<typename SlotOf::Type> m_Slots;
};
