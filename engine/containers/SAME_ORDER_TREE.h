// A complete tree whose nodes are stored level after level in one array:
// level L holds the nodes from LevelStart(L) up to LevelStart(L + 1).
#pragma once

#include <string>

#include "TypeName.h"
#include "VECTOR.h"

template <class T>
class SAME_ORDER_TREE;

template <class T>
struct TypeName<SAME_ORDER_TREE<T>> {
  static std::string Get() { return "class SAME_ORDER_TREE<" + TypeName<T>::Get() + ">"; }
};

template <class T>
class SAME_ORDER_TREE_level_iterator;

template <class T>
struct TypeName<SAME_ORDER_TREE_level_iterator<T>> {
  static std::string Get() { return TypeName<SAME_ORDER_TREE<T>>::Get() + "::level_iterator"; }
};

// SAME_ORDER_TREE::level_iterator: a cursor over the nodes of one level by
// increasing index. A default cursor stands on no tree.
template <class T>
class SAME_ORDER_TREE_level_iterator {
 public:
  SAME_ORDER_TREE_level_iterator() = default;
  SAME_ORDER_TREE_level_iterator(VECTOR<T>& nodes, int index) : m_Nodes(&nodes), m_Index(index) {}

  T& operator*() const { return (*m_Nodes)[m_Index]; }
  T* operator->() const { return &(*m_Nodes)[m_Index]; }
  SAME_ORDER_TREE_level_iterator& operator++() {
    ++m_Index;
    return *this;
  }
  int Index() const { return m_Index; }
  bool operator==(const SAME_ORDER_TREE_level_iterator& other) const {
    return m_Nodes == other.m_Nodes && m_Index == other.m_Index;
  }
  bool operator!=(const SAME_ORDER_TREE_level_iterator& other) const { return !(*this == other); }

 private:
  VECTOR<T>* m_Nodes = nullptr;
  int m_Index = 0;
};

template <class T>
class SAME_ORDER_TREE {
 public:
  using level_iterator = SAME_ORDER_TREE_level_iterator<T>;

  SAME_ORDER_TREE() = default;
  SAME_ORDER_TREE(const SAME_ORDER_TREE&) = default;
  SAME_ORDER_TREE& operator=(const SAME_ORDER_TREE&) = default;
  virtual ~SAME_ORDER_TREE() = default;

  // Gives the tree `depth` levels below the root, every node of level L
  // having fanout[L] children, and default nodes throughout. Storage of the
  // same size is reused.
  void Shape(int depth, const int* fanout) {
    if (depth < 0) depth = 0;
    if (m_LevelStarts.GetSize() != depth + 2) m_LevelStarts.Alloc(depth + 2);
    m_LevelStarts.SetUsed(depth + 2);
    int width = 1;
    int start = 0;
    for (int level = 0; level <= depth; ++level) {
      m_LevelStarts[level] = start;
      start += width;
      if (level < depth) width *= fanout[level] > 0 ? fanout[level] : 0;
    }
    m_LevelStarts[depth + 1] = start;
    if (m_Nodes.GetSize() != start) {
      m_Nodes.Alloc(start);
    } else {
      for (T& node : m_Nodes) node = T();
    }
    m_Nodes.SetUsed(start);
    m_Depth = depth;
  }

  // Levels below the root; -1 for a tree never shaped.
  int GetDepth() const { return m_Depth; }
  // 0 <= level <= depth + 1; the last entry is the number of nodes.
  int LevelStart(int level) const { return m_LevelStarts[level]; }
  int LevelSize(int level) const { return m_LevelStarts[level + 1] - m_LevelStarts[level]; }
  int NodeCount() const { return m_Depth < 0 ? 0 : m_LevelStarts[m_Depth + 1]; }

  T& Node(int index) { return m_Nodes[index]; }
  const T& Node(int index) const { return m_Nodes[index]; }
  T& Root() { return m_Nodes[0]; }
  const T& Root() const { return m_Nodes[0]; }

  // The first node of a level, and the place past its last.
  level_iterator LevelBegin(int level) { return level_iterator(m_Nodes, m_LevelStarts[level]); }
  level_iterator LevelEnd(int level) { return level_iterator(m_Nodes, m_LevelStarts[level + 1]); }

 private:
  VECTOR<T> m_Nodes;
  int m_Depth = -1;
  VECTOR<int> m_LevelStarts;
};
