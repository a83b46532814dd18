/*
 * Checks the night and weekend times that are read from the profile, kept for the run, saved back
 * and compared with the times stored in a document. The configuration is static state shared by
 * the tests, so the fixture gives each test its own in-memory profile and makes the configuration
 * forget its values before and after. A difference between document and configuration is settled
 * by an installable question, whose answer decides which values stay. The same values also have a
 * fixed binary layout, which is compared byte by byte.
 */
#include <gtest/gtest.h>

#include "Archive.h"
#include "MemoryProfile.h"
#include "ZeitKonfiguration.h"

namespace {

class ZeitKonfigurationTest : public ::testing::Test {
 protected:
  ZeitKonfigurationTest() : m_scope(m_profil) { CZeitKonfiguration::Vergiss(); }
  // The question installed by a test captures that test's local variables by reference. Left in
  // place, it would refer to dead variables when a later test triggers it.
  ~ZeitKonfigurationTest() override {
    CZeitKonfiguration::Vergiss();
    CZeitKonfiguration::SetAbweichungsRueckfrage({});
  }

  CMemoryProfile m_profil;
  CProfileScope m_scope;
};

// The expected defaults, with weekdays counted from Friday as 0: the weekend runs from day 1,
// Saturday, 0:00 to day 3, Monday, 0:00.
CZeitWerte Standard() {
  CZeitWerte w;
  w.nachtBeginn = CZeitWerte::Uhrzeit(22, 0);
  w.nachtEnde = CZeitWerte::Uhrzeit(6, 0);
  w.wochenendeBeginnTag = 1;
  w.wochenendeBeginn = CZeitWerte::Uhrzeit(0, 0);
  w.wochenendeEndeTag = 3;
  w.wochenendeEnde = CZeitWerte::Uhrzeit(0, 0);
  return w;
}

}  // namespace

TEST_F(ZeitKonfigurationTest, FreshProfileGivesTheDefaults) {
  const CTimeValue beginn = CZeitKonfiguration::GetNachtBeginn();
  // A time of day is a full time value on 1 January 2001. The date takes part in comparisons, so
  // it has to be the same wherever such a value is built.
  EXPECT_EQ(beginn.GetYear(), 2001);
  EXPECT_EQ(beginn.GetMonth(), 1);
  EXPECT_EQ(beginn.GetDay(), 1);
  EXPECT_EQ(beginn.GetHour(), 22);
  EXPECT_EQ(beginn.GetMinute(), 0);
  EXPECT_EQ(CZeitKonfiguration::GetNachtEnde().GetHour(), 6);
  EXPECT_EQ(GetWochentagName(CZeitKonfiguration::GetWochenendeBeginnTag()), "Samstag");
  EXPECT_EQ(GetWochentagName(CZeitKonfiguration::GetWochenendeEndeTag()), "Montag");
  EXPECT_EQ(CZeitKonfiguration::Get(), Standard());
  // Falling back to the defaults must not write them into the profile.
  EXPECT_TRUE(m_profil.GetWrites().empty());
}

TEST_F(ZeitKonfigurationTest, WeekdayList) {
  // Converts the count from Friday to one from Monday, which equals (i + 4) % 7: Friday 0 becomes
  // 4, Monday 3 becomes 0. An index past the end, such as 7, gives an empty name.
  const int montagNull[] = {4, 5, 6, 0, 1, 2, 3};
  for (int i = 0; i < kAnzahlWochentage; ++i) EXPECT_EQ(WochentagMontagNull(i), montagNull[i]);
  EXPECT_EQ(GetWochentagName(0), "Freitag");
  EXPECT_EQ(GetWochentagName(6), "Donnerstag");
  EXPECT_EQ(GetWochentagName(7), "");
}

TEST_F(ZeitKonfigurationTest, ValuesAreReadOnceAndKeptForTheRun) {
  m_profil.WriteInt("Zeiten", "NBeginntStunde", 21);
  m_profil.WriteInt("Zeiten", "NBeginntMinute", 30);
  EXPECT_EQ(CZeitKonfiguration::GetNachtBeginn(), CZeitWerte::Uhrzeit(21, 30));
  // This write goes past the configuration, so the kept 21:30 still holds. After Vergiss the new
  // hour is read together with the unchanged minute, giving 20:30.
  m_profil.WriteInt("Zeiten", "NBeginntStunde", 20);
  EXPECT_EQ(CZeitKonfiguration::GetNachtBeginn(), CZeitWerte::Uhrzeit(21, 30));
  CZeitKonfiguration::Vergiss();
  EXPECT_EQ(CZeitKonfiguration::GetNachtBeginn(), CZeitWerte::Uhrzeit(20, 30));
}

