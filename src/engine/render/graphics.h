#pragma once

#include <span>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/signal.h"

namespace Engine {

class DrawList;
class Material;
class Mesh;
class MeshRenderer;
class PropertyBlock;
struct QualitySettings;

/// The game's side of drawing. All of it works, and next to nothing is spent, when there is no display.
class Graphics {
public:
    /// 0 (lowest) to 3; other levels are clamped.
    static void SetQualityLevel(int level);
    static int QualityLevel();
    static const QualitySettings& Quality();

    /// Frames a second that the main loop should not exceed; 0 or less leaves it to the display.
    static void SetTargetFrameRate(int rate);
    static int TargetFrameRate();

    /// Pixels of the window; 1280 by 720 without one.
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 size);

    /// Values for every shader that does not get them from its material.
    static PropertyBlock& Globals();

    /// Draws the mesh once for each transform in a single call, in this frame only. Transforms and block are copied.
    static void DrawInstances(Mesh& mesh, Material& material, std::span<const Mat4> transforms,
                              const PropertyBlock* block = nullptr);

    /// Has every shader compiled before the next drawn frame, so that none stalls a frame in play.
    static void WarmUpShaders();
    static bool AreShadersWarm();

    /// Raised once for each frame that is really drawn, for what draws without being a `Renderer`.
    static Signal<DrawList&>& Collecting();
    /// The enabled mesh renderers that are marked `Static`.
    static std::vector<MeshRenderer*> StaticRenderers();
};

}  // namespace Engine
