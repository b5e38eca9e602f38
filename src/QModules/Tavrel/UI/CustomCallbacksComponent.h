#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Tavrel::UI {

// Drives plain objects from the engine's hooks: OnStart once when the component starts, OnUpdate
// once per frame while it is active. Either may have no listener.
class CustomCallbacksComponent : public engine::Behaviour {
public:
    engine::Event<> OnStart;
    engine::Event<> OnUpdate;

protected:
    void Start() override { OnStart.Invoke(); }
    void Update() override { OnUpdate.Invoke(); }
};

}  // namespace Tavrel::UI
