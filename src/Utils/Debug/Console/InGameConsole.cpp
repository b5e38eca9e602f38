/*
 * Builds a log window in code and shows recent log lines in it. Create makes the canvas, window
 * and text once and stores the component in a static handle, which Instance only reads. The line
 * buffer is registered as a log sink from constructor to destructor, whether the window is open or
 * not, while LateUpdate copies its lines into the text only when the window is open.
 */
#include "Utils/Debug/Console/InGameConsole.h"

#include <glm/glm.hpp>

#include "Utils/Debug/Console/RecentLogLines.h"
#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GRVN::Utils::Debug::Console {

namespace {

// Over the debug menu, so a tester can read the log while the menu is open.
constexpr int32_t CONSOLE_SORT_ORDER = 1100;
constexpr int32_t CONSOLE_FONT_SIZE = 20;
constexpr glm::vec4 WINDOW_COLOR{0.0f, 0.0f, 0.0f, 0.75f};

engine::Ref<engine::GameObject> StretchedChild(engine::GameObject& parent, const std::string& name) {
    auto child = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    auto rect = child->AddComponent<engine::ui::RectTransform>();
    // The anchors span the full width and 0.5 to 1 of the height, and the zero size delta adds
    // nothing to that area.
    rect->SetAnchorMin(glm::vec2(0.0f, 0.5f));
    rect->SetAnchorMax(glm::vec2(1.0f));
    rect->SetSizeDelta(glm::vec2(0.0f));
    return child;
}

}  // namespace

engine::Ref<InGameConsole>& InGameConsole::InstanceRef() {
    static engine::Ref<InGameConsole> instance;
    return instance;
}

engine::Ref<InGameConsole> InGameConsole::Instance() {
    return InstanceRef();
}

engine::Ref<InGameConsole> InGameConsole::Create(engine::Application& application) {
    // A second call returns the console already made, so there is no second canvas or log sink.
    if (auto existing = InstanceRef()) {
        return existing;
    }
    engine::SceneManager& scenes = application.Scenes();
    auto root = scenes.PersistentScene().CreateGameObject(OBJECT_NAME);
    root->AddComponent<engine::ui::Canvas>()->SetSortOrder(CONSOLE_SORT_ORDER);
    auto window = StretchedChild(*root, "LogWindow");
    auto background = window->AddComponent<engine::ui::Image>();
    background->SetColor(WINDOW_COLOR);
    // A tap on the window closes it.
    auto closeButton = window->AddComponent<engine::ui::Button>();
    auto textObject = StretchedChild(*window, "LogText");
    // Overrides the helper's 0.5 so that the text covers the whole window, not just half of it.
    textObject->GetComponent<engine::ui::RectTransform>()->SetAnchorMin(glm::vec2(0.0f));
    auto text = textObject->AddComponent<engine::ui::Text>();
    text->SetFontSize(CONSOLE_FONT_SIZE);
    // Otherwise the text, which covers the window, could take the taps meant for the close button
    // beneath it.
    text->SetRaycastTarget(false);
    // Hides only the window. The root with the console component stays active.
    window->SetActive(false);
    auto lines = std::make_shared<RecentLogLines>();
    // Stored before the listener is added, because the listener copies this handle.
    InstanceRef() = root->AddComponent<InGameConsole>(lines, window, text);
    // The handle is tested at each tap, so the listener does not call Close on a console that is
    // gone.
    closeButton->onClick.AddPersistentListener(engine::Delegate<>([console = InstanceRef()] {
        if (auto* target = console.Get()) {
            target->Close();
        }
    }));
    scenes.DontDestroyOnLoad(*root);
    return InstanceRef();
}

InGameConsole::InGameConsole(std::shared_ptr<RecentLogLines> lines, engine::Ref<engine::GameObject> window,
                             engine::Ref<engine::ui::Text> text)
    : m_lines(std::move(lines)), m_window(std::move(window)), m_text(std::move(text)) {
    // Shares the buffer with the log, so lines written while the window is hidden are there when
    // it opens. The destructor removes the sink with the same pointer.
    engine::Log::AddSink(m_lines);
}

InGameConsole::~InGameConsole() {
    engine::Log::RemoveSink(m_lines);
}

void InGameConsole::OpenLogWindow() {
    if (auto* window = m_window.Get()) {
        window->SetActive(true);
    }
}

void InGameConsole::Close() {
    if (auto* window = m_window.Get()) {
        window->SetActive(false);
    }
}

bool InGameConsole::IsOpen() const {
    // A window that is already gone counts as closed, which also stops LateUpdate from doing any
    // work.
    const auto* window = m_window.Get();
    return window && window->ActiveSelf();
}

void InGameConsole::LateUpdate() {
    auto* text = m_text.Get();
    if (!text || !IsOpen()) {
        return;
    }
    // The whole text is rebuilt on each frame while open, with a line break after every line, so
    // new lines appear without any change signal from the buffer.
    std::string shown;
    for (const std::string& line : m_lines->Lines()) {
        shown += line;
        shown += '\n';
    }
    text->SetText(std::move(shown));
}

void InGameConsole::OnDestroy() {
    // Clears the handle only if it refers to this console, so destroying another instance leaves
    // the registered one reachable.
    if (InstanceRef().Get() == this) {
        InstanceRef() = {};
    }
}

}  // namespace GRVN::Utils::Debug::Console
