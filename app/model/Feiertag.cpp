/*
 * Converts one holiday between its fields and a little-endian byte record, formats its date and
 * matches it against a time. Lese and Schreibe must keep the same field order and widths.
 */
#include "Feiertag.h"

#include "ArchiveReader.h"
#include "Numbers.h"

namespace {

// Three two-byte date fields and the four-byte name length.
constexpr std::size_t kKopfBytes = 10;

std::uint16_t LeseUInt16(const std::string& b, std::size_t pos) {
  // Without the unsigned char casts, bytes from 0x80 up could be sign-extended and spoil the other
  // half.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[pos]) | (static_cast<unsigned char>(b[pos + 1]) << 8));
}

void SchreibeUInt16(std::string& bytes, std::uint16_t v) {
  bytes.push_back(static_cast<char>(v & 0xFF));
  bytes.push_back(static_cast<char>(v >> 8));
}

}  // namespace

void CFeiertag::Set(std::uint16_t tag, std::uint16_t monat, std::uint16_t jahr, std::string name) {
  m_tag = tag;
  m_monat = monat;
  m_jahr = jahr;
  m_name = std::move(name);
}

bool CFeiertag::Lese(CArchiveReader& datei) {
  if (datei.GetRemaining() < kKopfBytes) return false;
  const std::string kopf = datei.ReadBytes(kKopfBytes);
  const std::uint32_t laenge =
      static_cast<std::uint32_t>(LeseUInt16(kopf, 6)) | (static_cast<std::uint32_t>(LeseUInt16(kopf, 8)) << 16);
  // Tested before a member is assigned, so a refused record leaves the object unchanged.
  if (laenge > 0x7FFFFFFFu || laenge > datei.GetRemaining()) return false;
  m_tag = LeseUInt16(kopf, 0);
  m_monat = LeseUInt16(kopf, 2);
  m_jahr = LeseUInt16(kopf, 4);
  m_name = datei.ReadBytes(laenge);
  return true;
}

void CFeiertag::Schreibe(std::string& bytes) const {
  SchreibeUInt16(bytes, m_tag);
  SchreibeUInt16(bytes, m_monat);
  SchreibeUInt16(bytes, m_jahr);
  const auto laenge = static_cast<std::uint32_t>(m_name.size());
  // Low half first, as Lese joins it: a length of 70000 is written as 4464, then 1.
  SchreibeUInt16(bytes, static_cast<std::uint16_t>(laenge & 0xFFFF));
  SchreibeUInt16(bytes, static_cast<std::uint16_t>(laenge >> 16));
  bytes += m_name;
}

std::string CFeiertag::GetDatumText() const { return FormatC("%02d.%02d.%04d", m_tag, m_monat, m_jahr); }

bool CFeiertag::IstDatum(const CTimeValue& zeit) const {
  return zeit.GetDay() == m_tag && zeit.GetMonth() == m_monat && (m_jahr == 0 || zeit.GetYear() == m_jahr);
}
