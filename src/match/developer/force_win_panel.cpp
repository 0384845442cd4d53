/*
 * Subscribes each button to a coroutine that differs only in the damage it deals before ending the
 * level: 60 for the first button, 30 for the second and none for the third. The coroutine unpauses
 * the game, waits a second and then takes one of two ways to finish.
 */
#include "core/context/qv_scene_context.h"
#include "core/routines/coroutine_runner.h"
#include "engine/assets/fields.h"
#include "engine/canvas/controls/button.h"
#include "match/game_manager.h"

namespace Quorvil {

/// Three buttons that win the level with one, two or three stars.
class ForceWinPanel : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("Button1", _button1);
        fields.Required("Button2", _button2);
        fields.Required("Button3", _button3);
    }

private:
    static constexpr int OneStarDamage = 60;
    static constexpr int TwoStarDamage = 30;
    static constexpr float Delay = 1;

    void Start() override {
        _game = QVSceneContext::Resolve<GameManager>();
        _button1->Clicked.Subscribe(this, [this] { Run(Win(OneStarDamage)); });
        _button2->Clicked.Subscribe(this, [this] { Run(Win(TwoStarDamage)); });
        _button3->Clicked.Subscribe(this, [this] { Run(Win(0)); });
    }

    Routine Win(int damage) {
        _game->Unpause();
        co_await Seconds(Delay);
        // With a success timeline the game's own finishing routine takes over, and neither the
        // damage nor GameOver below is applied here.
        if (_game->SuccessTimeline) {
            CoroutineRunner::Start(_game, _game->TimelineFinish());
            co_return;
        }
        // The damage has to land before the win is declared to count towards it.
        if (damage > 0) _game->ReceiveDamage(damage);
        _game->GameOver(true);
    }

    Ref<Button> _button1;
    Ref<Button> _button2;
    Ref<Button> _button3;
    Ref<GameManager> _game;
};

REGISTER_TYPE(ForceWinPanel);

}  // namespace Quorvil
