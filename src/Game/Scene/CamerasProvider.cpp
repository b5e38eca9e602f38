/*
 * Keeps the virtual cameras aimed at whatever the last camera event named, by subscribing to the
 * bus and passing the event's two transforms to each camera through Retarget. Construct has to run
 * before Initialize: without a bus, ManageListeners returns early and nothing is subscribed.
 */
#include "Game/Scene/CamerasProvider.h"

#include "Game/Scene/Events/SetCameraFollowAndLookAtEvent.h"
#include "QModules/EventsManager/IEventBus.h"
#include "engine/cameras/VirtualCamera.h"

namespace GRVN::Game::Scene {

using Events::SetCameraFollowAndLookAtEvent;
using QModules::EventsManager::IEventBus;

namespace {

void Retarget(const ICamerasProvider::VirtualCameraRef& camera, const SetCameraFollowAndLookAtEvent& event) {
    // An unset camera reference is skipped, so one missing camera does not keep the others from
    // being retargeted.
    if (engine::cameras::VirtualCamera* target = camera.Get()) {
        target->SetFollow(event.followTransform);
        target->SetLookAt(event.lookAtTransform);
    }
}

}  // namespace

void CamerasProvider::Construct(std::shared_ptr<IEventBus> eventBus) {
    m_eventBus = std::move(eventBus);
}

void CamerasProvider::Initialize() {
    ManageListeners(true);
}

void CamerasProvider::Dispose() {
    ManageListeners(false);
}

void CamerasProvider::ManageListeners(bool add) {
    // A repeated call changes nothing, so OnDestroy after Dispose does not remove the listener
    // twice.
    if (add == m_listenersAdded || !m_eventBus) {
        return;
    }
    m_listenersAdded = add;
    auto callback =
        IEventBus::Callback<SetCameraFollowAndLookAtEvent>::From(this, &CamerasProvider::OnSetCameraFollowAndLookAt);
    if (add) {
        m_eventBus->AddListener<SetCameraFollowAndLookAtEvent>(callback);
    } else {
        m_eventBus->RemoveListener<SetCameraFollowAndLookAtEvent>(callback);
    }
}

void CamerasProvider::OnSetCameraFollowAndLookAt(const SetCameraFollowAndLookAtEvent& event) {
    for (const VirtualCameraRef& camera : m_characterCameras) {
        Retarget(camera, event);
    }
    Retarget(m_vehicleCamera, event);
    Retarget(m_deathCharacterCamera, event);
}

}  // namespace GRVN::Game::Scene
