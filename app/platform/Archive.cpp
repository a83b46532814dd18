/*
 * Encodes values as little-endian bytes in memory and decodes them again, with files read and
 * written only as a whole. Saving goes through WriteFileReplacing, which fills a temporary file
 * and then renames it over the target, so a failed write leaves the old file in place. Loading
 * takes in the whole file first; each read then passes through Take, which checks the bytes left
 * before the position moves. Failures surface as CArchiveException.
 */
#include "ArchiveException.h"
#include "ArchiveReader.h"
#include "ArchiveWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

static_assert(std::endian::native == std::endian::little, "the archive encoding is written for little-endian hosts");

namespace {

// A length byte of 0xFF announces a 16-bit length, and 0xFFFF there announces a 32-bit one, so
// neither value can be a length in its own field.
constexpr std::uint8_t kLongLength = 0xFF;
constexpr std::uint16_t kLength32 = 0xFFFF;
constexpr std::uint16_t kReserved16 = 0xFFFE;

// A temporary file beside the target, removed again unless it was renamed.
class CTempFile {
 public:
  explicit CTempFile(const std::filesystem::path& target) {
    // The target's own folder keeps both names on one file system, which rename needs. A bare file
    // name has no parent path, hence the ".".
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::random_device random;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
      m_path = (folder / ("." + target.filename().string() + "." + std::to_string(random() % 1000000000u) + ".tmp"))
                   .string();
      // O_EXCL makes the call fail when the name is taken, so no existing file is overwritten.
      // Only that failure is worth another random name.
      m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (m_fd < 0 && errno != EEXIST) break;
    }
    m_created = m_fd >= 0;
  }
  ~CTempFile() {
    // Also runs when an exception leaves WriteFileReplacing: closes the descriptor if Close has
    // not, and removes the file unless Keep was called.
    if (m_fd >= 0) ::close(m_fd);
    if (m_created && !m_kept) ::unlink(m_path.c_str());
  }
  CTempFile(const CTempFile&) = delete;
  CTempFile& operator=(const CTempFile&) = delete;

  bool IsOpen() const { return m_fd >= 0; }
  int Fd() const { return m_fd; }
  const std::string& Path() const { return m_path; }
  bool Close() {
    // The descriptor is forgotten first, so the destructor does not close it a second time, even
    // when close reports an error.
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }
  void Keep() { m_kept = true; }

 private:
  std::string m_path;
  int m_fd = -1;
  bool m_created = false;
  bool m_kept = false;
};

[[noreturn]] void ThrowFileError(const std::filesystem::path& path, const char* what, int err) {
  throw CArchiveException(CArchiveException::Kind::FileError,
                          std::string(what) + " " + path.string() + ": " + std::strerror(err));
}

}  // namespace

std::string CArchiveException::GetMessage() const {
  switch (m_kind) {
    case Kind::EndOfFile:
      return "Beim Lesen wurde unerwartet das Dateiende erreicht.";
    case Kind::BadFormat:
      return "Unerwartetes Dateiformat.";
    case Kind::FileError:
      break;
  }
  return "Die Datei konnte nicht gelesen oder geschrieben werden.";
}

// ---- writer -------------------------------------------------------------

void CArchiveWriter::WriteDouble(double value) {
  // The reader refuses these; a save must not write a file it cannot open.
  if (!std::isfinite(value)) throw CArchiveException(CArchiveException::Kind::BadFormat, "a number that is not finite");
  Append<8>(std::bit_cast<std::uint64_t>(value));
}

void CArchiveWriter::WriteText(std::string_view text) {
  const std::size_t n = text.size();
  // The length prefix in bytes: 254 gives FE, 255 gives FF FF 00, and 65534 gives FF FF FF FE FF
  // 00 00, because ReadText refuses 0xFFFE as a 16-bit length.
  if (n < kLongLength) {
    WriteByte(static_cast<std::uint8_t>(n));
  } else if (n < kReserved16) {
    WriteByte(kLongLength);
    WriteUInt16(static_cast<std::uint16_t>(n));
  } else if (n <= std::numeric_limits<std::uint32_t>::max()) {
    WriteByte(kLongLength);
    WriteUInt16(kLength32);
    WriteUInt32(static_cast<std::uint32_t>(n));
  } else {
    throw CArchiveException(CArchiveException::Kind::BadFormat, "text too long for the archive");
  }
  WriteBytes(text);
}

