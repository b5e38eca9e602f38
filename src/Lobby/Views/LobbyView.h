#pragma once

#include <memory>
#include <tuple>

#include "Lobby/Views/ILobbyView.h"
#include "QModules/EventsManager/IEventBus.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injectable.h"

namespace engine::ui {
class Button;
}

namespace GRVN::Lobby::Views {

// The lobby screen: its play button, and the report that the lobby is shown, sent once per
// load of the scene when the scene's container initialises the view.
class LobbyView : public engine::di::Injectable<LobbyView, engine::Behaviour>,
                  public ILobbyView,
                  public engine::di::IInitializable,
                  public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<ILobbyView, engine::di::IInitializable, engine::di::IDisposable>;

    explicit LobbyView(engine::Ref<engine::ui::Button> playButton);

    void Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus);

    void Initialize() override;
    void Dispose() override;

    engine::EventSource<> PlayButtonClicked() override { return engine::EventSource<>(m_playButtonClicked); }

private:
    void ManageListeners(bool add);
    void OnPlayButtonClicked();

    engine::Ref<engine::ui::Button> m_playButton;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    engine::Event<> m_playButtonClicked;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Lobby::Views
