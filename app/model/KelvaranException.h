// A document file that cannot be opened or saved, with the German message
// for the user (Windows-1252).
#pragma once

#include <string>
#include <utility>

class CKelvaranException {
 public:
  explicit CKelvaranException(std::string meldung) : m_meldung(std::move(meldung)) {}
  virtual ~CKelvaranException() = default;

  const std::string& GetMeldung() const { return m_meldung; }

 private:
  std::string m_meldung;
};
