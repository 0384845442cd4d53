/*
 * Opens an OpenXR session on the window's GLX context and makes that context current again after
 * runtime calls. The version check comes first, then the session is created from the window's
 * handles, then the context is reclaimed. The context must be current on the calling thread
 * beforehand, because the check reads its version.
 */
#include "engine/xr/openxr/graphics_binding.h"

#include <epoxy/glx.h>
#define XR_USE_PLATFORM_XLIB
#define XR_USE_GRAPHICS_API_OPENGL
#include <openxr/openxr_platform.h>

namespace Engine::OpenXr {
namespace {

void CheckOpenGlVersion(const Connection& connection) {
    const auto ask = connection.Function<PFN_xrGetOpenGLGraphicsRequirementsKHR>("xrGetOpenGLGraphicsRequirementsKHR");
    XrGraphicsRequirementsOpenGLKHR requirements{XR_TYPE_GRAPHICS_REQUIREMENTS_OPENGL_KHR};
    // OpenXR requires this question before a session is created with OpenGL, so it must stay even
    // if the answer were not needed.
    Check(ask(connection.Instance(), connection.System(), &requirements), "ask which OpenGL the headset needs");

    const XrVersion needed = requirements.minApiVersionSupported;
    // Epoxy gives a version as ten times the major number plus the minor, so 4.3 becomes 43.
    const int neededAsEpoxyCounts = XR_VERSION_MAJOR(needed) * 10 + XR_VERSION_MINOR(needed);
    if (epoxy_gl_version() < neededAsEpoxyCounts) throw Failure("The headset needs a newer OpenGL");
}

}  // namespace

void CreateGlxSession(const Connection& connection, const GlxHandles& window, XrSession* session) {
    CheckOpenGlVersion(connection);
    const XrGraphicsBindingOpenGLXlibKHR binding{
        .type = XR_TYPE_GRAPHICS_BINDING_OPENGL_XLIB_KHR,
        .xDisplay = static_cast<::Display*>(window.XDisplay),
        .visualid = window.VisualId,
        .glxFBConfig = static_cast<GLXFBConfig>(window.FrameBufferConfig),
        .glxDrawable = window.Drawable,
        .glxContext = static_cast<GLXContext>(window.Context),
    };
    // The binding is chained in here, which is how the runtime learns of the window's context.
    const XrSessionCreateInfo info{XR_TYPE_SESSION_CREATE_INFO, &binding, 0, connection.System()};
    Check(xrCreateSession(connection.Instance(), &info, session), "open a session");
    ReclaimContext(window);
}

void ReclaimContext(const GlxHandles& window) {
    // Both are compared, since the right context on another drawable would still draw to the wrong
    // place. When both match, the cost of a switch is saved.
    if (glXGetCurrentContext() == window.Context && glXGetCurrentDrawable() == window.Drawable) return;
    glXMakeCurrent(static_cast<::Display*>(window.XDisplay), window.Drawable, static_cast<GLXContext>(window.Context));
}

}  // namespace Engine::OpenXr
