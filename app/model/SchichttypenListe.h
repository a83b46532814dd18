// The rows of dialog "Schichttypen festlegen": one per shift type with its
// short name, description, begin, end, pause and net duration, kept in
// ascending order of the short name (byte order; equal names in the order
// they came).
#pragma once

#include <array>
#include <string>
#include <vector>

class CSchichttyp;

class CSchichttypenListe {
 public:
  static constexpr int kSpalten = 6;
  using Zeile = std::array<std::string, kSpalten>;

  // "Kurzbez.", "Beschreibung", "Beginn", "Ende", "Pause", "Schichtdauer".
  static const std::array<const char*, kSpalten>& Spaltenkoepfe();
  static Zeile ZeileVon(const CSchichttyp& typ);

  explicit CSchichttypenListe(const std::vector<CSchichttyp>& typen);

  // Adds the row of a shift type at its place; returns that place.
  std::size_t Hinzu(const CSchichttyp& typ);
  const std::vector<Zeile>& GetZeilen() const { return m_zeilen; }

 private:
  std::vector<Zeile> m_zeilen;
};
