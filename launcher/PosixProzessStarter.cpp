#include "PosixProzessStarter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace {

class SpawnFileActions
{
public:
    SpawnFileActions() { m_ok = posix_spawn_file_actions_init(&m_actions) == 0; }
    ~SpawnFileActions()
    {
        if (m_ok)
            posix_spawn_file_actions_destroy(&m_actions);
    }
    SpawnFileActions(const SpawnFileActions&) = delete;
    SpawnFileActions& operator=(const SpawnFileActions&) = delete;

    bool Ok() const { return m_ok; }
    posix_spawn_file_actions_t* Get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
    bool m_ok = false;
};

class SpawnAttributes
{
public:
    SpawnAttributes() { m_ok = posix_spawnattr_init(&m_attr) == 0; }
    ~SpawnAttributes()
    {
        if (m_ok)
            posix_spawnattr_destroy(&m_attr);
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    bool Ok() const { return m_ok; }
    posix_spawnattr_t* Get() { return &m_attr; }

private:
    posix_spawnattr_t m_attr;
    bool m_ok = false;
};

} // namespace

int CPosixProzessStarter::Spawn(const std::string& program, const std::vector<std::string>& args,
                                const std::string& workDir, bool searchPath)
{
    if (args.empty())
        return EINVAL;

    SpawnFileActions actions;
    if (!actions.Ok())
        return ENOMEM;
    if (int rc = posix_spawn_file_actions_addchdir_np(actions.Get(), workDir.c_str()); rc != 0)
        return rc;

    // The started program gets no blocked signals and default signal handling.
    SpawnAttributes attr;
    if (!attr.Ok())
        return ENOMEM;
    sigset_t noSignals;
    sigset_t allSignals;
    sigemptyset(&noSignals);
    sigfillset(&allSignals);
    posix_spawnattr_setsigmask(attr.Get(), &noSignals);
    posix_spawnattr_setsigdefault(attr.Get(), &allSignals);
    posix_spawnattr_setflags(attr.Get(), POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int rc = searchPath
        ? posix_spawnp(&pid, program.c_str(), actions.Get(), attr.Get(), argv.data(), environ)
        : posix_spawn(&pid, program.c_str(), actions.Get(), attr.Get(), argv.data(), environ);
    if (rc == 0)
        m_children.push_back(pid);
    return rc;
}

std::size_t CPosixProzessStarter::ReapChildren()
{
    std::erase_if(m_children, [](pid_t pid) {
        int status = 0;
        const pid_t rc = waitpid(pid, &status, WNOHANG);
        return rc == pid || (rc < 0 && errno == ECHILD);
    });
    return m_children.size();
}
