#include <numeric>

#include "autoplay/menus/navigator.h"
#include "benchmarks.h"
#include "core/content/missions.h"
#include "engine/scene/scenes.h"
#include "match/upgrades/node.h"
#include "meters.h"
#include "screen.h"
#include "timed_game.h"
#include "ui/missions/mission_picture.h"
#include "ui/upgrades/upgrade_button.h"

namespace Quorvil::Bench {
namespace {

constexpr float Patience = 30;
constexpr float LongestVisitSeconds = 30 * 60;

bool IsPainted(const MissionPicture& picture) {
    return picture.GetSprite() && picture.GetColor().a == 1;
}

/// From the main menu through its settings to the map, each mission's details until its picture is painted, and the
/// pages of the upgrade screen. `painting` tells when a picture is awaited.
Routine VisitMenus(Autoplay::Person* person, std::vector<int> missions, bool* painting) {
    using Autoplay::Navigator;
    Navigator navigator(*person);
    co_await navigator.Arrive(Navigator::MenuScene);
    co_await person->Click("Buttons/Settings");
    co_await person->Click("SettingsView/Back");
    co_await person->Click("Buttons/Play");
    co_await navigator.Arrive(Navigator::MapScene);

    for (const int mission : missions) {
        co_await navigator.OpenDetails(mission);
        const Ref picture = Scenes::Find<MissionPicture>();
        *painting = true;
        co_await Autoplay::Expect("the picture", Patience, [&] { return IsPainted(*picture); });
        *painting = false;
        co_await navigator.ReachMap();
    }

    co_await person->Click("Chart/Upgrades");
    for (const std::string page : {"TowersPage", "WeaponsPage", "BasePage"}) {
        const auto buttons = Scenes::FindObject(page)->GetAllInChildren<UpgradeButton>();
        co_await navigator.Select(&buttons.back()->Node());
    }
    co_await navigator.ReachMap();
}

struct MenuFrames {
    std::vector<double> Game;     ///< Seconds of the game thread's processor time.
    std::vector<double> Drawing;  ///< Of the same thread, for a software renderer's drawing of a small window.
    std::vector<bool> Painting;   ///< While a picture was awaited.
};

MenuFrames VisitAndTime(const Extent& extent) {
    Screen screen(SmallSide, SmallSide);
    TimedGame game(Missions::Count - 1);
    Scenes::Load(std::string(Autoplay::Navigator::MenuScene));

    Autoplay::Person person(game.GetStage());
    person.TakesPictures = false;
    MenuFrames frames;
    bool painting = false;
    const auto drawAfter = [&](const FrameCost& cost) {
        frames.Painting.push_back(painting);
        const double start = ThreadSeconds();
        screen.Show();
        frames.Game.push_back(cost.Seconds);
        frames.Drawing.push_back(ThreadSeconds() - start);
    };
    if (!game.Follow(VisitMenus(&person, extent.Missions, &painting), LongestVisitSeconds, drawAfter))
        throw std::runtime_error("the visit of the menus did not end");
    return frames;
}

}  // namespace

void MenuFrame(benchmark::State& state, const Extent& extent) {
    for ([[maybe_unused]] auto iteration : state) {
        // The pictures are painted on other threads, so two visits differ in their number of frames. The one whose
        // slowest frame is faster was the less disturbed.
        double best = Infinity;
        for (int visit = 0; visit < 2; ++visit) {
            const MenuFrames frames = VisitAndTime(extent);
            const auto slowest = std::ranges::max_element(frames.Game) - frames.Game.begin();
            if (frames.Game[slowest] >= best) continue;
            best = frames.Game[slowest];
            const auto count = static_cast<double>(frames.Game.size());
            state.counters["frame"] = static_cast<double>(slowest);
            state.counters["frames"] = count;
            state.counters["mean_ms"] = Milliseconds(std::reduce(frames.Game.begin(), frames.Game.end()) / count);
            state.counters["drawing_ms"] = Milliseconds(frames.Drawing[slowest]);
            double painting = 0;
            for (std::size_t frame = 0; frame < frames.Game.size(); ++frame) {
                if (frames.Painting[frame]) painting = std::max(painting, frames.Game[frame]);
            }
            state.counters["painting_ms"] = Milliseconds(painting);
        }
        state.SetIterationTime(best);
    }
}

}  // namespace Quorvil::Bench
