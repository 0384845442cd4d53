/*
 * Collects a scene's texts with their authored sizes shortly after the scene loads, then sets
 * their fonts for the current language. A later change of language runs `SetFont` again over the
 * same collection, always starting from the authored size, so that repeated changes do not add up.
 */
#include "core/localization/font_updater.h"

#include "core/content/balance_container.h"
#include "core/localization/font_override.h"
#include "core/localization/localization_manager.h"
#include "core/routines/coroutine_runner.h"
#include "engine/canvas/text.h"

namespace Quorvil {

void FontUpdater::Initialize() {
    CoroutineRunner::RunNextFrame(
        this, [this] { LocalizationManager::LanguageChanged().Subscribe(this, &FontUpdater::SetFont); });
    Scenes::Loaded().Subscribe(this, &FontUpdater::OnSceneLoaded);
}

void FontUpdater::OnSceneLoaded() {
    constexpr float SettleTime = 0.02f;

    _sceneInit = false;
    const auto apply = [this] {
        Init();
        SetFont(LocalizationManager::CurrentLanguage());
    };
    // Real time, so a scene that loads with scaled time stopped still gets its fonts.
    CoroutineRunner::RunIn(this, SettleTime, apply, true);
}

void FontUpdater::Init() {
    // A second collection in the same scene would record sizes that `SetFont` has already changed
    // as the authored ones.
    if (std::exchange(_sceneInit, true)) return;
    _texts.clear();
    for (TextBase* text : Scenes::FindAll<TextBase>(Inactive::Include)) {
        // A persistent text outlives the scene, so the next collection would meet it again with
        // its size already changed.
        if (text->Object().IsPersistent()) continue;
        _texts.push_back({text, text->FontSize(), text->BestFit(), dynamic_cast<RichText*>(text) != nullptr});
    }
}

void FontUpdater::SetFont(Language language) {
    const BalanceContainer& balance = BalanceContainer::Instance();
    const float multiplier = language == Language::ChineseSimplified ? balance.ChineseFontMultiplier : 1;
    for (const auto& [text, normalSize, bestFit, isRich] : _texts) {
        if (!text) continue;
        const auto* fontOverride = text->Object().Get<FontOverride>();
        const LanguageSizeKvp* entry = fontOverride ? fontOverride->Find(language) : nullptr;
        text->SetFont(isRich ? balance.RichFontFor(language) : balance.FontFor(language));
        // An override's size is final and takes no multiplier. The fraction is dropped: an
        // authored 30 with a multiplier of 0.85 gives 25.5, so 25.
        text->SetFontSize(std::trunc(entry ? entry->Size : normalSize * multiplier));
        if (!isRich) text->SetBestFit(entry ? entry->BestFit : bestFit);
    }
}

}  // namespace Quorvil
