#include "RtfReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace {

// Unicode code points of the Windows-1252 bytes 0x80 to 0x9F (0 = unused).
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 byte of a code point; false when it has none.
bool ToWindows1252(std::int64_t cp, char& out) {
  if ((cp >= 0 && cp < 0x80) || (cp >= 0xA0 && cp <= 0xFF)) {
    out = static_cast<char>(cp);
    return true;
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] != 0 && kHighControls[i] == cp) {
      out = static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}

// Destinations whose text is not part of the document body.
constexpr std::string_view kSkippedDestinations[] = {
    "fonttbl",  "colortbl",  "stylesheet", "info",      "pict",
    "object",   "header",    "headerl",    "headerr",   "headerf",
    "footer",   "footerl",   "footerr",    "footerf",   "footnote",
    "fldinst",  "listtable", "listoverridetable",       "revtbl",
    "rsidtbl",  "filetbl",   "xmlnstbl",   "themedata", "colorschememapping",
    "latentstyles",          "datastore",  "generator", "nonshppict",
    "bkmkstart", "bkmkend",  "xe",         "tc",        "txe",
    "private",  "annotation", "atnid",     "atnauthor", "pgdsctbl",
    "mmathPr",  "wgrffmtfilter"};

bool IsSkippedDestination(std::string_view word) {
  return std::find(std::begin(kSkippedDestinations), std::end(kSkippedDestinations), word) !=
         std::end(kSkippedDestinations);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Parser {
 public:
  explicit Parser(std::string_view in) : in_(in) {}

  CRtfReader::Result Run() {
    while (pos_ < in_.size() && !done_) {
      const char c = in_[pos_++];
      switch (c) {
        case '{': OpenGroup(); break;
        case '}': CloseGroup(); break;
        case '\\': Control(); break;
        case '\r':
        case '\n': break;
        default: Char(c); break;
      }
    }
    if (!done_ && result_.status == CRtfReader::Status::Ok) {
      result_.status = CRtfReader::Status::Unbalanced;
    }
    return std::move(result_);
  }

 private:
  struct Group {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool skip = false;  // inside a destination that is not shown
    int uc = 1;         // fallback characters after "\uN"
  };

  static constexpr std::size_t kMaxWord = 32;
  static constexpr std::int64_t kMaxParam = 1'000'000'000;

  bool Ignoring() const { return overflow_ > 0 || groups_.empty() || groups_.back().skip; }

  void OpenGroup() {
    pendingSkip_ = 0;
    if (overflow_ > 0 || groups_.size() >= static_cast<std::size_t>(CRtfReader::kMaxDepth)) {
      ++overflow_;
      if (result_.status == CRtfReader::Status::Ok) result_.status = CRtfReader::Status::TooDeep;
      return;
    }
    groups_.push_back(groups_.empty() ? Group{} : groups_.back());
  }

  void CloseGroup() {
    pendingSkip_ = 0;
    if (overflow_ > 0) {
      --overflow_;
      return;
    }
    groups_.pop_back();
    if (groups_.empty()) done_ = true;  // the document's outer group has ended
  }

  // One character of the document; swallowed while fallback text is skipped.
  void Char(char c) {
    if (Ignoring()) return;
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    Emit(c);
  }

  void Emit(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 && c != '\t' && c != '\n') return;
    const Group& g = groups_.back();
    auto& runs = result_.runs;
    if (runs.empty() || runs.back().bold != g.bold || runs.back().italic != g.italic ||
        runs.back().underline != g.underline) {
      runs.push_back({std::string(), g.bold, g.italic, g.underline});
    }
    runs.back().text.push_back(c);
  }

  void Control() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (IsLetter(c)) {
      ControlWord();
      return;
    }
    ++pos_;
    switch (c) {
      case '\'': Hex(); break;
      case '*':
        if (!Ignoring() && pendingSkip_ == 0) groups_.back().skip = true;
        break;
      case '{':
      case '}':
      case '\\': Char(c); break;
      case '~': Char('\xA0'); break;
      case '_': Char('-'); break;
      case '\r':
      case '\n': Char('\n'); break;
      default:  // "\-" (optional hyphen) and other symbols carry no text
        if (!Ignoring() && pendingSkip_ > 0) --pendingSkip_;
        break;
    }
  }

  void Hex() {
    // A cut or broken escape is dropped with the hex digit it has.
    const int hi = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
    if (hi < 0) return;
    ++pos_;
    const int lo = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
    if (lo < 0) return;
    ++pos_;
    Char(static_cast<char>(hi * 16 + lo));
  }

  void ControlWord() {
    const std::size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
    std::string_view word = in_.substr(start, std::min(pos_ - start, kMaxWord));
    if (pos_ - start > kMaxWord) word = std::string_view();  // no known word is that long

    bool hasParam = false;
    bool negative = false;
    std::int64_t param = 0;
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && IsDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
      hasParam = true;
      param = std::min(kMaxParam, param * 10 + (in_[pos_] - '0'));
      ++pos_;
    }
    if (negative) param = -param;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;

    if (word == "bin") {  // raw bytes follow; they may hold anything, braces too
      if (hasParam && param > 0) {
        pos_ += std::min<std::size_t>(static_cast<std::size_t>(param), in_.size() - pos_);
      }
      return;
    }
    if (Ignoring()) return;
    if (pendingSkip_ > 0) {  // a control word inside fallback text counts as one character
      --pendingSkip_;
      return;
    }
    Word(word, hasParam, param);
  }

  void Word(std::string_view word, bool hasParam, std::int64_t param) {
    Group& g = groups_.back();
    const bool on = !hasParam || param != 0;
    if (word == "par" || word == "line" || word == "sect" || word == "page" || word == "row") {
      Emit('\n');
    } else if (word == "tab" || word == "cell") {
      Emit('\t');
    } else if (word == "b") {
      g.bold = on;
    } else if (word == "i") {
      g.italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw") {
      g.underline = on;
    } else if (word == "ulnone") {
      g.underline = false;
    } else if (word == "plain") {
      g.bold = g.italic = g.underline = false;
    } else if (word == "uc") {
      if (hasParam) g.uc = static_cast<int>(std::clamp<std::int64_t>(param, 0, 16));
    } else if (word == "u") {
      Unicode(hasParam ? param : 0);
    } else if (word == "emdash") {
      Emit('\x97');
    } else if (word == "endash") {
      Emit('\x96');
    } else if (word == "bullet") {
      Emit('\x95');
    } else if (word == "lquote") {
      Emit('\x91');
    } else if (word == "rquote") {
      Emit('\x92');
    } else if (word == "ldblquote") {
      Emit('\x93');
    } else if (word == "rdblquote") {
      Emit('\x94');
    } else if (IsSkippedDestination(word)) {
      g.skip = true;
    }
  }

  void Unicode(std::int64_t value) {
    if (value < 0) value += 0x10000;  // written as a signed 16-bit number
    char c = 0;
    if (ToWindows1252(value, c)) {
      Emit(c);
      pendingSkip_ = groups_.back().uc;
    } else if (groups_.back().uc == 0) {
      Emit('?');  // no fallback given
    }
    // otherwise the fallback characters that follow stand for it
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::vector<Group> groups_;
  int overflow_ = 0;     // groups opened beyond the depth limit
  int pendingSkip_ = 0;  // fallback characters still to skip
  bool done_ = false;
  CRtfReader::Result result_;
};

}  // namespace

std::string CRtfReader::Result::PlainText() const {
  std::string text;
  for (const Run& run : runs) text += run.text;
  return text;
}

CRtfReader::Result CRtfReader::Read(std::string_view input) {
  Result result;
  if (input.size() > kMaxInput) {
    result.status = Status::TooLarge;
    return result;
  }
  if (input.substr(0, 5) != "{\\rtf") {
    result.status = Status::NotRtf;
    if (!input.empty()) result.runs.push_back({std::string(input), false, false, false});
    return result;
  }
  return Parser(input).Run();
}
