/*
 * Owns the running game and fixes the order in which its parts come up and go down. The
 * constructor builds the services, registers scenes and templates on them, then prepares the
 * containers; Start attaches the optional trace, creates the scene loader and opens the first
 * scene. The destructor takes these apart in an explicit order, because containers and scene
 * objects still use the services while they go.
 */
#include "Project/GameRuntime.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "Game/Characters/InputHandler/IInputControlModeService.h"
#include "Project/GameBuildList.h"
#include "Project/PhysicsLayerSettings.h"
#include "Project/StartUpScene.h"
#include "QModules/EventsManager/IEventBus.h"
#include "QModules/SceneLoader/SceneLoader.h"
#include "Utils/Debug/GameEventTrace.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "engine/di/ContextRegistry.h"
#include "engine/di/ContractBinder.h"
#include "engine/di/Installer.h"
#include "engine/runtime/EngineServicesInstaller.h"
#include "engine/storage/SettingsStore.h"

namespace GRVN::Project {

namespace {

// Binds the start-up scene a tester asked for.
class StartUpSceneInstaller final : public engine::di::Installer {
public:
    explicit StartUpSceneInstaller(std::string scene) : m_scene(std::move(scene)) {}

    void InstallBindings(engine::di::Container& container) override {
        // Copies the name instead of moving it, so the installer keeps its value if it is run
        // again.
        container.Bind<StartUpScene>().FromInstance(std::make_shared<StartUpScene>(m_scene));
    }

private:
    std::string m_scene;
};

}  // namespace

GameRuntime::GameRuntime(std::unique_ptr<engine::Clock> clock, const GameRuntimeOptions& options)
    : m_application(std::move(clock), options.seed) {
    // Log time follows the application's clock, so the destructor has to clear this source before
    // the application is destroyed.
    GRVNLogger::SetTimeStampSource(GRVNLogger::LocalTimeStamp(m_application.GetClock()));
    m_services = std::make_shared<engine::runtime::EngineServices>(
        m_application, engine::runtime::EngineServicesOptions{options.resourcesRoot, options.dataDirectory});
    GameBuildList::Register(m_application, *m_services->Catalog(), *m_services->Resources());
    PhysicsLayerSettings::Apply(*m_services->Physics());

    m_contexts = std::make_unique<engine::di::ContextRegistry>(m_application);
    m_contexts->AddProjectInstaller(std::make_shared<engine::runtime::EngineServicesInstaller>(m_services));
    // Without the option StartUpScene is not bound here at all, so whoever wants it has to treat
    // it as optional.
    if (options.startUpScene) {
        m_contexts->AddProjectInstaller(std::make_shared<StartUpSceneInstaller>(*options.startUpScene));
    }
    if (options.traceEvents) {
        m_eventTrace = std::make_unique<Utils::Debug::GameEventTrace>(m_application.Scenes());
    }
    // What the game wrote and did not save yet is kept when the application ends.
    m_application.Quitting.Add(engine::Delegate<>([this] { m_services->Settings()->Save(); }));
}

GameRuntime::~GameRuntime() {
    // The trace listens to the scenes and to objects from the project container, so it goes before
    // either.
    m_eventTrace.reset();
    // Containers first, then the scenes, while the services their objects use still exist.
    m_contexts.reset();
    m_application.Scenes().UnloadAll();
    // A second save after the one on quitting: it also keeps settings written while containers and
    // scenes were being torn down, and covers a runtime destroyed without quitting.
    m_services->Settings()->Save();
    GRVNLogger::SetTimeStampSource({});
}

void GameRuntime::Start() {
    if (m_eventTrace) {
        // Built now, before "Init" opens, so that the trace hears the screens from the start.
        m_eventTrace->Listen(m_contexts->ProjectContainer()->Resolve<QModules::EventsManager::IEventBus>());
        m_eventTrace->ListenToControlScheme(
            m_contexts->ProjectContainer()->TryResolve<Game::Characters::InputHandler::IInputControlModeService>());
    }
    // Before the first scene opens, so that the loader hears it load.
    QModules::SceneLoader::SceneLoader::CreateInstance(m_application, *m_services->Resources());
    m_application.Start();
}

std::filesystem::path GameRuntime::DefaultDataDirectory() {
    // An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/grvn; with it empty and
    // HOME=/home/user the result is /home/user/.local/share/grvn.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / "grvn";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "grvn";
    }
    // Last resort when neither variable is usable: the result then depends on the directory the
    // game was started from.
    return std::filesystem::current_path() / ".grvn";
}

}  // namespace GRVN::Project
