/*
 * Works out from operating hours, weekly hours and absence how many employees a workplace needs,
 * lists fitting pairs of employees and workplaces, and rates one staffing chosen by the user. The
 * field texts are the only store of the inputs: each calculation reads its numbers from them and
 * writes its results back as text. Leaving a field checks and normalises it and starts the
 * calculations that follow from it. A refused entry leaves a message and a focus request, which
 * are handed out once.
 */
#include "BedarfSollModell.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "Archive.h"
#include "ArchiveException.h"
#include "BedarfDatei.h"
#include "KelvaranDaten.h"
#include "Numbers.h"
#include "PromptService.h"
#include "StringIds.h"
#include "StringTable.h"

namespace {

constexpr const char* kNull = "0.00";
// 0.1 as a float, slightly above the double 0.1. LeseWert rounds to float too, so an entered
// "0.10" equals this limit exactly.
constexpr double kZehntel = static_cast<double>(0.1f);

// A whole number from a truncated value; a value that is no number or lies
// beyond int gives nullopt.
std::optional<int> Ganzzahl(double wert) {
  const double t = std::trunc(wert);
  // Checked before the cast, which is undefined for infinity, NaN and values outside int.
  if (!std::isfinite(t) || t > std::numeric_limits<int>::max() || t < std::numeric_limits<int>::min())
    return std::nullopt;
  return static_cast<int>(t);
}

std::string IntText(int wert) { return FormatC("%d", wert); }

}  // namespace

CBedarfSollModell::CBedarfSollModell() {
  for (int f = kMontag; f <= kStunden; ++f) Feld(f) = kNull;
  Feld(kArbeitsplaetze) = "0";
  Feld(kMitarbeiter) = "0";
}

// Text that is no number counts as 0. The limits come before the cast to float, which is undefined
// for values beyond its range.
double CBedarfSollModell::LeseWert(std::string_view text) {
  const double wert = ParseDecimalInput(text).value_or(0.0);
  if (wert > FLT_MAX) return static_cast<double>(FLT_MAX);
  if (wert < -FLT_MAX) return -static_cast<double>(FLT_MAX);
  return static_cast<double>(static_cast<float>(wert));
}

// The sign is dropped and two decimals are kept: -7.126 becomes "7.13". Calculations that read the
// field later go on with the rounded value.
std::string CBedarfSollModell::Text(double wert) { return FormatC("%.2f", std::fabs(wert)); }

void CBedarfSollModell::Normiere(int feld) { Feld(feld) = Text(Wert(feld)); }

void CBedarfSollModell::LadeAusDokument(const CKelvaranDaten& daten) {
  const CBedarfWerte& werte = daten.GetBedarfWerte();
  Feld(kBeschreibung) = daten.GetHinweise();
  for (int t = 0; t < kTageProWoche; ++t) Feld(kMontag + t) = Text(werte.betriebsstunden[static_cast<std::size_t>(t)]);
  // The document's own operating time, not a sum of the seven day fields.
  Feld(kSumme) = Text(daten.GetBetriebszeit());
  Feld(kFehlwochen) = Text(werte.fehlwochen);
  Feld(kWochenstunden) = Text(werte.wochenstunden);
  Feld(kBesetzung) = Text(werte.besetzung);
  Feld(kArbeitsplaetze) = IntText(werte.arbeitsplaetze);
  m_ausDokument = true;
}

// Hands over the inputs only; the results are worked out again from them.
void CBedarfSollModell::UebergibDokument(CKelvaranDaten& daten) const {
  CBedarfWerte werte;
  for (int t = 0; t < kTageProWoche; ++t) werte.betriebsstunden[static_cast<std::size_t>(t)] = Wert(kMontag + t);
  werte.fehlwochen = Wert(kFehlwochen);
  werte.wochenstunden = Wert(kWochenstunden);
  werte.besetzung = Wert(kBesetzung);
  werte.arbeitsplaetze = ParseLeadingInt(Feld(kArbeitsplaetze));
  daten.SetHinweise(Feld(kBeschreibung));
  daten.SetBedarfWerte(werte);
}

void CBedarfSollModell::Initialisiere() {
  if (!m_ausDokument) return;
  BerechneVarianten();
  BerechneBesetzung();
}

