#pragma once

#include "QModules/EventsManager/IEvent.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Scene::Events {

// The character cameras should follow and look at these transforms from now on.
struct SetCameraFollowAndLookAtEvent : QModules::EventsManager::IEvent {
    engine::TransformRef followTransform;
    engine::TransformRef lookAtTransform;
};

}  // namespace GRVN::Game::Scene::Events
