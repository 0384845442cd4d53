// Checks missions and pictures their maps, for whoever is drawing them.

#include <fmt/format.h>

#include <ctime>

#include <CLI/CLI.hpp>

#include "engine/assets/assets.h"
#include "engine/platform/display.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/graphics_device.h"
#include "engine/render/stills/still_life.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "match/maps/terrain.h"
#include "ui/missions/diorama.h"

namespace Quorvil {
namespace {

constexpr float EyeHeight = 1.7f;
constexpr float EyePitch = 17;
constexpr float OverviewPitch = 48;
constexpr float OverviewDistance = 1.55f;  ///< In distances from the player's start to the map's middle.

struct Request {
    std::vector<std::string> Scenes;
    std::vector<std::filesystem::path> ExtraData;
    std::filesystem::path Folder = ".";
    // Either empty or x, y, z, pitch and yaw. Survey reads all five without checking, and relies
    // on the option's expected(5).
    std::vector<float> Pose;
    int Width = 960;
    bool MapPicture = false;
};

/// The scene's looks, with nothing left that plays.
SceneObject& SetUp(const std::string& scene) {
    SceneObject& stage = Scenes::Create("Stage");
    // Keeps the scene from starting while its game components are still there. It is returned
    // switched off, and the caller must step the world before switching it on.
    stage.SetActive(false);
    Instantiate(Assets::Load<SceneObject>("Scenes/" + scene), &stage).SetActive(true);
    for (const Ref<Component>& component : stage.GetAllInChildren<Component>(Inactive::Include)) {
        const Component& instance = *component;
        // Terrain is the one game component kept, since it builds the land that is pictured and
        // timed.
        if (!FullTypeName(typeid(instance)).starts_with("Engine::") && typeid(instance) != typeid(Terrain)) {
            component->Destroy();
        }
    }
    return stage;
}

// Builds the land once more just to count and time it; the result is thrown away.
void PrintCost(const std::string& scene, const Terrain& terrain) {
    // Processor time, not time on the wall. The ticks are multiplied by 1000 before the division,
    // which would otherwise cut anything under a second to 0.
    const std::clock_t start = std::clock();
    const Terrain::Geometry built = terrain.Build();
    fmt::print("{}: {} triangles of land, built in {} ms\n", scene,
               (built.Land.Indices.size() + built.Pools.Indices.size()) / 3,
               (std::clock() - start) * 1000 / CLOCKS_PER_SEC);
}

// Names files like level_1_start.png. A failed write is no DataError, so it ends the whole run
// instead of skipping to the next scene.
void Save(const Bitmap& picture, const Request& request, const std::string& scene, const char* name) {
    const auto file = request.Folder / fmt::format("{}_{}.png", scene, name);
    if (!picture.SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}

void SaveMapPicture(const std::string& scene, const Request& request, World& world) {
    Diorama diorama;
    const Tracked owner;
    // The gathering moves on only as the world steps. Steps of zero length let it finish without
    // time passing in the world.
    const RoutineHandle gathering = Routines::Run(&owner, diorama.Gather(scene));
    while (gathering.IsRunning()) world.Step(0);
    // Arrange uses the diorama up, so nothing may read it afterwards.
    Save(std::move(diorama).Arrange().Paint(Diorama::PictureSize), request, scene, "map");
}

// Takes the player's place and heading from the scene, removes the player, then shows what is left
// and takes the pictures.
void Survey(const std::string& scene, const Request& request, GraphicsDevice& device, World& world) {
    SceneObject& stage = SetUp(scene);
    // The stage's first child is the scene that SetUp instantiated.
    SceneObject& player = *Ref(stage.Children().front()->Find("Player"));
    const Vec3 start = Flat(player.Position());
    const float yaw = ToEulerAngles(player.Rotation()).y;
    player.Destroy();
    // Clears away the player and the components dropped by SetUp before the stage is switched on,
    // so none of them gets to start.
    world.Step(0);
    stage.SetActive(true);
    PrintCost(scene, *stage.GetAllInChildren<Terrain>().at(0));

    SceneObject& eye = Scenes::Create("Eye");
    eye.SetTag(Camera::MainTag);
    eye.Add<Camera>();
    // Steps the world between moving the camera and capturing, so that the picture is taken from
    // the new pose. The height follows from the width at 16:9: 960 gives 540.
    const auto shoot = [&](const char* name, Vec3 position, Quat rotation) {
        eye.SetPose(position, rotation);
        world.Step(0);
        Save(device.Capture(request.Width, request.Width * 9 / 16), request, scene, name);
    };
    // A given pose replaces both usual pictures.
    if (const auto& pose = request.Pose; !pose.empty()) {
        shoot("pose", {pose[0], pose[1], pose[2]}, Euler(pose[3], pose[4], 0));
    } else {
        shoot("start", start + Vectors::Up * EyeHeight, Euler(EyePitch, yaw, 0));
        const Quat down = Euler(OverviewPitch, yaw, 0);
        // Looks at a point a quarter of the way from the origin to the start. With a start 40 from
        // the origin that point is 10 out, and the camera stands 3 + 40 * 1.55 = 65 back from it.
        // The 3 keeps some distance even for a start at the origin.
        shoot("above", start / 4.0f - down * Vectors::Forward * (3 + Length(start) * OverviewDistance), down);
    }
    stage.Destroy();
    eye.Destroy();
    // Carries out both removals, so the next scene does not share the world with this one or its
    // camera.
    world.Step(0);
}

/// Goes on after a mission with bad data, and then gives false.
bool SurveyAll(const Request& request) {
    const auto display = Display::Open({.Title = "quorvil-survey", .FullScreen = false, .Hidden = true});
    GraphicsDevice device;
    auto folders = Files::InstalledDataFolders();
    folders.insert(folders.begin(), request.ExtraData.begin(), request.ExtraData.end());
    World world({.DataFolders = folders});
    Graphics::SetQualityLevel(3);
    // Makes missing parent folders as well, and does nothing if the folder exists.
    std::filesystem::create_directories(request.Folder);

    bool allGood = true;
    for (const std::string& scene : request.Scenes) {
        try {
            // The map picture comes first: with it, a given pose is ignored and no cost is
            // printed.
            request.MapPicture ? SaveMapPicture(scene, request, world) : Survey(scene, request, device, world);
        } catch (const DataError& error) {
            fmt::print(stderr, "{}\n", error.what());
            allGood = false;
        }
    }
    return allGood;
}

}  // namespace
}  // namespace Quorvil

int main(int argc, char** argv) try {
    CLI::App app("Checks missions, and pictures each from the player's start and from above.");
    Quorvil::Request request;
    app.add_option("scenes", request.Scenes, "Names such as level_1")->required();
    app.add_option("-o,--output", request.Folder, "The folder for the pictures");
    app.add_option("--width", request.Width, "Pixels")->check(CLI::Range(16, 4096));
    app.add_option("--pose", request.Pose, "One picture instead, from x,y,z,pitch,yaw")->delimiter(',')->expected(5);
    app.add_flag("--map-picture", request.MapPicture, "Instead, the picture that the campaign's map shows");
    // Takes one folder each time it is given, so that a scene name after it is not read as another
    // folder.
    app.add_option("--data", request.ExtraData, "A further data folder")->allow_extra_args(false);
    CLI11_PARSE(app, argc, argv);
    return Quorvil::SurveyAll(request) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
