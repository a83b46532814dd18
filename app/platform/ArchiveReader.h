// Reads the archive encoding (little-endian) from bytes held in memory. Every
// value, length and count is checked against the bytes left; a shortfall
// throws CArchiveException and nothing is allocated for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "TimeValue.h"

class CArchiveReader {
 public:
  explicit CArchiveReader(std::string bytes) : m_bytes(std::move(bytes)) {}

  // The whole file; throws CArchiveException (FileError) when it cannot be read.
  static CArchiveReader FromFile(const std::filesystem::path& path);

  std::uint8_t ReadByte();
  std::uint16_t ReadUInt16();
  std::int32_t ReadInt32();
  std::uint32_t ReadUInt32();
  // A value that is not a finite number is a format error.
  double ReadDouble();
  std::string ReadText();
  CTimeValue ReadTime();
  std::string ReadBytes(std::size_t count);

  // An int32 count of records that take at least minBytesEach bytes each; a
  // negative count or one that cannot fit into the bytes left throws.
  std::int32_t ReadCount(std::size_t minBytesEach);

  std::size_t GetRemaining() const { return m_bytes.size() - m_pos; }
  std::size_t GetPosition() const { return m_pos; }
  std::size_t GetSize() const { return m_bytes.size(); }
  bool AtEnd() const { return m_pos == m_bytes.size(); }

 private:
  const char* Take(std::size_t count);

  std::string m_bytes;
  std::size_t m_pos = 0;
};
