// The engine's failure: the failing class's name and the reason.
#pragma once

#include <string>

class ConditionException {
 public:
  explicit ConditionException(const char* text) : m_Message(text ? text : "") {}
  explicit ConditionException(std::string text) : m_Message(std::move(text)) {}

  const std::string& Message() const { return m_Message; }
  bool Reported() const { return m_Reported; }
  void SetReported() { m_Reported = true; }

 private:
  std::string m_Message;
  bool m_Reported = false;
};
