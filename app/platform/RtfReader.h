// A small, bounded reader for RTF documents: turns RTF bytes into styled text
// runs for a read-only display. No toolkit dependency.
//
// Text comes out as Windows-1252 bytes, like every other text inside the
// program; the window converts it at its edge. "\'hh" is taken as a
// Windows-1252 byte; "\uN" is mapped to Windows-1252 when it has a place
// there (its fallback characters, "\ucN", are then skipped), otherwise the
// fallback characters are kept. Paragraph and line breaks ("\par", "\line")
// are '\n' in the text, tabs '\t'. Only bold, italic and underline are read;
// fonts, colours, pictures and every other destination are skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CRtfReader {
 public:
  // Larger input is refused whole.
  static constexpr std::size_t kMaxInput = 16 * 1024 * 1024;
  // Groups nested deeper than this are skipped with their contents.
  static constexpr int kMaxDepth = 64;

  struct Run {
    std::string text;  // Windows-1252
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const Run&) const = default;
  };

  enum class Status {
    Ok,          // a complete RTF document
    NotRtf,      // input not starting with "{\rtf": one plain run, unchanged
    TooLarge,    // input above kMaxInput: no runs
    TooDeep,     // groups beyond kMaxDepth were skipped; the rest was read
    Unbalanced,  // input ended inside a group; what was read is kept
  };

  struct Result {
    std::vector<Run> runs;  // adjacent runs always differ in style
    Status status = Status::Ok;

    // All runs' text, without styles.
    std::string PlainText() const;
  };

  static Result Read(std::string_view input);
};