TEST_F(ZeitKonfigurationTest, SavingWritesAllTenKeysInOrder) {
  CZeitWerte w = Standard();
  // Only the end of the night differs from the defaults, yet all ten keys are written. 5:45 is
  // split into hour 5 and minute 45.
  w.nachtEnde = CZeitWerte::Uhrzeit(5, 45);
  CZeitKonfiguration::Speichere(w);
  EXPECT_EQ(m_profil.GetWrites(),
            (std::vector<std::string>{"Zeiten/WBeginntTag", "Zeiten/WBeginntStunde", "Zeiten/WBeginntMinute",
                                      "Zeiten/WEndetTag", "Zeiten/WEndetStunde", "Zeiten/WEndetMinute",
                                      "Zeiten/NBeginntStunde", "Zeiten/NBeginntMinute", "Zeiten/NEndetStunde",
                                      "Zeiten/NEndetMinute"}));
  EXPECT_EQ(m_profil.GetInt("Zeiten", "NEndetStunde", -1), 5);
  EXPECT_EQ(m_profil.GetInt("Zeiten", "NEndetMinute", -1), 45);
  EXPECT_EQ(m_profil.GetInt("Zeiten", "WEndetTag", -1), 3);
  EXPECT_EQ(CZeitKonfiguration::Get(), w);
}

TEST_F(ZeitKonfigurationTest, DeviationAsksOnlyWhenAValueDiffers) {
  int gefragt = 0;
  CZeitWerte gesehenKonfiguration, gesehenDatei;
  bool antwort = false;
  // The question receives the configuration first and the file's values second. Since antwort is
  // captured by reference, each pass below can change the reply without installing the question
  // again.
  CZeitKonfiguration::SetAbweichungsRueckfrage([&](const CZeitWerte& k, const CZeitWerte& d) {
    ++gefragt;
    gesehenKonfiguration = k;
    gesehenDatei = d;
    return antwort;
  });

  CZeitWerte gleich = Standard();
  EXPECT_FALSE(CZeitKonfiguration::PruefeAbweichung(gleich));
  EXPECT_EQ(gefragt, 0);

  // Each of the six values on its own; a time differs also by its date.
  std::vector<CZeitWerte> abweichend(7, Standard());
  abweichend[0].wochenendeBeginnTag = 2;
  abweichend[1].wochenendeBeginn = CZeitWerte::Uhrzeit(6, 0);
  abweichend[2].wochenendeEndeTag = 4;
  abweichend[3].wochenendeEnde = CZeitWerte::Uhrzeit(0, 1);
  abweichend[4].nachtBeginn = CZeitWerte::Uhrzeit(23, 0);
  abweichend[5].nachtEnde = CZeitWerte::Uhrzeit(5, 0);
  abweichend[6].nachtEnde = CTimeValue::FromLocal(2002, 1, 1, 6, 0, 0);
  // Taken by value because a yes overwrites the file's values; abweichend must stay intact for the
  // check after the loop. On no, the result is false and the values stay; on yes, it is true and
  // they become those of the configuration.
  for (CZeitWerte datei : abweichend) {
    const CZeitWerte vorher = datei;
    antwort = false;
    EXPECT_FALSE(CZeitKonfiguration::PruefeAbweichung(datei));
    EXPECT_EQ(datei, vorher);
    EXPECT_EQ(gesehenDatei, vorher);
    EXPECT_EQ(gesehenKonfiguration, Standard());
    antwort = true;
    EXPECT_TRUE(CZeitKonfiguration::PruefeAbweichung(datei));
    EXPECT_EQ(datei, Standard());
  }
  // Seven deviating sets, each asked about twice, make 14. The equal set before the loop added
  // nothing.
  EXPECT_EQ(gefragt, 14);

  // Without a question installed the file's values stay.
  CZeitKonfiguration::SetAbweichungsRueckfrage({});
  CZeitWerte datei = abweichend[4];
  EXPECT_FALSE(CZeitKonfiguration::PruefeAbweichung(datei));
  EXPECT_EQ(datei, abweichend[4]);
}

TEST_F(ZeitKonfigurationTest, TimeBlockLayout) {
  CZeitWerte w = Standard();
  CArchiveWriter writer;
  CArchive store(writer);
  w.Serialize(store);
  // The expected block is built by hand to pin the order: weekend start day and time, weekend end
  // day and time, night start, night end. Reordering the fields in Serialize would make stored
  // documents unreadable even though a round trip would still succeed.
  CArchiveWriter expected;
  expected.WriteInt32(1);
  expected.WriteTime(CZeitWerte::Uhrzeit(0, 0));
  expected.WriteInt32(3);
  expected.WriteTime(CZeitWerte::Uhrzeit(0, 0));
  expected.WriteTime(CZeitWerte::Uhrzeit(22, 0));
  expected.WriteTime(CZeitWerte::Uhrzeit(6, 0));
  EXPECT_EQ(writer.GetBytes(), expected.GetBytes());

  CZeitWerte gelesen;
  CArchiveReader reader(writer.GetBytes());
  CArchive load(reader);
  gelesen.Serialize(load);
  EXPECT_EQ(gelesen, w);
}

TEST(ZeitenDlgTitel, NamesTheDocument) {
  // A null pointer means that there is no document to name, and the title then stands without the
  // addition.
  EXPECT_EQ(ZeitenDlgTitel(nullptr), "Zeiten festlegen");
  const std::string titel = "Plan1";
  EXPECT_EQ(ZeitenDlgTitel(&titel), "Zeiten festlegen f\xFCr Plan1");
}
