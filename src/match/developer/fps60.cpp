#include "core/prelude.h"
#include "engine/assets/type_registry.h"
#include "engine/render/graphics.h"

namespace Quorvil {

/// Lifts the frame limit on a mobile device, so that a scene's real cost shows.
class FPS60 : public Component {
private:
#ifdef __ANDROID__
    static constexpr bool IsMobilePlatform = true;
#else
    static constexpr bool IsMobilePlatform = false;
#endif
    static constexpr int FrameLimit = 300;

    void Awake() override {
        if (IsMobilePlatform) Graphics::SetTargetFrameRate(FrameLimit);
    }
};

REGISTER_TYPE(FPS60);

}  // namespace Quorvil
