/*
 * Pins the binary format of the archive down to single bytes and checks how reading and saving
 * fail. A writer collects bytes in memory and a reader consumes them in the same order; CArchive
 * wraps either one, so that a single Serialize works in both directions. Damaged input has to end
 * in an exception of the right kind: EndOfFile when bytes are missing, BadFormat when a value is
 * not allowed, FileError when the disk operation fails. Saving must replace the target whole, or
 * leave it as it was, without a leftover file beside it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include "Archive.h"
#include "ArchiveException.h"
#include "TempFolder.h"

namespace {

// Takes int values because 0xFE and the like would be a narrowing error in a list of signed char.
// Zero bytes are kept, which a text literal passed as a C string would lose.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

CArchiveException::Kind KindOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const CArchiveException& e) {
    return e.GetKind();
  }
  // The return value below may be the very kind a caller expects, so the missing exception has to
  // be reported as a failure of its own.
  ADD_FAILURE() << "no exception";
  return CArchiveException::Kind::FileError;
}

}  // namespace

TEST(Archive, NumbersAreLittleEndian) {
  CArchiveWriter w;
  w.WriteInt32(-2);
  w.WriteUInt16(0x1234);
  w.WriteDouble(1.5);
  w.WriteUInt32(0x01020304);
  w.WriteTime(CTimeValue::FromLocal(2001, 1, 1, 22, 0));
  // -2 is FE FF FF FF. 1.5 has the bit pattern 3FF8000000000000, so six zero bytes come before F8
  // 3F. The time takes four bytes: 978382800 seconds are 0x3A50EFD0, written from D0 to 3A.
  EXPECT_EQ(w.GetBytes(), Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0,    0,   0, 0, 0, 0, 0xF8, 0x3F,  //
                                 0x04, 0x03, 0x02, 0x01, 0xD0, 0xEF, 0x50, 0x3A}));

  CArchiveReader r(w.GetBytes());
  EXPECT_EQ(r.ReadInt32(), -2);
  EXPECT_EQ(r.ReadUInt16(), 0x1234);
  EXPECT_EQ(r.ReadDouble(), 1.5);
  EXPECT_EQ(r.ReadUInt32(), 0x01020304u);
  const CTimeValue t = r.ReadTime();
  EXPECT_EQ(t.GetSeconds(), 978382800);
  EXPECT_EQ(t.GetHour(), 22);
  EXPECT_TRUE(r.AtEnd());
}

TEST(Archive, TextLengthForms) {
  struct Case {
    std::size_t length;
    std::string head;
  };
  // Up to 254 the length is one byte. From 255 on, FF announces a 16-bit length, and from 0xFFFE
  // on, FF FF FF announces a 32-bit one. The cases sit on both sides of each switch, where an
  // error by one would show.
  const Case cases[] = {
      {0, Bytes({0x00})},
      {254, Bytes({0xFE})},
      {255, Bytes({0xFF, 0xFF, 0x00})},
      {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
      {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
      {0x10000, Bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text(c.length, 'x');
    // The last byte lies outside ASCII, so a wrong cut or a character conversion is noticed.
    // back() on an empty text is undefined, hence the test.
    if (!text.empty()) text.back() = '\xE4';
    CArchiveWriter w;
    w.WriteText(text);
    ASSERT_EQ(w.GetBytes().size(), c.head.size() + c.length);
    EXPECT_EQ(w.GetBytes().substr(0, c.head.size()), c.head);
    CArchiveReader r(w.GetBytes());
    EXPECT_EQ(r.ReadText(), text);
    EXPECT_TRUE(r.AtEnd());
  }
}

TEST(Archive, ReservedSixteenBitLengthIsAFormatError) {
  // All 0xFFFE bytes are really there, so the error can only come from the length value itself and
  // not from missing data.
  std::string bytes = Bytes({0xFF, 0xFE, 0xFF}) + std::string(0xFFFE, 'a');
  CArchiveReader r(bytes);
  EXPECT_EQ(KindOf([&] { r.ReadText(); }), CArchiveException::Kind::BadFormat);
}

TEST(Archive, LengthsBeyondTheBytesLeftFailBeforeReading) {
  // A 32-bit length of four billion in a seven-byte file.
  CArchiveReader r(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(KindOf([&] { r.ReadText(); }), CArchiveException::Kind::EndOfFile);
}

TEST(Archive, EveryCutOfAFileFailsCleanly) {
  CArchiveWriter w;
  w.WriteInt32(7);
  w.WriteText("kurz");
  // With the short text before it and the long one after it, all three length forms occur, so the
  // cuts below also fall inside each kind of length head.
  w.WriteText(std::string(300, 'y'));
  w.WriteText(std::string(0x10000, 'z'));
  w.WriteUInt16(9);
  w.WriteDouble(38.5);
  w.WriteTime(CTimeValue(978300000));
  const std::string full = w.GetBytes();
  auto readAll = [](CArchiveReader& r) {
    EXPECT_EQ(r.ReadInt32(), 7);
    EXPECT_EQ(r.ReadText(), "kurz");
    EXPECT_EQ(r.ReadText().size(), 300u);
    EXPECT_EQ(r.ReadText().size(), 0x10000u);
    EXPECT_EQ(r.ReadUInt16(), 9);
    EXPECT_EQ(r.ReadDouble(), 38.5);
    EXPECT_EQ(r.ReadTime().GetSeconds(), 978300000);
  };
  // Tries each proper prefix, 65869 in all, including the empty one. Values in front of the cut
  // still have to be read correctly, because the checks in readAll run until the exception comes.
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    CArchiveReader r(full.substr(0, cut));
    bool failed = false;
    try {
      readAll(r);
    } catch (const CArchiveException& e) {
      failed = e.GetKind() == CArchiveException::Kind::EndOfFile;
    }
    ASSERT_TRUE(failed) << "cut at " << cut;
  }
  CArchiveReader whole(full);
  readAll(whole);
  EXPECT_TRUE(whole.AtEnd());
}

TEST(Archive, CountsAreCheckedAgainstTheBytesLeft) {
  CArchiveWriter w;
  w.WriteInt32(3);
  w.WriteInt32(1);
  w.WriteInt32(2);
  w.WriteInt32(3);
  {
    CArchiveReader r(w.GetBytes());
    // The argument is the least size of one element: after the count, 12 bytes are left, so 3
    // elements of 4 bytes just fit, while 3 of 5 would need 15. A negative count is a format
    // error, whatever is left.
    EXPECT_EQ(r.ReadCount(4), 3);
  }
  {
    CArchiveReader r(w.GetBytes());
    EXPECT_EQ(KindOf([&] { r.ReadCount(5); }), CArchiveException::Kind::EndOfFile);
  }
  CArchiveWriter negative;
  negative.WriteInt32(-1);
  CArchiveReader r(negative.GetBytes());
  EXPECT_EQ(KindOf([&] { r.ReadCount(1); }), CArchiveException::Kind::BadFormat);
}

TEST(Archive, NumbersThatAreNotFiniteAreRefused) {
  for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    // Neither written (a save would leave a file that cannot be opened) ...
    CArchiveWriter w;
    EXPECT_EQ(KindOf([&] { w.WriteDouble(v); }), CArchiveException::Kind::BadFormat);
    // ... nor read.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    std::string bytes;
    // Builds the eight bytes by hand, lowest first, because the writer refuses the value and so
    // cannot produce the input for the reader.
    for (int i = 0; i < 8; ++i) bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    CArchiveReader r(bytes);
    EXPECT_EQ(KindOf([&] { r.ReadDouble(); }), CArchiveException::Kind::BadFormat);
  }
}

TEST(Archive, OneSerializeReadsAndWrites) {
  struct CRecord {
    std::int32_t number = 0;
    std::string text;
    double value = 0;
    CTimeValue time;
    // The archive decides the direction, so one list of fields fixes the order for both reading
    // and writing.
    void Serialize(CArchive& ar) {
      ar.Exchange(number);
      ar.Exchange(text);
      ar.Exchange(value);
      ar.Exchange(time);
    }
  };
  CRecord out{42, "Nachtschicht", -0.25, CTimeValue(123456)};
  CArchiveWriter w;
  CArchive store(w);
  EXPECT_TRUE(store.IsStoring());
  out.Serialize(store);

  CRecord in;
  CArchiveReader r(w.GetBytes());
  CArchive load(r);
  EXPECT_TRUE(load.IsLoading());
  in.Serialize(load);
  EXPECT_EQ(in.number, 42);
  EXPECT_EQ(in.text, "Nachtschicht");
  EXPECT_EQ(in.value, -0.25);
  EXPECT_EQ(in.time, CTimeValue(123456));
}

TEST(Archive, TimeOutsideThirtyTwoBitsIsRefused) {
  CArchiveWriter w;
  // Times are stored in 32 bits, and 2^40 seconds do not fit. The 64-bit 1 is needed because
  // shifting a 32-bit int by 40 is undefined.
  EXPECT_THROW(w.WriteTime(CTimeValue(std::int64_t{1} << 40)), CArchiveException);
}

TEST(ArchiveFile, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
  CTempFolder folder;
  const auto path = folder.Path() / "plan.tnd";
  {
    // The inner block closes the stream, so the old content is on disk and the file is no longer
    // open when it is replaced.
    std::ofstream old(path, std::ios::binary);
    old << "alt";
  }
  CArchiveWriter w;
  w.WriteText("neu");
  w.SaveToFile(path);
  EXPECT_EQ(ReadWholeFile(path), Bytes({3}) + "neu");
  // Counts the entries of the folder: one means that only the target itself is left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

  CArchiveReader r = CArchiveReader::FromFile(path);
  EXPECT_EQ(r.ReadText(), "neu");
}

TEST(ArchiveFile, ALargeSaveIsWrittenWholeAndReadsBack) {
  CTempFolder folder;
  const auto path = folder.Path() / "jahr.tnd";
  std::ofstream(path, std::ios::binary) << "alt";
  CArchiveWriter w;
  const std::string long16(300, 'x');
  const std::string long32(70000, 'y');
  constexpr int kRecords = 100000;
  for (int i = 0; i < kRecords; ++i) {
    w.WriteInt32(-i);
    // The number wraps after 65535, so record 65536 stores 0; the check on reading uses the same
    // cast.
    w.WriteUInt16(static_cast<std::uint16_t>(i));
    w.WriteDouble(i * 0.25);
    w.WriteText("F S N * ");
    w.WriteTime(CTimeValue(i));
    if (i % 10000 == 0) {
      w.WriteText(long16);
      w.WriteText(long32);
    }
  }
  // Each record takes 4 + 2 + 8 + 9 + 4 = 27 bytes, and the ten pairs of long texts add 70310
  // bytes each, 3403100 in total.
  ASSERT_GT(w.GetBytes().size(), 3000000u);
  w.SaveToFile(path);
  EXPECT_EQ(ReadWholeFile(path), w.GetBytes());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

  CArchiveReader r = CArchiveReader::FromFile(path);
  for (int i = 0; i < kRecords; ++i) {
    ASSERT_EQ(r.ReadInt32(), -i);
    ASSERT_EQ(r.ReadUInt16(), static_cast<std::uint16_t>(i));
    ASSERT_EQ(r.ReadDouble(), i * 0.25);
    ASSERT_EQ(r.ReadText(), "F S N * ");
    ASSERT_EQ(r.ReadTime(), CTimeValue(i));
    if (i % 10000 == 0) {
      ASSERT_EQ(r.ReadText(), long16);
      ASSERT_EQ(r.ReadText(), long32);
    }
  }
  EXPECT_TRUE(r.AtEnd());
}

TEST(ArchiveFile, FailedSaveKeepsTheOldAndCleansUp) {
  CTempFolder folder;
  // The target is a folder with content: the final rename fails.
  const auto target = folder.Path() / "busy";
  std::filesystem::create_directory(target);
  std::ofstream(target / "inner") << "x";
  CArchiveWriter w;
  w.WriteInt32(1);
  EXPECT_EQ(KindOf([&] { w.SaveToFile(target); }), CArchiveException::Kind::FileError);
  EXPECT_TRUE(std::filesystem::is_directory(target));
  // The iterator does not descend, so the one entry is the folder "busy"; a leftover temporary
  // file would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

  EXPECT_EQ(KindOf([&] { w.SaveToFile(folder.Path() / "missing" / "x.tnd"); }), CArchiveException::Kind::FileError);
  EXPECT_EQ(KindOf([&] { CArchiveReader::FromFile(folder.Path() / "missing.tnd"); }),
            CArchiveException::Kind::FileError);
}
