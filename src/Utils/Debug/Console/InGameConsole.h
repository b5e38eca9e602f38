#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Application;
}
namespace engine::ui {
class Text;
}

namespace GRVN::Utils::Debug::Console {

class RecentLogLines;

// The in-game log console of development builds: an overlay canvas, hidden until opened, showing
// the last lines of the engine log (RecentLogLines, a sink added while the console lives).
class InGameConsole : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "[Debug] In-game Console";

    // Makes the one console, on its own object that survives scene changes; the existing one
    // when there is one.
    static engine::Ref<InGameConsole> Create(engine::Application& application);
    // The console, or empty when none was made (or it is gone).
    static engine::Ref<InGameConsole> Instance();

    InGameConsole(std::shared_ptr<RecentLogLines> lines, engine::Ref<engine::GameObject> window,
                  engine::Ref<engine::ui::Text> text);
    ~InGameConsole() override;

    // Shows the console's log window.
    void OpenLogWindow();
    void Close();
    bool IsOpen() const;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static engine::Ref<InGameConsole>& InstanceRef();

    std::shared_ptr<RecentLogLines> m_lines;
    engine::Ref<engine::GameObject> m_window;
    engine::Ref<engine::ui::Text> m_text;
};

}  // namespace GRVN::Utils::Debug::Console