void CBedarfSollModell::BetreteFeld(int feld) {
  if (feld < 0 || feld >= kAnzahlFelder) return;
  m_fokus = feld;
  // Kept so that VerlasseFeld can put it back when the new entry is no number.
  m_textBeimBetreten = Feld(feld);
}

std::string CBedarfSollModell::NimmMeldung() { return std::exchange(m_meldung, std::string()); }

std::optional<int> CBedarfSollModell::NimmFokusWunsch() { return std::exchange(m_fokusWunsch, std::nullopt); }

void CBedarfSollModell::VerlasseFokus() {
  if (m_fokus) VerlasseFeld(*m_fokus);
}

void CBedarfSollModell::VerlasseFeld(int feld) {
  if (m_fokus != feld) return;
  m_fokus.reset();
  const bool zahl = (feld >= kMontag && feld < kMontag + kTageProWoche) || feld == kFehlwochen ||
                    feld == kWochenstunden || feld == kBesetzung;
  // The old text returns and nothing is recalculated, so the results still match the fields. The
  // number of workplaces is not checked here; it is reduced to its leading whole number below.
  if (zahl && !ParseDecimalInput(Feld(feld))) {
    Feld(feld) = m_textBeimBetreten;
    m_meldung = kMeldungKeineZahl;
    m_fokusWunsch = feld;
    return;
  }
  if (feld >= kMontag && feld < kMontag + kTageProWoche) {
    Normiere(feld);
    double summe = 0.0;
    // Adds the day fields as they are shown, so the total matches the rounded texts.
    for (int t = 0; t < kTageProWoche; ++t) summe += Wert(kMontag + t);
    Feld(kSumme) = Text(summe);
    BerechneVarianten();
  } else if (feld == kFehlwochen || feld == kWochenstunden) {
    Normiere(feld);
    BerechneVarianten();
  } else if (feld == kArbeitsplaetze) {
    Feld(kArbeitsplaetze) = IntText(ParseLeadingInt(Feld(kArbeitsplaetze)));
    BerechneBesetzung();
  } else if (feld == kBesetzung) {
    Normiere(feld);
    BerechneBesetzung();
  }
}

// The inputs become empty, not "0.00"; the two calculations at the end then fill the result fields
// with zeros.
void CBedarfSollModell::Neu() {
  Feld(kBeschreibung).clear();
  for (int t = 0; t < kTageProWoche; ++t) Feld(kMontag + t).clear();
  for (int f : {kSumme, kFehlwochen, kWochenstunden, kBesetzung, kBrutto, kNetto}) Feld(f).clear();
  Feld(kArbeitsplaetze) = "0";
  m_varianten.clear();
  BerechneVarianten();
  BerechneBesetzung();
}

// Tries 1 to 40 employees and keeps those that come close to the need per workplace. With 168
// operating hours, 35 weekly hours and no absence both needs are 4.8: 4 and 5 employees for one
// workplace are listed, and the search ends at 24 for 5, an exact fit with 35.00 hours each.
void CBedarfSollModell::BerechneVarianten() {
  m_varianten.clear();
  double brutto = 0.0;
  double netto = 0.0;
  const double h = Wert(kWochenstunden);
  // Compared at the fields' own precision: "0.10" is not above 0.1.
  if (h > kZehntel) {
    const double a = Wert(kFehlwochen);
    const double b = Wert(kSumme);
    netto = b / h;
    // Spreads the year's 52 weeks over those worked: 8 weeks of absence raise the need by 52/44.
    // From 50 weeks on it is set to 0, which keeps the divisor well above zero.
    brutto = a < 50.0 ? netto / (52.0 - a) * 52.0 : 0.0;
    // Starts at 1 so that rounds without a workplace cannot end the search.
    double d = 1.0;
    for (int n = 1; n <= 40; ++n) {
      // No operating time means no workplaces at all.
      const int w = Ganzzahl(n / netto + 0.5).value_or(0);
      if (w > 0) {
        d = std::fabs(static_cast<double>(n) / w - brutto);
        bool gleich = false;
        for (const CVariante& v : m_varianten)
          if (static_cast<long long>(v.arbeitsplaetze) * n == static_cast<long long>(v.mitarbeiter) * w) gleich = true;
        if (d < 1.0 && !gleich) m_varianten.push_back({n, w, {IntText(n), IntText(w), FormatC("%.02f", w * b / n)}});
      }
      if (d <= 0.01) break;
    }
  }
  Feld(kBrutto) = Text(brutto);
  Feld(kNetto) = Text(netto);
}

