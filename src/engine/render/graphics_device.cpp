/*
 * Takes a frame from the scene to finished pictures. `Draw` gathers the drawings, builds batches,
 * draws the shadow map and then draws each view with its own uniforms. `DrawToWindow` and
 * `Capture` make a single view of the main camera and hand it to `Draw`. What must last from frame
 * to frame sits in `State`, which the views of a frame share and use one after another.
 */
#include "engine/render/graphics_device.h"

#include "engine/render/camera.h"
#include "engine/render/frame_uniforms.h"
#include "engine/render/gl/frame_batches.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/view_buffers.h"
#include "engine/render/graphics.h"
#include "engine/render/render_scene.h"

namespace Engine {

struct GraphicsDevice::State {
    void PrepareShaders(const ViewTarget& target);
    void SetUniforms(const FrameUniforms& uniforms);
    void DrawView(const View& view, const Camera& camera, DrawCounters& counters);

    DrawList List;
    ShaderLibrary Shaders;
    // Members are built in the order they are declared, so `Shaders` must stay above `Batches`,
    // which is given it.
    FrameBatches Batches{Shaders};
    ShadowMap Shadows;
    ViewBuffers Buffers;
    GlBuffer UniformBuffer;
    DrawCounters Counters;
};

void GraphicsDevice::State::PrepareShaders(const ViewTarget& target) {
    const QualitySettings& quality = Graphics::Quality();
    Shaders.SetFrameSwitches({quality.FineShading, quality.SoftShadows, target.Linear});
    if (RenderScene::Current().WarmUpRequested) Shaders.WarmUp();
}

void GraphicsDevice::State::SetUniforms(const FrameUniforms& uniforms) {
    // This also binds the buffer to the general target that `glBufferData` fills next. The struct
    // goes over byte for byte, so its layout must match the `Frame` block in the shaders.
    glBindBufferBase(GL_UNIFORM_BUFFER, ShaderProgram::FrameBinding, UniformBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

void GraphicsDevice::State::DrawView(const View& view, const Camera& camera, DrawCounters& counters) {
    Buffers.Begin(view.Target, Graphics::Quality().Samples, camera.Background);
    Batches.Draw(Pass::Solid, counters);
    if (!RenderScene::Current().Environments.empty()) Batches.DrawSky(counters);
    // Blended surfaces mix with what is already there, so both the solid ones and the sky must
    // come first.
    Batches.Draw(Pass::Blended, counters);
    Buffers.End(view.Target);
}

GraphicsDevice::GraphicsDevice() : _state(std::make_unique<State>()) {}

// Defined here because `unique_ptr` needs the whole of `State` to delete it, and the header only
// declares it.
GraphicsDevice::~GraphicsDevice() = default;

void GraphicsDevice::Draw(std::span<const View> views) {
    State& state = *_state;
    state.Counters = {};
    // A headset's runtime shares the context, and may have left these on.
    glDisable(GL_FRAMEBUFFER_SRGB);
    glDisable(GL_SCISSOR_TEST);

    const Camera* camera = Camera::Main();
    // Without a camera each target is still cleared to black, so it does not show an old picture.
    // The check for no views also guards `views.front()` below.
    if (!camera || views.empty()) {
        for (const View& view : views) {
            state.Buffers.Begin(view.Target, Graphics::Quality().Samples, Colors::Black);
            state.Buffers.End(view.Target);
        }
        return;
    }

    // The first target decides the `Linear` switch for the whole frame, so all views must agree on
    // it.
    state.PrepareShaders(views.front().Target);
    state.List.Begin(views, camera->CullingMask);
    RenderScene::Current().Collect(state.List);
    const FrameUniforms uniforms = FrameUniforms::OfScene(state.List);
    // New storage holds no static shadows, so they must be forgotten before `Shadows.Draw` asks
    // whether they changed.
    if (state.Shadows.Resize(Graphics::Quality().ShadowMapSize)) state.Batches.ForgetStaticShadows();
    state.Batches.Build(state.List, uniforms.WorldToClip);

    DrawCounters shadowCounters;
    state.SetUniforms(uniforms);
    state.Shadows.Draw(state.Batches, shadowCounters);
    for (const View& view : views) {
        // Starts over from the shadows for each view, so that the result stands for one eye: 10
        // shadow calls and 50 in each of two views give 60, not 110.
        state.Counters = shadowCounters;
        // Replaces the scene's uniforms, which the shadows were drawn with, by those of this view.
        state.SetUniforms(uniforms.SeenFrom(view));
        state.DrawView(view, *camera, state.Counters);
    }
}

namespace {

View MainView(const ViewTarget& target) {
    const Camera* camera = Camera::Main();
    // Without a camera the target alone is enough, as `Draw` then only clears it.
    return camera ? camera->ViewFor(target) : View{.Target = target};
}

}  // namespace

void GraphicsDevice::DrawToWindow(int width, int height) {
    // A window without any area has nothing to draw into, and its size must not reach
    // `ScreenSize`.
    if (width <= 0 || height <= 0) return;
    Graphics::SetScreenSize({width, height});
    Draw(std::array{MainView({0, width, height})});
}

void GraphicsDevice::MirrorToWindow(const ViewTarget& source, int width, int height) {
    _state->Buffers.CopyToWindow(source, width, height);
}

Bitmap GraphicsDevice::Capture(int width, int height) {
    const GlTexture texture;
    BindTexture(FirstMaterialUnit, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const ViewTarget target{texture, width, height};
    // `ScreenSize` is left as it was, unlike in `DrawToWindow`. The texture lasts only until this
    // method returns, so the pixels are read back before that.
    Draw(std::array{MainView(target)});
    return Read(target);
}

Bitmap GraphicsDevice::Read(const ViewTarget& target) {
    return _state->Buffers.Read(target);
}

const DrawCounters& GraphicsDevice::Counters() const {
    return _state->Counters;
}

}  // namespace Engine
