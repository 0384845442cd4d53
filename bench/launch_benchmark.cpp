/*
 * Measures a whole launch by starting this same program as a child that shows one frame and exits.
 * `Launch` takes the wall time around the child, and the system reports the processor time that it
 * used. Parent and child share no channel but the exit status and a player folder that both derive
 * from the child's process id.
 */
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "app/game_window.h"
#include "benchmarks.h"
#include "meters.h"

namespace Quorvil::Bench {
namespace {

// Process 4321 gets `quorvil-launch-4321`. The child passes its own id and the parent the one it
// was given, so they agree without a message.
std::filesystem::path PlayerFolderOf(pid_t process) {
    return std::filesystem::temp_directory_path() / fmt::format("quorvil-launch-{}", process);
}

double SecondsOf(timeval time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

/// Gives the processor time that the new process took.
double LaunchAndWait() {
    // This link leads to the running executable, so the child is the same build.
    std::string program = "/proc/self/exe";
    std::string argument = FirstFrameArgument;
    // The arguments must be writable and end with a null pointer, hence the strings that are not
    // const.
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    const bool ran = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0 &&
                     wait4(child, &status, 0, &usage) == child;
    // Comes before the check, so that a failed launch leaves no folder behind either.
    std::filesystem::remove_all(PlayerFolderOf(child));
    // The status is also nonzero when a signal ended the child.
    if (!ran || status != 0) throw std::runtime_error("the game did not launch");
    return SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime);
}

}  // namespace

void ShowFirstFrame() {
    const Log::Redirect quiet([](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) fmt::print(stderr, "error: {}\n", text);
    });
    GameWindow window({.Title = "Quorvil", .FullScreen = false});
    World world({.PlayerFolder = PlayerFolderOf(getpid())});
    const Tracked owner;
    World::On(Phase::Drawing).Subscribe(&owner, [] { World::Quit(); });
    // Leaves without running destructors, so the launch time holds no teardown. The window's
    // result becomes the status that the parent checks.
    std::_Exit(window.Run(world, "Intro"));
}

void Launch(benchmark::State& state, const Extent&) {
    for ([[maybe_unused]] auto iteration : state) {
        const double start = WallSeconds();
        state.counters["all_cores_ms"] = Milliseconds(LaunchAndWait());
        state.SetIterationTime(WallSeconds() - start);
    }
}

}  // namespace Quorvil::Bench
