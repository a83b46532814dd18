/*
 * Encodes values into bytes, decodes them again with bounds checks, and reads and writes whole
 * files. Saving normally writes a temporary file beside the target and renames it over the old
 * one, so a failure on the way leaves the old content in place. A file with several hard links, or
 * with an owner the new file cannot take over, is overwritten instead, with a copy kept until that
 * has succeeded. Failures are reported as CArchiveException, and the small owner classes close
 * descriptors and remove temporary files on every way out.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "ArchiveException.h"
#include "ArchiveReader.h"
#include "ArchiveWriter.h"

static_assert(std::endian::native == std::endian::little, "the archive encoding is written for little-endian hosts");

namespace {

// A text length starts with one byte. 0xFF there means that a 16-bit length follows, and 0xFFFF in
// that means that a 32-bit length follows.
constexpr std::uint8_t kLongLength = 0xFF;
constexpr std::uint16_t kLength32 = 0xFFFF;
// Not usable as a 16-bit length: the writer goes to 32 bits from here on, and the reader refuses
// it.
constexpr std::uint16_t kReserved16 = 0xFFFE;

// Symbolic links followed to the file they name, at most this many.
constexpr int kMaxLinks = 40;

// The error number is passed in by value, since building the message could change errno.
[[noreturn]] void ThrowFileError(const std::filesystem::path& path, const char* what, int err) {
  throw CArchiveException(CArchiveException::Kind::FileError,
                          std::string(what) + " " + path.string() + ": " + std::strerror(err));
}

// Sole owner of a file descriptor; a negative one stands for a failed open and is not closed.
// Copying is barred because two owners would close the same descriptor twice.
class CFd {
 public:
  explicit CFd(int fd) : m_fd(fd) {}
  ~CFd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  CFd(const CFd&) = delete;
  CFd& operator=(const CFd&) = delete;

  int Get() const { return m_fd; }
  // Lets the caller see a failed close, which the destructor would swallow. The member is cleared
  // first, so the destructor does not close again even after a failure. Call it only while a
  // descriptor is open.
  bool Close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

// A temporary file beside the target, removed again unless it was kept.
class CTempFile {
 public:
  CTempFile(const std::filesystem::path& target, mode_t mode)
      : m_fd(Create(target, mode, m_path)), m_created(m_fd.Get() >= 0) {}
  ~CTempFile() {
    // Runs when an exception passes through as well, so a failed save leaves no temporary file
    // behind.
    if (m_created && !m_kept) ::unlink(m_path.c_str());
  }
  CTempFile(const CTempFile&) = delete;
  CTempFile& operator=(const CTempFile&) = delete;

  bool IsOpen() const { return m_fd.Get() >= 0; }
  int Fd() const { return m_fd.Get(); }
  const std::string& Path() const { return m_path; }
  bool Close() { return m_fd.Close(); }
  void Keep() { m_kept = true; }

 private:
  // The order of these members matters: Create fills m_path while m_fd is being initialised, and
  // m_created then looks at m_fd.
  std::string m_path;
  CFd m_fd;
  // Remembered separately, because after Close the descriptor no longer tells whether there is a
  // file to remove.
  bool m_created;
  bool m_kept = false;

  // Creates a file of a fresh name in the target's folder; its descriptor,
  // or -1 with errno set.
  static int Create(const std::filesystem::path& target, mode_t mode, std::string& path) {
    // The target's own folder keeps both files on one file system, which rename needs. A bare file
    // name has no parent path and means the current folder.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::random_device random;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
      path = (folder / ("." + target.filename().string() + "." + std::to_string(random() % 1000000000u) + ".tmp"))
                 .string();
      // O_EXCL makes the call fail when the name is taken, so no existing file is opened or
      // overwritten.
      fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      // Only a taken name is worth another try; other errors, such as a missing permission, end
      // the loop with errno intact.
      if (fd < 0 && errno != EEXIST) break;
    }
    return fd;
  }
};

// Writes all bytes at offset; false (errno set) on failure.
bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::pwrite(fd, p, left, offset);
    if (n < 0) {
      // Interrupted by a signal before anything was written: the same piece is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // pwrite may write less than asked; the loop goes on with the rest.
    p += n;
    offset += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the file hold exactly bytes; false (errno set) on failure.
bool Overwrite(int fd, std::string_view bytes) {
  // Cutting to length matters when the new content is shorter: 60 bytes over an old 100 would
  // leave 40 old ones at the end. The chain stops at the first failure, so errno belongs to that
  // step.
  return WriteAllAt(fd, bytes, 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// The file that path names: a chain of symbolic links followed to its end,
// which need not exist. A relative link is read from the link's own folder.
std::filesystem::path FinalTarget(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  for (int links = 0;; ++links) {
    struct stat st {};
    // lstat looks at the link itself, where stat would already follow it.
    if (::lstat(current.c_str(), &st) != 0) {
      // A name that does not exist yet is a valid end; the file is then created there.
      if (errno == ENOENT) return current;
      ThrowFileError(path, "cannot examine", errno);
    }
    if (!S_ISLNK(st.st_mode)) return current;
    // Reached at the 41st link in a row, which also ends a circle of links.
    if (links == kMaxLinks) ThrowFileError(path, "cannot follow the links of", ELOOP);
    // One byte more than the reported size: readlink cuts a long text without an error, so only a
    // result shorter than the buffer is known to be complete. Otherwise the buffer is doubled and
    // the link read again.
    std::string text(static_cast<std::size_t>(st.st_size) + 1, '\0');
    for (;;) {
      const ssize_t n = ::readlink(current.c_str(), text.data(), text.size());
      if (n < 0) ThrowFileError(path, "cannot follow the links of", errno);
      if (static_cast<std::size_t>(n) < text.size()) {
        text.resize(static_cast<std::size_t>(n));
        break;
      }
      text.resize(text.size() * 2);
    }
    const std::filesystem::path next(text);
    // A relative text such as "../b" counts from the folder of the link, not from the current
    // folder.
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
}

std::string ReadAll(int fd, const std::filesystem::path& path) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowFileError(path, "cannot read", errno);
    }
    // Zero bytes mean the end of the file; a short read alone does not.
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

// A file with further hard links, or whose owner a new file could not take
// over, keeps its identity: its old content goes to a copy beside it first,
// then the file is overwritten; a failed write puts the old content back.
// Only when that fails too is the copy kept.
void OverwriteKeepingACopy(const std::filesystem::path& shown, const std::filesystem::path& target,
                           std::string_view bytes) {
  // Opened without truncation, because the old content is read through the same descriptor. Links
  // were resolved by the caller, so O_NOFOLLOW refuses one that has appeared since.
  CFd file(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
  if (file.Get() < 0) ThrowFileError(shown, "cannot open", errno);
  const std::string old = ReadAll(file.Get(), shown);

  // Readable by the owner only, as the original may be more restricted than a default file.
  CTempFile copy(target, 0600);
  if (!copy.IsOpen()) ThrowFileError(shown, "cannot create a copy of", errno);
  // The copy must be complete and flushed before the first byte of the original changes.
  if (!WriteAllAt(copy.Fd(), old, 0) || ::fsync(copy.Fd()) != 0 || !copy.Close())
    ThrowFileError(shown, "cannot write a copy of", errno);

  if (!Overwrite(file.Get(), bytes)) {
    // Saved now, because the attempt to restore the old content may change errno.
    const int err = errno;
    if (!Overwrite(file.Get(), old)) {
      // The file is now in an unknown state and the copy holds the old content, so it must outlast
      // this function; the message names its path.
      copy.Keep();
      throw CArchiveException(
          CArchiveException::Kind::FileError,
          "cannot write " + shown.string() + ": " + std::strerror(err) + "; the old content is in " + copy.Path());
    }
    ThrowFileError(shown, "cannot write", err);
  }
  if (!file.Close()) ThrowFileError(shown, "cannot close", errno);
}

}  // namespace

// The text for the user depends on the kind alone; the details given when throwing are not part of
// it.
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
  // The bit pattern is stored, so the value comes back exactly, without rounding through text.
  Append<8>(std::bit_cast<std::uint64_t>(value));
}

// Up to 254 bytes take a one-byte length, 255 to 65533 take three bytes, and longer texts seven. A
// length of 300 is written as FF 2C 01.
void CArchiveWriter::WriteText(std::string_view text) {
  const std::size_t n = text.size();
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
  // The file has 32 bits for a time, so a value outside them is refused rather than cut off.
  if (s < std::numeric_limits<std::int32_t>::min() || s > std::numeric_limits<std::int32_t>::max()) {
    throw CArchiveException(CArchiveException::Kind::BadFormat, "time value outside 32 bits");
  }
  WriteInt32(static_cast<std::int32_t>(s));
}

void CArchiveWriter::SaveToFile(const std::filesystem::path& path) const { WriteFileReplacing(path, m_bytes); }

void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
  // Through a link the file it names is renewed, in its own folder; the
  // link stays.
  const std::filesystem::path target = FinalTarget(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  // Only a missing file may count as new; after another error it is unknown what would be
  // replaced.
  if (!exists && errno != ENOENT) ThrowFileError(path, "cannot examine", errno);
  if (exists) {
    if (S_ISDIR(old.st_mode)) ThrowFileError(path, "cannot replace", EISDIR);
    if (!S_ISREG(old.st_mode)) ThrowFileError(path, "cannot replace", EINVAL);
    // rename asks for rights on the folder, not on the file, so without this test a
    // write-protected file would be replaced.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) ThrowFileError(path, "cannot write", errno);
    // Renaming would give only this name the new content, while the other hard links kept the old.
    if (old.st_nlink > 1) return OverwriteKeepingACopy(path, target, bytes);
  }

  // A new file is private until it carries the old one's owner and mode.
  CTempFile temp(target, exists ? 0600 : 0666);
  if (!temp.IsOpen()) ThrowFileError(path, "cannot create a temporary file for", errno);
  if (exists) {
    struct stat made {};
    if (::fstat(temp.Fd(), &made) != 0) ThrowFileError(path, "cannot examine", errno);
    // Owner and group are changed only where they differ. If that is not permitted, the existing
    // file is overwritten, and the unused temporary file goes with its destructor.
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(temp.Fd(), old.st_uid, old.st_gid) != 0) {
      temp.Close();
      return OverwriteKeepingACopy(path, target, bytes);
    }
    // Comes after fchown, which can clear the set-user and set-group bits.
    if (::fchmod(temp.Fd(), old.st_mode & 07777) != 0) ThrowFileError(path, "cannot set the permissions of", errno);
  }
  if (!WriteAllAt(temp.Fd(), bytes, 0)) ThrowFileError(path, "cannot write", errno);
  // Flushed before the rename; otherwise a crash could leave the target's name on a file whose
  // content never reached the disk.
  if (::fsync(temp.Fd()) != 0) ThrowFileError(path, "cannot flush", errno);
  if (!temp.Close()) ThrowFileError(path, "cannot close", errno);
  // The name switches in one step: other programs find either the old file or the complete new
  // one.
  if (::rename(temp.Path().c_str(), target.c_str()) != 0) ThrowFileError(path, "cannot replace", errno);
  // Only after a successful rename, when the temporary name is gone; before that the destructor
  // still has to remove the file.
  temp.Keep();
}

// ---- reader -------------------------------------------------------------

CArchiveReader CArchiveReader::FromFile(const std::filesystem::path& path) {
  // The whole file is read into memory and closed before any decoding starts.
  CFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) ThrowFileError(path, "cannot open", errno);
  return CArchiveReader(ReadAll(file.Get(), path));
}

// The reads below all take their bytes here, so this is the one bounds check. Comparing with the
// remaining bytes avoids an overflow of position plus count, and a refused read leaves the
// position as it was.
const char* CArchiveReader::Take(std::size_t count) {
  if (count > GetRemaining()) {
    throw CArchiveException(CArchiveException::Kind::EndOfFile, "file ends early");
  }
  const char* p = m_bytes.data() + m_pos;
  m_pos += count;
  return p;
}

std::uint8_t CArchiveReader::ReadByte() { return static_cast<std::uint8_t>(*Take(1)); }

std::uint16_t CArchiveReader::ReadUInt16() {
  // Unsigned bytes are needed: a plain char of 0x80 or more may be negative and would spoil the
  // upper bits. 2C 01 gives 300.
  const auto* p = reinterpret_cast<const unsigned char*>(Take(2));
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t CArchiveReader::ReadUInt32() {
  const auto* p = reinterpret_cast<const unsigned char*>(Take(4));
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int32_t CArchiveReader::ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }

double CArchiveReader::ReadDouble() {
  // Two separate statements fix the order, low half first; within one expression the order of the
  // two reads would be open.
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
  // A length larger than the rest of the file fails in Take before memory is allocated for it.
  return ReadBytes(length);
}

CTimeValue CArchiveReader::ReadTime() { return CTimeValue(ReadInt32()); }

std::string CArchiveReader::ReadBytes(std::size_t count) {
  const char* p = Take(count);
  return std::string(p, count);
}

// Checks a count of elements before the caller loops over it. minBytesEach is the least an element
// occupies; 0 leaves out the size check.
std::int32_t CArchiveReader::ReadCount(std::size_t minBytesEach) {
  const std::int32_t count = ReadInt32();
  if (count < 0) throw CArchiveException(CArchiveException::Kind::BadFormat, "negative count");
  // Dividing avoids an overflowing product: with 100 bytes left and 8 per element, 12 pass and 13
  // are refused.
  if (minBytesEach > 0 && static_cast<std::size_t>(count) > GetRemaining() / minBytesEach) {
    throw CArchiveException(CArchiveException::Kind::EndOfFile, "count exceeds the bytes left");
  }
  return count;
}
