#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_data.h"
#include "engine/render/view.h"

namespace Engine {

/// All that a picture shows, as plain values: it can be painted with no display, and on any thread.
struct StillLife {
    /// Lit as the `Lit` shader would, with shadows and smooth edges, but without gloss, lamps or a sky.
    Bitmap Paint(glm::ivec2 size) const;

    MeshData Geometry;  ///< In world space.
    Atmosphere Air;     ///< The haze thickens from `ShadowCenter` outwards, however far off the eye is.
    Quat SunRotation = NoRotation;
    Color SunColor;
    float SunIntensity = 1;
    View Eye;
    float Vignette = 0;  ///< The share of their brightness that the corners lose.
};

}  // namespace Engine
