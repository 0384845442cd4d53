/*
 * Builds an argument list, runs the program with it and collects its output. Run opens a pipe,
 * Spawn starts the child with both of its output streams on that pipe, and ReadAndClose drains it
 * before the exit status is fetched.
 */
#include "bake/command.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <system_error>

namespace Bake {
namespace {

// The end comes once no process holds the writing end any more. A failed read ends the loop as
// well.
std::string ReadAndClose(int descriptor) {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    close(descriptor);
    return text;
}

/// Returns 0 or an error number.
int Spawn(std::vector<std::string>& arguments, int output, pid_t& child) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (auto& argument : arguments) pointers.push_back(argument.data());
    // The list must end in null. The pointers lead into the caller's strings, which have to stay
    // unchanged until the spawn returns.
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that asks for input gets an end of file and does not hang.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicates are not closed on exec, unlike the pipe's own descriptors, so the child keeps
    // just these.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

}  // namespace

Command& Command::Add(std::initializer_list<std::string> arguments) {
    _arguments.insert(_arguments.end(), arguments);
    return *this;
}

Command& Command::AddWords(const std::string& text) {
    // Splits at white space alone, so quotes do not hold words together.
    std::istringstream words(text);
    for (std::string word; words >> word;) _arguments.push_back(word);
    return *this;
}

std::string Command::Run() {
    int ends[2];
    // Closed on exec, or another thread's child would hold this pipe open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "cannot open a pipe");
    pid_t child = 0;
    const int error = Spawn(_arguments, ends[1], child);
    // While this process held the writing end, the read below would never finish.
    close(ends[1]);
    // Reading comes before waiting, since a child that fills the pipe blocks and could not exit.
    // It also comes before the error check, so the reading end is closed when the spawn fails.
    std::string printed = ReadAndClose(ends[0]);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + _arguments[0]);

    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{}\n  from: {}", printed, fmt::join(_arguments, " ")));
    }
    return printed;
}

}  // namespace Bake
