#include "core/prelude.h"
#include "engine/assets/fields.h"
#include "engine/canvas/controls/button.h"
#include "engine/scene/scenes.h"

namespace Quorvil {

/// Makes the button on its object load a scene at once, with no fade and no loading scene.
class LevelLoadButton : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("LevelToLoad", LevelToLoad); }
    void Validate() const override { Object().Require<Button>(); }

    std::string LevelToLoad;

private:
    void Start() override {
        Object().Require<Button>().Clicked.Subscribe(this, [this] { Scenes::Load(LevelToLoad); });
    }
};

REGISTER_TYPE(LevelLoadButton);

}  // namespace Quorvil
