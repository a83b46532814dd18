// A file that cannot be read or written through the archive.
#pragma once

#include <stdexcept>
#include <string>

class CArchiveException : public std::runtime_error {
 public:
  enum class Kind {
    EndOfFile,  // the file ends before the value that was to be read
    BadFormat,  // a length, count or value that no writer produces
    FileError,  // the file could not be opened, read or written
  };

  CArchiveException(Kind kind, const std::string& text) : std::runtime_error(text), m_kind(kind) {}
  Kind GetKind() const { return m_kind; }

  // The German message for the user (Windows-1252).
  std::string GetMessage() const;

 private:
  Kind m_kind;
};
