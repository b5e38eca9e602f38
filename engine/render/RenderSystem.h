#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderQuality.h"

namespace engine {
class Application;
}

namespace engine::render {

class Camera;
class Renderer;

// Works out which renderers the cameras see, once a frame at FramePhase::Render, in a window
// and headless alike: every enabled, active camera's frustum (from its view-projection) is
// tested against the world box of every enabled, active renderer. The cameras and renderers
// join its lists as they are enabled and leave them as they are disabled, so the pass costs
// only those. The pass calls no game code. Main thread only. When the system goes before its
// components, they stay out of every pass from then on and are never seen.
class RenderSystem {
public:
    // The tag of the camera the game is seen through.
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    explicit RenderSystem(Application& application);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The render phase runs this; tests and tools may run it at other times too.
    void UpdateVisibility();

    // The pipeline's quality settings.
    RenderQuality& Quality() { return m_quality; }

    // The main camera: of the enabled, active cameras whose object is tagged MAIN_CAMERA_TAG,
    // the one enabled first; empty when there is none. Asked anew each time, so a camera that
    // is disabled or destroyed hands over to the next one.
    Ref<Camera> MainCamera() const;

    // The enabled, active renderers, in no set order. For drawing what the last pass saw: read
    // it in the call, never keep it.
    const std::vector<Renderer*>& Renderers() const { return m_renderers; }

    std::size_t RendererCount() const { return m_renderers.size(); }
    std::size_t CameraCount() const { return m_cameras.size(); }

private:
    friend class Camera;
    friend class Renderer;

    // Adding twice or removing what is not in the list does nothing.
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);

    Application& m_application;
    RenderQuality m_quality;
    // Components remove themselves on disable, and the system clears their slots when it
    // goes, so no entry outlives its component.
    std::vector<Renderer*> m_renderers;
    std::vector<Camera*> m_cameras;
    // One per camera, reused from frame to frame.
    std::vector<Frustum> m_frustums;
};

}  // namespace engine::render
