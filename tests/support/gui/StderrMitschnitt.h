// What the process writes to stderr while a test step runs (the toolkit's
// warnings: GTK's criticals, cairo's and pixman's complaints), for tests
// that check a step raises none.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

// Captures stderr from its making to Ende() (or its end).
class CStderrMitschnitt {
 public:
  CStderrMitschnitt() : m_datei(std::tmpfile()), m_alt(dup(2)) {
    std::fflush(stderr);
    if (m_datei != nullptr) dup2(fileno(m_datei), 2);
  }
  ~CStderrMitschnitt() { Ende(); }
  CStderrMitschnitt(const CStderrMitschnitt&) = delete;
  CStderrMitschnitt& operator=(const CStderrMitschnitt&) = delete;

  // Stops and gives what was written (and writes it to stderr after all).
  std::string Ende() {
    if (m_alt >= 0) {
      std::fflush(stderr);
      dup2(m_alt, 2);
      close(m_alt);
      m_alt = -1;
      if (m_datei != nullptr) {
        std::rewind(m_datei);
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, m_datei)) > 0;) m_text.append(puffer, n);
        std::fclose(m_datei);
        m_datei = nullptr;
        std::fputs(m_text.c_str(), stderr);
      }
    }
    return m_text;
  }

 private:
  std::FILE* m_datei;
  int m_alt;
  std::string m_text;
};
