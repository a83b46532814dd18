// A computed plan with its rating text and its weeks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "SchichtplanWoche.h"

// A computed plan: its title (the rating text, also the sort key) and its weeks.
class CSchichtplan {
 public:
  CSchichtplan() = default;
  CSchichtplan(const CSchichtplan&) = default;
  CSchichtplan& operator=(const CSchichtplan&) = default;
  CSchichtplan(CSchichtplan&&) noexcept = default;
  CSchichtplan& operator=(CSchichtplan&&) noexcept = default;
  virtual ~CSchichtplan() = default;

  // Title := the given bytes with white space removed at both ends.
  void SetTitel(const char* text, std::size_t laenge);
  const std::string& GetTitel() const { return m_titel; }

  // The rating text of a plan without rating.
  static constexpr std::string_view kOhneBewertung = "???";
  // False for a plan with that rating text: one whose rating no longer
  // holds because the criteria changed after it was rated.
  bool IstBewertet() const { return m_titel != kOhneBewertung; }
  void SetzeOhneBewertung() { m_titel = kOhneBewertung; }

  int GetAnzahlWochen() const { return static_cast<int>(m_wochen.size()); }
  // Stores a copy at index i (i >= 0), growing the array when needed.
  void SetWoche(int i, const CSchichtplanWoche& woche);
  // A copy of week i; a blank week for an index outside the array.
  CSchichtplanWoche GetWoche(int i) const;

  void Serialize(CArchive& ar);

 private:
  std::string m_titel;
  std::vector<CSchichtplanWoche> m_wochen;
};
