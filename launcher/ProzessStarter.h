#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Starts a program without a shell and without waiting for it.
class CProzessStarter
{
public:
    virtual ~CProzessStarter() = default;

    // Starts `program` with the argument vector `args` (args[0] included) in
    // `workDir`. With `searchPath` a program name without "/" is looked up in
    // PATH. Returns 0 when the program runs, else the errno of the failure.
    virtual int Spawn(const std::string& program, const std::vector<std::string>& args,
                      const std::string& workDir, bool searchPath) = 0;

    // Collects the started programs that have ended; returns how many still run.
    virtual std::size_t ReapChildren() = 0;
};
