#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "Services/Configs/FeatureConfigService.h"
#include "Services/Levels/ILevelsConfigService.h"

namespace engine {
class SceneManager;
}

namespace GRVN::Game::Level::Events {
struct LevelInitializedEvent;
}

namespace GRVN::Services::Levels {

// Turns the levels tab into LevelInfo records and keeps the current level: on each
// LevelInitializedEvent, the first level (in the tab's order) whose scene is the active scene
// (the scene being set up, while one is).
// It must subscribe to that event before the match configuration services, which read the
// level it has just chosen. Main thread only.
class LevelsConfigService : public Configs::FeatureConfigService, public ILevelsConfigService {
public:
    using Interfaces = std::tuple<ILevelsConfigService, engine::di::IInitializable, engine::di::IDisposable>;
    // The name of the engine's active scene; empty when there is none.
    using ActiveSceneNameSource = std::function<std::string()>;

    LevelsConfigService(std::shared_ptr<Configs::Config> facade,
                        std::shared_ptr<QModules::EventsManager::IEventBus> bus, ActiveSceneNameSource activeSceneName);
    ~LevelsConfigService() override;

    // The name of the scene being set up, when one is (a scene loaded beside others is made
    // active only once loaded, but its level announces itself during its set-up), else the
    // active scene's; the manager must outlive the source.
    static ActiveSceneNameSource ActiveSceneNameOf(const engine::SceneManager& scenes);

    const LevelsById& Levels() const override { return m_levels; }
    Data::LevelInfo CurrentLevel() const override { return m_currentLevel; }

protected:
    void InitializeFeature() override;
    void DisposeFeature() override;
    // Bad JSON in a field of a row empties that field alone (the parsers log it); a row
    // without an id or with a repeated one is logged and skipped.
    void LoadConfigData() override;

private:
    void ManageListeners(bool add);
    // With no level for the active scene, logs it and keeps the current level.
    void OnLevelInitialized(const Game::Level::Events::LevelInitializedEvent& event);

    ActiveSceneNameSource m_activeSceneName;
    LevelsById m_levels;
    Data::LevelInfo m_currentLevel;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Services::Levels
