/*
 * Checks the labels that explain a controller's controls: which are shown, whether their texts
 * fit, and where their lines run. Enable adds one control's label, EnableAll adds them all, and
 * Pause hides them until Unpause. The texts come from the localization manager and follow the
 * current language.
 */
#include "player/hints/controller_hints.h"

#include "core/localization/localization_manager.h"
#include "engine/canvas/text.h"
#include "engine/render/effects/line_renderer.h"
#include "support/world_test.h"

namespace Quorvil {
namespace {

class ControllerLabels : public WorldTest {
protected:
    ControllerHints& Labels(std::string_view side) {
        return Spawn(fmt::format("Extends: Prefabs/Player/Parts/TouchModel{}", side)).Require<ControllerHints>();
    }

    // Joins the visible texts in the order of the Hints list, not in the order they were enabled:
    // Grip is enabled before Trigger below, yet its "Teleport" comes second.
    static std::string Shown(const ControllerHints& labels) {
        std::string texts;
        for (const HintEntry& hint : labels.Hints) {
            if (hint.IsShown()) texts += hint.View()->Text->GetText() + ";";
        }
        return texts;
    }
};

TEST_F(ControllerLabels, AddUpAndComeBackAfterAPause) {
    ControllerHints& labels = Labels("Left");
    labels.Unpause();
    // A control without a label is logged and otherwise ignored.
    labels.Enable(Touch::X);
    EXPECT_EQ(CountLogged("Hint for control X not found"), 1);
    EXPECT_EQ(Shown(labels), "");

    labels.Enable(Touch::Grip);
    labels.Enable(Touch::Trigger);
    labels.Pause();
    EXPECT_EQ(Shown(labels), "");
    labels.Unpause();
    EXPECT_EQ(Shown(labels), "Select;Teleport;");

    Step();
    LocalizationManager::SetCurrentLanguage(Language::German);
    // Labels already on show take on the new language at once, without another step.
    EXPECT_EQ(Shown(labels), "Auswählen;Teleportieren;");
}

TEST_F(ControllerLabels, FitInEveryLanguage) {
    using enum Language;
    for (ControllerHints* labels : {&Labels("Left"), &Labels("Right")}) {
        for (const Language language : {English, Russian, German, Spanish, ChineseSimplified}) {
            LocalizationManager::SetCurrentLanguage(language);
            labels->EnableAll();
            for (const HintEntry& hint : labels->Hints) {
                RichText& text = *hint.View()->Text;
                // A layout fails if the text outgrows its box or the font lacks one of its
                // characters, which matters most for Russian and Chinese.
                EXPECT_FALSE(text.Layout().Overflows || text.Layout().MissesGlyphs) << text.GetText();
            }
        }
    }
}

TEST_F(ControllerLabels, TheLineRunsFromTheButtonToTheNearCornerAndUnderTheLabel) {
    Spawn("{Tag: MainCamera, Position: [0, 0, -50], Camera: {}}");
    // Half a turn moves the label from the left of the anchor to its right as the camera sees it.
    // At 179.5 degrees an offset of 0.2 leaves 0.2 * sin(0.5°), about 0.002, in depth, which stays
    // within the tolerance of 0.003.
    for (const float yaw : {0.0f, 179.5f}) {
        auto& labels = Spawn(fmt::format(R"(
Rotation: [0, {}, 0]
ControllerHints:
  Hints: [{{TouchInput: Y, Transform: Anchor, Offset: [-0.2, 0, 0], Depth: 0.25, Text: controller.pause}}]
Children: {{Anchor: {{}}}})",
                                         yaw))
                           .Require<ControllerHints>();
        labels.EnableAll();
        Step();

        const float side = yaw == 0 ? -1 : 1;
        const ControllerHintView& view = *labels.Hints[0].View();
        // Line points are local to the line's object, so they are taken to world space before
        // comparing.
        const auto point = [&](int i) { return view.Line->Object().TransformPoint(view.Line->Points().at(i)); };
        EXPECT_EQ(view.Text->GetAlignment(), yaw == 0 ? Alignment::Left : Alignment::Right);
        EXPECT_TRUE(IsNear(point(0), {side * 0.05f, 0, 0}, 0.003f));
        // The label is centred 0.2 from the anchor. The line meets its near corner at 0.14 and
        // runs on beneath it to 0.26, which is 0.06 to either side of the centre.
        EXPECT_TRUE(IsNear(point(1), {side * 0.14f, -0.01f, 0}, 0.003f));
        EXPECT_TRUE(IsNear(point(2), {side * 0.26f, -0.01f, 0}, 0.003f));
    }
}

}  // namespace
}  // namespace Quorvil
