#pragma once

#include <vector>

#include "core/context/i_service.h"
#include "core/prelude.h"

namespace Engine {
class Material;
}

namespace Quorvil {

/// Moves up to four spheres through the materials that are registered with it, as the masks of their dissolve shader.
class Controller_Mask_Sphere : public Component, public IService {
public:
    /// The one that started last.
    static Ref<Controller_Mask_Sphere> get;

    void Describe(Fields& fields) override;
    void Initialize() override {}

    void RegisterMaterialInstance(Material& material);
    void RemoveMaterialInstance(Material& material);

    // With no sphere free, each of these takes over the oldest animation's.
    void PlayBuild(Vec3 start, float duration);
    void PlaySell(Vec3 start, float duration);
    void PlayMinerBuild(Vec3 start, float duration);

    bool updateGlobal = false;  ///< Sets the masks for all shaders, not for each registered material.
    std::vector<Ref<Material>> materials;
    float Height = 0.5f;  ///< Metres that a sphere rises over a tower.
    bool invert = false;

private:
    struct Animation {
        std::size_t Sphere;
        RoutineHandle Handle;
    };

    void Start() override;
    void UpdateMaskKeyword();
    void UpdateMaskCountKeyword();
    std::size_t GetId();
    void Play(Vec3 from, Vec3 to, float diameter, float duration);
    Routine Move(std::size_t id, Vec3 from, Vec3 to, float duration);
    void UpdateShaderData(std::size_t id);

    std::vector<Ref<SceneObject>> _spheres;
    std::vector<std::size_t> _pool;      ///< The free spheres, the next one last.
    std::vector<Animation> _coroutines;  ///< Oldest first.
};

}  // namespace Quorvil
