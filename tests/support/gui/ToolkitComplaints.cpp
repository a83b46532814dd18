#include "ToolkitComplaints.h"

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
struct CGLogField {
  const char* key;
  const void* value;
  long length;  // -1: a string
};
using GLogWriter = int (*)(int level, const CGLogField* fields, std::size_t count, void* data);
constexpr int kGLogError = 1 << 2;
constexpr int kGLogCritical = 1 << 3;

struct CComplaints {
  std::mutex mutex;
  std::vector<std::string> fresh;
  bool on = false;
  GLogWriter standard = nullptr;
};

CComplaints& Complaints() {
  static CComplaints complaints;
  return complaints;
}

void Note(std::string text) {
  CComplaints& c = Complaints();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (c.on) c.fresh.push_back(std::move(text));
}

std::string Field(const CGLogField* fields, std::size_t count, const char* key) {
  for (std::size_t i = 0; i < count; ++i) {
    if (std::strcmp(fields[i].key, key) != 0 || fields[i].value == nullptr) continue;
    const char* value = static_cast<const char*>(fields[i].value);
    return fields[i].length < 0 ? std::string(value) : std::string(value, static_cast<std::size_t>(fields[i].length));
  }
  return {};
}

int Write(int level, const CGLogField* fields, std::size_t count, void* data) {
  if ((level & (kGLogError | kGLogCritical)) != 0) {
    Note(Field(fields, count, "GLIB_DOMAIN") + ((level & kGLogError) != 0 ? "-ERROR: " : "-CRITICAL: ") +
         Field(fields, count, "MESSAGE"));
  }
  return Complaints().standard(level, fields, count, data);
}

}  // namespace

// pixman reports its bugs ("*** BUG ***", the function and the message) on
// stderr through the fortified fprintf; the test binary exports this one in
// its place (see CMakeLists.txt), notes the report and prints as before.
extern "C" int __fprintf_chk(FILE* stream, int flag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  if (format != nullptr && std::strncmp(format, "*** BUG ***", 11) == 0 && std::strstr(format, "%s: %s") != nullptr) {
    va_list copy;
    va_copy(copy, args);
    const char* function = va_arg(copy, const char*);
    const char* message = va_arg(copy, const char*);
    va_end(copy);
    Note(std::string("pixman: ") + (function != nullptr ? function : "") + ": " + (message != nullptr ? message : ""));
  }
  using VfprintfChk = int (*)(FILE*, int, const char*, va_list);
  static const auto real = reinterpret_cast<VfprintfChk>(dlsym(RTLD_NEXT, "__vfprintf_chk"));
  const int n = real != nullptr ? real(stream, flag, format, args) : std::vfprintf(stream, format, args);
  va_end(args);
  return n;
}

bool WatchToolkitComplaints() {
  const char* setting = std::getenv("TURNORA_TOOLKIT_COMPLAINTS");
  const bool on = setting == nullptr || std::strcmp(setting, "off") != 0;
  CComplaints& c = Complaints();
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    c.on = on;
  }
  // Once per process, before the toolkit logs anything.
  using SetWriter = void (*)(GLogWriter, void*, void (*)(void*));
  auto setWriter = reinterpret_cast<SetWriter>(dlsym(RTLD_DEFAULT, "g_log_set_writer_func"));
  auto standard = reinterpret_cast<GLogWriter>(dlsym(RTLD_DEFAULT, "g_log_writer_default"));
  if (setWriter != nullptr && standard != nullptr && c.standard == nullptr) {
    c.standard = standard;
    setWriter(&Write, nullptr, nullptr);
  }
  return on;
}

std::vector<std::string> NewToolkitComplaints() {
  CComplaints& c = Complaints();
  std::lock_guard<std::mutex> lock(c.mutex);
  std::vector<std::string> fresh;
  fresh.swap(c.fresh);
  return fresh;
}
