#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Engine {

/// A world without devices on a stepped clock, with a player folder of its own. It reads files written by the test,
/// then tests/data, then the game's data. A logged error fails the test unless `TakeError` claims it.
class WorldTest : public testing::Test {
protected:
    static constexpr float FrameTime = SteppedClock::DefaultStep;

    WorldTest();
    ~WorldTest() override;

    /// Ends the world and makes a new one on the same files, as a new start of the program would.
    void Restart(std::uint64_t seed = 0, bool editor = false);
    /// For fixtures that own something that the world must not outlive.
    void EndWorld() { _world.reset(); }

    void Step(int frames = 1, float frameTime = FrameTime);
    void StepSeconds(float seconds) { Step(RoundToInt(seconds / FrameTime)); }
    /// False when the time runs out first.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, float maxSeconds = 60);

    /// Writes the data file of an asset path.
    void WriteData(std::string_view path, std::string_view yaml);
    /// Instantiates a template given as text.
    SceneObject& Spawn(std::string_view yaml);
    /// Loads a scene given as text.
    void LoadScene(std::string_view name, std::string_view yaml);
    std::filesystem::path PlayerFolder() const { return _folder / "player"; }
    /// Empties the player's folder. With `linked` it is moved elsewhere and linked back, as a data folder moved to
    /// another disk is. Gives the folder itself.
    std::filesystem::path ClearPlayerFolder(bool linked = false) const;

    /// How many lines of the log, at any level, contain the text.
    int CountLogged(std::string_view text) const;
    /// How many warnings contain the text.
    int CountWarnings(std::string_view text) const;
    /// Whether an error containing the text was logged; all such errors then count as expected.
    [[nodiscard]] bool TakeError(std::string_view text);

    /// Whose the test's files are while `AsPlayer` runs.
    enum class Owners {
        GivenToThePlayer,  ///< As the player's own files are.
        Kept,              ///< As a housemate's are, which the player can reach but owns none of.
    };
    /// Runs `body` in a child process that the modes of files hold back, as they hold back a player but not root:
    /// where the test runs as root, the child is another user, to whom the test's files are given first unless they
    /// are kept. The child may read the game's data from another place, so a world that `body` uses is one that it
    /// starts itself. Gives what `body` returns. Where no such child can be had, the test is marked skipped: see
    /// `IsSkipped`.
    std::string AsPlayer(const std::function<std::string()>& body, Owners owners = Owners::GivenToThePlayer);

private:
    std::filesystem::path _folder;
    /// The data that was installed with the tests, as `Files::InstalledDataFolders` gives it.
    std::vector<std::filesystem::path> _installed;
    std::vector<std::string> _log;
    std::vector<std::string> _warnings;
    std::vector<std::string> _errors;
    Log::Redirect _redirect;
    std::optional<World> _world;
    int _spawned = 0;
};

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}

}  // namespace Engine
