#pragma once

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "Game/Scene/ICameraSetter.h"
#include "Game/Scene/ICamerasProvider.h"
#include "QModules/EventsManager/IEventBus.h"
#include "engine/core/Behaviour.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injectable.h"

namespace GRVN::Game::Scene {

namespace Events {
struct SetCameraFollowAndLookAtEvent;
}

// The game scene's cameras, set with the scene (see CamerasTemplate). From Initialize until
// Dispose (or its destruction) it points every virtual camera, the character cameras in their
// order, then the vehicle camera, then the death camera, at the follow and look-at targets of
// each SetCameraFollowAndLookAtEvent. The current character camera is the switcher's to set.
class CamerasProvider : public engine::di::Injectable<CamerasProvider, engine::Behaviour>,
                        public ICamerasProvider,
                        public ICameraSetter,
                        public engine::di::IInitializable,
                        public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<ICamerasProvider, ICameraSetter, engine::di::IInitializable, engine::di::IDisposable>;

    void Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus);
    void Initialize() override;
    void Dispose() override;

    engine::Ref<engine::render::Camera> MainCamera() const override { return m_mainCamera; }
    VirtualCameraRef CharacterCamera() const override { return m_characterCamera; }
    void SetCharacterCamera(VirtualCameraRef camera) override { m_characterCamera = std::move(camera); }
    VirtualCameraRef QuorvelCharacterCamera() const override { return m_quorvelCamera; }
    VirtualCameraRef StormglintCharacterCamera() const override { return m_stormglintCamera; }
    VirtualCameraRef VehicleCamera() const override { return m_vehicleCamera; }
    VirtualCameraRef DeathCharacterCamera() const override { return m_deathCharacterCamera; }
    const std::vector<VirtualCameraRef>& AllCharacterCameras() const override { return m_characterCameras; }

    // The scene's references, set where the scene is assembled.
    void SetMainCamera(engine::Ref<engine::render::Camera> camera) { m_mainCamera = std::move(camera); }
    void SetQuorvelCharacterCamera(VirtualCameraRef camera) { m_quorvelCamera = std::move(camera); }
    void SetStormglintCharacterCamera(VirtualCameraRef camera) { m_stormglintCamera = std::move(camera); }
    // Meant to hold both schemes' cameras.
    void SetCharacterCameras(std::vector<VirtualCameraRef> cameras) { m_characterCameras = std::move(cameras); }
    void SetVehicleCamera(VirtualCameraRef camera) { m_vehicleCamera = std::move(camera); }
    void SetDeathCharacterCamera(VirtualCameraRef camera) { m_deathCharacterCamera = std::move(camera); }

protected:
    // The bus holds this component: it must not outlive its subscription.
    void OnDestroy() override { ManageListeners(false); }

private:
    void ManageListeners(bool add);
    void OnSetCameraFollowAndLookAt(const Events::SetCameraFollowAndLookAtEvent& event);

    engine::Ref<engine::render::Camera> m_mainCamera;
    VirtualCameraRef m_quorvelCamera;
    VirtualCameraRef m_stormglintCamera;
    std::vector<VirtualCameraRef> m_characterCameras;
    VirtualCameraRef m_vehicleCamera;
    VirtualCameraRef m_deathCharacterCamera;
    VirtualCameraRef m_characterCamera;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::Scene
