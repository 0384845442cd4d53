#pragma once

#include "core/prelude.h"
#include "engine/canvas/events/handlers.h"
#include "engine/motion/tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class TextBase;
}  // namespace Engine

namespace Quorvil {

class CurveRotationAnimation;
class LevelData;
class MissionInfo;

/// A mission's node on the map, with the line that leads on to the next.
class MissionButton : public Component, public PointerEnterHandler, public PointerExitHandler {
public:
    /// Canvas units from node to node along the map, and what the map has beyond them at both ends together.
    static constexpr float Pitch = 150;
    static constexpr float Margins = 600;
    static float MapWidth(std::size_t nodes) { return static_cast<float>(nodes) * Pitch + Margins; }

    void Describe(Fields& fields) override;

    void Setup(MissionInfo& info, int index);
    void SetOpen(bool open, bool done);
    void SetLine(bool state);
    void SetFill(float share);
    void AnimateFill(float duration);
    /// A faded node answers nothing.
    void SetFaded(bool state);
    void Click();

    void OnPointerEnter(const PointerEvent& event) override { Highlight(HoverColor, HoverColor); }
    void OnPointerExit(const PointerEvent& event) override;

    Ref<LevelData> Data;
    bool AlwaysOpen = false;
    bool AlwaysLocked = false;  ///< Overrides `AlwaysOpen`.
    float ScrollPosition = 0;   ///< Where the map brings it into view: 0 is the left end and 1 the right.
    Color HoverColor = Colors::Red;
    Color NormalColor = Colors::Red;
    Color Finished = Colors::Green;

private:
    void ShowRating(int rating);
    void ShowOpen(bool open);
    void Highlight(Color disc, Color number);
    void TweenColors(Color disc, Color number, float seconds);

    Ref<Image> _image;
    Ref<TextBase> _text;
    Ref<Image> _line;
    Ref<CurveRotationAnimation> _animation;

    Ref<Button> _button;
    Ref<CanvasGroup> _group;
    Ref<MissionInfo> _info;
    Ref<SceneObject> _rating;
    Tween _imageTween;
    Tween _textTween;
    bool _open = false;
    bool _finished = false;
    bool _disabled = false;
};

}  // namespace Quorvil
