// Draws models and templates onto one contact sheet, for whoever is making them.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/assets/assets.h"
#include "engine/platform/display.h"
#include "engine/platform/files.h"
#include "engine/render/graphics.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "stage.h"

namespace Quorvil {
using namespace Engine;
namespace {

// Times and Yaws multiply: a subject gets one tile for each pair, so two times and three yaws make
// six tiles.
struct Request {
    std::vector<std::string> Paths;
    std::vector<std::filesystem::path> ExtraData;
    std::string Output = "view.png";
    std::vector<float> Times{0};
    // Photograph takes its yaws from this list; of View it reads only Pitch and Span.
    std::vector<float> Yaws{Viewpoint{}.Yaw};
    Viewpoint View;
    std::string Ground = "#8b8f8a";
    int TileSize = 320;
    int Columns = 4;
    int Quality = 3;
};

void DeclareArguments(CLI::App& app, Request& request) {
    // Must come before the options, which copy these defaults as they are added. It makes the help
    // text show each field's starting value.
    app.option_defaults()->always_capture_default();
    app.add_option("paths", request.Paths, "Asset paths of models, templates or folders of them")->required();
    app.add_option("-o,--output", request.Output, "The PNG file to write");
    // Without allow_extra_args(false) a list option would go on taking words, and swallow the
    // asset paths that follow it.
    app.add_option("--after", request.Times, "Seconds to wait, rising: a picture for each")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--yaw", request.Yaws, "Degrees round from the front: a picture for each")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--pitch", request.View.Pitch, "Degrees above the subject");
    app.add_option("--span", request.View.Span, "Metres that each picture covers, to compare sizes");
    app.add_option("--ground", request.Ground, "The floor's colour");
    app.add_option("--size", request.TileSize, "Pixels of each picture")->check(CLI::Range(16, 2048));
    // LayOut and MakeSheet divide by this, so zero must not get past here.
    app.add_option("--columns", request.Columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_option("--quality", request.Quality, "The quality level")->check(CLI::Range(0, 3));
    app.add_option("--data", request.ExtraData, "A further data folder")->allow_extra_args(false);
}

// Replaces each folder by what Assets::List finds in it. A path that has a .yaml file of its own
// is kept as it stands, even if a folder shares its name.
std::vector<std::string> ExpandFolders(const std::vector<std::string>& paths) {
    std::vector<std::string> expanded;
    for (const std::string& path : paths) {
        const auto inside = Assets::FindFile(path + ".yaml") ? std::vector<std::string>{} : Assets::List(path);
        // A path that is neither file nor filled folder is kept, so that Stage::Prepare can
        // complain about it instead of it vanishing unseen.
        if (inside.empty()) expanded.push_back(path);
        expanded.insert(expanded.end(), inside.begin(), inside.end());
    }
    return expanded;
}

// Fills rows from the top left, while bitmap rows count from the bottom. Five tiles of 320 in four
// columns give two rows: tile 0 lands at (0, 320) and tile 4 at (0, 0). Each tile must measure
// `size` both ways.
Bitmap LayOut(const std::vector<Bitmap>& tiles, int size, int columns) {
    const int count = static_cast<int>(tiles.size());
    const int rows = (count + columns - 1) / columns;
    Bitmap sheet = Bitmap::Blank(size * std::min(columns, count), size * rows);
    for (int tile = 0; tile < count; ++tile) {
        const int left = tile % columns * size;
        const int bottom = (rows - 1 - tile / columns) * size;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                sheet.SetPixel(left + x, bottom + y, tiles[tile].GetPixel(x, y).WithAlpha(1));
        }
    }
    return sheet;
}

// Needs Stage::Prepare first. Tiles are added time by time, and within a time yaw by yaw.
void Photograph(World& world, Stage& stage, GraphicsDevice& device, const Request& request,
                std::vector<Bitmap>& tiles) {
    // Carries out the removals that Prepare asked for while the subject is still off, so the
    // dropped components are gone before Reveal.
    world.Step(0);
    stage.Reveal();
    world.Step(0);
    float elapsed = 0;
    for (float time : request.Times) {
        // The last step is cut short to land on `time`: with steps of 0.02, a wait of 0.05 would
        // take 0.02, 0.02 and 0.01. Time never runs back, so an earlier time after a later one
        // repeats the later moment.
        while (elapsed < time) {
            world.Step(std::min(SteppedClock::DefaultStep, time - elapsed));
            elapsed = std::min(elapsed + SteppedClock::DefaultStep, time);
        }
        for (float yaw : request.Yaws) {
            stage.Aim({yaw, request.View.Pitch, request.View.Span});
            tiles.push_back(device.Capture(request.TileSize, request.TileSize));
        }
    }
}

/// Goes on after a subject with bad data, and then gives false.
bool MakeSheet(const Request& request) {
    const auto ground = Color::FromHex(request.Ground);
    if (!ground) throw std::runtime_error("--ground takes a colour such as #8b8f8a");
    // Locals are destroyed in reverse, so the stage goes before the world, and both before the
    // device and display.
    const auto display = Display::Open({.Title = "quorvil-view", .FullScreen = false, .Hidden = true});
    GraphicsDevice device;
    auto folders = Files::InstalledDataFolders();
    folders.insert(folders.begin(), request.ExtraData.begin(), request.ExtraData.end());
    World world({.DataFolders = folders});
    Graphics::SetQualityLevel(request.Quality);
    Stage stage(*ground);

    std::vector<Bitmap> tiles;
    bool allShown = true;
    for (const std::string& path : ExpandFolders(request.Paths)) {
        try {
            // The subject's first tile, from which its place is printed: tile 6 in four columns is
            // row 2, column 3.
            const size_t first = tiles.size();
            stage.Prepare(path);
            Photograph(world, stage, device, request, tiles);
            fmt::print("row {} column {}: {} ({})\n", first / request.Columns + 1, first % request.Columns + 1, path,
                       stage.Measures());
        } catch (const DataError& error) {
            fmt::print(stderr, "{}\n", error.what());
            allShown = false;
        }
    }
    // Subjects that worked are saved even if others failed; with no tiles at all, no file is
    // written.
    if (!tiles.empty() && !LayOut(tiles, request.TileSize, request.Columns).SavePng(request.Output)) {
        throw std::runtime_error("cannot write " + request.Output);
    }
    return allShown;
}

}  // namespace
}  // namespace Quorvil

int main(int argc, char** argv) try {
    CLI::App app("Draws models and templates onto a contact sheet.");
    Quorvil::Request request;
    Quorvil::DeclareArguments(app, request);
    // Returns from main by itself after --help or a bad argument.
    CLI11_PARSE(app, argc, argv);
    return Quorvil::MakeSheet(request) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
