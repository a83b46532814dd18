// The target page of the personnel-demand tool: variants, staffing, the
// hand-over with the document and the .BSD file.
#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Archive.h"
#include "BedarfSollModell.h"
#include "DokumentTestHilfe.h"
#include "KelvaranDaten.h"
#include "TempFolder.h"

namespace {

using M = CBedarfSollModell;

// Monday to Friday 16 hours, 6 weeks absence, 38.5 weekly hours.
void Beispiel(M& m) {
  // The five days add up to the 80 operating hours on which the expected figures below are based.
  for (int t = 0; t < 5; ++t) Tippe(m, M::kMontag + t, "16");
  Tippe(m, M::kFehlwochen, "6");
  Tippe(m, M::kWochenstunden, "38.5");
}

class BedarfSollTest : public DokumentTest {};

TEST_F(BedarfSollTest, VariantsOfTheWorkedExample) {
  M m;
  Beispiel(m);
  EXPECT_EQ(m.Feld(M::kMontag), "16.00");
  EXPECT_EQ(m.Feld(M::kSumme), "80.00");
  EXPECT_EQ(m.Feld(M::kWochenstunden), "38.50");
  // Net is 80 / 38.5 = 2.078. Gross spreads the same work over the 46 weeks left after 6 weeks of
  // absence: 2.078 x 52 / 46 = 2.349.
  EXPECT_EQ(m.Feld(M::kNetto), "2.08");
  EXPECT_EQ(m.Feld(M::kBrutto), "2.35");

  // net = 80 / 38.5 = 160 / 77, gross = net / 46 * 52 = 2.349; for n = 1 .. 40
  // employees w = trunc(n * 77 / 160 + 0.5) workplaces, a row when
  // |n / w - gross| < 1 and no earlier row has the same ratio, with w * 80 / n
  // hours. 4/2, 6/3, ... repeat 2/1, 30/14 repeats 15/7, 34/16 17/8 and 38/18
  // 19/9; 1 employee gives no workplace. No n comes within 0.01 of gross, so
  // the list runs to 40.
  const std::vector<std::array<std::string, 3>> erwartet = {
      {"2", "1", "40.00"},   {"3", "1", "26.67"},   {"5", "2", "32.00"},   {"7", "3", "34.29"},   {"9", "4", "35.56"},
      {"11", "5", "36.36"},  {"13", "6", "36.92"},  {"15", "7", "37.33"},  {"17", "8", "37.65"},  {"19", "9", "37.89"},
      {"21", "10", "38.10"}, {"23", "11", "38.26"}, {"25", "12", "38.40"}, {"27", "13", "38.52"}, {"28", "13", "37.14"},
      {"29", "14", "38.62"}, {"31", "15", "38.71"}, {"32", "15", "37.50"}, {"33", "16", "38.79"}, {"35", "17", "38.86"},
      {"36", "17", "37.78"}, {"37", "18", "38.92"}, {"39", "19", "38.97"}, {"40", "19", "38.00"},
  };
  std::vector<std::array<std::string, 3>> gezeigt;
  for (const auto& zeile : m.GetVarianten()) {
    gezeigt.push_back({zeile.text[0], zeile.text[1], zeile.text[2]});
    // The shown columns have to agree with the numeric members of the same row.
    EXPECT_EQ(zeile.text[0], std::to_string(zeile.mitarbeiter));
    EXPECT_EQ(zeile.text[1], std::to_string(zeile.arbeitsplaetze));
  }
  // Order counts as well as content. As an example, n = 28 gives trunc(13.475 + 0.5) = 13
  // workplaces; 28 / 13 = 2.154 is within 1 of gross, and 13 x 80 / 28 gives 37.14 hours.
  EXPECT_EQ(gezeigt, erwartet);
}

TEST_F(BedarfSollTest, FieldsAreNormalisedWhenLeft) {
  M m;
  // The sign of a day's hours is dropped, so the sum is 5 + 3.5 and not -1.5.
  Tippe(m, M::kMontag, "-5");
  Tippe(m, M::kMontag + 1, "3.5");
  EXPECT_EQ(m.Feld(M::kMontag), "5.00");
  EXPECT_EQ(m.Feld(M::kSumme), "8.50");
  Tippe(m, M::kFehlwochen, "");  // an empty field reads as 0
  EXPECT_EQ(m.Feld(M::kFehlwochen), "0.00");
  // The whole-number field reads the leading digits and ignores what follows, while the decimal
  // fields refuse trailing text such as "38,5 h".
  Tippe(m, M::kArbeitsplaetze, " 3x");
  EXPECT_EQ(m.Feld(M::kArbeitsplaetze), "3");
  // A field that was never entered is not touched.
  m.Feld(M::kFehlwochen) = "7";
  m.VerlasseFeld(M::kFehlwochen);
  EXPECT_EQ(m.Feld(M::kFehlwochen), "7");
}

TEST_F(BedarfSollTest, DecimalFieldsTakeACommaAndRefuseWhatIsNoNumber) {
  struct CFall {
    const char* text;
    const char* gezeigt;  // empty: refused
  };
  // Comma and point are both decimal separators, and blanks around the number are ignored. A text
  // with both separators is refused rather than read as grouped thousands, and so are nan and inf,
  // although common number parsers accept them.
  const CFall faelle[] = {{"38,5", "38.50"}, {"38.5", "38.50"}, {" 38,5 ", "38.50"}, {"38,", "38.00"},
                          {",5", "0.50"},    {"", "0.00"},      {"1e3", "1000.00"},  {"1.234,5", ""},
                          {"abc", ""},       {"nan", ""},       {"inf", ""},         {"38,5 h", ""}};
  // The braces turn the enumerators into int, so that the list has one element type together with
  // the sum kMontag + 2.
  for (const int feld : {M::kMontag + 2, int{M::kFehlwochen}, int{M::kWochenstunden}, int{M::kBesetzung}}) {
    for (const CFall& f : faelle) {
      SCOPED_TRACE(std::to_string(feld) + " " + f.text);
      // Each case gets a fresh model, so a message or focus wish left by one case cannot show up
      // in the next.
      M m;
      // 12.25 is not the result of any case, which makes a kept value distinguishable from a newly
      // read one.
      Tippe(m, feld, "12,25");
      ASSERT_EQ(m.Feld(feld), "12.25");
      EXPECT_EQ(m.NimmMeldung(), "");
      EXPECT_FALSE(m.NimmFokusWunsch().has_value());
      Tippe(m, feld, f.text);
      if (*f.gezeigt != '\0') {
        EXPECT_EQ(m.Feld(feld), f.gezeigt);
        EXPECT_EQ(m.NimmMeldung(), "");
        EXPECT_FALSE(m.NimmFokusWunsch().has_value());
      } else {
        // The value before stays, with a German message, and the focus goes back.
        EXPECT_EQ(m.Feld(feld), "12.25");
        EXPECT_EQ(m.NimmMeldung(), "Geben Sie bitte eine Zahl ein, zum Beispiel 38,5.");
        EXPECT_EQ(m.NimmFokusWunsch(), std::optional<int>(feld));
        EXPECT_EQ(m.NimmMeldung(), "");  // once
      }
    }
  }
  // The comma counts in the calculation: 80 hours over 38.5 weekly hours.
  M m;
  for (int t = 0; t < 5; ++t) Tippe(m, M::kMontag + t, "16");
  Tippe(m, M::kWochenstunden, "38,5");
  EXPECT_EQ(m.Feld(M::kNetto), "2.08");
  // Leaving the page with a refused text keeps the value before, too.
  m.BetreteFeld(M::kFehlwochen);
  m.Feld(M::kFehlwochen) = "sechs";
  // VerlasseFokus closes the field that is still entered, as when the page is left. Nothing was
  // typed into the absence weeks before, so the value that comes back is zero.
  m.VerlasseFokus();
  EXPECT_EQ(m.Feld(M::kFehlwochen), "0.00");
  EXPECT_FALSE(m.NimmMeldung().empty());
  CKelvaranDaten daten;
  m.UebergibDokument(daten);
  // The refused text in the other field does not keep the accepted values from reaching the
  // document.
  EXPECT_DOUBLE_EQ(daten.GetBedarfWerte().wochenstunden, 38.5);
  EXPECT_DOUBLE_EQ(M::LeseWert("38,5"), 38.5);
}

TEST_F(BedarfSollTest, StaffingFromDefinedNumberAndWorkplaces) {
  struct Fall {
    const char* besetzung;
    const char* plaetze;
    const char* mitarbeiter;
    const char* stunden;
  };
  // Operating time 80 hours a week.
  const Fall faelle[] = {
      {"2.35", "3", "7", "34.29"},  // trunc(7.05 + 0.5)
      {"0.2", "1", "1", "80.00"},   // trunc(0.7) = 0, raised to 1
      {"2", "0", "0", "0.00"},      // no workplaces: no employees, no hours
      {"0.05", "3", "0", "0.00"},   // below 0.1: nothing computed
      // Negative workplaces: trunc(-7.05 + 0.5) = -6 employees, and the
      // field shows the absolute value of 80 * -3 / -6.
      {"2.35", "-3", "-6", "40.00"},
      {"0.2", "-1", "0", "0.00"},  // trunc(-0.2 + 0.5) = 0: no employees, no hours
  };
  // Employees are trunc(staffing x workplaces + 0.5), and hours are 80 x workplaces / employees,
  // so 7 employees on 3 workplaces get 240 / 7 = 34.29. No weekly hours are typed, because this
  // calculation does not need them.
  for (const Fall& f : faelle) {
    M m;
    for (int t = 0; t < 5; ++t) Tippe(m, M::kMontag + t, "16");
    Tippe(m, M::kBesetzung, f.besetzung);
    Tippe(m, M::kArbeitsplaetze, f.plaetze);
    EXPECT_EQ(m.Feld(M::kMitarbeiter), f.mitarbeiter) << f.besetzung << " " << f.plaetze;
    EXPECT_EQ(m.Feld(M::kStunden), f.stunden) << f.besetzung << " " << f.plaetze;
  }
}

TEST_F(BedarfSollTest, NoVariantsWithoutHoursOrOperatingTime) {
  M m;
  Beispiel(m);
  // Weekly hours of 0.1 already count as none: net shows 0.00 instead of 80 / 0.1 = 800, and no
  // variants are built.
  Tippe(m, M::kWochenstunden, "0.1");
  EXPECT_TRUE(m.GetVarianten().empty());
  EXPECT_EQ(m.Feld(M::kBrutto), "0.00");
  EXPECT_EQ(m.Feld(M::kNetto), "0.00");

  Tippe(m, M::kWochenstunden, "38.5");
  // With 50 weeks of absence only 2 remain, and gross is shown as 0.00 instead of 2.08 x 52 / 2,
  // about 54. Net does not depend on the absence and stays.
  Tippe(m, M::kFehlwochen, "50");
  EXPECT_EQ(m.Feld(M::kBrutto), "0.00");
  EXPECT_EQ(m.Feld(M::kNetto), "2.08");

  M leer;  // weekly hours, but no operating time: no workplaces, no rows
  Tippe(leer, M::kWochenstunden, "40");
  EXPECT_TRUE(leer.GetVarianten().empty());
  EXPECT_EQ(leer.Feld(M::kNetto), "0.00");
}

TEST_F(BedarfSollTest, NeuEmptiesEveryField) {
  M m;
  Beispiel(m);
  Tippe(m, M::kBesetzung, "2.35");
  Tippe(m, M::kArbeitsplaetze, "3");
  m.Feld(M::kBeschreibung) = "Leitstand";
  m.Neu();
  EXPECT_EQ(m.Feld(M::kBeschreibung), "");
  // The element type is spelled out because the list mixes enumerators with an int sum.
  for (int f : std::initializer_list<int>{M::kMontag, M::kMontag + 6, M::kSumme, M::kFehlwochen, M::kWochenstunden,
                                          M::kBesetzung})
    EXPECT_EQ(m.Feld(f), "") << f;
  // The workplaces are a whole number and go back to "0", while the decimal inputs above become
  // empty texts. The calculated fields show zeros.
  EXPECT_EQ(m.Feld(M::kArbeitsplaetze), "0");
  EXPECT_EQ(m.Feld(M::kBrutto), "0.00");
  EXPECT_EQ(m.Feld(M::kNetto), "0.00");
  EXPECT_EQ(m.Feld(M::kMitarbeiter), "0");
  EXPECT_EQ(m.Feld(M::kStunden), "0.00");
  EXPECT_TRUE(m.GetVarianten().empty());
}

TEST_F(BedarfSollTest, DocumentValuesInAndOut) {
  CKelvaranDaten daten;
  // The values are, in order, the hours from Monday to Sunday, weeks of absence, weekly hours,
  // staffing per workplace and the number of workplaces.
  daten.SetBedarfWerte({{16, 16, 16, 16, 16, 0, 0}, 6, 38.5, 2.35, 3});
  daten.SetHinweise("Leitstand");

  M m;
  EXPECT_FALSE(m.IstAusDokument());
  m.LadeAusDokument(daten);
  EXPECT_TRUE(m.IstAusDokument());
  EXPECT_EQ(m.Feld(M::kBeschreibung), "Leitstand");
  EXPECT_EQ(m.Feld(M::kSumme), "80.00");
  EXPECT_EQ(m.Feld(M::kBesetzung), "2.35");
  EXPECT_EQ(m.Feld(M::kArbeitsplaetze), "3");
  // Loading fills the inputs and the sum only; the variants appear after Initialisiere.
  EXPECT_TRUE(m.GetVarianten().empty());
  m.Initialisiere();
  EXPECT_EQ(m.Feld(M::kBrutto), "2.35");
  // trunc(2.35 x 3 + 0.5) = trunc(7.55) = 7.
  EXPECT_EQ(m.Feld(M::kMitarbeiter), "7");
  EXPECT_FALSE(m.GetVarianten().empty());

  Tippe(m, M::kMontag + 5, "8");
  m.BetreteFeld(M::kMontag + 6);
  m.Feld(M::kMontag + 6) = "-4";  // still in the field when OK is pressed
  // The pending text has to be taken over before UebergibDokument. It is normalised like any other
  // day, so -4 reaches the document as 4.
  m.VerlasseFokus();
  m.Feld(M::kBeschreibung) = "Neu";
  CKelvaranDaten ziel;
  m.UebergibDokument(ziel);
  EXPECT_EQ(ziel.GetHinweise(), "Neu");
  const CBedarfWerte& neu = ziel.GetBedarfWerte();
  EXPECT_DOUBLE_EQ(neu.betriebsstunden[5], 8.0);
  EXPECT_DOUBLE_EQ(neu.betriebsstunden[6], 4.0);
  EXPECT_DOUBLE_EQ(neu.fehlwochen, 6.0);
  EXPECT_DOUBLE_EQ(neu.wochenstunden, 38.5);
  // The staffing passes through a float on its way, and 2.35 has no exact binary form, so the
  // widened float is the expected value; comparing with the double 2.35 would fail. 38.5 is exact
  // in both types and needs no such care.
  EXPECT_DOUBLE_EQ(neu.besetzung, static_cast<double>(2.35f));
  EXPECT_EQ(neu.arbeitsplaetze, 3);
}

TEST_F(BedarfSollTest, FileKeepsEveryShownField) {
  CTempFolder ordner;
  const auto pfad = ordner.Path() / "ziel.BSD";
  M m;
  Beispiel(m);
  // The umlaut is one byte, F6, and has to appear unchanged in the file.
  m.Feld(M::kBeschreibung) = "Pf\xF6rtner";
  Tippe(m, M::kBesetzung, "2.35");
  Tippe(m, M::kArbeitsplaetze, "3");
  ASSERT_TRUE(m.SpeichereDatei(pfad));

  CBytes erwartet;
  // After the marker and the description come the texts of the inputs as shown, with two decimals
  // and including the sum; only the workplaces are a 32-bit integer. The order is part of the
  // format.
  erwartet.Text("BSD01").Text("Pf\xF6rtner");
  for (const char* t : {"16.00", "16.00", "16.00", "16.00", "16.00", "0.00", "0.00"}) erwartet.Text(t);
  erwartet.Text("80.00").Text("6.00").Text("38.50").Text("2.35").I32(3);
  EXPECT_EQ(ReadWholeFile(pfad), erwartet.s);

  M geladen;
  ASSERT_TRUE(geladen.LadeDatei(pfad));
  // The loop also covers net, gross, employees and hours, which the file does not hold, so
  // LadeDatei has to calculate them again.
  for (int f = 0; f < M::kAnzahlFelder; ++f) EXPECT_EQ(geladen.Feld(f), m.Feld(f)) << f;
  ASSERT_EQ(geladen.GetVarianten().size(), m.GetVarianten().size());
  EXPECT_TRUE(m_prompt.GetMessages().empty());
}

TEST_F(BedarfSollTest, ForeignOrBrokenFilesChangeNothing) {
  CTempFolder ordner;
  M m;
  Beispiel(m);
  const auto vorher = m.GetVarianten().size();

  struct Fall {
    const char* name;
    std::string bytes;
    const char* meldung;
  };
  CBytes bid;
  bid.Text("BID01").I32(4).I32(0);
  CBytes kurz;
  // The description and Monday are readable, then the data ends.
  kurz.Text("BSD01").Text("x").Text("1.00");
  const Fall faelle[] = {
      {"a.BID", bid.s, "Ung\xFCltiges Dateiformat."},
      {"kurz.BSD", kurz.s, "Beim Lesen wurde unerwartet das Dateiende erreicht."},
  };
  for (const Fall& f : faelle) {
    const auto pfad = ordner.Path() / f.name;
    std::ofstream(pfad, std::ios::binary) << f.bytes;
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_FALSE(m.LadeDatei(pfad));
    ASSERT_FALSE(m_prompt.GetMessages().empty());
    EXPECT_EQ(m_prompt.GetMessages().back().text, f.meldung);
    EXPECT_EQ(m_prompt.GetMessages().back().icon, PromptIcon::Stop);
    // Monday's 1.00 from the short file must not have been applied: the sum would no longer be 80.
    EXPECT_EQ(m.Feld(M::kSumme), "80.00");
    EXPECT_EQ(m.Feld(M::kWochenstunden), "38.50");
    EXPECT_EQ(m.GetVarianten().size(), vorher);
  }
  // A file that does not open is passed over without a word.
  const auto anzahl = m_prompt.GetMessages().size();
  EXPECT_FALSE(m.LadeDatei(ordner.Path() / "fehlt.BSD"));
  EXPECT_EQ(m_prompt.GetMessages().size(), anzahl);
}

TEST_F(BedarfSollTest, FileDialogsAndFailedSave) {
  CTempFolder ordner;
  M m;
  Beispiel(m);
  m_prompt.QueueFile(ordner.Path() / "x.BSD");
  m.OnSpeichern();
  // An empty path stands for a cancelled dialog; OnLaden then leaves without a message.
  m_prompt.QueueFile(std::nullopt);
  m.OnLaden();
  ASSERT_EQ(m_prompt.GetFileRequests().size(), 2u);
  const CFileDialogRequest& speichern = m_prompt.GetFileRequests()[0];
  EXPECT_TRUE(speichern.save);
  EXPECT_TRUE(speichern.overwritePrompt);
  EXPECT_EQ(speichern.defaultExtension, "BSD");
  EXPECT_EQ(speichern.filter, "BSD-Datei (*.BSD)|*.BSD;*.bsd|Alle Dateien (*.*)|*.*||");
  EXPECT_FALSE(m_prompt.GetFileRequests()[1].save);
  // "Laden..." shows a file of either spelling.
  for (const char* name : {"soll.BSD", "soll.bsd"})
    EXPECT_TRUE(FilterZeigt(m_prompt.GetFileRequests()[1].filter, name));
  EXPECT_FALSE(FilterZeigt(m_prompt.GetFileRequests()[1].filter, "ist.bid"));
  // The path chosen in the dialog is the one written to, with its extension as given.
  EXPECT_TRUE(std::filesystem::exists(ordner.Path() / "x.BSD"));

  // Into a folder that does not exist: a message, no file.
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  EXPECT_FALSE(m.SpeichereDatei(ordner.Path() / "fehlt" / "y.BSD"));
  // This is the only message of the whole test, so the successful save and the cancelled load were
  // both silent.
  ASSERT_EQ(m_prompt.GetMessages().size(), 1u);
  EXPECT_EQ(m_prompt.GetMessages()[0].icon, PromptIcon::Stop);
}

}  // namespace
