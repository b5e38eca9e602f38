/*
 * Shows the frame rate and the process's resident memory in a small panel that starts hidden.
 * Create builds one root object with its canvas and panel in the persistent scene and stores the
 * component in a shared static reference; later calls return that one until OnDestroy clears it.
 * While Toggle has the panel on, LateUpdate gathers frames and rewrites the text about twice a
 * second.
 */
#include "Utils/Debug/Overlay/FramesAndMemoryOverlay.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GRVN::Utils::Debug::Overlay {

namespace {

constexpr int32_t OVERLAY_SORT_ORDER = 1200;
constexpr float SAMPLE_SECONDS = 0.5f;
constexpr glm::vec2 PANEL_SIZE{520.0f, 60.0f};
constexpr glm::vec4 PANEL_COLOR{0.0f, 0.0f, 0.0f, 0.6f};
constexpr double BYTES_PER_MEGABYTE = 1024.0 * 1024.0;

}  // namespace

engine::Ref<FramesAndMemoryOverlay>& FramesAndMemoryOverlay::InstanceRef() {
    static engine::Ref<FramesAndMemoryOverlay> instance;
    return instance;
}

engine::Ref<FramesAndMemoryOverlay> FramesAndMemoryOverlay::Instance() {
    return InstanceRef();
}

engine::Ref<FramesAndMemoryOverlay> FramesAndMemoryOverlay::Create(engine::Application& application) {
    if (auto existing = InstanceRef()) {
        return existing;
    }
    engine::SceneManager& scenes = application.Scenes();
    auto root = scenes.PersistentScene().CreateGameObject(OBJECT_NAME);
    root->AddComponent<engine::ui::Canvas>()->SetSortOrder(OVERLAY_SORT_ORDER);
    auto panel = scenes.PersistentScene().CreateGameObject("FramesAndMemory", &root->GetTransform());
    auto rect = panel->AddComponent<engine::ui::RectTransform>();
    // Anchors and pivot are all (1, 1), so the panel's own corner is pinned to the same corner of
    // its parent.
    rect->SetAnchorMin(glm::vec2(1.0f));
    rect->SetAnchorMax(glm::vec2(1.0f));
    rect->SetPivot(glm::vec2(1.0f));
    rect->SetSizeDelta(PANEL_SIZE);
    auto image = panel->AddComponent<engine::ui::Image>();
    image->SetColor(PANEL_COLOR);
    image->SetRaycastTarget(false);
    auto text = panel->AddComponent<engine::ui::Text>();
    text->SetRaycastTarget(false);
    panel->SetActive(false);
    // The component goes on the root, not the panel, so hiding the panel doesn't deactivate the
    // object that runs LateUpdate.
    InstanceRef() = root->AddComponent<FramesAndMemoryOverlay>(panel, text);
    scenes.DontDestroyOnLoad(*root);
    return InstanceRef();
}

FramesAndMemoryOverlay::FramesAndMemoryOverlay(engine::Ref<engine::GameObject> panel,
                                               engine::Ref<engine::ui::Text> text)
    : m_panel(std::move(panel)), m_text(std::move(text)) {}

void FramesAndMemoryOverlay::Toggle() {
    if (auto* panel = m_panel.Get()) {
        panel->SetActive(!panel->ActiveSelf());
    }
}

bool FramesAndMemoryOverlay::IsShown() const {
    const auto* panel = m_panel.Get();
    return panel && panel->ActiveSelf();
}

// A rate of 59.94 and 157286400 bytes give "FPS: 59.9  Memory: 150.0 MB"; without a memory figure
// the text ends after the frame rate.
std::string FramesAndMemoryOverlay::Describe(float framesPerSecond, std::optional<int64_t> residentBytes) {
    std::string text = fmt::format("FPS: {:.1f}", framesPerSecond);
    if (residentBytes) {
        text += fmt::format("  Memory: {:.1f} MB", static_cast<double>(*residentBytes) / BYTES_PER_MEGABYTE);
    }
    return text;
}

std::optional<int64_t> FramesAndMemoryOverlay::ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t totalPages = 0;
    int64_t residentPages = 0;
    // The first two fields are page counts: total, then resident. A file that can't be opened or
    // parsed gives no value. With 4096-byte pages, 25600 resident pages make 104857600 bytes,
    // shown as 100.0 MB.
    if (!(statm >> totalPages >> residentPages)) {
        return std::nullopt;
    }
    return residentPages * static_cast<int64_t>(sysconf(_SC_PAGESIZE));
}

void FramesAndMemoryOverlay::LateUpdate() {
    if (!IsShown()) {
        return;
    }
    // Unscaled time keeps the rate independent of the game's time scale; 30 frames that add up to
    // 0.5 seconds give 60.0.
    m_sampleSeconds += GetTime().UnscaledDeltaTime();
    ++m_sampleFrames;
    if (m_sampleSeconds < SAMPLE_SECONDS) {
        return;
    }
    if (auto* text = m_text.Get()) {
        text->SetText(Describe(static_cast<float>(m_sampleFrames) / m_sampleSeconds, ResidentBytes()));
    }
    m_sampleSeconds = 0.0f;
    m_sampleFrames = 0;
}

void FramesAndMemoryOverlay::OnDestroy() {
    // Only the registered overlay clears the reference; another instance being destroyed must not
    // drop it.
    if (InstanceRef().Get() == this) {
        InstanceRef() = {};
    }
}

}  // namespace GRVN::Utils::Debug::Overlay
