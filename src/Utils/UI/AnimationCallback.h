#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace GRVN::Game::UI::Utils {

// Relays an animation's event (or any other notification wired to OnComplete) to the listeners
// a template set up.
class AnimationCallback : public engine::Behaviour {
public:
    void OnComplete() { m_onCompleteEvent.Invoke(); }
    engine::ui::UiEvent<>& OnCompleteEvent() { return m_onCompleteEvent; }

private:
    engine::ui::UiEvent<> m_onCompleteEvent;
};

}  // namespace GRVN::Game::UI::Utils
