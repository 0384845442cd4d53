#include "engine/assets/fields.h"
#include "match/pads/platform.h"

namespace Quorvil {

/// Builds the first kind of tower on a list of pads, one a second, as the level starts.
class PlatformBuildTest : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("Platforms", _platforms); }

private:
    static constexpr float Delay = 0.1f;
    static constexpr float Interval = 1;

    void Start() override { Run(Build()); }

    Routine Build() {
        co_await Seconds(Delay);
        for (const Ref<Platform>& pad : _platforms) {
            pad->BuildTower(0);
            co_await Seconds(Interval);
        }
    }

    std::vector<Ref<Platform>> _platforms;
};

REGISTER_TYPE(PlatformBuildTest);

}  // namespace Quorvil
