/*
 * Walks a rectangle in rows of random spacing at start and asks TryPlace at each step whether the
 * map wants a cloud there. Accepted clouds become children of this object, so Update moves the
 * whole field by moving the parent alone.
 */
#include "ui/behaviours/clouds_generator.h"

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"

namespace Quorvil {

namespace {

constexpr float LeastGreen = 0.75f;
constexpr float Altitude = 150;
constexpr float FullWidth = 200;
constexpr float Thickness = 10;
constexpr float WindSpeed = 100;

}  // namespace

REGISTER_TYPE(CloudsGenerator);

void CloudsGenerator::Describe(Fields& fields) {
    // Must be above zero, or the loops in Start would never advance.
    fields.Optional("Density", Density).Positive();
    fields.Required("Prefabs", Prefabs).NotEmpty();
    fields.Optional("StartPos", StartPos);
    fields.Optional("EndPos", EndPos);
    fields.Required("HeightMap", HeightMap);
}

void CloudsGenerator::Start() {
    int placed = 0;
    for (float z = StartPos.z; z < EndPos.z;) {
        // Stepping before placing means that a row can land past EndPos.z. With a density of 2 the
        // rows lie 1 to 3 apart, and the clouds in a row 0.4 to 10.
        z += Random::Range(0.5f * Density, 1.5f * Density);
        for (float x = StartPos.x; x < EndPos.x;) {
            x += Random::Range(Density / 5, 5 * Density);
            if (TryPlace(x, z)) ++placed;
        }
    }
    Log::Info("{}", placed);
}

bool CloudsGenerator::TryPlace(float x, float z) {
    const Vec3 span = EndPos - StartPos;
    const Color pixel = HeightMap->GetPixel(TruncateToInt(x * static_cast<float>(HeightMap->Width()) / span.x),
                                            TruncateToInt(z * static_cast<float>(HeightMap->Height()) / span.z));
    if (pixel.g < LeastGreen) return false;
    SceneObject& cloud = Instantiate(*Random::Pick(Prefabs), {x, Altitude, z}, NoRotation);
    // Blue sets both horizontal sides: 0.5 gives a cloud 100 wide, 10 thick and 100 deep.
    cloud.SetLocalScale({FullWidth * pixel.b, Thickness, FullWidth * pixel.b});
    cloud.SetParent(&Object());
    return true;
}

void CloudsGenerator::Update() {
    Object().SetPosition(Position() - Vectors::Forward * WindSpeed * Time::Delta());
}

}  // namespace Quorvil
