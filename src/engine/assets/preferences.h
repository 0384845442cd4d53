#pragma once

#include <string_view>

namespace Engine {

/// Small conveniences that are remembered between runs, in a file of their own in the player's folder. A file that
/// cannot be read or written costs a warning and nothing else; one that can be neither read nor copied aside is left
/// as it is until the game ends.
class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
};

}  // namespace Engine
