/*
 * Holds the process-wide pointer to the prompt service; replacing it returns the previous one, so
 * that scopes can nest.
 */
#include "PromptService.h"

#include <stdexcept>

namespace {
CPromptService* g_prompt = nullptr;
}

CPromptService& Prompt() {
  if (g_prompt == nullptr) throw std::logic_error("no prompt service installed");
  return *g_prompt;
}

CPromptService* SetPromptService(CPromptService* service) {
  CPromptService* previous = g_prompt;
  g_prompt = service;
  return previous;
}
