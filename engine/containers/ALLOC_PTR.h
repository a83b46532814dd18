// Owning pointer to one object: destroying or resetting it deletes the object.
#pragma once

namespace SPTR {

template <class T>
class ALLOC_PTR {
 public:
  ALLOC_PTR() = default;
  explicit ALLOC_PTR(T* object) : m_Object(object) {}
  ALLOC_PTR(const ALLOC_PTR&) = delete;
  ALLOC_PTR& operator=(const ALLOC_PTR&) = delete;
  virtual ~ALLOC_PTR() { delete m_Object; }

  void Reset(T* object = nullptr) {
    if (object == m_Object) return;
    T* old = m_Object;
    m_Object = object;
    delete old;
  }
  T* Get() const { return m_Object; }
  T& operator*() const { return *m_Object; }
  T* operator->() const { return m_Object; }
  bool IsEmpty() const { return m_Object == nullptr; }

 private:
  T* m_Object = nullptr;
};

}  // namespace SPTR