// 3 workplaces at 4.5 employees each give 13.5, rounded to 14; with 168 operating hours each of
// them works 168 * 3 / 14 = 36.00 hours. A staffing below 0.1 gives zeros.
void CBedarfSollModell::BerechneBesetzung() {
  const double s = Wert(kBesetzung);
  int mitarbeiter = 0;
  double stunden = 0.0;
  if (s >= kZehntel) {
    const int w = ParseLeadingInt(Feld(kArbeitsplaetze));
    const double genau = w * s + 0.5;
    // Where the product does not fit into int, the nearest limit by its sign is used.
    const double grenze = genau < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    mitarbeiter = Ganzzahl(genau).value_or(static_cast<int>(grenze));
    // One workplace at 0.2 would round to nobody, yet it needs one person.
    if (mitarbeiter < 1 && w >= 1) mitarbeiter = 1;
    // Without employees (no workplaces) there are no hours to share; a
    // negative number of workplaces gives negative employees, and the
    // field shows the hours' absolute value.
    if (mitarbeiter != 0) stunden = Wert(kSumme) * w / mitarbeiter;
  }
  Feld(kMitarbeiter) = IntText(mitarbeiter);
  Feld(kStunden) = Text(stunden);
}

// Both directions must keep the same order of fields. Loaded texts are taken as stored, without
// normalising or calculating; LadeDatei does the calculations afterwards.
bool CBedarfSollModell::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << std::string(kKennung);
    for (int f = kBeschreibung; f <= kWochenstunden; ++f) ar << Feld(f);
    ar << Feld(kBesetzung);
    ar << static_cast<std::int32_t>(ParseLeadingInt(Feld(kArbeitsplaetze)));
    return true;
  }
  std::string kennung;
  ar >> kennung;
  if (kennung != kKennung) return false;
  for (int f = kBeschreibung; f <= kWochenstunden; ++f) ar >> Feld(f);
  ar >> Feld(kBesetzung);
  std::int32_t plaetze = 0;
  ar >> plaetze;
  Feld(kArbeitsplaetze) = IntText(plaetze);
  return true;
}

bool CBedarfSollModell::LadeDatei(const std::filesystem::path& pfad) {
  CBedarfSollModell neu;
  try {
    CArchiveReader reader = CArchiveReader::FromFile(pfad);
    CArchive ar(reader);
    if (!neu.Serialize(ar)) {
      Prompt().MessageBox(LoadString(IDS_UNGUELTIGES_DATEIFORMAT), PromptButtons::Ok, PromptIcon::Stop);
      return false;
    }
  } catch (const CArchiveException& e) {
    if (e.GetKind() == CArchiveException::Kind::FileError) return false;
    Prompt().MessageBox(e.GetMessage(), PromptButtons::Ok, PromptIcon::Stop);
    return false;
  }
  // The whole object is replaced next, so this flag, which is not part of the record, is carried
  // over.
  neu.m_ausDokument = m_ausDokument;
  neu.m_fokus.reset();
  *this = std::move(neu);
  // The loaded object has no variants yet, and its results must follow from the loaded inputs.
  BerechneVarianten();
  BerechneBesetzung();
  return true;
}

bool CBedarfSollModell::SpeichereDatei(const std::filesystem::path& pfad) {
  return SchreibeBedarfDatei(pfad, [this](CArchive& ar) { Serialize(ar); });
}

void CBedarfSollModell::OnLaden() {
  VerlasseFokus();
  if (const auto pfad = FrageBedarfDatei(false, "BSD", kFilter)) LadeDatei(*pfad);
}

void CBedarfSollModell::OnSpeichern() {
  // A pending entry is taken first; if it is no number, the file gets the text from before.
  VerlasseFokus();
  if (const auto pfad = FrageBedarfDatei(true, "BSD", kFilter)) SpeichereDatei(*pfad);
}
