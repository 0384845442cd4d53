#pragma once

#include <filesystem>
#include <string>

#include "autoplay/temporary_folder.h"
#include "engine/scene/world.h"

namespace Quorvil::Attacks {

/// The contents of "save.json" and "editor.json".
struct PlayerFiles {
    std::string Save;
    std::string Editor;

    void WriteTo(const std::filesystem::path& folder) const;
};

/// Starts the game on given files, each time in a new process. That is forked from a world which has read the game's
/// data already, and which is the current one for as long as this lives.
class Trial {
public:
    enum class Depth { Boot, MapAndMission };

    Trial();

    /// Only reads and rewrites the records, in this process, which is far quicker than a start. A crash leaves the
    /// files in the temporary folder.
    void Read(const PlayerFiles& files) const;
    /// False after a crash, a hang, a logged error or a boot that gave up.
    bool Survives(const PlayerFiles& files, Depth depth);

private:
    bool Play(Depth depth);
    void RunFor(float seconds);

    Autoplay::TemporaryFolder _folder;
    Engine::World _world;
};

}  // namespace Quorvil::Attacks
