#pragma once

#include "engine/core/EventSource.h"

namespace GRVN::Game::Characters::Animations::Dodge {

// The local player's dodge with its cooldown. It times and notifies; the controls make the
// slide on DodgeApplied. The notifications are called in the order they were added; adding a
// callback twice calls it twice, removing takes out its last-added occurrence. Each notification
// is handed out as an EventSource that points into the service and must not outlive it. Main
// thread only.
class ICharacterDodgeService {
public:
    using Callback = engine::Delegate<>;
    using Notification = engine::EventSource<>;

    virtual ~ICharacterDodgeService() = default;

    virtual Notification DodgeApplied() = 0;
    virtual Notification CooldownStarted() = 0;
    virtual Notification CooldownFinished() = 0;

    virtual bool IsInCooldown() const = 0;
    // 0 to 1; 1 means ready.
    virtual float CooldownProgress() const = 0;

    virtual void Setup(float cooldownSeconds) = 0;
    // Dodges and starts the cooldown when ready; does nothing during the cooldown.
    virtual void ApplyDodge() = 0;
};

}  // namespace GRVN::Game::Characters::Animations::Dodge