void CArchiveWriter::WriteTime(const CTimeValue& value) {
  const std::int64_t s = value.GetSeconds();
  // Refused rather than truncated, since ReadTime gets back just a signed 32-bit number.
  if (s < std::numeric_limits<std::int32_t>::min() || s > std::numeric_limits<std::int32_t>::max()) {
    throw CArchiveException(CArchiveException::Kind::BadFormat, "time value outside 32 bits");
  }
  WriteInt32(static_cast<std::int32_t>(s));
}

void CArchiveWriter::SaveToFile(const std::filesystem::path& path) const { WriteFileReplacing(path, m_bytes); }

void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
  CTempFile temp(path);
  if (!temp.IsOpen()) ThrowFileError(path, "cannot create a temporary file for", errno);
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    // One call may take fewer bytes than asked, so p and left advance by what was taken; an
    // interrupted call is repeated.
    const ssize_t n = ::write(temp.Fd(), p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowFileError(path, "cannot write", errno);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (::fsync(temp.Fd()) != 0) ThrowFileError(path, "cannot flush", errno);
  struct stat old {};
  // The temporary file's mode comes from 0666 and the umask, so an existing target's mode bits are
  // carried over.
  if (::stat(path.c_str(), &old) == 0) ::fchmod(temp.Fd(), old.st_mode & 07777);
  if (!temp.Close()) ThrowFileError(path, "cannot close", errno);
  if (::rename(temp.Path().c_str(), path.c_str()) != 0) ThrowFileError(path, "cannot replace", errno);
  // The temporary name is gone after the rename; without this the destructor would still try to
  // unlink it.
  temp.Keep();
}

// ---- reader -------------------------------------------------------------

CArchiveReader CArchiveReader::FromFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowFileError(path, "cannot open", errno);
  // Closes the descriptor on return and also when a read error or the growing string throws.
  struct CloseFd {
    int fd;
    ~CloseFd() { ::close(fd); }
  } closer{fd};
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowFileError(path, "cannot read", errno);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return CArchiveReader(std::move(bytes));
}

const char* CArchiveReader::Take(std::size_t count) {
  // Compared with the bytes left rather than by adding to m_pos, a sum that a huge count could
  // overflow. A throw leaves m_pos unchanged.
  if (count > GetRemaining()) {
    throw CArchiveException(CArchiveException::Kind::EndOfFile, "file ends early");
  }
  const char* p = m_bytes.data() + m_pos;
  m_pos += count;
  return p;
}

std::uint8_t CArchiveReader::ReadByte() { return static_cast<std::uint8_t>(*Take(1)); }

std::uint16_t CArchiveReader::ReadUInt16() {
  const auto* p = reinterpret_cast<const unsigned char*>(Take(2));
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t CArchiveReader::ReadUInt32() {
  const auto* p = reinterpret_cast<const unsigned char*>(Take(4));
  // Each byte is widened to unsigned first, so that shifting the top one by 24 cannot run into the
  // sign bit of an int.
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int32_t CArchiveReader::ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }

double CArchiveReader::ReadDouble() {
  // Separate statements fix the order, low half first; within one expression the two reads could
  // run in either order.
  const std::uint64_t low = ReadUInt32();
  const std::uint64_t high = ReadUInt32();
  const double value = std::bit_cast<double>(low | (high << 32));
  if (!std::isfinite(value)) {
    throw CArchiveException(CArchiveException::Kind::BadFormat, "a number that is not finite");
  }
  return value;
}

std::string CArchiveReader::ReadText() {
  std::size_t length = ReadByte();
  if (length == kLongLength) {
    length = ReadUInt16();
    if (length == kReserved16) {
      throw CArchiveException(CArchiveException::Kind::BadFormat, "text length 0xFFFE");
    }
    if (length == kLength32) length = ReadUInt32();
  }
  // The length is checked before a string is made, so a damaged length of several gigabytes throws
  // instead of allocating.
  return ReadBytes(length);
}

CTimeValue CArchiveReader::ReadTime() { return CTimeValue(ReadInt32()); }

std::string CArchiveReader::ReadBytes(std::size_t count) {
  const char* p = Take(count);
  return std::string(p, count);
}

std::int32_t CArchiveReader::ReadCount(std::size_t minBytesEach) {
  const std::int32_t count = ReadInt32();
  if (count < 0) throw CArchiveException(CArchiveException::Kind::BadFormat, "negative count");
  // Dividing avoids an overflowing product: with 100 bytes left and 8 per record, a count of 12
  // passes and 13 throws. With minBytesEach 0 only the sign is checked.
  if (minBytesEach > 0 && static_cast<std::size_t>(count) > GetRemaining() / minBytesEach) {
    throw CArchiveException(CArchiveException::Kind::EndOfFile, "count exceeds the bytes left");
  }
  return count;
}
