#pragma once

#include <vector>

#include "core/prelude.h"

namespace Engine {
class Texture;
}  // namespace Engine

namespace Quorvil {

/// Scatters clouds where a map is green, as wide as it is blue, and carries them towards -Z.
class CloudsGenerator : public Component {
public:
    void Describe(Fields& fields) override;

    float Density = 2;  ///< Roughly the metres between rows of clouds.
    std::vector<Ref<SceneObject>> Prefabs;
    Vec3 StartPos{0};
    Vec3 EndPos{100, 0, 100};
    Ref<Texture> HeightMap;

private:
    void Start() override;
    void Update() override;

    bool TryPlace(float x, float z);
};

}  // namespace Quorvil
