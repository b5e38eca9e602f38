#pragma once

#include "QModules/UserConsent/EConsent.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Behaviour.h"

namespace engine::animation {
class Animation;
}

namespace QModules::UserConsent {

// The base of the consent popups: a scene component that closes once with the player's answer.
// A popup destroyed before it closed cancels what waits for it.
class AUserConsentPopup : public engine::Behaviour {
public:
    // The name of the animation event, at the show clip's start, that ends a closing.
    static constexpr const char* ANIMATION_ENDED_EVENT = "OnAnimationEnded";

    // `DENY` until the popup closes.
    EConsent consent() const { return m_consent; }
    bool IsClosed() const { return m_closed; }

    // Stores the answer and completes the popup's wait. The popup closes once: a later call
    // changes nothing.
    void Close(EConsent consent);
    // Completes when the popup has closed; at once after that.
    engine::Task<bool> WaitUntilClosed() const { return m_taskCompletion.GetTask(); }

protected:
    // Plays the default (show) clip of `animation` backwards from its end, so that the popup
    // closes when playback reaches the clip's start. A call during a closing starts it over.
    static void PlayShowClipBackwards(engine::animation::Animation& animation);

private:
    engine::TaskCompletionSource<bool> m_taskCompletion;
    EConsent m_consent = EConsent::DENY;
    bool m_closed = false;
};

}  // namespace QModules::UserConsent
