#include "support/world_test.h"

#include <cstdlib>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/platform/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "quorvil-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

auto Contains(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

WorldTest::WorldTest()
    : _folder(MakeTemporaryFolder()), _redirect([this](LogLevel level, std::string_view text) {
          _log.emplace_back(text);
          if (level == LogLevel::Warning) _warnings.emplace_back(text);
          if (level == LogLevel::Error) _errors.emplace_back(text);
      }) {
    Restart();
}

WorldTest::~WorldTest() {
    constexpr std::size_t MostErrorsShown = 10;

    EndWorld();
    _errors.resize(std::min(_errors.size(), MostErrorsShown));
    for (const std::string& error : _errors) ADD_FAILURE() << "Logged error: " << error;
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

void WorldTest::Restart(std::uint64_t seed, bool editor) {
    std::vector<fs::path> folders = Files::InstalledDataFolders();
    folders.insert(folders.begin(), {_folder / "data", folders.front().parent_path() / "test-data"});
    _world.emplace(WorldOptions{folders, PlayerFolder(), seed, editor});
}

void WorldTest::Step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) _world->Step(frameTime);
}

bool WorldTest::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    for (int frames = RoundToInt(maxSeconds / FrameTime); frames > 0 && !done(); --frames) Step();
    return done();
}

void WorldTest::WriteData(std::string_view path, std::string_view yaml) {
    const fs::path file = _folder / "data" / (std::string(path) + ".yaml");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << yaml;
}

SceneObject& WorldTest::Spawn(std::string_view yaml) {
    const std::string path = fmt::format("Spawned/Object{}", ++_spawned);
    WriteData(path, yaml);
    return Instantiate(Assets::Load<SceneObject>(path));
}

void WorldTest::LoadScene(std::string_view name, std::string_view yaml) {
    WriteData(fmt::format("Scenes/{}", name), yaml);
    Scenes::Load(std::string(name));
}

fs::path WorldTest::ClearPlayerFolder(bool linked) const {
    const fs::path moved = _folder / "moved-player";
    fs::remove_all(PlayerFolder());
    fs::remove_all(moved);
    fs::create_directories(linked ? moved : PlayerFolder());
    if (linked) fs::create_directory_symlink(moved, PlayerFolder());
    return linked ? moved : PlayerFolder();
}

int WorldTest::CountLogged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(_log, Contains(text)));
}

int WorldTest::CountWarnings(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(_warnings, Contains(text)));
}

bool WorldTest::TakeError(std::string_view text) {
    return std::erase_if(_errors, Contains(text)) > 0;
}

}  // namespace Engine
