// The file steps of Setup, behind one class a test can make fail.
#pragma once

#include <cstddef>
#include <filesystem>

// The steps by which Setup reads the medium's files and changes the user's
// folders, each giving 0 or the errno value of its failure. Before each step
// Vorher is asked with the path concerned; what it gives instead of 0 is
// that step's failure, and the step is not taken (a test fails the step it
// chooses so).
class CDateisystem {
 public:
  virtual ~CDateisystem() = default;

  int OeffneLesend(const std::filesystem::path& pfad, int& fd);
  // `gelesen` is 0 at the end of the file.
  int Lies(int fd, const std::filesystem::path& pfad, char* puffer, std::size_t laenge, std::size_t& gelesen);
  // A new file that no one else may read yet; never an existing one.
  int LegeDateiAn(const std::filesystem::path& pfad, int& fd);
  int Schreibe(int fd, const std::filesystem::path& pfad, const char* daten, std::size_t laenge);
  // Gives the file its permission bits, writes it to the disk and closes it
  // (closed also on failure).
  int Schliesse(int fd, const std::filesystem::path& pfad, unsigned modus);
  int LegeOrdnerAn(const std::filesystem::path& pfad, unsigned modus);
  int SetzeModus(const std::filesystem::path& pfad, unsigned modus);
  // A new folder named `muster` with its last six X replaced; `muster`
  // holds its name afterwards.
  int LegeNeuenOrdnerAn(std::filesystem::path& muster);
  int LegeVerweisAn(const std::filesystem::path& inhalt, const std::filesystem::path& verweis);
  int LegeHartenVerweisAn(const std::filesystem::path& datei, const std::filesystem::path& verweis);
  int BenenneUm(const std::filesystem::path& von, const std::filesystem::path& nach);
  int EntferneDatei(const std::filesystem::path& pfad);
  int EntferneOrdner(const std::filesystem::path& pfad);
  // 0 when the user may create and remove entries in the folder.
  int PruefeSchreibrecht(const std::filesystem::path& ordner);

 protected:
  virtual int Vorher(const std::filesystem::path& pfad);
};
