#include "ToolkitMeldungen.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// GLib is loaded with wx; its functions are looked up at run time, so the
// harness needs no GLib headers. Every message of GLib's log, old style
// (g_log, g_critical) or structured, reaches the writer function.
struct CGLogFeld {
  const char* key;
  const void* value;
  long length;  // -1: a string
};
using GLogWriter = int (*)(int level, const CGLogFeld* felder, std::size_t anzahl, void* daten);
constexpr int kGLogError = 1 << 2;
constexpr int kGLogCritical = 1 << 3;

struct CMeldungen {
  std::mutex mutex;
  std::vector<std::string> neu;
  bool an = false;
  GLogWriter standard = nullptr;
};

CMeldungen& Meldungen() {
  static CMeldungen meldungen;
  return meldungen;
}

void Merke(std::string text) {
  CMeldungen& m = Meldungen();
  std::lock_guard<std::mutex> lock(m.mutex);
  if (m.an) m.neu.push_back(std::move(text));
}

std::string Feld(const CGLogFeld* felder, std::size_t anzahl, const char* key) {
  for (std::size_t i = 0; i < anzahl; ++i) {
    if (std::strcmp(felder[i].key, key) != 0 || felder[i].value == nullptr) continue;
    const char* wert = static_cast<const char*>(felder[i].value);
    return felder[i].length < 0 ? std::string(wert) : std::string(wert, static_cast<std::size_t>(felder[i].length));
  }
  return {};
}

int Schreibe(int level, const CGLogFeld* felder, std::size_t anzahl, void* daten) {
  if ((level & (kGLogError | kGLogCritical)) != 0) {
    Merke(Feld(felder, anzahl, "GLIB_DOMAIN") + ((level & kGLogError) != 0 ? "-ERROR: " : "-CRITICAL: ") +
          Feld(felder, anzahl, "MESSAGE"));
  }
  return Meldungen().standard(level, felder, anzahl, daten);
}

}  // namespace

// pixman reports its bugs ("*** BUG ***", the function and the message) on
// stderr through the fortified fprintf; the test binary exports this one in
// its place (see CMakeLists.txt), notes the report and prints as before.
extern "C" int __fprintf_chk(FILE* stream, int flag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  if (format != nullptr && std::strncmp(format, "*** BUG ***", 11) == 0 && std::strstr(format, "%s: %s") != nullptr) {
    va_list kopie;
    va_copy(kopie, args);
    const char* funktion = va_arg(kopie, const char*);
    const char* meldung = va_arg(kopie, const char*);
    va_end(kopie);
    Merke(std::string("pixman: ") + (funktion != nullptr ? funktion : "") + ": " + (meldung != nullptr ? meldung : ""));
  }
  using VfprintfChk = int (*)(FILE*, int, const char*, va_list);
  static const auto echt = reinterpret_cast<VfprintfChk>(dlsym(RTLD_NEXT, "__vfprintf_chk"));
  const int n = echt != nullptr ? echt(stream, flag, format, args) : std::vfprintf(stream, format, args);
  va_end(args);
  return n;
}

bool BeobachteToolkitMeldungen() {
  const char* schalter = std::getenv("TURNORA_TOOLKIT_MELDUNGEN");
  const bool an = schalter == nullptr || std::strcmp(schalter, "aus") != 0;
  CMeldungen& m = Meldungen();
  {
    std::lock_guard<std::mutex> lock(m.mutex);
    m.an = an;
  }
  // Once per process, before the toolkit logs anything.
  using SetWriter = void (*)(GLogWriter, void*, void (*)(void*));
  auto setzen = reinterpret_cast<SetWriter>(dlsym(RTLD_DEFAULT, "g_log_set_writer_func"));
  auto standard = reinterpret_cast<GLogWriter>(dlsym(RTLD_DEFAULT, "g_log_writer_default"));
  if (setzen != nullptr && standard != nullptr && m.standard == nullptr) {
    m.standard = standard;
    setzen(&Schreibe, nullptr, nullptr);
  }
  return an;
}

std::vector<std::string> NeueToolkitMeldungen() {
  CMeldungen& m = Meldungen();
  std::lock_guard<std::mutex> lock(m.mutex);
  std::vector<std::string> neu;
  neu.swap(m.neu);
  return neu;
}
