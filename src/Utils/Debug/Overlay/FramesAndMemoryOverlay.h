#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Application;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Text;
}

namespace GRVN::Utils::Debug::Overlay {

// The frames-and-memory overlay of development builds: a line in the screen's top-right corner
// with the frame rate (from the unscaled frame time, averaged over half a second) and the
// process's resident memory. Off until toggled on.
class FramesAndMemoryOverlay : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "[Debug] Frames And Memory";

    // Makes the one overlay on its own object that survives scene changes, or returns it.
    static engine::Ref<FramesAndMemoryOverlay> Create(engine::Application& application);
    // The overlay, or empty when none was made.
    static engine::Ref<FramesAndMemoryOverlay> Instance();

    FramesAndMemoryOverlay(engine::Ref<engine::GameObject> panel, engine::Ref<engine::ui::Text> text);

    void Toggle();
    bool IsShown() const;
    // "FPS: 60.0  Memory: 120.5 MB"; the memory part is left out where it cannot be read.
    static std::string Describe(float framesPerSecond, std::optional<int64_t> residentBytes);
    // The resident set of this process, from /proc/self/statm; nothing elsewhere.
    static std::optional<int64_t> ResidentBytes();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static engine::Ref<FramesAndMemoryOverlay>& InstanceRef();

    engine::Ref<engine::GameObject> m_panel;
    engine::Ref<engine::ui::Text> m_text;
    float m_sampleSeconds = 0.0f;
    int32_t m_sampleFrames = 0;
};

}  // namespace GRVN::Utils::Debug::Overlay
