/*
 * Lays a calendar's rows out on printed pages and draws one page at a time onto a report surface.
 * The rows per page follow from the page height, the page count follows from the rows per page,
 * and drawing uses both again, so the height has to be set before the pages are counted and stay
 * unchanged until the last one is drawn. Y values fall towards the bottom of the page.
 */
#include "KalenderDruck.h"

#include <algorithm>

#include "BerichtStil.h"
#include "DruckSeiten.h"
#include "Numbers.h"

namespace {

constexpr int kBreiteTag = 40;
constexpr int kBreiteDatum = 90;
constexpr int kBreiteGruppe = 30;
constexpr int kSeitenBreite = 775;
constexpr int kTitelY = -34;
constexpr int kKopfY = -74;
// The heading cells are one row high, from -74 to -91, so this line runs just under them and above
// the first row at -96.
constexpr int kKopfLinieY = -92;

constexpr CReportFont kSeitenzeile{false, 11, 400, false};

}  // namespace

CKalenderDruck::CKalenderDruck(CKalenderInhalt inhalt, std::string dokument, std::string gruppe)
    : m_inhalt(std::move(inhalt)), m_dokument(std::move(dokument)), m_gruppe(std::move(gruppe)) {}

int CKalenderDruck::GetZeilenProSeite() const {
  const int platz = kErsteZeile - CDruckSeiten::GetDruckzeitY(m_seitenHoehe);
  // A print-time line at y = -1000 leaves 904 units, enough for 53 rows of 17. The lower bound of
  // 1 also keeps GetSeitenzahl from dividing by 0.
  return std::clamp(platz / kZeilenHoehe, 1, kZeilenProSeite);
}

int CKalenderDruck::GetSeitenzahl() const {
  const int zeilen = static_cast<int>(m_inhalt.zeilen.size());
  const int proSeite = GetZeilenProSeite();
  // Rounds up: at 56 rows per page, 57 rows give 112 / 56 = 2 pages.
  return std::max(1, (zeilen + proSeite - 1) / proSeite);
}

std::vector<int> CKalenderDruck::GetSpaltenKanten() const {
  std::vector<int> kanten{kLinks, kLinks + kBreiteTag, kLinks + kBreiteTag + kBreiteDatum};
  // The first two columns are day and date. The size is checked before subtracting 2, so a shorter
  // heading list counts as no groups.
  const int gruppen = m_inhalt.spalten.size() > 2 ? static_cast<int>(m_inhalt.spalten.size()) - 2 : 0;
  // Many groups share the rest of the page.
  const int frei = kSeitenBreite - kanten.back();
  // 611 units are left after the date column: 20 groups keep the full 30 each, 30 groups get 20
  // each.
  const int breite = gruppen > 0 ? std::max(1, std::min(kBreiteGruppe, frei / gruppen)) : kBreiteGruppe;
  for (int g = 0; g < gruppen; ++g) kanten.push_back(kanten.back() + breite);
  return kanten;
}

void CKalenderDruck::ZeichneSeite(CReportSurface& flaeche, int seite, const CTimeValue& jetzt) const {
  CReportToolsKeeper werkzeuge(flaeche);
  const CReportColour farbe = flaeche.GetTextColour();
  const int seiten = GetSeitenzahl();

  flaeche.SetFont(kSeitenzeile);
  flaeche.SetTextColour(BerichtStil::kBlau);
  const std::string seitenText = FormatC("%d von %d", seite, seiten);
  flaeche.Text(kLinks, 0,
               FormatC("Dokument: %s  /  Seite %s - Filter: Gruppe = %s", m_dokument.c_str(), seitenText.c_str(),
                       m_gruppe.c_str()));
  flaeche.Text(kLinks, CDruckSeiten::GetDruckzeitY(flaeche.GetPageHeight()),
               FormatC("Turnora  /  Ausdruck: %02d.%02d.%04d  %02d:%02d:%02d", jetzt.GetDay(), jetzt.GetMonth(),
                       jetzt.GetYear(), jetzt.GetHour(), jetzt.GetMinute(), jetzt.GetSecond()));

  flaeche.SetTextColour(BerichtStil::kSchwarz);
  flaeche.SetFont(BerichtStil::kTitel);
  flaeche.Text(kLinks, kTitelY, "Turnora Schichtkalender");

  const std::vector<int> kanten = GetSpaltenKanten();
  // Day and date at the left of their columns, the groups centred; all
  // centred vertically in the row.
  auto zelle = [&](std::size_t spalte, int y, const std::string& text) {
    // A cell needs a left and a right edge, so a group value beyond the heading's columns is not
    // drawn.
    if (spalte + 1 >= kanten.size()) return;
    const CReportRect rect{kanten[spalte], y, kanten[spalte + 1], y - kZeilenHoehe};
    if (spalte < 2)
      flaeche.TextLeft(rect, text);
    else
      flaeche.TextCentred(rect, text);
  };

  flaeche.SetFont(BerichtStil::kFett);
  for (std::size_t i = 0; i < m_inhalt.spalten.size(); ++i) zelle(i, kKopfY, m_inhalt.spalten[i]);
  flaeche.SetPen(BerichtStil::kGitterSchwarz);
  flaeche.Line(kLinks, kKopfLinieY, kanten.back(), kKopfLinieY);

  flaeche.SetFont(BerichtStil::kNormal);
  const std::size_t proSeite = static_cast<std::size_t>(GetZeilenProSeite());
  // Page 3 at 56 rows per page starts with row 112. For a page past the end, erste is not below
  // ende and no row is drawn.
  const std::size_t erste = static_cast<std::size_t>(std::max(0, seite - 1)) * proSeite;
  const std::size_t ende = std::min(m_inhalt.zeilen.size(), erste + proSeite);
  int y = kErsteZeile;
  // y moves on in the loop header, so a row skipped as not visible still takes up its place.
  for (std::size_t z = erste; z < ende; ++z, y -= kZeilenHoehe) {
    if (!flaeche.IsVisible(y, y - kZeilenHoehe)) continue;
    const CKalenderZeile& zeile = m_inhalt.zeilen[z];
    zelle(0, y, zeile.tag);
    zelle(1, y, zeile.datum);
    for (std::size_t g = 0; g < zeile.gruppen.size(); ++g) zelle(g + 2, y, zeile.gruppen[g]);
  }
  flaeche.SetTextColour(farbe);
}
