/*
 * Tries player files on the game at two costs. Read parses and rewrites the records in this
 * process, while Survives forks a child that boots the game, may play on, and answers through its
 * exit status. The constructor loads the game's data once, so that each child inherits it. Both
 * ways empty and refill the same temporary folder, so nothing of an earlier trial is left in it.
 */
#include "attacks/fuzz/trial.h"

#include <fstream>

#include "attacks/child_process.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/save/save_manager.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "match/game_manager.h"
#include "match/upgrades/upgrade_container.h"

namespace Quorvil::Attacks {

namespace fs = std::filesystem;

void PlayerFiles::WriteTo(const fs::path& folder) const {
    fs::create_directories(folder);
    std::ofstream(folder / "save.json", std::ios::binary) << Save;
    std::ofstream(folder / "editor.json", std::ios::binary) << Editor;
}

// The folder is declared before the world in the class, so its path exists when the world is built
// from it.
Trial::Trial() : _world({.PlayerFolder = _folder.Path(), .Editor = true}) {
    for (const char* folder : {"Data/Upgrades", "Prefabs/Creeps", "Prefabs/Towers"}) Assets::LoadAll<Tracked>(folder);
    for (const char* path : {"QVProjectContext", "Data/DropFactory", "Data/Balance"}) Assets::Load<Tracked>(path);
}

void Trial::Read(const PlayerFiles& files) const {
    fs::remove_all(_folder.Path());
    files.WriteTo(_folder.Path());
    const Log::Redirect silence([](LogLevel, std::string_view) {});
    // The resulting text is dropped; what counts is that parsing and writing run through on
    // whatever was read.
    const auto rewrite = [](const auto& parsed) { return parsed.Value.ToJson(); };

    const JsonPlayerPrefs save(_folder.Path() / "save.json", true);
    rewrite(Settings::FromJson(save.GetString("quorvil_settings", "")));
    rewrite(SaveData::FromJson(save.GetString("quorvil_save", "")));
    rewrite(UpgradeContainer::FromJson(save.GetString(SaveKeys::Upgrades, "")));
    save.GetInt(SaveKeys::SkillPoints, 0);
    JsonPlayerPrefs(_folder.Path() / "editor.json", false).GetInt("encrypt", 0);
}

bool Trial::Survives(const PlayerFiles& files, Depth depth) {
    fs::remove_all(_folder.Path());
    files.WriteTo(_folder.Path());
    // Any way of failing gives a status other than 0: on Linux an exit code of 1 arrives as 256,
    // and death by SIGALRM as 14.
    return RunInChild([&] { return Play(depth); }) == 0;
}

bool Trial::Play(Depth depth) {
    constexpr unsigned HangSeconds = 120;

    // By default SIGALRM ends the process, so a child that hangs dies and counts as failed instead
    // of blocking the parent's wait.
    alarm(HangSeconds);
    bool sound = true;
    const Log::Redirect log([&](LogLevel level, std::string_view text) {
        if (level != LogLevel::Error) return;
        fmt::print(stderr, "error: {}\n", text);
        sound = false;
    });

    QVProjectContext::Load();
    RunFor(1);  // The progress is posted to the store after half a second.
    if (depth == Depth::MapAndMission) {
        for (const char* scene : {"MainMenu", "Missions", "level_1"}) {
            Scenes::Load(scene);
            RunFor(3);
        }
        // Needs level_1 to be the scene loaded last, since the manager is resolved from the
        // scene's context.
        QVSceneContext::Resolve<GameManager>()->GameOver(true);
        RunFor(1);
    }
    return sound && !World::IsQuitRequested();
}

void Trial::RunFor(float seconds) {
    constexpr float LongFrame = 0.2f;
    for (const Deadline end(seconds, TimeKind::Real); !end.HasPassed();) _world.Step(LongFrame);
}

}  // namespace Quorvil::Attacks
