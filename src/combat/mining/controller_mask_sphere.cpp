/*
 * Animates a small set of spheres and hands their positions and radii to a dissolve shader as
 * masks. The public play methods work out a path and pass it to `Play`, which gets a sphere from
 * `GetId` and starts `Move`; that routine moves the sphere every frame and publishes it through
 * `UpdateShaderData`. Between calls, a sphere's index is either in `_pool` or in an entry of
 * `_coroutines`, and `GetId` and `Move` keep the two lists in step. Materials may register before
 * or after `Start`, as both apply the keywords to the whole list.
 */
#include "combat/mining/controller_mask_sphere.h"

#include "engine/assets/fields.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"

namespace Quorvil {
namespace {

// The names for one sphere; a slot's index is the sphere's index in `_spheres`.
struct MaskSlot {
    PropertyId Position;
    PropertyId Radius;
};

struct MaskProperties {
    PropertyId Invert;
    std::array<MaskSlot, 4> Slots;
};

constexpr MaskProperties OfMaterial{"_DissolveMaskInvert",
                                    {{{"_DissolveMaskPosition", "_DissolveMaskRadius"},
                                      {"_DissolveMask2Position", "_DissolveMask2Radius"},
                                      {"_DissolveMask3Position", "_DissolveMask3Radius"},
                                      {"_DissolveMask4Position", "_DissolveMask4Radius"}}}};
constexpr MaskProperties Global{"_DissolveMaskInvert_Global",
                                {{{"_DissolveMaskPosition_Global", "_DissolveMaskRadius_Global"},
                                  {"_DissolveMask2Position_Global", "_DissolveMask2Radius_Global"},
                                  {"_DissolveMask3Position_Global", "_DissolveMask3Radius_Global"},
                                  {"_DissolveMask4Position_Global", "_DissolveMask4Radius_Global"}}}};

constexpr std::array OtherMaskShapes{"_DISSOLVEMASK_XYZ_AXIS", "_DISSOLVEMASK_PLANE", "_DISSOLVEMASK_BOX",
                                     "_DISSOLVEMASK_CYLINDER", "_DISSOLVEMASK_CONE"};
constexpr float SphereShape = 3;
// Shader data goes out on frames whose number divides by 3, so all running spheres are written on
// the same frames.
constexpr int FramesPerUpdate = 3;
const Vec3 Parked{-999, -9999, -999};

// Metres.
constexpr float TowerSphere = 0.5f;
constexpr float TowerFoot = 0.2f;
constexpr float MinerSphere = 1;
constexpr float MinerFoot = 0.4f;

}  // namespace

Ref<Controller_Mask_Sphere> Controller_Mask_Sphere::get;

void Controller_Mask_Sphere::Describe(Fields& fields) {
    // `GetId` needs at least one: with no sphere, both lists would be empty and `at(0)` would
    // throw.
    fields.Required("Spheres", _spheres).NotEmpty();
    fields.Optional("Materials", materials);
    fields.Optional("UpdateGlobal", updateGlobal);
    fields.Optional("Height", Height);
    fields.Optional("Invert", invert);
}

void Controller_Mask_Sphere::Start() {
    get = this;
    UpdateMaskKeyword();
    UpdateMaskCountKeyword();
    for (std::size_t id = 0; id < _spheres.size(); ++id) {
        // `Play` and `Move` leave the spheres inactive; they only carry a position and a scale for
        // `UpdateShaderData`.
        _spheres[id]->SetActive(false);
        _spheres[id]->SetPosition(Parked);
        _pool.push_back(id);
    }
}

void Controller_Mask_Sphere::RegisterMaterialInstance(Material& material) {
    if (std::ranges::find(materials, &material, &Ref<Material>::Get) != materials.end()) return;
    materials.emplace_back(&material);
    UpdateMaskKeyword();
    UpdateMaskCountKeyword();
}

void Controller_Mask_Sphere::UpdateMaskKeyword() {
    for (Material* material : materials) {
        if (!material) continue;
        for (const char* shape : OtherMaskShapes) material->DisableKeyword(shape);
        material->EnableKeyword("_DISSOLVEMASK_SPHERE");
        material->SetFloat("_DissolveMask", SphereShape);
    }
}

void Controller_Mask_Sphere::UpdateMaskCountKeyword() {
    for (Material* material : materials) {
        if (material) material->EnableKeyword("_DISSOLVEMASKCOUNT_FOUR");
    }
}

void Controller_Mask_Sphere::RemoveMaterialInstance(Material& material) {
    std::erase(materials, &material);
}

void Controller_Mask_Sphere::PlayBuild(Vec3 start, float duration) {
    Play(start + Vectors::Up * TowerFoot, start + Vectors::Up * Height, TowerSphere, duration);
}

void Controller_Mask_Sphere::PlaySell(Vec3 start, float duration) {
    Play(start + Vectors::Up * Height, start + Vectors::Up * TowerFoot, TowerSphere, duration);
}

void Controller_Mask_Sphere::PlayMinerBuild(Vec3 start, float duration) {
    Play({start.x, MinerFoot, start.z}, start + Vectors::Up, MinerSphere, duration);
}

std::size_t Controller_Mask_Sphere::GetId() {
    if (_pool.empty()) {
        // A stopped routine doesn't reach its own clean-up, so its index is returned and its entry
        // erased here. The index has to be read before the erase, which leaves `oldest` dangling.
        Animation& oldest = _coroutines.at(0);
        oldest.Handle.Stop();
        _pool.push_back(oldest.Sphere);
        _coroutines.erase(_coroutines.begin());
    }
    const std::size_t id = _pool.back();
    _pool.pop_back();
    return id;
}

void Controller_Mask_Sphere::Play(Vec3 from, Vec3 to, float diameter, float duration) {
    const std::size_t id = GetId();
    // The scale is a diameter: 0.5 for a tower becomes a mask radius of 0.25.
    _spheres[id]->SetLocalScale(Vec3{diameter});
    _coroutines.push_back({id, Run(Move(id, from, to, duration))});
}

Routine Controller_Mask_Sphere::Move(std::size_t id, Vec3 from, Vec3 to, float duration) {
    // The first step is exactly at `from`. With a duration of 2 seconds and frames of 0.02,
    // progress grows by 0.01, so the sphere travels for about 100 frames.
    for (float progress = 0; progress < 1; progress += Time::Delta() / duration) {
        _spheres[id]->SetPosition(Lerp(from, to, progress));
        if (Time::Frame() % FramesPerUpdate == 0) UpdateShaderData(id);
        co_await NextFrame();
    }
    // Parking the sphere far away takes its mask off the model. The write below doesn't wait for a
    // third frame, or the shader would keep the last position.
    _spheres[id]->SetPosition(Parked);
    std::erase_if(_coroutines, [id](const Animation& animation) { return animation.Sphere == id; });
    _pool.push_back(id);
    UpdateShaderData(id);
}

void Controller_Mask_Sphere::UpdateShaderData(std::size_t id) {
    const SceneObject& sphere = *_spheres[id];
    const auto write = [&](PropertyBlock& block, const MaskProperties& names) {
        block.SetFloat(names.Invert, invert ? 1 : -1);
        // A fifth sphere would still animate but has no slot in the shader, so only the invert
        // flag is written.
        if (id >= names.Slots.size()) return;
        block.SetVector(names.Slots[id].Position, Vec4(sphere.Position(), 0));
        block.SetFloat(names.Slots[id].Radius, sphere.LocalScale().x / 2);
    };
    if (updateGlobal) return write(Graphics::Globals(), Global);
    for (Material* material : materials) {
        if (material) write(*material, OfMaterial);
    }
}

REGISTER_TYPE(Controller_Mask_Sphere);

}  // namespace Quorvil
