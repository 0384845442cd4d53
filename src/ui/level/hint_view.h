#pragma once

#include <functional>
#include <vector>

#include "ui/level/game_view.h"

namespace Engine {
class Button;
class Image;
class TextBase;
}  // namespace Engine

namespace Quorvil {

class Hint;

/// Pages through hint cards, and after the last returns to another state.
class HintView : public GameView {
public:
    void Describe(Fields& fields) override;

    using GameView::Set;
    /// Shows the first of the cards. Throws when there is none.
    void Set(std::vector<Ref<Hint>> hints);
    void Set(Hint* hint);
    void ReturnTo(GameUIState to) { _returnTo = to; }
    /// Runs once, after the last card.
    void SetCallback(std::function<void()> closeCallback) { _callback = std::move(closeCallback); }
    /// Nothing before the first `Set`.
    Hint* CurrentHint() const { return _hints.empty() ? nullptr : _hints[_current].Get(); }

private:
    void Initialize() override;
    void SetupListeners() override;
    void ShowCard();
    void OnClose();

    Ref<TextBase> _title;
    Ref<TextBase> _name;
    Ref<TextBase> _description;
    Ref<Image> _image;
    Ref<Button> _close;

    GameUIState _returnTo = GameUIState::Game;
    std::function<void()> _callback;
    std::vector<Ref<Hint>> _hints;
    std::size_t _current = 0;
    bool _canClose = true;
};

}  // namespace Quorvil
