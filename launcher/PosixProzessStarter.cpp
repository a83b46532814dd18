/*
 * Starts programs through posix_spawn and keeps each child's pid in m_children until it has been
 * collected. The watched flag decides who collects it: TakeExitStatus takes watched children and
 * hands out their status, ReapChildren takes the others and drops it. Unwatch moves a child from
 * the first group to the second. Neither collector waits for a child to end, so both have to be
 * called repeatedly.
 */
#include "PosixProzessStarter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace {

// Owns the file actions so that every return from Spawn releases them, but only after a successful
// init. Copying is disabled because two owners would destroy the same object twice.
class SpawnFileActions {
 public:
  SpawnFileActions() { m_ok = posix_spawn_file_actions_init(&m_actions) == 0; }
  ~SpawnFileActions() {
    if (m_ok) posix_spawn_file_actions_destroy(&m_actions);
  }
  SpawnFileActions(const SpawnFileActions&) = delete;
  SpawnFileActions& operator=(const SpawnFileActions&) = delete;

  bool Ok() const { return m_ok; }
  posix_spawn_file_actions_t* Get() { return &m_actions; }

 private:
  posix_spawn_file_actions_t m_actions;
  bool m_ok = false;
};

class SpawnAttributes {
 public:
  SpawnAttributes() { m_ok = posix_spawnattr_init(&m_attr) == 0; }
  ~SpawnAttributes() {
    if (m_ok) posix_spawnattr_destroy(&m_attr);
  }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;

  bool Ok() const { return m_ok; }
  posix_spawnattr_t* Get() { return &m_attr; }

 private:
  posix_spawnattr_t m_attr;
  bool m_ok = false;
};

}  // namespace

int CPosixProzessStarter::Spawn(const std::string& program, const std::vector<std::string>& args,
                                const std::string& workDir, bool searchPath, int* watch) {
  if (args.empty()) return EINVAL;

  SpawnFileActions actions;
  if (!actions.Ok()) return ENOMEM;
  // The directory changes in the child only; the launcher's own working directory stays as it is.
  if (int rc = posix_spawn_file_actions_addchdir_np(actions.Get(), workDir.c_str()); rc != 0) return rc;

  // The started program gets no blocked signals and default signal handling.
  SpawnAttributes attr;
  if (!attr.Ok()) return ENOMEM;
  sigset_t noSignals;
  sigset_t allSignals;
  sigemptyset(&noSignals);
  sigfillset(&allSignals);
  posix_spawnattr_setsigmask(attr.Get(), &noSignals);
  posix_spawnattr_setsigdefault(attr.Get(), &allSignals);
  // The mask and the default set above take effect only with these flags.
  posix_spawnattr_setflags(attr.Get(), POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // The pointers refer to the strings in args, which outlive the spawn call.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int rc = searchPath ? posix_spawnp(&pid, program.c_str(), actions.Get(), attr.Get(), argv.data(), environ)
                            : posix_spawn(&pid, program.c_str(), actions.Get(), attr.Get(), argv.data(), environ);
  if (rc != 0) return rc;
  m_children.push_back({pid, watch != nullptr});
  if (watch != nullptr) *watch = static_cast<int>(pid);
  return 0;
}

std::optional<int> CPosixProzessStarter::TakeExitStatus(int id) {
  const auto child =
      std::find_if(m_children.begin(), m_children.end(), [id](const Child& c) { return c.watched && c.pid == id; });
  if (child == m_children.end()) return std::nullopt;

  int status = 0;
  const pid_t rc = waitpid(child->pid, &status, WNOHANG);
  // Zero means the child still runs. After an interrupted call the entry stays too, and the next
  // poll asks again.
  if (rc == 0 || (rc < 0 && errno == EINTR)) return std::nullopt;
  m_children.erase(child);
  if (rc < 0) return 0;  // collected elsewhere: nothing is known to have failed
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A death by signal thus gives a nonzero status and counts as a failure: signal 9 gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 128;
}

void CPosixProzessStarter::Unwatch(int id) {
  for (Child& child : m_children) {
    if (child.pid == id) child.watched = false;
  }
}

std::size_t CPosixProzessStarter::ReapChildren() {
  std::erase_if(m_children, [](const Child& child) {
    // Waiting for a watched child here would use up the status that TakeExitStatus has to hand
    // out.
    if (child.watched) return false;
    int status = 0;
    const pid_t rc = waitpid(child.pid, &status, WNOHANG);
    // ECHILD means there is no such child left to collect, so the entry is dropped instead of
    // being kept forever.
    return rc == child.pid || (rc < 0 && errno == ECHILD);
  });
  return m_children.size();
}
