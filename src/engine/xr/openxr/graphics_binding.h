#pragma once

#include "engine/platform/display.h"
#include "engine/xr/openxr/connection.h"

// Apart from the rest, because X11's headers define macros as common as `None`.
namespace Engine::OpenXr {

/// Creates a session that shares the window's OpenGL context.
void CreateGlxSession(const Connection& connection, const GlxHandles& window, XrSession* session);

/// Some runtimes return from a call with a context of their own current.
void ReclaimContext(const GlxHandles& window);

}  // namespace Engine::OpenXr
