#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace Bake {

/// A run of another program. No shell is involved, so arguments need no quoting.
class Command {
public:
    Command(std::initializer_list<std::string> arguments) : _arguments(arguments) {}

    Command& Add(std::initializer_list<std::string> arguments);

    /// Adds each word of the text as an argument of its own.
    Command& AddWords(const std::string& text);

    /// Waits for the program and returns all that it printed. Throws if it cannot start or reports failure.
    std::string Run();

private:
    std::vector<std::string> _arguments;
};

}  // namespace Bake
