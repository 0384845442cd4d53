/*
 * Makes a picture of a mission's scene and keeps it in an album shared through the world, so that
 * a scene shown again gets its finished sprite at once. Show restarts Develop, which waits for the
 * first Paint, gathers the scene over several frames, has it painted on another thread and fades
 * it in.
 */
#include "ui/missions/mission_picture.h"

#include <future>
#include <map>

#include "engine/assets/fields.h"
#include "engine/render/stills/still_life.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "ui/missions/diorama.h"

namespace Quorvil {
namespace {

constexpr float PictureFadeSeconds = 0.25f;

// Finished is made from Pixels and declared after it, so it is destroyed first.
struct Print {
    std::future<Bitmap> Painting;
    std::optional<Texture> Pixels;
    std::optional<Sprite> Finished;
};

/// By scene. A painting goes on when its panel closes, since to drop it would be to wait for it.
struct Album {
    std::map<std::string, Print> Prints;
};

}  // namespace

REGISTER_TYPE(MissionPicture);

void MissionPicture::Show(std::string scene) {
    _scene = std::move(scene);
    _drawn = false;
    // The routine for the previous scene would otherwise go on to set its sprite here.
    _developing.Stop();
    SetSprite(nullptr);
    SetAlpha(1);
    _developing = Run(Develop());
}

void MissionPicture::Paint(Painter& painter) {
    // Noted even with no sprite to paint, because Develop waits for this before it makes one.
    _drawn = true;
    if (GetSprite()) Image::Paint(painter);
}

Routine MissionPicture::Develop() {
    // A std::map keeps its elements in place as others are added, so this reference holds across
    // the waits below.
    Print& print = World::Get<Album>().Prints[_scene];
    if (print.Finished) co_return SetSprite(&*print.Finished);

    // A valid future means that an earlier Show started the painting, so this one only waits for
    // it.
    if (!print.Painting.valid()) {
        co_await Until([this] { return _drawn; });
        Diorama diorama;
        co_await diorama.Gather(_scene);
        // The task owns the diorama, so stopping this routine does not take it away from the
        // painting.
        print.Painting = std::async(std::launch::async, [diorama = std::move(diorama)]() mutable {
            return std::move(diorama).Arrange().Paint(Diorama::PictureSize);
        });
    }
    // A wait of zero seconds only polls, so the game thread is not blocked.
    co_await Until([&] { return print.Painting.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    SetSprite(&print.Finished.emplace(print.Pixels.emplace(print.Painting.get())));

    for (float alpha = 0; alpha < 1; alpha += Time::RealDelta() / PictureFadeSeconds) {
        SetAlpha(alpha);
        co_await NextFrame();
    }
    SetAlpha(1);
}

}  // namespace Quorvil
