#include "Project/GameRuntime.h"

#include <cstdlib>

#include "Project/GameBuildList.h"
#include "Project/Installers/EngineServicesInstaller.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Utils/Debug/GameEventTrace.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/di/Container.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/di/ContextRegistry.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiEventRouter.h"

namespace GRVN::Project {

GameRuntime::GameRuntime(std::unique_ptr<engine::Clock> clock, const GameRuntimeOptions& options)
    : m_application(std::move(clock), options.seed) {
    GRVNLogger::SetTimeStampSource(GRVNLogger::LocalTimeStamp(m_application.GetClock()));
    m_screen = std::make_shared<engine::platform::Screen>();
    m_touches = std::make_shared<engine::input::TouchInput>(m_application);
    m_router = std::make_shared<engine::ui::UiEventRouter>(m_application, *m_touches, *m_screen);
    m_tweens = std::make_shared<engine::tween::TweenManager>(m_application);
    m_resources = std::make_shared<engine::assets::Resources>(options.resourcesRoot);
    m_catalog = std::make_shared<engine::assets::AssetCatalog>();
    GameBuildList::Register(m_application, *m_catalog, *m_resources);
    m_addressables = std::make_shared<engine::assets::Addressables>(m_catalog, m_application.GetScheduler().MainThread());
    m_settingsStore = std::make_shared<engine::storage::SettingsStore>(options.dataDirectory / "settings.db");
    m_haptics = std::make_shared<engine::platform::Haptics>();

    m_contexts = std::make_unique<engine::di::ContextRegistry>(m_application);
    m_contexts->AddProjectInstaller(std::make_shared<Installers::EngineServicesInstaller>(
        Installers::EngineServicesInstaller::Services{m_resources, m_addressables, m_settingsStore, m_haptics, m_tweens,
                                                      m_screen, m_touches, m_router}));
    if (options.traceEvents) {
        m_eventTrace = std::make_unique<Utils::Debug::GameEventTrace>(m_application.Scenes());
    }
    // What the game wrote and did not save yet is kept when the application ends.
    m_application.Quitting.Add(engine::Delegate<>([this] { m_settingsStore->Save(); }));
}

GameRuntime::~GameRuntime() {
    m_eventTrace.reset();
    // Containers first, then the scenes, while the services their objects use still exist.
    m_contexts.reset();
    m_application.Scenes().UnloadAll();
    m_settingsStore->Save();
    GRVNLogger::SetTimeStampSource({});
}

void GameRuntime::Start() {
    if (m_eventTrace) {
        // Built now, before "Init" opens, so that the trace hears the screens from the start.
        m_eventTrace->Listen(m_contexts->ProjectContainer()->Resolve<QModules::EventsManager::IEventBus>());
    }
    m_application.Start();
}

std::filesystem::path GameRuntime::DefaultDataDirectory() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / "grvn";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "grvn";
    }
    return std::filesystem::current_path() / ".grvn";
}

}  // namespace GRVN::Project
