// The finished plans of one computation, best first. Among plans of equal
// rating (within the rating tolerance) the newest comes first.
#pragma once

#include <list>

#include "ShiftTable.h"
#include "TypeName.h"

class TableArchive {
 public:
  using const_iterator = std::list<ShiftTable>::const_iterator;

  TableArchive() = default;
  TableArchive(const TableArchive&) = delete;
  TableArchive& operator=(const TableArchive&) = delete;
  virtual ~TableArchive() = default;

  // Inserts a copy before the first plan whose rating is not lower than the
  // plan's by more than the tolerance. When memory runs out the archive is
  // unchanged and ConditionException ": Mem" is thrown.
  void Add(const ShiftTable& plan);
  void Clear() { m_Plans.clear(); }
  // Removes every plan equal (same cells, equal rating) to one kept before
  // it, so that no plan is held twice; the first of equal plans stays.
  void RemoveDuplicates();

  int Count() const { return static_cast<int>(m_Plans.size()); }
  // The k-th plan, 1 the best; null outside 1 .. Count().
  const ShiftTable* Get(int k) const;

  const_iterator begin() const { return m_Plans.begin(); }
  const_iterator end() const { return m_Plans.end(); }

 private:
  std::list<ShiftTable> m_Plans;
};

DRAVENKOR_TYPE_NAME(TableArchive);
