#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/ref.h"

namespace Engine {
class Camera;
class Mesh;
class SceneObject;
}  // namespace Engine

namespace Quorvil {

/// Where the camera stands.
struct Viewpoint {
    float Yaw = 35;             ///< Degrees round the subject: 0 looks at its front (+Z), 90 at its right side.
    float Pitch = 25;           ///< Degrees above it.
    std::optional<float> Span;  ///< Metres that the picture covers; by default the subject just fits.
};

/// A sunlit floor with a camera, on which one model or template at a time is shown.
class Stage {
public:
    explicit Stage(Engine::Color ground);
    ~Stage();

    /// Puts it on the stage in place of the last one, when the world next steps. Of a template only the engine's
    /// components are kept, since the game's need a level around them. Throws when `path` is neither kind.
    void Prepare(const std::string& path);
    /// Switches the prepared subject on, and moves the floor under it.
    void Reveal();
    void Aim(const Viewpoint& viewpoint);
    /// The subject's size and triangles, in words.
    std::string Measures() const;

private:
    Engine::Bounds SubjectBounds() const;

    std::unique_ptr<Engine::Mesh> _floorMesh;
    Engine::Ref<Engine::SceneObject> _floor;
    Engine::Ref<Engine::SceneObject> _sun;
    Engine::Ref<Engine::SceneObject> _subject;
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Quorvil
