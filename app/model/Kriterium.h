// One rating criterion of the criteria set: its rank, its two-letter code and
// a parameter of one of four kinds.
#pragma once

#include <cstdint>
#include <string>

class CArchive;

class CKriterium {
 public:
  virtual std::string GetParameter() const = 0;
  // The parameter as the listings show it.
  virtual std::string GetText() const;
  // "n.v." for a criterion without rank, else GetText().
  virtual std::string GetAnzeige() const;
  // The rank, then (in each kind) the parameter fields.
  virtual void Serialize(CArchive& ar);
  // The parameter as the criterion string carries it. Fields of two digits
  // are clamped to 0..99 (the hours of "wa" to 99:59) so that a field never
  // runs into the next.
  virtual std::string GetUebergabeParameter() const = 0;

  int GetRang() const { return m_rang; }
  void SetRang(int rang) { m_rang = rang; }
  const std::string& GetCode() const { return m_code; }

  // The criterion string for the engine: code, rank "%02d" (clamped to
  // 0..99), GetUebergabeParameter().
  std::string GetKriteriumString() const;

 protected:
  explicit CKriterium(std::string code) : m_code(std::move(code)) {}
  CKriterium(const CKriterium&) = default;
  CKriterium& operator=(const CKriterium&) = default;
  // The criteria are members of their set and never deleted through the base.
  ~CKriterium() = default;

 private:
  std::int32_t m_rang = 0;
  std::string m_code;
};

// Shift type letters, e.g. "NF,SF,NS".
class CKriteriumText : public CKriterium {
 public:
  explicit CKriteriumText(std::string code) : CKriterium(std::move(code)) {}

  std::string GetParameter() const override { return m_text; }
  std::string GetText() const override { return m_text; }
  void Serialize(CArchive& ar) override;
  std::string GetUebergabeParameter() const override { return m_text; }

  const std::string& GetWert() const { return m_text; }
  void SetWert(std::string text) { m_text = std::move(text); }

 private:
  std::string m_text;
};

// A shortest and a longest run.
class CKriteriumBereich : public CKriterium {
 public:
  explicit CKriteriumBereich(std::string code) : CKriterium(std::move(code)) {}

  std::string GetParameter() const override;  // "%02d%02d"
  std::string GetText() const override;       // "von %d bis %d"
  void Serialize(CArchive& ar) override;
  std::string GetUebergabeParameter() const override;  // from and to, two digits each

  int GetVon() const { return m_von; }
  int GetBis() const { return m_bis; }
  void SetBereich(int von, int bis) {
    m_von = von;
    m_bis = bis;
  }

 private:
  std::int32_t m_von = 0;
  std::int32_t m_bis = 0;
};

class CKriteriumZahl : public CKriterium {
 public:
  explicit CKriteriumZahl(std::string code) : CKriterium(std::move(code)) {}

  std::string GetParameter() const override;  // "%02d"
  void Serialize(CArchive& ar) override;
  std::string GetUebergabeParameter() const override;  // two digits

  int GetWert() const { return m_wert; }
  void SetWert(int wert) { m_wert = wert; }

 private:
  std::int32_t m_wert = 0;
};

// A number of hours.
class CKriteriumStunden : public CKriterium {
 public:
  explicit CKriteriumStunden(std::string code) : CKriterium(std::move(code)) {}

  std::string GetParameter() const override;  // "%5.2f"
  void Serialize(CArchive& ar) override;
  std::string GetUebergabeParameter() const override;  // whole hours and minutes, "%02d%02d"

  double GetWert() const { return m_wert; }
  void SetWert(double stunden) { m_wert = stunden; }

 private:
  double m_wert = 0.0;
};
