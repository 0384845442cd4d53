/*
 * Swaps scenes in stages, with at most one load pending: read the description, build the roots
 * dormant under a holder, then destroy the old scene and admit the new one. A background load does
 * one stage per Advance and waits at the last until activation is allowed; any other load runs
 * through all stages in one go. The status shared with the caller carries progress and failure.
 */
#include "engine/scene/scene_switcher.h"

#include "engine/assets/descriptions.h"
#include "engine/assets/object_builder.h"
#include "engine/base/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/world.h"

namespace Engine {

std::shared_ptr<SceneLoad> SceneSwitcher::Begin(std::string name, bool inBackground) {
    Abandon();
    _pending = Pending{.Name = std::move(name), .InBackground = inBackground};
    if (!inBackground) _pending->Status->AllowActivation();
    return _pending->Status;
}

void SceneSwitcher::Advance() {
    try {
        if (_pending) Continue();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

void SceneSwitcher::Continue() {
    // A copy, because activation empties _pending and woken objects may begin another load there.
    // The comparison then ends the loop, and the newer load waits for its own turn.
    const auto status = _pending->Status;
    try {
        do {
            DoNextStage();
        } while (_pending && _pending->Status == status && !_pending->InBackground);
    } catch (...) {
        Abandon();
        throw;
    }
}

void SceneSwitcher::DoNextStage() {
    Pending& load = *_pending;
    if (!load.Description) {
        load.Description = Descriptions::OfFile("Scenes/" + load.Name);
        load.Status->_progress = SceneLoad::Ready / 2;
    } else if (!load.Holder) {
        ObjectBuilder builder(*load.Description, load.Name, load.InlineAssets);
        if (!builder.Root().Components().empty()) load.Description->Fail("a scene has only Children");
        load.Holder = &builder.Finish();
        load.Status->_progress = SceneLoad::Ready;
    } else if (load.Status->_allowed) {
        Activate();
    }
}

void SceneSwitcher::Activate() {
    // Taken out first: the objects that go and come may ask for the next load.
    Pending load = *std::exchange(_pending, std::nullopt);
    SceneGraph& graph = World::Get<SceneGraph>();
    _switching = true;
    graph.DestroyScene();
    // Frees the old scene's inline assets, so it must follow the destruction of the objects that
    // may use them.
    _inlineAssets = std::move(load.InlineAssets);
    _activeName = std::move(load.Name);
    load.Status->_progress = 1;
    graph.Admit(std::vector(load.Holder->Children()));
    graph.DeleteDormant(*load.Holder);
    Loaded.Emit();
    _switching = false;
}

void SceneSwitcher::Abandon() {
    if (!_pending) return;
    _pending->Status->_failed = true;
    if (_pending->Holder) World::Get<SceneGraph>().DeleteDormant(*_pending->Holder);
    _pending.reset();
}

void SceneSwitcher::Clear() {
    Abandon();
    _inlineAssets.clear();
}

}  // namespace Engine
