/*
 * Checks the document's binary format by building the expected bytes by hand and comparing them
 * with what CKelvaranDaten writes and reads. Small builders append one section each, and Datei
 * joins them in file order, adding sections as the version rises. BaueDokument makes the same
 * content through the document's setters, so bytes and object can be compared in both directions.
 * Schreibe and Lese work in memory, while later tests go through real files in a temporary folder.
 * GetCurrentLoadVersion must be -1 again after a read, whether it succeeded or threw.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Archive.h"
#include "ArchiveException.h"
#include "DokumentTestHilfe.h"
#include "KelvaranDaten.h"
#include "KelvaranException.h"
#include "LoadVersion.h"
#include "TempFolder.h"

namespace {

// Seven day cells of two characters each, Monday first: five FR shifts, then two free days written
// as a star and a blank. The row goes into the file without a length, so its 14 characters must
// stay exact.
const std::string kZeile = "FRFRFRFRFR* * ";

// The criteria block of the default criteria.
std::string StandardKriterien() {
  // Each criterion starts with its rank, and rank 0 means unused. Here vs, ln and rr hold ranks 1
  // to 3, which is why the tests expect three criteria. Unused ones still write their parameters,
  // so the block keeps its layout.
  CBytes b;
  b.I32(1).Text("NF,SF,NS");  // vs
  b.I32(0).I32(0).I32(0);     // lg
  b.I32(2).I32(1).I32(3);     // ln
  b.I32(0).I32(0).I32(0);     // lx
  b.I32(0).I32(0);            // we
  b.I32(0).Text("");          // us
  b.I32(3).Text("FSN");       // rr
  b.I32(0).I32(0);            // sw
  b.I32(0).F64(0.0);          // wa
  b.I32(0).Text("");          // gs
  b.I32(0).I32(0).I32(0);     // lf
  b.I32(0).I32(0).I32(0);     // ls
  return b.s;
}

std::string Schichttyp() {
  CBytes b;
  b.Text("FR").Text("Fr\xFChschicht");
  for (int d = 0; d < 7; ++d) b.I32(d < 5 ? 1 : 0);
  // Begin 6:00, end 14:00 and pause 0:30, each as hour and minute. Eight hours less the pause give
  // 7.5, and five such shifts make the 37.5 working hours of the week statistics.
  b.I32(6).I32(0).I32(14).I32(0).I32(0).I32(30);
  return b.s;
}

// A plan of one week whose layout of statistics follows the version.
std::string PlanEinerWoche(int version) {
  CBytes b;
  b.I32(1).Raw(kZeile);
  // Entry 2 is the one that is set because BaueDokument marks the first two days in slot 2. The
  // two must be changed together or the golden comparison fails.
  for (int k = 0; k < 23; ++k) b.U32(k == 2 ? 0x80000003u : 0u);
  if (version >= 21) {
    // The stored order differs from the argument order of Setze, which takes working, night,
    // weekend, Sunday and count.
    b.F64(8.0).F64(0.0).F64(37.5).F64(4.0).F64(5.0);  // night, Sunday, working, weekend, count
  } else if (version >= 11) {
    // 37 hours and 30 minutes, so reading must turn this into 37.5 and not 37.3.
    b.Text("37.30");  // hours.minutes
  }
  b.Text("1234");
  return b.s;
}

std::string Bedarf() {
  CBytes b;
  for (double h : {24.0, 24.0, 24.0, 24.0, 24.0, 16.0, 8.0}) b.F64(h);
  b.F64(6.5).F64(38.5).F64(4.25).I32(3);
  return b.s;
}

// The values the demand block holds.
CBedarfWerte BedarfWerte() { return {{24, 24, 24, 24, 24, 16, 8}, 6.5, 38.5, 4.25, 3}; }

// The time block: weekend Saturday 00:00 to Monday 00:00, night from hh:00 to 06:00.
std::string Zeiten(int nachtStunde) {
  CBytes b;
  b.I32(1).I32(Berlin2001(0, 0)).I32(3).I32(Berlin2001(0, 0)).I32(Berlin2001(nachtStunde, 0)).I32(Berlin2001(6, 0));
  return b.s;
}

// A file of the given version, written as that version's program wrote it.
std::string Datei(int version, int nachtStunde = 22) {
  // The default hour 22 equals the configured night start, so reading such a file asks no
  // question. Tests that need a deviation pass 21.
  CBytes b;
  // For version 30 the mark is "ZopKelvaran030": 14 characters behind one length byte, 15 bytes in
  // all.
  b.Text("ZopKelvaran" + std::string(version < 100 ? "0" : "") + std::to_string(version)).Text("Hinweis");
  b.I32(1).Raw(Schichttyp());
  b.I32(1).Raw(kZeile);
  // The sections carry no tags, so a reader can tell what follows only from the version in the
  // mark. Their order is therefore part of the format.
  if (version >= 10) b.I32(1).Raw(PlanEinerWoche(version));
  if (version >= 12) b.Raw(Bedarf());
  if (version >= 20) b.Raw(Zeiten(nachtStunde));
  // Zero says that no year plan follows. The criteria come after it and end the file.
  if (version >= 30) b.I32(0);
  b.Raw(StandardKriterien());
  return b.s;
}

// The hand-built document that Datei(30) describes.
void BaueDokument(CKelvaranDaten& d) {
  d.SetHinweise("Hinweis");
  d.AddSchichttyp(Fruehschicht());
  d.SetWochenZeilen({CWochenZeile(kZeile)});
  CSchichtplan plan = Plan("1234", {kZeile});
  // The week is a copy, so the statistics and marks set on it reach the plan only through SetWoche
  // below.
  CSchichtplanWoche woche = plan.GetWoche(0);
  woche.GetStatistik().Setze(37.5, 8.0, 4.0, 0.0, 5.0);
  woche.GetFehler().Setze(2, "**     ");
  plan.SetWoche(0, woche);
  d.AddPlan(plan);
  // Times and criteria are left alone: a new document starts with the configured times and default
  // criteria, and those are what Datei(30) holds.
  d.SetBedarfWerte(BedarfWerte());
}

// With the default empty callback the plans are stored without a question, as the golden test
// expects.
std::string Schreibe(CKelvaranDaten& d, const std::function<bool()>& plaeneSpeichern = {}) {
  CArchiveWriter w;
  d.Schreibe(w, plaeneSpeichern);
  return w.GetBytes();
}

// uebernommen is an output that reports whether the configured times replaced those of the file.
// Several tests preset it to true to prove that reading resets it.
std::unique_ptr<CKelvaranDaten> Lese(const std::string& bytes, bool& uebernommen,
                                     const CZeitKonfiguration::Rueckfrage& frage = {}) {
  CArchiveReader r(bytes);
  return CKelvaranDaten::Lese(r, frage, uebernommen);
}

void SchreibeDatei(const std::filesystem::path& pfad, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // read. Binary mode keeps newline bytes unchanged.
  std::ofstream(pfad, std::ios::binary) << bytes;
}

// A question that must not be asked.
const CZeitKonfiguration::Rueckfrage kNieFragen = [](const CZeitWerte&, const CZeitWerte&) {
  // This records a failure without stopping the test; the false below then keeps the file's times.
  ADD_FAILURE() << "time deviation question asked";
  return false;
};

}  // namespace

TEST_F(DokumentTest, GoldenBytesWrittenAndReadBack) {
  CKelvaranDaten d;
  BaueDokument(d);
  const std::string bytes = Schreibe(d);
  EXPECT_EQ(bytes, Datei(30));
  EXPECT_EQ(GetCurrentLoadVersion(), -1);

  bool uebernommen = true;
  auto gelesen = Lese(bytes, uebernommen, kNieFragen);
  EXPECT_FALSE(uebernommen);
  EXPECT_EQ(GetCurrentLoadVersion(), -1);
  EXPECT_EQ(gelesen->GetHinweise(), "Hinweis");
  ASSERT_EQ(gelesen->GetAnzahlSchichttypen(), 1);
  EXPECT_EQ(gelesen->GetSchichttyp(0).GetBeschreibung(), "Fr\xFChschicht");
  EXPECT_EQ(gelesen->GetSchichttyp(0).GetPause(), (CUhrzeit{0, 30}));
  ASSERT_EQ(gelesen->GetAnzahlWochen(), 1);
  EXPECT_EQ(gelesen->GetWochenZeile(0).GetText(), kZeile);
  ASSERT_EQ(gelesen->GetAnzahlPlaene(), 1);
  const CSchichtplan plan = gelesen->GetSchichtplan(0);
  EXPECT_EQ(plan.GetTitel(), "1234");
  // The arguments are day, then slot, the reverse of Setze(2, ...): Tuesday is the second of the
  // two marked days.
  EXPECT_TRUE(plan.GetWoche(0).GetFehler().IstVerletzt(1, 2));
  EXPECT_EQ(gelesen->GetBedarfWerte(), d.GetBedarfWerte());
  EXPECT_EQ(gelesen->GetZeiten(), d.GetZeiten());
  EXPECT_FALSE(gelesen->HatJahresplan());
  // The averages are recomputed on reading.
  EXPECT_DOUBLE_EQ(gelesen->GetMittelwerte().GetArbeitsstunden(), 37.5);
  EXPECT_EQ(Schreibe(*gelesen), bytes);
}

TEST_F(DokumentTest, EverySectionSurvivesARoundTrip) {
  CKelvaranDaten d;
  BaueDokument(d);
  d.AddPlan(Plan("???", {kZeile}, {20.0}));
  d.SetWochenZeilen({CWochenZeile(kZeile), CWochenZeile("* * * * * * * ")});
  // 300 characters are more than a single length byte can count.
  d.SetHinweise(std::string(300, 'x'));  // a long text
  d.GetKriterien().Wa().SetRang(4);
  d.GetKriterien().Wa().SetWert(48.25);
  CZeitWerte zeiten = d.GetZeiten();
  // 23:15 differs from the configured 22:00, so reading must ask exactly once. The callback
  // answers false and the file's value stays.
  zeiten.nachtBeginn = CZeitWerte::Uhrzeit(23, 15);
  d.SetZeiten(zeiten);
  ASSERT_TRUE(d.ErstelleJahresplan(2024, 1600, 140, 37.5));
  CJahresschichtplan* j = d.GetJahresplan();
  // The setter takes day, then group, while GetSchicht below takes group, then day. Day 3 is
  // Thursday, 4 January 2024, planned as FR and changed to free; the original must survive beside
  // the change.
  j->SetSchicht(3, 0, "* ");
  j->Aktualisiere(3, 0);

  const std::string bytes = Schreibe(d);
  bool uebernommen = true;
  int fragen = 0;
  auto gelesen = Lese(bytes, uebernommen, [&](const CZeitWerte&, const CZeitWerte& datei) {
    ++fragen;
    EXPECT_EQ(datei.nachtBeginn, CZeitWerte::Uhrzeit(23, 15));
    return false;
  });
  EXPECT_EQ(fragen, 1);
  EXPECT_FALSE(uebernommen);
  EXPECT_EQ(gelesen->GetZeiten(), zeiten);
  EXPECT_EQ(gelesen->GetHinweise(), std::string(300, 'x'));
  EXPECT_EQ(gelesen->GetAnzahlPlaene(), 2);
  EXPECT_EQ(gelesen->GetAnzahlWochen(), 2);
  EXPECT_EQ(gelesen->GetKriterien().Wa().GetKriteriumString(), d.GetKriterien().Wa().GetKriteriumString());
  ASSERT_TRUE(gelesen->HatJahresplan());
  EXPECT_EQ(gelesen->GetJahresplan()->GetJahr(), 2024);
  EXPECT_EQ(gelesen->GetJahresplan()->GetSchicht(0, 3), "* ");
  EXPECT_EQ(gelesen->GetJahresplan()->GetOriginalSchicht(0, 3), "FR");
  EXPECT_DOUBLE_EQ(gelesen->GetJahresplan()->GetKumulierteStunden(11, 0), j->GetKumulierteStunden(11, 0));
  EXPECT_EQ(Schreibe(*gelesen), bytes);
}

TEST_F(DokumentTest, VersionTable) {
  struct Fall {
    int version;
    bool plaene;
    double arbeit;  // week statistics read
    double nacht;
    bool bedarf;
    bool dateiZeiten;  // the file's times, with the deviation question
  };
  // The versions lie on both sides of each format change: statistics as text from 11, demand from
  // 12, times from 20, statistics as numbers from 21. All files are written with night start 21,
  // so a question is due just where a time block exists.
  const Fall faelle[] = {
      {10, true, 0.0, 0.0, false, false}, {11, true, 37.5, 0.0, false, false}, {15, true, 37.5, 0.0, true, false},
      {20, true, 37.5, 0.0, true, true},  {21, true, 37.5, 8.0, true, true},   {30, true, 37.5, 8.0, true, true},
  };
  CKelvaranDaten neu;
  const CBedarfWerte bedarf = BedarfWerte();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.version);
    int fragen = 0;
    bool uebernommen = true;
    auto d = Lese(Datei(f.version, 21), uebernommen, [&](const CZeitWerte&, const CZeitWerte&) {
      ++fragen;
      return false;
    });
    EXPECT_FALSE(uebernommen);
    EXPECT_EQ(GetCurrentLoadVersion(), -1);
    EXPECT_EQ(d->GetHinweise(), "Hinweis");
    EXPECT_EQ(d->GetAnzahlSchichttypen(), 1);
    EXPECT_EQ(d->GetAnzahlWochen(), 1);
    ASSERT_EQ(d->GetAnzahlPlaene(), f.plaene ? 1 : 0);
    const CWochenStatistik s = d->GetSchichtplan(0).GetWoche(0).GetStatistik();
    EXPECT_DOUBLE_EQ(s.GetArbeitsstunden(), f.arbeit);
    EXPECT_DOUBLE_EQ(s.GetNachtstunden(), f.nacht);
    EXPECT_DOUBLE_EQ(d->GetMittelwerte().GetArbeitsstunden(), f.arbeit);
    EXPECT_EQ(d->GetBedarfWerte(), f.bedarf ? bedarf : CBedarfWerte{});
    EXPECT_EQ(fragen, f.dateiZeiten ? 1 : 0);
    EXPECT_EQ(d->GetZeiten().nachtBeginn.GetHour(), f.dateiZeiten ? 21 : 22);
    EXPECT_EQ(d->GetZeiten().wochenendeEndeTag, 3);
    EXPECT_FALSE(d->HatJahresplan());
    EXPECT_EQ(d->GetAnzahlKriterien(), 3);
  }
  // Before version 10 there were no plans.
  bool uebernommen = false;
  // Night start 21 cannot cause a question here, because version 9 has no time block.
  EXPECT_EQ(Lese(Datei(9, 21), uebernommen, kNieFragen)->GetAnzahlPlaene(), 0);
}

TEST_F(DokumentTest, ConfirmedDeviationTakesTheConfiguredTimes) {
  bool uebernommen = false;
  auto d = Lese(Datei(30, 21), uebernommen, [](const CZeitWerte& konfiguration, const CZeitWerte& datei) {
    EXPECT_EQ(konfiguration.nachtBeginn, CZeitWerte::Uhrzeit(22, 0));
    EXPECT_EQ(datei.nachtBeginn, CZeitWerte::Uhrzeit(21, 0));
    return true;
  });
  EXPECT_TRUE(uebernommen);
  EXPECT_EQ(d->GetZeiten(), CZeitKonfiguration::Get());
}

TEST_F(DokumentTest, EveryPrefixFailsCleanly) {
  CKelvaranDaten d;
  BaueDokument(d);
  ASSERT_TRUE(d.ErstelleJahresplan(2024, 1600, 140, 37.5));
  const std::string bytes = Schreibe(d);
  // The loop starts at 1 because an empty file is a valid new document, covered by its own test.
  for (std::size_t n = 1; n < bytes.size(); ++n) {
    bool uebernommen = false;
    try {
      Lese(bytes.substr(0, n), uebernommen, kNieFragen);
      ADD_FAILURE() << "a prefix of " << n << " of " << bytes.size() << " bytes was read";
    } catch (const CArchiveException&) {
    } catch (const CKelvaranException&) {
    }
    // The load version must be reset on the exception path too, or a failed read would affect the
    // next one.
    ASSERT_EQ(GetCurrentLoadVersion(), -1);
  }
  bool uebernommen = false;
  EXPECT_TRUE(Lese(bytes, uebernommen, kNieFragen)->HatJahresplan());

  // Through a file: a German message, for the half file too.
  CTempFolder ordner;
  const auto pfad = ordner.Path() / "kurz.tnd";
  SchreibeDatei(pfad, bytes.substr(0, bytes.size() / 2));
  try {
    LeseDokumentDatei(pfad, kNieFragen, uebernommen);
    ADD_FAILURE() << "half a file was read";
  } catch (const CKelvaranException& e) {
    EXPECT_EQ(e.GetMeldung(), "Beim Lesen wurde unerwartet das Dateiende erreicht.");
  }
}

TEST_F(DokumentTest, FilesThatAreNotDocuments) {
  struct Fall {
    std::string name;
    std::string bytes;
    std::string meldung;
  };
  // Drops the length byte and the 14 characters of the mark, so that another mark can be put
  // before an otherwise valid body.
  const std::string rest = Datei(30).substr(15);
  // Oversized counts must end in the end-of-file message once the bytes run out, while a negative
  // count is rejected as a format error.
  const Fall faelle[] = {
      {"wrong mark", CBytes().Text("ZopKelvarXX030").Raw(rest).s, kMeldungDateiformat},
      {"short mark", CBytes().Text("Zop").Raw(rest).s, kMeldungDateiformat},
      {"foreign bytes", "\x89PNG\r\n\x1a\n", kMeldungDateiformat},
      {"huge shift-type count", CBytes().Text("ZopKelvaran030").Text("").I32(0x7FFFFFFF).s,
       "Beim Lesen wurde unerwartet das Dateiende erreicht."},
      {"negative week count", CBytes().Text("ZopKelvaran030").Text("").I32(0).I32(-1).s, "Unerwartetes Dateiformat."},
      {"huge plan count", CBytes().Text("ZopKelvaran030").Text("").I32(0).I32(0).I32(100000).Raw(rest).s,
       "Beim Lesen wurde unerwartet das Dateiende erreicht."},
  };
  CTempFolder ordner;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto pfad = ordner.Path() / "x.tnd";
    SchreibeDatei(pfad, f.bytes);
    bool uebernommen = false;
    try {
      LeseDokumentDatei(pfad, kNieFragen, uebernommen);
      ADD_FAILURE() << "read";
    } catch (const CKelvaranException& e) {
      EXPECT_EQ(e.GetMeldung(), f.meldung);
    }
    EXPECT_EQ(GetCurrentLoadVersion(), -1);
  }
  bool uebernommen = false;
  EXPECT_THROW(LeseDokumentDatei(ordner.Path() / "fehlt.tnd", kNieFragen, uebernommen), CKelvaranException);
}

TEST_F(DokumentTest, EmptyFileOpensAsANewDocument) {
  CTempFolder ordner;
  const auto pfad = ordner.Path() / "leer.tnd";
  SchreibeDatei(pfad, "");
  bool uebernommen = true;
  auto d = LeseDokumentDatei(pfad, kNieFragen, uebernommen);
  EXPECT_FALSE(uebernommen);
  EXPECT_EQ(d->GetAnzahlSchichttypen(), 0);
  EXPECT_EQ(d->GetAnzahlKriterien(), 3);
  EXPECT_EQ(d->GetZeiten(), CZeitKonfiguration::Get());
}

TEST_F(DokumentTest, PlansNotStoredWhenTheSettingSaysSo) {
  CKelvaranDaten d;
  BaueDokument(d);
  int gefragt = 0;
  const std::string ohne = Schreibe(d, [&] {
    ++gefragt;
    return false;
  });
  EXPECT_EQ(gefragt, 1);
  bool uebernommen = false;
  auto gelesen = Lese(ohne, uebernommen, kNieFragen);
  EXPECT_EQ(gelesen->GetAnzahlPlaene(), 0);
  EXPECT_EQ(gelesen->GetAnzahlWochen(), 1);
  EXPECT_EQ(gelesen->GetBedarfWerte(), d.GetBedarfWerte());

  // The rest is as a document without plans writes it; without plans nothing is asked.
  d.LoeschePlaene();
  // Declining to store the plans and having none must give the same bytes. The counter stays at 1
  // because the question is skipped when there is nothing to store.
  EXPECT_EQ(Schreibe(d,
                     [&] {
                       ++gefragt;
                       return false;
                     }),
            ohne);
  EXPECT_EQ(gefragt, 1);
}

TEST_F(DokumentTest, WritingGoesThroughAFileThatReplacesTheOldOne) {
  CTempFolder ordner;
  const auto pfad = ordner.Path() / "plan.tnd";
  SchreibeDatei(pfad, "alt");
  CKelvaranDaten d;
  BaueDokument(d);
  SchreibeDokumentDatei(pfad, d, {});
  bool uebernommen = false;
  EXPECT_EQ(LeseDokumentDatei(pfad, kNieFragen, uebernommen)->GetAnzahlPlaene(), 1);
  // Just one directory entry may remain, so no temporary file is left beside the saved document.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Path()), {}), 1);

  try {
    // The parent folder does not exist, so saving must fail with a readable message.
    SchreibeDokumentDatei(ordner.Path() / "fehlt" / "plan.tnd", d, {});
    ADD_FAILURE() << "written";
  } catch (const CKelvaranException& e) {
    EXPECT_NE(e.GetMeldung().find("Speichern"), std::string::npos);
  }
}
