/*
 * Checks the binary archive format in memory first and then the saving of archives to disk. The
 * memory tests pin the exact bytes and show which lengths, counts and numbers are refused. The
 * file tests save over plain files, symbolic links, hard links and targets that cannot be written,
 * then look at content, links, permissions and folder entries. Failures are told apart by the kind
 * carried in CArchiveException. Each file test works in a temporary folder of its own, so a
 * leftover temporary file shows up as an extra name there.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Archive.h"
#include "ArchiveException.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"

namespace {

// The string is built byte by byte, so zero bytes stay part of it, where a C string literal would
// end at the first one.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

// Without an exception the returned FileError could match what the caller expects, but ADD_FAILURE
// has already failed the test by then. Exceptions of other types pass through.
CArchiveException::Kind KindOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const CArchiveException& e) {
    return e.GetKind();
  }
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
  // Lowest byte first: -2 is FE FF FF FF, 0x1234 is 34 12, and 1.5 ends in F8 3F because its bits
  // are 0x3FF8000000000000. The time takes four bytes, 0x3A50EFD0.
  EXPECT_EQ(w.GetBytes(), Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0,    0,   0, 0, 0, 0, 0xF8, 0x3F,  //
                                 0x04, 0x03, 0x02, 0x01, 0xD0, 0xEF, 0x50, 0x3A}));

  CArchiveReader r(w.GetBytes());
  EXPECT_EQ(r.ReadInt32(), -2);
  EXPECT_EQ(r.ReadUInt16(), 0x1234);
  EXPECT_EQ(r.ReadDouble(), 1.5);
  EXPECT_EQ(r.ReadUInt32(), 0x01020304u);
  const CTimeValue t = r.ReadTime();
  // This is 21:00 UTC, so the expected value holds only if 22:00 local time is one hour ahead of
  // UTC on that day.
  EXPECT_EQ(t.GetSeconds(), 978382800);
  EXPECT_EQ(t.GetHour(), 22);
  EXPECT_TRUE(r.AtEnd());
}

TEST(Archive, TextLengthForms) {
  struct Case {
    std::size_t length;
    std::string head;
  };
  // The cases sit on both sides of each change of form. Up to 254 the length is one byte; from 255
  // it is FF and 16 bits; from 0xFFFE it is FF FF FF and 32 bits. 0xFFFE itself never appears as a
  // 16-bit length.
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
    // A last byte above 127 shows that the text is kept to its very end. The check is needed
    // because back() on an empty string is undefined.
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
  // All 0xFFFE bytes that the length announces are present, so the refusal can only come from the
  // length value and not from a lack of data.
  std::string bytes = Bytes({0xFF, 0xFE, 0xFF}) + std::string(0xFFFE, 'a');
  CArchiveReader r(bytes);
  EXPECT_EQ(KindOf([&] { r.ReadText(); }), CArchiveException::Kind::BadFormat);
}

TEST(Archive, LengthsBeyondTheBytesLeftFailBeforeReading) {
  // A 32-bit length of four billion in a seven-byte file.
  CArchiveReader r(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  // The seven bytes are all used up by the length itself, so no text byte is left.
  EXPECT_EQ(KindOf([&] { r.ReadText(); }), CArchiveException::Kind::EndOfFile);
}

TEST(Archive, EveryCutOfAFileFailsCleanly) {
  CArchiveWriter w;
  w.WriteInt32(7);
  w.WriteText("kurz");
  w.WriteText(std::string(300, 'y'));
  // The three texts use the three length forms (4, 300 and 65536 characters), so the cuts below
  // also fall inside each kind of length.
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
  // Tries every proper prefix, from the empty file to the one lacking only its last byte. Each
  // must end in an exception, and values read before the cut must still be right.
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    CArchiveReader r(full.substr(0, cut));
    bool failed = false;
    try {
      readAll(r);
    } catch (const CArchiveException& e) {
      // The flag stays false both when nothing is thrown and when the kind is wrong.
      failed = e.GetKind() == CArchiveException::Kind::EndOfFile;
    }
    ASSERT_TRUE(failed) << "cut at " << cut;
  }
  // The uncut bytes must read without an exception, or a reader that always fails would pass the
  // loop.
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
    // The argument acts as the least number of bytes per element. After the count 12 bytes are
    // left: 3 elements of 4 bytes just fit, while 3 of 5 would need 15.
    EXPECT_EQ(r.ReadCount(4), 3);
  }
  {
    CArchiveReader r(w.GetBytes());
    EXPECT_EQ(KindOf([&] { r.ReadCount(5); }), CArchiveException::Kind::EndOfFile);
  }
  CArchiveWriter negative;
  negative.WriteInt32(-1);
  CArchiveReader r(negative.GetBytes());
  // A negative count is a format error, not an early end of the file.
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
    // The bytes are laid out by hand, lowest first, because the writer refuses these values and
    // cannot supply them.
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
    // The same calls write or read depending on the archive's direction, so their order is the
    // layout of the record. Swapping two of them changes the format for both directions at once.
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

  // Starts from default values, so what is compared below must have come from the reader.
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
  // 2^40 seconds do not fit the four-byte time field. The shift is done in 64 bits, since shifting
  // a plain int that far is undefined.
  EXPECT_THROW(w.WriteTime(CTimeValue(std::int64_t{1} << 40)), CArchiveException);
}

TEST(ArchiveFile, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
  CTempFolder folder;
  const auto path = folder.Path() / "plan.tnd";
  {
    // The inner block closes the stream, so the old content is on disk before the save starts.
    std::ofstream old(path, std::ios::binary);
    old << "alt";
  }
  CArchiveWriter w;
  w.WriteText("neu");
  w.SaveToFile(path);
  EXPECT_EQ(ReadWholeFile(path), Bytes({3}) + "neu");
  // A single entry means that only the saved file is in the folder.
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
    // The number wraps at 65536, so record 65536 stores 0. The reading loop applies the same cast.
    w.WriteUInt16(static_cast<std::uint16_t>(i));
    w.WriteDouble(i * 0.25);
    w.WriteText("F S N * ");
    w.WriteTime(CTimeValue(i));
    // Ten of the records are followed by two long texts, one with a 16-bit and one with a 32-bit
    // length.
    if (i % 10000 == 0) {
      w.WriteText(long16);
      w.WriteText(long32);
    }
  }
  // Makes sure the data is really large. A record takes 4 + 2 + 8 + 9 + 4 = 27 bytes, so 100,000
  // of them and the long texts come to 3,403,100 bytes.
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
  // The content matters, since it keeps the folder from being an empty one that could be replaced.
  std::ofstream(target / "inner") << "x";
  CArchiveWriter w;
  w.WriteInt32(1);
  EXPECT_EQ(KindOf([&] { w.SaveToFile(target); }), CArchiveException::Kind::FileError);
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

  // The parent folder does not exist, so the save has nowhere to put its file.
  EXPECT_EQ(KindOf([&] { w.SaveToFile(folder.Path() / "missing" / "x.tnd"); }), CArchiveException::Kind::FileError);
  EXPECT_EQ(KindOf([&] { CArchiveReader::FromFile(folder.Path() / "missing.tnd"); }),
            CArchiveException::Kind::FileError);
}

namespace {

namespace fs = std::filesystem;

// The stream is closed at the end of the first statement, and the mode is set after that, so the
// umask has no say and a read-only mode does not block the writing. An existing file is truncated
// in place and keeps its inode and hard links.
void WriteFile(const fs::path& path, const std::string& bytes, fs::perms mode = fs::perms(0644)) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  fs::permissions(path, mode);
}

// The names in a folder.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  // A directory is listed in no fixed order; the set makes two listings comparable. Links count
  // under their own names, and subfolders are not entered.
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

struct stat StatOf(const fs::path& path) {
  struct stat st {};
  // lstat does not follow links, so a link would be reported as itself and not as its target.
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

// The expected file content comes from the writer's memory, without going through a save.
std::string SavedBytes(const std::string& text) {
  CArchiveWriter w;
  w.WriteText(text);
  return w.GetBytes();
}

void Save(const fs::path& path, const std::string& text) {
  CArchiveWriter w;
  w.WriteText(text);
  w.SaveToFile(path);
}

}  // namespace

TEST(ArchiveFile, SaveThroughLinksRenewsTheFileTheyNameAndKeepsTheLinks) {
  struct Case {
    const char* name;
    // The last link in the list is the one the save is given. A leading @ stands for the temporary
    // folder, as an absolute path is only known at run time.
    std::vector<std::pair<const char*, const char*>> links;  // link, its content, in the order made
  };
  const Case cases[] = {
      {"absolute link", {{"a/plan.tnd", "@/b/ziel.tnd"}}},
      {"relative link into another folder", {{"a/plan.tnd", "../b/ziel.tnd"}}},
      {"link in the same folder", {{"b/plan.tnd", "ziel.tnd"}}},
      {"chain of links", {{"c/mitte.tnd", "../b/ziel.tnd"}, {"a/plan.tnd", "../c/mitte.tnd"}}},
      {"chain through a linked folder", {{"d", "b"}, {"a/plan.tnd", "../d/ziel.tnd"}}},
  };
  for (const Case& c : cases) {
    CTempFolder folder;
    for (const char* sub : {"a", "b", "c"}) fs::create_directory(folder.Path() / sub);
    const fs::path target = folder.Path() / "b" / "ziel.tnd";
    WriteFile(target, "alt", fs::perms(0640));
    for (const auto& [link, content] : c.links) {
      const std::string to = content[0] == '@' ? folder.Path().string() + (content + 1) : content;
      // A relative content is stored as it stands and is resolved from the folder the link lies
      // in: "../b/ziel.tnd" in a leads to b/ziel.tnd.
      fs::create_symlink(to, folder.Path() / link);
    }
    const fs::path opened = folder.Path() / c.links.back().first;
    std::map<fs::path, fs::path> linksBefore;
    for (const auto& [link, content] : c.links) linksBefore[link] = fs::read_symlink(folder.Path() / link);
    // Taken after the links are made, because in one case the link itself lies in the target's
    // folder.
    const std::set<std::string> namesBefore = Names(target.parent_path());

    Save(opened, "neu");

    EXPECT_EQ(ReadWholeFile(target), SavedBytes("neu")) << c.name;
    EXPECT_EQ(CArchiveReader::FromFile(target).ReadText(), "neu") << c.name;
    for (const auto& [link, to] : linksBefore) {
      EXPECT_TRUE(fs::is_symlink(folder.Path() / link)) << c.name << ": " << link;
      // The unchanged link text shows that the link was neither replaced by a file nor pointed
      // elsewhere.
      EXPECT_EQ(fs::read_symlink(folder.Path() / link), to) << c.name;
    }
    EXPECT_EQ(StatOf(target).st_mode & 07777, 0640u) << c.name;
    EXPECT_EQ(Names(target.parent_path()), namesBefore) << c.name << ": a temporary file is left";
    // The folders of the links are searched too, in case a temporary file was put beside the link
    // and not beside the target.
    for (const char* sub : {"a", "c"}) {
      for (const std::string& name : Names(folder.Path() / sub))
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << c.name << ": " << name;
    }
  }
}

TEST(ArchiveFile, ALinkToNothingGetsTheFileItNames) {
  CTempFolder folder;
  fs::create_directory(folder.Path() / "b");
  const fs::path link = folder.Path() / "plan.tnd";
  // The folder b exists but the file does not, so the save has to create the target and not
  // replace the link.
  fs::create_symlink("b/neu.tnd", link);
  Save(link, "neu");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadWholeFile(folder.Path() / "b" / "neu.tnd"), SavedBytes("neu"));
  EXPECT_EQ(Names(folder.Path() / "b"), (std::set<std::string>{"neu.tnd"}));

  // Into a folder that is not there: refused, the link stays.
  const fs::path nirgends = folder.Path() / "nirgends.tnd";
  fs::create_symlink("fehlt/x.tnd", nirgends);
  EXPECT_EQ(KindOf([&] { Save(nirgends, "neu"); }), CArchiveException::Kind::FileError);
  EXPECT_EQ(fs::read_symlink(nirgends), "fehlt/x.tnd");
  // A save does not create missing folders.
  EXPECT_FALSE(fs::exists(folder.Path() / "fehlt"));
}

TEST(ArchiveFile, WhatCannotBeWrittenIsRefusedAndStaysAsItWas) {
  CTempFolder folder;
  const fs::path& f = folder.Path();
  // A loop of links.
  fs::create_symlink("zwei.tnd", f / "eins.tnd");
  fs::create_symlink("eins.tnd", f / "zwei.tnd");
  // A link to a file in a folder no one may write to, even root (the
  // kernel's own files).
  fs::create_symlink("/proc/version", f / "kern.tnd");
  const std::string version = ReadWholeFile("/proc/version");
  // A link to a pipe; a link to a folder.
  ASSERT_EQ(::mkfifo((f / "rohr").c_str(), 0600), 0);
  fs::create_symlink("rohr", f / "rohr.tnd");
  fs::create_directory(f / "ordner");
  fs::create_symlink("ordner", f / "ordner.tnd");
  // Taken once everything is set up, so any name that differs later was added or removed by a
  // save.
  const std::set<std::string> before = Names(f);

  for (const char* name : {"eins.tnd", "kern.tnd", "rohr.tnd", "ordner.tnd"})
    EXPECT_EQ(KindOf([&] { Save(f / name, "neu"); }), CArchiveException::Kind::FileError) << name;

  EXPECT_EQ(Names(f), before);
  EXPECT_EQ(fs::read_symlink(f / "eins.tnd"), "zwei.tnd");
  EXPECT_EQ(fs::read_symlink(f / "zwei.tnd"), "eins.tnd");
  EXPECT_EQ(fs::read_symlink(f / "kern.tnd"), "/proc/version");
  EXPECT_EQ(ReadWholeFile("/proc/version"), version);
  EXPECT_TRUE(fs::is_fifo(f / "rohr"));
  EXPECT_TRUE(fs::is_empty(f / "ordner"));
}

TEST(ArchiveFile, AReadOnlyFileBehindALinkIsRefusedAndKept) {
  // Root is not bound by permission bits, so the refusals below would not happen.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files; the kernel's files stand in above";
  CTempFolder folder;
  const fs::path frei = folder.Path() / "frei";    // a folder that may be written
  const fs::path gesperrt = folder.Path() / "ro";  // one that may not
  fs::create_directory(frei);
  fs::create_directory(gesperrt);
  // The folder would allow a new file to be renamed over this one, whatever its mode. The refusal
  // must therefore come from the file's own 0444.
  WriteFile(frei / "ziel.tnd", "alt", fs::perms(0444));
  WriteFile(gesperrt / "ziel.tnd", "alt", fs::perms(0644));
  // Here the file may be written but its folder takes no new entries. The mode is set last, as the
  // file could not be created afterwards.
  fs::permissions(gesperrt, fs::perms(0555));
  for (const fs::path& target : {frei / "ziel.tnd", gesperrt / "ziel.tnd"}) {
    const fs::path link = folder.Path() / "plan.tnd";
    // Clears the link of the round before, since a link cannot be made over an existing name. In
    // the first round there is nothing to remove, which is no error.
    fs::remove(link);
    fs::create_symlink(target, link);
    EXPECT_EQ(KindOf([&] { Save(link, "neu"); }), CArchiveException::Kind::FileError) << target;
    EXPECT_EQ(fs::read_symlink(link), target);
    EXPECT_EQ(ReadWholeFile(target), "alt");
    EXPECT_EQ(Names(target.parent_path()), (std::set<std::string>{"ziel.tnd"}));
  }
  // Write permission is given back so that the file inside can be deleted with the temporary
  // folder.
  fs::permissions(gesperrt, fs::perms(0755));
}

TEST(ArchiveFile, AHardLinkedFileStaysOneFile) {
  CTempFolder folder;
  const fs::path a = folder.Path() / "plan.tnd";
  const fs::path b = folder.Path() / "kopie.tnd";
  WriteFile(a, "alt", fs::perms(0640));
  fs::create_hard_link(a, b);
  // Renaming a new file over one name would give that name a new inode and leave the other with
  // the old content. The same inode on both names shows that the file was written in place.
  const ino_t inode = StatOf(a).st_ino;

  Save(b, "neu");
  EXPECT_EQ(ReadWholeFile(a), SavedBytes("neu"));
  EXPECT_EQ(StatOf(a).st_ino, inode);
  EXPECT_EQ(StatOf(b).st_ino, inode);
  EXPECT_EQ(StatOf(a).st_nlink, 2u);
  EXPECT_EQ(StatOf(a).st_mode & 07777, 0640u);
  EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"kopie.tnd", "plan.tnd"}));

  // Shorter content is not followed by the rest of the old.
  WriteFile(a, std::string(5000, 'x'), fs::perms(0640));
  Save(a, "kurz");
  EXPECT_EQ(ReadWholeFile(b), SavedBytes("kurz"));
}

TEST(ArchiveFile, AFailedWriteLeavesTheOldContentWhetherLinkedOrNot) {
  // The new content does not fit: the write fails part-way, as on a full disk.
  const std::string neu(20000, 'n');
  // An unlinked file could be kept by writing a temporary file first, but one with two names has
  // to keep both its content and its link count.
  for (const bool hardLinked : {false, true}) {
    CTempFolder folder;
    const fs::path a = folder.Path() / "plan.tnd";
    WriteFile(a, "alt");
    if (hardLinked) fs::create_hard_link(a, folder.Path() / "kopie.tnd");
    const std::set<std::string> before = Names(folder.Path());
    CArchiveWriter w;
    w.WriteBytes(neu);
    CArchiveException::Kind kind;
    {
      // The limit of 8192 bytes lies below the 20,000 to be written, and it applies only within
      // this block, so the checks after it run without it.
      CFileSizeLimit limit(8192);
      kind = KindOf([&] { w.SaveToFile(a); });
    }
    EXPECT_EQ(kind, CArchiveException::Kind::FileError) << hardLinked;
    EXPECT_TRUE(ReadWholeFile(a) == "alt") << hardLinked;
    EXPECT_EQ(Names(folder.Path()), before) << hardLinked;
    if (hardLinked) {
      EXPECT_TRUE(ReadWholeFile(folder.Path() / "kopie.tnd") == "alt");
      EXPECT_EQ(StatOf(a).st_nlink, 2u);
    }
  }
}

TEST(ArchiveFile, TheNewFileKeepsTheOldOnesPermissionsOwnerAndGroup) {
  CTempFolder folder;
  const fs::path a = folder.Path() / "plan.tnd";
  for (const unsigned mode : {0600u, 0640u, 0664u}) {
    WriteFile(a, "alt", fs::perms(mode));
    Save(a, "neu");
    // 0664 is the telling case: with the common umask of 022 a newly created file would have no
    // group write permission.
    EXPECT_EQ(StatOf(a).st_mode & 07777, mode);
  }
  if (::geteuid() == 0) {
    // Root saves a planner's file: it stays the planner's.
    ASSERT_EQ(::chown(a.c_str(), 4321, 4322), 0);
    Save(a, "neu");
    EXPECT_EQ(StatOf(a).st_uid, 4321u);
    EXPECT_EQ(StatOf(a).st_gid, 4322u);
  }
}
