#pragma once

#include "combat/creeps/creep_unit.h"
#include "combat/towers/tower_base.h"
#include "core/content/missions.h"
#include "engine/base/enum_names.h"
#include "match/game_manager.h"
#include "match/pads/platform.h"
#include "match/spawning/creep_factory.h"
#include "match/spawning/spawner.h"
#include "support/game_test.h"

namespace Quorvil {

/// What a test changes about tests/data/Scenes/Arena.yaml. The texts are YAML in flow style.
struct ArenaSetup {
    int Mission = 1;
    std::string Waves = "3 Crawler, 5 Crawler";  ///< The items of the spawner's list.
    GameMode Mode = GameMode::Classic;
    std::string Rules = {};    ///< Further fields of the game manager: "StartHp: 10, HackSpeed: 5".
    std::string Objects = {};  ///< Further objects: "Gate: {Extends: Prefabs/Level/Gate, Position: [0, 0, 2]}".
};

/// The real game in a small flat level.
class LevelTest : public GameTest {
protected:
    static constexpr Vec3 LaneStart{-3, 0, 2};
    static constexpr Vec3 LaneMiddle{0, 0, 2};  ///< In front of pad 1.
    static constexpr Vec3 LaneEnd{3, 0, 2};

    /// Boots if need be, loads the arena, and lets its opening fade begin. The first build phase is then open.
    void LoadArena(const ArenaSetup& setup = {}) {
        constexpr float Opening = 1.3f;
        BeginArena(setup);
        StepSeconds(Opening);
    }

    /// The same, up to the moment before the level's first frame.
    void BeginArena(const ArenaSetup& setup = {}) {
        if (!QVProjectContext::Current) Boot();
        const std::string rules =
            fmt::format("Mode: {}, Current: Data/Levels/Level{}, {}", EnumName(setup.Mode), setup.Mission, setup.Rules);
        // A description is read once for each world, so every load needs a name of its own.
        LoadScene(fmt::format("arena{}_{}", ++_loads, setup.Mission),
                  fmt::format("{{Extends: Scenes/Arena, Children: {{Match: {{GameManager: {{{}}}}}, "
                              "Spawner: {{Spawner: {{Waves: [{}]}}}}, {}}}}}",
                              rules, setup.Waves, setup.Objects));
    }

    static GameManager& Game() { return Service<GameManager>(); }
    static CreepFactory& Creeps() { return Service<CreepFactory>(); }
    static GameState State() { return Game().CurrentMode.Value(); }
    /// The scene's object of that name, or its component.
    static SceneObject& Named(std::string_view name) { return *Ref(Scenes::FindObject(name)); }
    template <class T>
    static T& Named(std::string_view name) {
        return Named(name).Require<T>();
    }
    /// 0, 1 and 2 stand beside the lane at x = -1.5, 0 and 1.5.
    static Platform& Pad(int index) { return Named<Platform>(fmt::format("Pad{}", index)); }

    /// A creep, by its template's name, that walks from there to the base, with no wave running.
    static CreepUnit& SpawnCreep(std::string_view kind = "Crawler", Vec3 position = LaneStart) {
        const CreepUnit& original = Assets::Load<CreepUnit>(fmt::format("Prefabs/Creeps/{}", kind));
        SceneObject& start = Scenes::Create("CreepStart");
        start.SetPose(position, LookRotation(Vectors::Right));

        CreepUnit& creep = Creeps().Rent(original.Id);
        creep.MaxHp = original.MaxHp;
        creep.MaxShield = original.MaxShield;
        creep.Setup(start, Game().Spawners().front()->Goals());
        return creep;
    }

    /// Builds a tower and upgrades it to `level`, counted from 0, leaving the money as it was. Time passes meanwhile.
    TowerBase& BuildTower(int kind = 0, int level = 0, int padIndex = 1) {
        constexpr int Plenty = 100000;
        const int money = Game().Money.Value();
        Game().Money.Set(Plenty);

        Platform& pad = Pad(padIndex);
        for (int step = 0; step <= level; ++step) {
            step == 0 ? pad.BuildTower(kind) : pad.Upgrade();
            EXPECT_TRUE(StepUntil([&] { return !pad.Building(); }));
        }
        Game().Money.Set(money);
        return *pad.CurrentTower;
    }

    static void StartWave() { Game().StartNewWave(); }

    /// Starts the next wave and steps until it or the level has ended.
    void PlayWave() {
        const int played = Game().WavesPlayed;
        StartWave();
        EXPECT_TRUE(StepUntil([&] { return Game().WavesPlayed > played || Game().IsOver(); }, 120));
    }

private:
    int _loads = 0;
};

}  // namespace Quorvil
