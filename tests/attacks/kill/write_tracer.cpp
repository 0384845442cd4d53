/*
 * Follows a child through ptrace and counts the calls by which it changes files in one folder,
 * once on entry and once on exit. The child asks to be traced and later stops itself; at that stop
 * the parent sets its options, and from then on it lets the child run from one system call stop to
 * the next. Changes decides whether a call counts, reading paths from the child's memory and
 * looking up descriptors in /proc. At the chosen step the child is killed, and the next wait
 * collects its status.
 */
#include "attacks/kill/write_tracer.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace Quorvil::Attacks {
namespace {

namespace fs = std::filesystem;

// The extra bit tells a system call stop, 5 | 128 = 133 on Linux, from an ordinary SIGTRAP, which
// has to be passed on to the child.
constexpr int SyscallStop = SIGTRAP | 0x80;  // With PTRACE_O_TRACESYSGOOD.
/// The child's exit code when it may not be followed.
constexpr int Unfollowable = 99;

/// A path that the child passed to a call, as it meant it.
fs::path PathIn(pid_t child, std::uint64_t address, int folder = AT_FDCWD) {
    std::array<char, 4096> text{};
    // One byte less than the zeroed buffer is read, so the text is terminated whatever the child's
    // memory holds.
    const iovec local{text.data(), text.size() - 1}, remote{reinterpret_cast<void*>(address), text.size() - 1};
    // An empty path lies in no folder, so a call whose path cannot be read is not counted.
    if (process_vm_readv(child, &local, 1, &remote, 1, 0) < 0) return {};
    const fs::path path(text.data());
    if (path.is_absolute()) return path;
    const std::string base =
        folder == AT_FDCWD ? fmt::format("/proc/{}/cwd", child) : fmt::format("/proc/{}/fd/{}", child, folder);
    std::error_code error;
    return fs::read_symlink(base, error) / path;
}

fs::path FileOf(pid_t child, std::uint64_t descriptor) {
    std::error_code error;
    return fs::read_symlink(fmt::format("/proc/{}/fd/{}", child, descriptor), error);
}

bool IsIn(const fs::path& path, const fs::path& folder) {
    // Compares whole components, so "/tmp/ab/x" is not in "/tmp/a", as it would be by string
    // prefix. Normalising first resolves "..".
    const auto [end, _] = std::ranges::mismatch(folder, path.lexically_normal());
    return !folder.empty() && end == folder.end();
}

/// Whether a call, about to be made, changes a file in the folder.
bool Changes(pid_t child, const __ptrace_syscall_info& call, const fs::path& folder) {
    const auto& args = call.entry.args;
    const auto in = [&](const fs::path& path) { return IsIn(path, folder); };
    constexpr int Changing = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC;
    switch (call.entry.nr) {
        // Opening a file just to read it sets none of these flags and is no step.
        case SYS_openat: return (args[2] & Changing) != 0 && in(PathIn(child, args[1], static_cast<int>(args[0])));
        case SYS_write:
        case SYS_pwrite64:
        case SYS_writev:
        case SYS_pwritev:
        case SYS_fsync:
        case SYS_fdatasync:
        case SYS_ftruncate:
        case SYS_fallocate: return in(FileOf(child, args[0]));
        case SYS_renameat:
        // A rename is judged by its target, so moving a temporary file over the save counts by the
        // save's path.
        case SYS_renameat2: return in(PathIn(child, args[3], static_cast<int>(args[2])));
        case SYS_unlinkat: return in(PathIn(child, args[1], static_cast<int>(args[0])));
#ifdef SYS_open
        case SYS_open:
        // The second argument of creat is a mode, not flags, so that call is recognised by its
        // number alone.
        case SYS_creat: return (call.entry.nr == SYS_creat || (args[1] & Changing) != 0) && in(PathIn(child, args[0]));
        case SYS_rename: return in(PathIn(child, args[1]));
        case SYS_unlink: return in(PathIn(child, args[0]));
#endif
        default: return false;
    }
}

void Resume(pid_t child, int signal = 0) {
    if (ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0) throw std::runtime_error("cannot follow the child");
}

}  // namespace

void WriteTracer::BeFollowed() {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) return;
    std::fprintf(stderr, "ptrace: %s\n", std::strerror(errno));
    _exit(Unfollowable);
}

void WriteTracer::Ready() {
    raise(SIGSTOP);
}

WriteTracer::Outcome WriteTracer::Follow(pid_t child, const fs::path& folder, std::optional<int> killAt) {
    // The links in /proc give resolved paths, so the folder must be resolved too, or one reached
    // through a symlink would match nothing.
    const fs::path within = fs::weakly_canonical(folder);
    Outcome outcome;
    bool following = false, changing = false;
    for (;;) {
        if (waitpid(child, &outcome.Status, 0) != child) throw std::runtime_error("lost the child");
        // The code has this meaning only before the child is ready; later it is an exit status
        // like any other.
        if (!following && WIFEXITED(outcome.Status) && WEXITSTATUS(outcome.Status) == Unfollowable)
            throw Refused("the game could not be followed: this system refuses ptrace");
        if (!WIFSTOPPED(outcome.Status)) return outcome;
        const int signal = WSTOPSIG(outcome.Status);
        if (!following && signal != SIGSTOP) {
            // Until it is ready, the child goes its own way.
            if (ptrace(PTRACE_CONT, child, nullptr, signal) != 0) throw std::runtime_error("cannot follow the child");
            continue;
        }
        if (!following) {
            following = true;
            // EXITKILL makes the child die with its tracer, so none is left behind if the parent
            // ends early.
            if (ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0)
                throw std::runtime_error("cannot follow the child");
            // The SIGSTOP is not passed on; delivering it would really stop the child.
            Resume(child);
            continue;
        }
        if (signal != SyscallStop) {
            Resume(child, signal);
            continue;
        }
        __ptrace_syscall_info call{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) <= 0)
            throw std::runtime_error("cannot see the child's calls");
        bool step = false;
        // The decision is made on entry, where the arguments are given; the exit record holds just
        // the result, so `changing` carries the decision over.
        if (call.op == PTRACE_SYSCALL_INFO_ENTRY) step = changing = Changes(child, call, within);
        if (call.op == PTRACE_SYSCALL_INFO_EXIT) step = std::exchange(changing, false);
        // Compares before counting: a killAt of 3 is the exit of the second changing call, and
        // Steps is then 4. An empty killAt equals no number.
        if (step && outcome.Steps++ == killAt) {
            kill(child, SIGKILL);
            outcome.Killed = true;
        }
        if (!outcome.Killed) Resume(child);
    }
}

}  // namespace Quorvil::Attacks
