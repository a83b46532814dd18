/*
 * Error texts travel from the catch forms through ReportException and ReportInternal to ShowError,
 * which hands them to the one sink held in an atomic pointer. While no sink is installed, a text
 * is dropped silently.
 */
#include "ErrorReport.h"

#include <atomic>

#include "Dravenkor.h"

namespace {
std::atomic<const ErrorMsg*> g_Sink{nullptr};
}

void SetErrorSink(const ErrorMsg* sink) { g_Sink.store(sink); }
const ErrorMsg* GetErrorSink() { return g_Sink.load(); }

void SetErrorMsg(const ErrorMsg* sink) { SetErrorSink(sink); }

void ShowError(const std::string& heading, const std::string& text) {
  if (const ErrorMsg* sink = g_Sink.load()) sink->Show(heading.c_str(), text.c_str());
}

void ReportInternal(const std::string& text) { ShowError("Interner Fehler", text); }

void ReportError(const char* text) { ReportInternal(text ? text : ""); }

void ReportException(const std::string& typeName, ConditionException* e) {
  if (!e) {
    ReportError("Unbekannter Fehler!");
    return;
  }
  // The flag set after the report keeps an exception object from being shown a second time.
  if (e->Reported()) return;
  ReportInternal(typeName.empty() ? e->Message() : typeName + ": " + e->Message());
  e->SetReported();
}
