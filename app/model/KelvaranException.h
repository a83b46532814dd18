// A document file that cannot be opened or saved, with the German message
// for the user (Windows-1252).
#pragma once

#include <string>
#include <utility>

class CKelvaranException {
 public:
  explicit CKelvaranException(std::string meldung) : m_strMeldung(std::move(meldung)) {}
  virtual ~CKelvaranException() = default;

  const std::string& GetMeldung() const { return m_strMeldung; }

 private:
  std::string m_strMeldung;
};
