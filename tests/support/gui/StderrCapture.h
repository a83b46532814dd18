// What the process writes to stderr while a test step runs (the toolkit's
// warnings: GTK's criticals, cairo's and pixman's complaints), for tests
// that check a step raises none.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

// Captures stderr from its making to End() (or its end).
class CStderrCapture {
 public:
  CStderrCapture() : m_file(std::tmpfile()), m_saved(dup(2)) {
    std::fflush(stderr);
    if (m_file != nullptr) dup2(fileno(m_file), 2);
  }
  ~CStderrCapture() { End(); }
  CStderrCapture(const CStderrCapture&) = delete;
  CStderrCapture& operator=(const CStderrCapture&) = delete;

  // Stops and gives what was written (and writes it to stderr after all).
  std::string End() {
    if (m_saved >= 0) {
      std::fflush(stderr);
      dup2(m_saved, 2);
      close(m_saved);
      m_saved = -1;
      if (m_file != nullptr) {
        std::rewind(m_file);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;) m_text.append(buffer, n);
        std::fclose(m_file);
        m_file = nullptr;
        std::fputs(m_text.c_str(), stderr);
      }
    }
    return m_text;
  }

 private:
  std::FILE* m_file;
  int m_saved;
  std::string m_text;
};
