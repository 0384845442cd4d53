/*
 * Turns the command line into a window, a world and a starting scene, and the outcome into an exit
 * code. Play checks the scene's name, locks the player's folder, and only then opens the window
 * and runs the game. Wrong options and unknown scenes give UsageError, while other exceptions end
 * in main's outer handler, which prints the message and reports failure.
 */
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "app/game_window.h"
#include "engine/platform/files.h"
#include "engine/scene/scenes.h"

namespace Quorvil {
namespace {

constexpr int UsageError = 2;

struct Arguments {
    DisplayOptions Window{.Title = "Quorvil"};
    std::string Scene = "Intro";
    bool Editor = false;
};

void ReadWindowSize(const std::string& size, DisplayOptions& window) {
    constexpr int LargestSide = 16384;

    char rest = 0;
    // The last field catches trailing text: "1280x720" fills two fields and passes, "1280x720p"
    // fills three and fails. Five characters at most are read for a number, so it cannot overflow;
    // in "123456x720" the 6 stands where the x should be.
    const bool read = std::sscanf(size.c_str(), "%5dx%5d%c", &window.Width, &window.Height, &rest) == 2;
    if (!read || std::min(window.Width, window.Height) < 1 || std::max(window.Width, window.Height) > LargestSide) {
        throw CLI::ValidationError("--windowed", "expected a size such as 1280x720");
    }
    window.FullScreen = false;
}

WorldOptions OptionsFor(const Arguments& arguments) {
    // The seed is drawn anew at each call, so the world of CheckScene and that of Play get
    // different ones.
    return {
        .PlayerFolder = Files::UserDataFolder("quorvil"), .Seed = std::random_device()(), .Editor = arguments.Editor};
}

/// Needs no window, so that a slip of the keyboard does not flash one up.
bool CheckScene(const Arguments& arguments) {
    // This world ends with the function, before Play makes the one that the game runs in.
    const World world(OptionsFor(arguments));
    const std::vector<std::string> scenes = Scenes::AllNames();
    if (std::ranges::count(scenes, arguments.Scene) > 0) return true;
    fmt::print(stderr, "There is no scene \"{}\". The scenes are: {}\n", arguments.Scene, fmt::join(scenes, ", "));
    return false;
}

int Play(const Arguments& arguments) {
    if (!CheckScene(arguments)) return UsageError;
    const WorldOptions options = OptionsFor(arguments);
    // Declared before the window and the world, so it is released after both have gone.
    const Files::FolderLock lock(options.PlayerFolder);
    if (lock.IsTakenByAnother()) {
        throw std::runtime_error(
            fmt::format("Quorvil is already running. A second copy would overwrite the progress that it saves in {}.",
                        options.PlayerFolder.string()));
    }
    GameWindow window(arguments.Window);
    // Made after the window, so that it is destroyed first, as GameWindow requires.
    World world(options);
    return window.Run(world, arguments.Scene);
}

}  // namespace
}  // namespace Quorvil

int main(int argc, char** argv) try {
    Quorvil::Arguments arguments;
    CLI::App app("Quorvil, a tower-defence game for a headset or a flat screen.", "quorvil");
    app.set_version_flag("--version", "Quorvil " QUORVIL_VERSION);
    app.add_option_function<std::string>(
           "--windowed", [&](const std::string& size) { Quorvil::ReadWindowSize(size, arguments.Window); },
           "Play in a window of this size instead of the full screen")
        ->type_name("WxH");
    app.add_option("--scene", arguments.Scene, "Start in this scene")->type_name("NAME");
    app.add_flag("--editor", arguments.Editor, "Obey the developers' switches in editor.json");
    app.failure_message(CLI::FailureMessage::help);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help or the version also arrives here as an exception, with exit code 0. Real
        // mistakes, including those that ReadWindowSize throws, become UsageError.
        return app.exit(error) == 0 ? EXIT_SUCCESS : Quorvil::UsageError;
    }
    return Quorvil::Play(arguments);
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
