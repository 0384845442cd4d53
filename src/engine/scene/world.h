#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/signal.h"

namespace Engine {

/// The points of a frame at which the engine's systems do their work, in the order in which they come.
enum class Phase {
    Input,
    Triggers,  ///< Once for each physics step, after the components' `PhysicsUpdate`.
    Pointers,  ///< After the pending starts, before the components' `Update`.
    Tweens,    ///< After routines and timers.
    Followers,
    Animators,
    Effects,  ///< After the components' `LateUpdate`.
    Audio,    ///< After the end-of-frame waits and the deferred destruction.
    Drawing,
};

struct WorldOptions {
    /// Where assets are looked for, in order. When empty, the data that was installed with the executable.
    std::vector<std::filesystem::path> DataFolders;
    /// Where the player's files live.
    std::filesystem::path PlayerFolder;
    std::uint64_t Seed = 0;
    /// Switches on what is meant for developers only.
    bool Editor = false;
};

/// Everything that runs: time, scenes, assets and systems. There is one world at a time, and nothing outlives it.
class World {
public:
    explicit World(WorldOptions options);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Runs one frame that took `seconds` of real time.
    void Step(float seconds);

    /// The world's one `T`, made on first use. These are destroyed after the last scene object, the newest first.
    template <class T>
    static T& Get() {
        static constinit std::size_t slot = 0;
        if (slot == 0) slot = ++SlotCount;
        if (void* existing = Find(slot)) return *static_cast<T*>(existing);
        return *static_cast<T*>(Keep(slot, std::make_shared<T>()));
    }

    static Signal<>& On(Phase phase);
    static const WorldOptions& Options();
    static bool IsEditor() { return Options().Editor; }
    /// Whether a frame is being run, as against the set-up before or between frames.
    static bool IsInFrame();

    /// Asks whoever steps the world to stop after this frame.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int ExitCode();
    /// True from the moment the world starts to destroy its objects for good.
    static bool IsShuttingDown();

private:
    static World& Active();
    static void* Find(std::size_t slot) {
        return Current && slot < Current->_slots.size() ? Current->_slots[slot] : nullptr;
    }
    static void* Keep(std::size_t slot, std::shared_ptr<void> system);
    void AdvanceTime(float seconds);
    void RunPhysicsSteps();

    static inline World* Current = nullptr;
    static inline std::size_t SlotCount = 0;

    WorldOptions _options;
    std::array<Signal<>, static_cast<int>(Phase::Drawing) + 1> _phases;
    std::vector<void*> _slots;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _systems;  ///< With their slots, oldest first.
    double _unsteppedTime = 0;
    int _exitCode = 0;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _shuttingDown = false;
};

}  // namespace Engine
