/*
 * Lays the weeks of a plan over a range of dates and builds the texts of the calendar list. Pruefe
 * turns the chosen dates and plan index into a message, and Zeilen repeats both date tests itself,
 * so a reversed or overlong range gives no rows even without that call. Spalten only settles
 * titles; they match the cells of a row when both get the same wochen and a gruppe of at most
 * wochen.
 */
#include "Schichtkalender.h"

#include <algorithm>

#include "FeiertagListe.h"
#include "Numbers.h"
#include "Schichtplan.h"
#include "StringIds.h"
#include "StringTable.h"

const std::array<std::string, kTageProWoche>& CSchichtkalender::Wochentage() {
  static const std::array<std::string, kTageProWoche> namen = [] {
    std::array<std::string, kTageProWoche> n;
    // The seven string ids must follow IDS_MO without a gap, in the order of GetWeekday, because
    // Zeilen indexes this array with it.
    for (int i = 0; i < kTageProWoche; ++i) n[static_cast<std::size_t>(i)] = LoadString(IDS_MO + i);
    return n;
  }();
  return namen;
}

std::string CSchichtkalender::Nummer(int n) { return FormatC("%2d", n); }

CKalenderSpalten CSchichtkalender::Spalten(int gezeigt, bool alleGruppen, int gruppe, int wochen) {
  CKalenderSpalten spalten;
  const bool alle = gruppe <= 0;
  // With 4 columns shown for all groups, a plan of 4 weeks keeps them and one of 5 rebuilds. Going
  // from group 2 to group 3 only changes a title.
  spalten.neuAufbauen = gezeigt < 0 || alle != alleGruppen || (alle && gezeigt != std::max(wochen, 0));
  if (alle) {
    for (int g = 1; g <= wochen; ++g) spalten.titel.push_back(Nummer(g));
  } else {
    spalten.titel.push_back(Nummer(gruppe));
  }
  return spalten;
}

std::string CSchichtkalender::Pruefe(const CCivilDate& beginn, const CCivilDate& ende, int plan) {
  if (beginn > ende) return "Fehler: Das Anfangsdatum muss vor dem Endedatum liegen.";
  // DaysSince leaves out the first day, so a difference of 3652 is a calendar of 3653 days and
  // still passes.
  if (ende.DaysSince(beginn) >= kHoechstensTage) return kMeldungZuLang;
  if (plan < 0) return "Fehler: Sie m\xFCssen erst einen Schichtplan ausw\xE4hlen.";
  return {};
}

std::vector<CKalenderZeile> CSchichtkalender::Zeilen(const CSchichtplan& plan, int wochen, int gruppe,
                                                     const CCivilDate& beginn, const CCivilDate& ende,
                                                     const CFeiertagListe& feiertage) {
  std::vector<CKalenderZeile> zeilen;
  if (beginn > ende || ende.DaysSince(beginn) >= kHoechstensTage) return zeilen;
  const int w = wochen > 0 ? wochen : 0;
  // A single group outside 1 .. W shows no group cell.
  const bool alle = gruppe <= 0;
  const bool einzeln = !alle && gruppe <= w;
  std::vector<CWochenZeile> reihen;
  reihen.reserve(static_cast<std::size_t>(w));
  for (int i = 0; i < w; ++i) reihen.push_back(plan.GetWoche(i));

  const auto& namen = Wochentage();
  const long tage = ende.DaysSince(beginn) + 1;
  zeilen.reserve(static_cast<std::size_t>(tage));
  int wochentag = beginn.GetWeekday();
  long k = 0;  // calendar weeks since the one holding beginn
  for (long t = 0; t < tage; ++t) {
    const CCivilDate datum = beginn.AddDays(t);
    CKalenderZeile zeile;
    zeile.tag = namen[static_cast<std::size_t>(wochentag)];
    zeile.datum = FormatC("%02d.%02d.%04d", datum.GetDay(), datum.GetMonth(), datum.GetYear());
    const bool feiertag = feiertage.IstFeiertag(datum.ToLocalMidnight());
    auto zelle = [&](long woche) {
      // The modulo starts the plan again after its last week: with w = 4, group 3 in calendar week
      // k = 3 reads index (2 + 3) % 4 = 1. Without weeks no caller gets here, so w is never 0.
      return feiertag ? std::string(kFeiertag) : reihen[static_cast<std::size_t>(woche % w)].GetSchicht(wochentag);
    };
    if (alle) {
      for (int g = 0; g < w; ++g) zeile.gruppen.push_back(zelle(k + g));
    } else if (einzeln) {
      zeile.gruppen.push_back(zelle(gruppe - 1 + k));
    }
    zeilen.push_back(std::move(zeile));
    // The plan week changes after Sunday, not after seven rows; a range beginning on a Thursday
    // has only four days in week k = 0.
    if (++wochentag == kTageProWoche) {
      wochentag = 0;
      ++k;
    }
  }
  return zeilen;
}
