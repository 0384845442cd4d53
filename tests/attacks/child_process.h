#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace Quorvil::Attacks {

/// Starts `work` in a copy of this process, which must have only one thread. The copy ends with EXIT_SUCCESS when the
/// work returns true.
inline pid_t StartChild(auto work) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        try {
            if (work()) _exit(EXIT_SUCCESS);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
        }
        _exit(EXIT_FAILURE);
    }
    return child;
}

/// Runs `work` as `StartChild` does and gives the status of `waitpid`: 0 when the work returned true.
inline int RunInChild(auto work) {
    int status = 0;
    waitpid(StartChild(work), &status, 0);
    return status;
}

}  // namespace Quorvil::Attacks
