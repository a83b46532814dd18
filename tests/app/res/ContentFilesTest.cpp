/*
 * Checks the content files delivered with the program instead of its code: RTF texts, numbered
 * info texts, the welcome page and the images, all read from the folder given by TURNORA_BIN_DIR
 * at build time. Each kind is tested against what its reader depends on, such as the encoding, a
 * control line that matches the text, or the pixel size. The encodings differ on purpose: RTF
 * results and info texts are Windows-1252, the HTML page is UTF-8. Most tests are parameterized,
 * so a new file usually needs only a new entry in a list.
 */
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RtfReader.h"

namespace {

const std::string kBin = TURNORA_BIN_DIR;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Has to be EXPECT, because ASSERT returns without a value and this function returns a string. A
  // missing file therefore gives an empty text, and the checks that follow fail as well.
  EXPECT_TRUE(in) << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsValidUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // n is the number of continuation bytes the lead byte announces, and 9 marks a byte that
    // cannot start a character. For "ü", the bytes C3 BC, C3 >> 5 is 6, so n is 1 and i then moves
    // on by 2.
    std::size_t n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 9;
    // For a lead byte, i + n must lie inside the text, which keeps the loop below from reading
    // past the end. A plain ASCII byte needs nothing after it, so the limit is raised by one and
    // it passes even in last place.
    if (n == 9 || i + n >= s.size() + (n == 0 ? 1 : 0)) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n + 1;
  }
  return true;
}

class RtfContent : public ::testing::TestWithParam<const char*> {};

TEST_P(RtfContent, ReadsWholeWithBoldHeadingsAndUmlauts) {
  const CRtfReader::Result r = CRtfReader::Read(ReadFile(kBin + "/" + GetParam()));
  EXPECT_EQ(r.status, CRtfReader::Status::Ok);
  int boldRuns = 0;
  for (const CRtfReader::Run& run : r.runs) boldRuns += run.bold ? 1 : 0;
  EXPECT_GE(boldRuns, 3);
  const std::string text = r.PlainText();
  EXPECT_EQ(text.find_first_of("{}\\"), std::string::npos) << "markup leaked into the text";
  EXPECT_NE(text.find('\xFC'), std::string::npos) << "no \xFC (u umlaut) in Windows-1252";
  // These words come from the font table; finding them in the text would mean that a skipped part
  // had been read as content.
  EXPECT_EQ(text.find("Font"), std::string::npos);
  EXPECT_EQ(text.find("Arial"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Files, RtfContent, ::testing::Values("AnlageTobrik.rtf", "lizenz.rtf"));

TEST(ContentFiles, WorkingTimeNotesNameTheMainRules) {
  const std::string text = CRtfReader::Read(ReadFile(kBin + "/AnlageTobrik.rtf")).PlainText();
  for (const char* word :
       {"8 Stunden", "10 Stunden", "48 Stunden", "30 Minuten", "45 Minuten", "11 Stunden", "Nachtarbeit", "Sonn"}) {
    EXPECT_NE(text.find(word), std::string::npos) << word;
  }
}

// The info panel reads "columns;rows" (or "columns,rows"), then one bubble line per text line.
class InfoText : public ::testing::TestWithParam<int> {};

TEST_P(InfoText, ControlLineFitsTheText) {
  char name[32];
  std::snprintf(name, sizeof name, "/info%03d.txt", GetParam());
  std::istringstream in(ReadFile(kBin + name));
  std::string control;
  ASSERT_TRUE(std::getline(in, control));
  const std::size_t sep = control.find_first_of(",;");
  // Must stop the test, since the pointer arithmetic below would leave the string without a
  // separator.
  ASSERT_NE(sep, std::string::npos) << control;
  int columns = 0;
  int rows = 0;
  // If no number stands there, from_chars leaves the zero in place, and the minimum checks below
  // report it.
  std::from_chars(control.data(), control.data() + sep, columns);
  std::from_chars(control.data() + sep + 1, control.data() + control.size(), rows);
  EXPECT_GE(columns, 5);
  EXPECT_GE(rows, 1);

  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    EXPECT_EQ(line.find('\r'), std::string::npos);
    // Bytes can be compared with columns because each Windows-1252 character is exactly one byte.
    EXPECT_LE(static_cast<int>(line.size()), columns) << line;
    lines.push_back(line);
  }
  EXPECT_GE(lines.size(), 3u);
  EXPECT_LE(static_cast<int>(lines.size()), rows);
  // Windows-1252, not UTF-8: an umlaut is one byte.
  const std::string all = ReadFile(kBin + name);
  // In UTF-8 the German umlauts and ß all begin with byte C3, so finding it points to a file saved
  // in the wrong encoding.
  EXPECT_EQ(all.find("\xC3"), std::string::npos);
}

// The upper bound is excluded: this covers info001.txt to info007.txt.
INSTANTIATE_TEST_SUITE_P(Numbers, InfoText, ::testing::Range(1, 8));

TEST(ContentFiles, WelcomePageIsUtf8WithItsCharsetMeta) {
  const std::string page = ReadFile(kBin + "/Lumbrix.html");
  EXPECT_NE(page.find(R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8">)"), std::string::npos);
  EXPECT_TRUE(IsValidUtf8(page));
  EXPECT_NE(page.find("Willkommen bei Turnora"), std::string::npos);
}

struct Image {
  const char* name;
  std::uint32_t width;
  std::uint32_t height;
};

// GoogleTest finds this by argument-dependent lookup and prints the file name; without it, the raw
// bytes of the struct, including a pointer, would appear.
void PrintTo(const Image& image, std::ostream* os) { *os << image.name; }

class Images : public ::testing::TestWithParam<Image> {};

// Each byte goes through uint8_t first, because a signed char above 0x7F would otherwise fill the
// upper bits with ones. The bytes 00 00 01 30 give 256 + 48 = 304, the width of the toolbar. The
// caller must make sure that at + 3 lies inside the text.
std::uint32_t BigEndian32(const std::string& s, std::size_t at) {
  return (std::uint32_t(std::uint8_t(s[at])) << 24) | (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(s[at + 2])) << 8) | std::uint32_t(std::uint8_t(s[at + 3]));
}

TEST_P(Images, IsPngOfItsSize) {
  const std::string png = ReadFile(kBin + "/res/" + GetParam().name);
  // 33 bytes are the signature (8) and the whole IHDR chunk: length (4), type (4), data (13) and
  // checksum (4). With that many bytes present, the fixed offsets below are valid; width and
  // height are the first two data fields, at 16 and 20.
  ASSERT_GE(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(BigEndian32(png, 16), GetParam().width);
  EXPECT_EQ(BigEndian32(png, 20), GetParam().height);
}

// The toolbar image is a strip of 19 pictures, each 16 pixels wide.
INSTANTIATE_TEST_SUITE_P(Files, Images,
                         ::testing::Values(Image{"toolbar.png", 19 * 16, 15}, Image{"Turnora16.png", 16, 16},
                                           Image{"Turnora32.png", 32, 32}, Image{"Turnora48.png", 48, 48},
                                           Image{"Dokument16.png", 16, 16}, Image{"Dokument32.png", 32, 32},
                                           Image{"Startbild.png", 400, 240}, Image{"Zauberstab.png", 16, 16}),
                         [](const ::testing::TestParamInfo<Image>& info) {
                           std::string n = info.param.name;
                           // Test names must not contain a dot, so the name is cut there:
                           // "toolbar.png" becomes "toolbar". Two images that differ only in their
                           // extension would therefore collide.
                           return n.substr(0, n.find('.'));
                         });

}  // namespace
