// Reports to the caller's error sink, and the standard catch forms of a step
// that survives its failures.
#pragma once

#include <exception>
#include <string>

#include "ConditionException.h"

class ErrorMsg;

// The process-wide sink (null until SetErrorMsg installs one).
void SetErrorSink(const ErrorMsg* sink);
const ErrorMsg* GetErrorSink();

void ShowError(const std::string& heading, const std::string& text);
void ReportInternal(const std::string& text);
void ReportError(const char* text);
void ReportException(const std::string& typeName, ConditionException* e);

// Runs step(); a failure is reported under typeName and swallowed. Returns
// false when the step failed.
template <class F>
bool CatchAndReport(const std::string& typeName, F&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    ReportInternal(typeName + ": " + e.what());
  } catch (ConditionException e) {
    ReportException(typeName, &e);
  } catch (...) {
    ReportInternal("Unexpected Error in '" + typeName + "'");
  }
  return false;
}
