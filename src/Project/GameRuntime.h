#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/runtime/EngineServices.h"

namespace engine::di {
class ContextRegistry;
}

namespace GRVN::Utils::Debug {
class GameEventTrace;
}

namespace GRVN::Project {

struct GameRuntimeOptions {
    uint32_t seed = 1;
    // Where the stored settings live ("settings.db" inside it).
    std::filesystem::path dataDirectory;
    // The packaged resources (content/Resources).
    std::filesystem::path resourcesRoot;
    // Log every scene load and the screens' events (a tester's trace of the run).
    bool traceEvents = false;
    // The build-list scene opened after "Init" in place of the lobby; empty for the lobby. The
    // caller checks it (StartUpScene::IsInBuildList).
    std::optional<std::string> startUpScene;
};

// The game on the engine: the application with the engine services the game is built on,
// the game's scenes and templates registered, and the containers hooked in. The game's main
// makes one, then calls Start and runs the application.
class GameRuntime {
public:
    GameRuntime(std::unique_ptr<engine::Clock> clock, const GameRuntimeOptions& options);
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    engine::Application& App() { return m_application; }
    engine::platform::Screen& Screen() { return *m_services->Screen(); }
    engine::input::TouchInput& Touches() { return *m_services->Touches(); }
    engine::ui::UiEventRouter& Router() { return *m_services->Router(); }
    engine::render::RenderSystem& Rendering() { return *m_services->Rendering(); }
    engine::storage::SettingsStore& Settings() { return *m_services->Settings(); }
    engine::di::ContextRegistry& Contexts() { return *m_contexts; }

    // Makes the scene loader, then opens "Init".
    void Start();

    // The default place of the stored settings: $XDG_DATA_HOME/grvn, else ~/.local/share/grvn.
    static std::filesystem::path DefaultDataDirectory();

private:
    engine::Application m_application;
    std::shared_ptr<engine::runtime::EngineServices> m_services;
    std::unique_ptr<Utils::Debug::GameEventTrace> m_eventTrace;
    // Last: its containers dispose before the services above go.
    std::unique_ptr<engine::di::ContextRegistry> m_contexts;
};

}  // namespace GRVN::Project
