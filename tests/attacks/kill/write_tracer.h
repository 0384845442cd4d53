#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace Quorvil::Attacks {

/// Follows a child's main thread through the calls by which it changes the files of one folder, and can kill it at a
/// chosen one, so that where a kill lands depends on nothing but the child's own course. Each such call is two steps:
/// step 2n comes just before the nth call, 2n + 1 just after it.
class WriteTracer {
public:
    struct Outcome {
        int Status = 0;       ///< From `waitpid`.
        int Steps = 0;        ///< Those that the child came to.
        bool Killed = false;  ///< At the chosen step.
    };

    /// What `Follow` throws where the system refuses ptrace: Yama's ptrace_scope 3, or a sandbox's seccomp filter.
    class Refused : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// To be called in the child, first. The child then stops itself (`Ready`) when it is about to begin. Where ptrace
    /// is refused, the child ends at once, and `Follow` throws `Refused`.
    static void BeFollowed();
    /// Also in the child: what it does from now on is followed.
    static void Ready();

    /// In the parent: follows the child until it ends, and kills it at `killAt` if it comes to that step.
    static Outcome Follow(pid_t child, const std::filesystem::path& folder, std::optional<int> killAt);
};

}  // namespace Quorvil::Attacks
