// One archive for both directions, so that a record's Serialize reads and
// writes with the same code: IsStoring() says which, << writes, >> reads.
#pragma once

#include <cstdint>
#include <string>

#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "TimeValue.h"

// Holds a pointer to one writer or one reader, which the caller owns and must keep alive as long
// as the archive is used. The constructor chosen sets the direction; the other pointer stays null.
class CArchive {
 public:
  explicit CArchive(CArchiveWriter& writer) : m_writer(&writer) {}
  explicit CArchive(CArchiveReader& reader) : m_reader(&reader) {}

  bool IsStoring() const { return m_writer != nullptr; }
  bool IsLoading() const { return m_reader != nullptr; }

  // Only valid in their direction.
  CArchiveWriter& Writer() { return *m_writer; }
  CArchiveReader& Reader() { return *m_reader; }

  // The operand's type decides the bytes: an int32 takes four and a uint16 two, so changing a
  // field's type changes the file layout.
  CArchive& operator<<(std::int32_t v) {
    m_writer->WriteInt32(v);
    return *this;
  }
  CArchive& operator<<(std::uint16_t v) {
    m_writer->WriteUInt16(v);
    return *this;
  }
  CArchive& operator<<(double v) {
    m_writer->WriteDouble(v);
    return *this;
  }
  CArchive& operator<<(const std::string& v) {
    m_writer->WriteText(v);
    return *this;
  }
  CArchive& operator<<(const CTimeValue& v) {
    m_writer->WriteTime(v);
    return *this;
  }

  // The read finishes before v is assigned, so a read that throws leaves v as it was.
  CArchive& operator>>(std::int32_t& v) {
    v = m_reader->ReadInt32();
    return *this;
  }
  CArchive& operator>>(std::uint16_t& v) {
    v = m_reader->ReadUInt16();
    return *this;
  }
  CArchive& operator>>(double& v) {
    v = m_reader->ReadDouble();
    return *this;
  }
  CArchive& operator>>(std::string& v) {
    v = m_reader->ReadText();
    return *this;
  }
  CArchive& operator>>(CTimeValue& v) {
    v = m_reader->ReadTime();
    return *this;
  }

  // Writes or reads v, by direction.
  template <class T>
  void Exchange(T& v) {
    // Both branches are compiled for each T, so T needs a matching overload of << and of >>, even
    // if it is used in one direction only.
    if (IsStoring()) {
      *this << static_cast<const T&>(v);
    } else {
      *this >> v;
    }
  }

 private:
  CArchiveWriter* m_writer = nullptr;
  CArchiveReader* m_reader = nullptr;
};
