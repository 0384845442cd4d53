/*
 * Keeps a floor, a sun and a camera standing while one subject at a time is swapped in. Prepare
 * builds the subject switched off, Reveal switches it on and sets the floor, and Aim and Measures
 * then work from the bounds of its meshes. Those bounds are taken afresh at each call, so the
 * framing follows a subject that moves. Prepare must come before the other three, which use the
 * subject without a check.
 */
#include "stage.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/mesh_builder.h"
#include "engine/render/models/primitives.h"
#include "engine/scene/scenes.h"

namespace Quorvil {
using namespace Engine;
namespace {

constexpr float FloorSize = 200;
constexpr float FloorGap = 0.002f;  ///< Keeps a flat model from flickering against the floor.
constexpr float FieldOfView = 30;
constexpr float SunPitch = 50;
constexpr float SunAside = 55;  ///< Degrees from the camera's heading.
/// What is framed when the subject has no mesh, as an effect has none. The floor is then this box's bottom.
const Bounds EffectBounds{{-0.3f, -0.15f, -0.3f}, {0.3f, 0.35f, 0.3f}};

void DropGameComponents(SceneObject& root) {
    for (const Ref<Component>& component : root.GetAllInChildren<Component>(Inactive::Include)) {
        // typeid needs the object itself, not the Ref, to give the component's actual class.
        const Component& instance = *component;
        const bool engines = FullTypeName(typeid(instance)).starts_with("Engine::");
        // A template's own camera goes too, as it would compete with the stage's.
        if (!engines || dynamic_cast<const Camera*>(&instance)) component->Destroy();
    }
}

}  // namespace

Stage::Stage(Color ground) {
    MeshData floor;
    MeshBuilder(floor).Add(Primitives::Quad(Vec2(FloorSize)), {.Base = ground});
    _floorMesh = std::make_unique<Mesh>(std::move(floor));
    _floor = &Scenes::Create("Floor");
    auto& renderer = _floor->Add<MeshRenderer>();
    renderer.SetMesh(_floorMesh.get());
    renderer.Static = true;
    renderer.CastShadows = false;

    _sun = &Scenes::Create("Sun");
    _sun->Add<Light>().Kind = LightKind::Sun;
    _sun->Add<Environment>();

    SceneObject& eye = Scenes::Create("Camera");
    eye.SetTag(Camera::MainTag);
    _camera = &eye.Add<Camera>();
    _camera->FieldOfView = FieldOfView;
}

// Defined here because the header only declares Mesh, and unique_ptr needs the whole type to
// delete it.
Stage::~Stage() = default;

void Stage::Prepare(const std::string& path) {
    if (_subject) _subject->Destroy();
    _subject = &Scenes::Create("Subject");
    // Off before anything is added, so nothing in the subject starts until Reveal.
    _subject->SetActive(false);
    if (Mesh* mesh = Assets::TryLoad<Mesh>(path)) {
        _subject->Add<MeshRenderer>().SetMesh(mesh);
    } else {
        // Turns on the instance's own switch, in case the template was stored switched off. Its
        // parent still holds it back.
        Instantiate(Assets::Load<SceneObject>(path), _subject).SetActive(true);
        DropGameComponents(*_subject);
    }
}

void Stage::Reveal() {
    _subject->SetActive(true);
    // The floor sinks for a subject that reaches below zero but never rises: a lowest point of
    // -0.4 puts it at -0.402, one of 0.5 at -0.002.
    _floor->SetPosition({0, std::min(SubjectBounds().Min.y, 0.0f) - FloorGap, 0});
}

void Stage::Aim(const Viewpoint& viewpoint) {
    const Bounds box = SubjectBounds();
    const float radius = viewpoint.Span.value_or(Length(box.Size())) / 2;
    // Half the span over the tangent of half the view angle: a span of 2 gives radius 1 and
    // distance 3.73.
    const float distance = radius / std::tan(glm::radians(FieldOfView / 2));
    // The camera faces back towards the side it stands on, hence the half turn.
    const Quat rotation = Euler(viewpoint.Pitch, viewpoint.Yaw + 180, 0);
    _camera->Object().SetPose(box.Center() - rotation * Vectors::Forward * distance, rotation);
    // The sun turns with the camera, so every yaw is lit from the same side of the picture.
    _sun->SetRotation(Euler(SunPitch, viewpoint.Yaw + 180 + SunAside, 0));

    auto& air = _sun->Require<Environment>();
    air.ShadowCenter = box.Center();
    air.ShadowRadius = radius * 3;
    air.HazeStart = distance * 2;
}

std::string Stage::Measures() const {
    size_t triangles = 0;
    for (const auto& renderer : _subject->GetAllInChildren<MeshRenderer>()) {
        if (const Mesh* mesh = renderer->GetMesh()) triangles += mesh->Data().Indices.size() / 3;
    }
    // Otherwise the size of EffectBounds would be printed as the subject's.
    if (triangles == 0) return "no mesh";
    const Vec3 size = SubjectBounds().Size();
    return fmt::format("{:.2f} x {:.2f} x {:.2f} m, {} triangles", size.x, size.y, size.z, triangles);
}

Bounds Stage::SubjectBounds() const {
    Bounds all;
    for (const auto& renderer : _subject->GetAllInChildren<MeshRenderer>()) {
        // Renderers that draw nothing must not stretch the box.
        if (!renderer->IsEnabled() || !renderer->GetMesh() || renderer->GetMesh()->Data().Indices.empty()) continue;
        const Bounds box = renderer->WorldBounds();
        all.Include(box.Min);
        all.Include(box.Max);
    }
    return all.IsEmpty() ? EffectBounds : all;
}

}  // namespace Quorvil
