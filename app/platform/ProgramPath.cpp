/*
 * Reads the Linux link /proc/self/exe without throwing; on failure path and folder are both empty.
 */
#include "ProgramPath.h"

#include <system_error>

std::filesystem::path ProgramPath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return path;
}

std::filesystem::path ProgramFolder() { return ProgramPath().parent_path(); }
