#pragma once

#include "core/prelude.h"
#include "ui/overlays/overlay_pool.h"

namespace Engine {
class Image;
}

namespace Quorvil {

class Platform;

/// A gauge that lies on a pad.
class PlatformOverlay : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const Platform& platform);
    void Set(float fill);

private:
    Ref<Image> _image;
};

using PlatformOverlayPool = OverlayPool<PlatformOverlay>;

}  // namespace Quorvil
