/*
 * Closes a popup once with its answer, and gives subclasses a reversed show clip as a closing
 * animation.
 */
#include "QModules/UserConsent/AUserConsentPopup.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"

namespace QModules::UserConsent {

void AUserConsentPopup::Close(EConsent consent) {
    if (m_closed) {
        return;
    }
    m_closed = true;
    m_consent = consent;
    // Comes last because whoever waits reads consent() on waking, so the answer must be in place
    // by then.
    m_taskCompletion.TrySetResult(true);
}

void AUserConsentPopup::PlayShowClipBackwards(engine::animation::Animation& animation) {
    engine::animation::AnimationState* state = animation.DefaultState();
    if (state == nullptr) {
        return;
    }
    state->SetSpeed(-1.0f);
    state->SetNormalizedTime(1.0f);
    animation.Play();
}

}  // namespace QModules::UserConsent
