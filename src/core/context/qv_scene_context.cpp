/*
 * Brings up a level: makes this context current, ensures that the project context exists, runs the
 * level's installer and schedules the loading of the navigation graphs.
 */
#include "core/context/qv_scene_context.h"

#include "core/context/qv_project_context.h"
#include "core/routines/coroutine_runner.h"
#include "engine/assets/type_registry.h"
#include "engine/navigation/nav_graph.h"
#include "engine/scene/world.h"

namespace Quorvil {

REGISTER_TYPE(QVSceneContext);

Ref<QVSceneContext> QVSceneContext::Current;

void QVSceneContext::Awake() {
    constexpr float GraphLoadDelay = 0.5f;

    Current = this;
    QVProjectContext::Load();
    // A failed project boot still returns to this point, and the installer should not run without
    // the project's services.
    if (World::IsQuitRequested()) return;
    Object().Require<IInstaller<QVSceneContext>>().Install(*this);
    CoroutineRunner::RunIn(this, GraphLoadDelay, NavGraph::LoadAll, true);
}

}  // namespace Quorvil
