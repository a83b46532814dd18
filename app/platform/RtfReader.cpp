/*
 * Turns RTF bytes into styled text runs in one forward pass. Read turns away input that is too
 * large or does not start like RTF and gives the rest to a Parser, which walks it byte by byte:
 * braces push and pop a stack of group states, a backslash leads to Control, and other bytes go to
 * Char. Text from these paths ends in Emit, which takes its style from the top of the stack and
 * extends the last run or begins a new one. The counter of fallback characters is kept outside the
 * stack and cleared at each brace.
 */
#include "RtfReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace {

// Unicode code points of the Windows-1252 bytes 0x80 to 0x9F (0 = unused).
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 byte of a code point; false when it has none.
bool ToWindows1252(std::int64_t cp, char& out) {
  // Here the byte equals the code point. Other values are searched in the table, where the index
  // gives the byte: 0x2013 sits at index 22 and becomes 0x80 + 22 = 0x96. Negative values match
  // nothing.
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
    "fonttbl",      "colortbl",  "stylesheet", "info",         "pict",       "object",
    "header",       "headerl",   "headerr",    "headerf",      "footer",     "footerl",
    "footerr",      "footerf",   "footnote",   "fldinst",      "listtable",  "listoverridetable",
    "revtbl",       "rsidtbl",   "filetbl",    "xmlnstbl",     "themedata",  "colorschememapping",
    "latentstyles", "datastore", "generator",  "nonshppict",   "bkmkstart",  "bkmkend",
    "xe",           "tc",        "txe",        "private",      "annotation", "atnid",
    "atnauthor",    "pgdsctbl",  "mmathPr",    "wgrffmtfilter"};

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
  explicit Parser(std::string_view in) : m_in(in) {}

  // Moves the result out at the end, so a Parser serves for one document. Bytes after the brace
  // that closes the outer group are not read.
  CRtfReader::Result Run() {
    while (m_pos < m_in.size() && !m_done) {
      const char c = m_in[m_pos++];
      switch (c) {
        case '{':
          OpenGroup();
          break;
        case '}':
          CloseGroup();
          break;
        case '\\':
          Control();
          break;
        // Bare line breaks only lay out the RTF source; they give no text and do not count as
        // fallback characters.
        case '\r':
        case '\n':
          break;
        default:
          Char(c);
          break;
      }
    }
    // The input ran out with a group still open. An earlier TooDeep is kept, since Unbalanced
    // replaces only Ok.
    if (!m_done && m_result.status == CRtfReader::Status::Ok) {
      m_result.status = CRtfReader::Status::Unbalanced;
    }
    return std::move(m_result);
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

  // Callers test this before they touch m_groups.back(), so the empty case must stay part of it.
  bool Ignoring() const { return m_overflow > 0 || m_groups.empty() || m_groups.back().skip; }

  void OpenGroup() {
    m_pendingSkip = 0;
    // Once one group is too deep, the groups inside it are only counted. The 65th open group sets
    // m_overflow to 1, and its closing brace brings it back to 0, where reading resumes.
    if (m_overflow > 0 || m_groups.size() >= static_cast<std::size_t>(CRtfReader::kMaxDepth)) {
      ++m_overflow;
      if (m_result.status == CRtfReader::Status::Ok) m_result.status = CRtfReader::Status::TooDeep;
      return;
    }
    // A group starts as a copy of its parent, so style, skip flag and fallback count are
    // inherited, and popping it restores the outer values.
    m_groups.push_back(m_groups.empty() ? Group{} : m_groups.back());
  }

  void CloseGroup() {
    m_pendingSkip = 0;
    if (m_overflow > 0) {
      --m_overflow;
      return;
    }
    // The stack cannot be empty here: Read passes on only input that begins with an opening brace,
    // and Run stops once the last group is popped.
    m_groups.pop_back();
    if (m_groups.empty()) m_done = true;  // the document's outer group has ended
  }

  // One character of the document; swallowed while fallback text is skipped.
  void Char(char c) {
    if (Ignoring()) return;
    if (m_pendingSkip > 0) {
      --m_pendingSkip;
      return;
    }
    Emit(c);
  }

  void Emit(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Compared as unsigned, because bytes from 0x80 up can be negative as char and would be
    // dropped as control characters.
    if (u < 0x20 && c != '\t' && c != '\n') return;
    const Group& g = m_groups.back();
    auto& runs = m_result.runs;
    // A run begins only when text arrives in another style, so style switches with no text between
    // them leave no empty runs.
    if (runs.empty() || runs.back().bold != g.bold || runs.back().italic != g.italic ||
        runs.back().underline != g.underline) {
      runs.push_back({std::string(), g.bold, g.italic, g.underline});
    }
    runs.back().text.push_back(c);
  }

  void Control() {
    if (m_pos >= m_in.size()) return;
    const char c = m_in[m_pos];
    if (IsLetter(c)) {
      ControlWord();
      return;
    }
    ++m_pos;
    switch (c) {
      case '\'':
        Hex();
        break;
      case '*':
        // The whole group is dropped, whatever destination follows, and groups inside it inherit
        // the flag.
        if (!Ignoring() && m_pendingSkip == 0) m_groups.back().skip = true;
        break;
      case '{':
      case '}':
      case '\\':
        Char(c);
        break;
      case '~':
        Char('\xA0');
        break;
      case '_':
        Char('-');
        break;
      case '\r':
      case '\n':
        Char('\n');
        break;
      default:  // "\-" (optional hyphen) and other symbols carry no text
        // Such a symbol still uses up one fallback character.
        if (!Ignoring() && m_pendingSkip > 0) --m_pendingSkip;
        break;
    }
  }

  void Hex() {
    // A cut or broken escape is dropped with the hex digit it has.
    const int hi = m_pos < m_in.size() ? HexValue(m_in[m_pos]) : -1;
    if (hi < 0) return;
    ++m_pos;
    const int lo = m_pos < m_in.size() ? HexValue(m_in[m_pos]) : -1;
    // m_pos stays on the byte that is no hex digit, so a brace there still opens or closes its
    // group.
    if (lo < 0) return;
    ++m_pos;
    // "\'e4" gives 14 * 16 + 4 = 0xE4. Going through Char makes the escape count as one fallback
    // character.
    Char(static_cast<char>(hi * 16 + lo));
  }

  // Reads the word, its number and its delimiter even in skipped groups, so that m_pos ends up
  // behind them; only then is it decided whether the word has an effect.
  void ControlWord() {
    const std::size_t start = m_pos;
    while (m_pos < m_in.size() && IsLetter(m_in[m_pos])) ++m_pos;
    std::string_view word = m_in.substr(start, std::min(m_pos - start, kMaxWord));
    if (m_pos - start > kMaxWord) word = std::string_view();  // no known word is that long

    bool hasParam = false;
    bool negative = false;
    std::int64_t param = 0;
    // A minus sign belongs to the word only when a digit follows; otherwise it is left to be read
    // as text.
    if (m_pos < m_in.size() && m_in[m_pos] == '-' && m_pos + 1 < m_in.size() && IsDigit(m_in[m_pos + 1])) {
      negative = true;
      ++m_pos;
    }
    while (m_pos < m_in.size() && IsDigit(m_in[m_pos])) {
      hasParam = true;
      // The cap after each digit keeps the next multiplication far inside 64 bits, however many
      // digits there are.
      param = std::min(kMaxParam, param * 10 + (m_in[m_pos] - '0'));
      ++m_pos;
    }
    if (negative) param = -param;
    // One space ends the control word and is swallowed; a second one is text.
    if (m_pos < m_in.size() && m_in[m_pos] == ' ') ++m_pos;

    // Must come before the Ignoring test: binary data in a skipped picture can contain braces,
    // which would upset the group count.
    if (word == "bin") {  // raw bytes follow; they may hold anything, braces too
      if (hasParam && param > 0) {
        m_pos += std::min<std::size_t>(static_cast<std::size_t>(param), m_in.size() - m_pos);
      }
      return;
    }
    if (Ignoring()) return;
    if (m_pendingSkip > 0) {  // a control word inside fallback text counts as one character
      --m_pendingSkip;
      return;
    }
    Word(word, hasParam, param);
  }

  void Word(std::string_view word, bool hasParam, std::int64_t param) {
    // Valid because ControlWord returns early while Ignoring is true, which includes an empty
    // stack.
    Group& g = m_groups.back();
    // "\b" and "\b1" switch on, "\b0" switches off.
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
      // The rest of this group is skipped. Words not known here are ignored, but the text of their
      // group stays.
      g.skip = true;
    }
  }

  void Unicode(std::int64_t value) {
    if (value < 0) value += 0x10000;  // written as a signed 16-bit number
    char c = 0;
    if (ToWindows1252(value, c)) {
      Emit(c);
      m_pendingSkip = m_groups.back().uc;
    } else if (m_groups.back().uc == 0) {
      Emit('?');  // no fallback given
    }
    // otherwise the fallback characters that follow stand for it
  }

  std::string_view m_in;
  std::size_t m_pos = 0;
  std::vector<Group> m_groups;
  int m_overflow = 0;     // groups opened beyond the depth limit
  int m_pendingSkip = 0;  // fallback characters still to skip
  bool m_done = false;
  CRtfReader::Result m_result;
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
  // substr shortens itself for input under five bytes, so short or empty input ends up here as
  // well.
  if (input.substr(0, 5) != "{\\rtf") {
    result.status = Status::NotRtf;
    if (!input.empty()) result.runs.push_back({std::string(input), false, false, false});
    return result;
  }
  return Parser(input).Run();
}
