#pragma once

namespace engine::render {

// The render pipeline's own run-time debug panel, on or off. Off until switched on.
class RenderPipelineDebug {
public:
    static bool RuntimeUiEnabled();
    static void SetRuntimeUiEnabled(bool enabled);
};

}  // namespace engine::render
