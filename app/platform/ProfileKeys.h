// Every setting of the program with its section, key and default.
#pragma once

#include <string>

#include "Profile.h"

// Ties an integer setting's place and default together. The profile is looked up on each call, so
// these constants can exist before one is installed, but Read and Write then throw
// std::logic_error. Reading a missing value returns the default without storing it.
struct CProfileInt {
  const char* section;
  const char* key;
  int defaultValue;

  int Read() const { return Profile().GetInt(section, key, defaultValue); }
  void Write(int value) const { Profile().WriteInt(section, key, value); }
};

// As CProfileInt, for texts. The members are plain pointers, which lets the settings be constexpr;
// each call makes the strings the profile takes.
struct CProfileText {
  const char* section;
  const char* key;
  const char* defaultValue;

  std::string Read() const { return Profile().GetText(section, key, defaultValue); }
  void Write(const std::string& value) const { Profile().WriteText(section, key, value); }
};

namespace ProfileKeys {

// Values are found by section and key text, so after changing either string, values already stored
// are no longer found and the defaults apply.
inline constexpr const char* kEinstellungen = "Einstellungen";
inline constexpr const char* kPosition = "Position";
inline constexpr const char* kZeiten = "Zeiten";
// The recent-file list's section (four entries, kept by the document manager).
inline constexpr const char* kRecentFileList = "Recent File List";
inline constexpr int kRecentFileCount = 4;

inline constexpr CProfileInt kStartupDialog{kEinstellungen, "StartupDialog", 1};
inline constexpr CProfileInt kPlanSpeichern{kEinstellungen, "PlanSpeichern", 1};
inline constexpr CProfileInt kPlanSpeichernWarnung{kEinstellungen, "PlanSpeichernWarnung", 1};
inline constexpr CProfileInt kLaufzeitmodus{kEinstellungen, "Laufzeitmodus", 0};
// Decimals are kept as text with a point, since the profile has only integers and texts.
inline constexpr CProfileText kLaufzeitParamStunden{kEinstellungen, "LaufzeitParamStunden", "38.50"};
inline constexpr CProfileText kLaufzeitParamFaktor{kEinstellungen, "LaufzeitParamFaktor", "5.00"};

// The four coordinates default to -1, so a missing one cannot be told from a stored -1.
inline constexpr CProfileInt kPositionShow{kPosition, "Show", 0};
inline constexpr CProfileInt kPositionX1{kPosition, "X1", -1};
inline constexpr CProfileInt kPositionY1{kPosition, "Y1", -1};
inline constexpr CProfileInt kPositionX2{kPosition, "X2", -1};
inline constexpr CProfileInt kPositionY2{kPosition, "Y2", -1};

// By default the start, 22:00, is a later clock time than the end, 6:00, so code using them cannot
// expect start < end.
inline constexpr CProfileInt kNBeginntStunde{kZeiten, "NBeginntStunde", 22};
inline constexpr CProfileInt kNBeginntMinute{kZeiten, "NBeginntMinute", 0};
inline constexpr CProfileInt kNEndetStunde{kZeiten, "NEndetStunde", 6};
inline constexpr CProfileInt kNEndetMinute{kZeiten, "NEndetMinute", 0};
// Day, hour and minute are separate entries, and Read checks no range: callers get whatever
// integer is stored.
inline constexpr CProfileInt kWBeginntTag{kZeiten, "WBeginntTag", 1};
inline constexpr CProfileInt kWBeginntStunde{kZeiten, "WBeginntStunde", 0};
inline constexpr CProfileInt kWBeginntMinute{kZeiten, "WBeginntMinute", 0};
inline constexpr CProfileInt kWEndetTag{kZeiten, "WEndetTag", 3};
inline constexpr CProfileInt kWEndetStunde{kZeiten, "WEndetStunde", 0};
inline constexpr CProfileInt kWEndetMinute{kZeiten, "WEndetMinute", 0};

}  // namespace ProfileKeys
