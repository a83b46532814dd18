// Collects the bytes of a file in the archive encoding (little-endian) and
// replaces the file only once everything was written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "TimeValue.h"

class CArchiveWriter {
 public:
  void WriteByte(std::uint8_t value) { m_bytes.push_back(static_cast<char>(value)); }
  void WriteUInt16(std::uint16_t value) { Append<2>(value); }
  void WriteInt32(std::int32_t value) { Append<4>(static_cast<std::uint32_t>(value)); }
  void WriteUInt32(std::uint32_t value) { Append<4>(value); }
  // Throws CArchiveException (BadFormat) for a number that is not finite.
  void WriteDouble(double value);
  // Length (one byte below 255; 0xFF and 16 bits below 0xFFFE; 0xFF, 0xFFFF
  // and 32 bits) followed by the bytes.
  void WriteText(std::string_view text);
  // Four bytes; throws CArchiveException (BadFormat) for a value that does
  // not fit 32 bits.
  void WriteTime(const CTimeValue& value);
  void WriteBytes(std::string_view bytes) { m_bytes.append(bytes); }

  const std::string& GetBytes() const { return m_bytes; }

  // Writes the bytes to a temporary file beside path and renames it over
  // path (see WriteFileReplacing); on a failure CArchiveException
  // (FileError) is thrown.
  void SaveToFile(const std::filesystem::path& path) const;

 private:
  // The low Size bytes of value, least significant first, appended at once.
  template <int Size>
  void Append(std::uint64_t value) {
    char bytes[Size];
    for (int i = 0; i < Size; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
    m_bytes.append(bytes, Size);
  }

  std::string m_bytes;
};

// The file-replacing step on its own: bytes to a temporary file in the same
// folder, then rename. A symbolic link (or a chain of them) stays: the file
// it names is replaced, in that file's folder; a link to nothing gets the
// file it names. The new file takes the old one's permissions, owner and
// group. A file with further hard links, or whose owner the new file could
// not take, is overwritten in place instead, its old content kept in a copy
// beside it until the write succeeded (and put back when it failed). A file
// the user may not write, a folder or a device is refused. Throws
// CArchiveException (FileError); the old file then is as it was, unless
// putting its old content back failed too: the message then names the copy
// that keeps it.
void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);
