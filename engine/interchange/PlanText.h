// Writes the plan text into a caller's buffer: a 64-byte head with the rating
// text, then one 512-byte block per week row with the row's cells, its
// working time at offset 16 and, from offset 64, eight bytes per criterion
// index marking its violation days. Nothing is written past the buffer.
#pragma once

#include <cstddef>
#include <string_view>

class RatingValue;
class ShiftDuration;
class ShiftTable;

class PlanText {
 public:
  static constexpr std::size_t HeadLength = 64;
  static constexpr std::size_t WeekLength = 512;
  static constexpr std::size_t HoursOffset = 16;
  static constexpr std::size_t MarkOffset = 64;
  static constexpr std::size_t MarkGroupLength = 8;
  // Criterion indices whose mark group fits a week block.
  static constexpr int MarkGroups = static_cast<int>((WeekLength - MarkOffset) / MarkGroupLength);

  // The layout's length for a plan of `weeks` rows.
  static std::size_t Length(int weeks) { return HeadLength + WeekLength * static_cast<std::size_t>(weeks); }

  // Fills `size` bytes of the buffer with blanks; no NUL is written. A null
  // buffer or a size of 0 or less makes every write do nothing.
  PlanText(char* buffer, int size);
  virtual ~PlanText() = default;

  PlanText(const PlanText&) = delete;
  PlanText& operator=(const PlanText&) = delete;

  // The rating text from offset 0; a rating that is not rated leaves the
  // head blank.
  void WriteHead(const RatingValue& rating);
  // Week row `week` of the table: two characters per weekday, a one-character
  // name followed by a blank, an empty cell blank. A row the table does not
  // have stays blank.
  void WriteCells(int week, const ShiftTable& table);
  // Hours and minutes as "%02d%02d", cut to four characters.
  void WriteWeekHours(int week, const ShiftDuration& hours);
  // "*" on every day of the week row on which a criterion index below the
  // plan's criterion count counted a violation; only groups that fit.
  void WriteMarks(int week, const ShiftTable& plan);

  // An archived plan: head, then cells, working time and marks of `weeks`
  // rows.
  void WritePlan(const ShiftTable& plan, int weeks);

 private:
  // Copies what fits of text to offset.
  void Put(std::size_t offset, std::string_view text);
  static std::size_t WeekStart(int week) { return HeadLength + WeekLength * static_cast<std::size_t>(week); }

  char* m_Buffer;
  std::size_t m_Size;
};
