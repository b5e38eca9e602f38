/*
 * Drives the consent module from a sample screen. Start launches one coroutine that asks for the
 * legal terms, then for tracking, then shows the identifier and finally starts analytics. Update
 * copies the current choices to the labels independently of that sequence, so no handler has to
 * refresh them. The button handlers are plain functions that launch a coroutine and drop its task.
 */
#include "QModules/UserConsent/Samples/Example.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "QModules/UserConsent/AAdvertisingIdentifier.h"
#include "QModules/UserConsent/LegalTerms.h"
#include "QModules/UserConsent/PersonalizedAds.h"
#include "QModules/UserConsent/UserConsentDebug.h"
#include "QModules/UserConsent/UserConsentModule.h"
#include "engine/ui/Text.h"

namespace QModules::UserConsent {
namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

Example::Example(std::shared_ptr<UserConsentModule> module, Labels labels, StartAnalytics startAnalytics)
    : m_module(std::move(module)), m_labels(std::move(labels)), m_startAnalytics(std::move(startAnalytics)) {}

// The task is not awaited, so Start returns while the sequence may still be waiting for the
// player.
void Example::Start() {
    StartRoutine();
}

// The accessors run the module's set-up if it has not run yet, so a missing settings asset can
// throw from here too.
void Example::Update() {
    if (auto* label = m_labels.legalTermsConsent.Get()) {
        label->SetText(std::string("Consent: ") + Flag(m_module->legalTerms().consent()));
    }
    if (auto* label = m_labels.adsPersonalizationConsent.Get()) {
        label->SetText(std::string("Consent: ") + Flag(m_module->personalizedAds().consent()));
    }
}

// Each step waits for the one before, and an exception in any of them ends the routine before
// analytics starts. Members are used after every suspension, so this object must still exist when
// the routine resumes.
engine::Task<> Example::StartRoutine() {
    co_await m_module->legalTerms().ShowPopupAsync();
    co_await m_module->advertisingIdentifier().RequestTrackingAuthorizationAsync();
    co_await ShowAdvertisingIdentifier();
    // Calling an empty std::function would throw, so a screen built without a starter just ends
    // here.
    if (m_startAnalytics) {
        co_await m_startAnalytics();
    }
}

engine::Task<> Example::ShowAdvertisingIdentifier() {
    // The label is looked up only after the wait, so a label that goes away meanwhile is not
    // touched.
    const std::string identifier = co_await m_module->advertisingIdentifier().GetAsync();
    // Shown to the player on the device, never written to the log.
    if (auto* label = m_labels.advertisingIdentifier.Get()) {
        label->SetText("Advertising Identifier: " + identifier);
    }
}

void Example::ShowLegalTermsPopup() {
    ShowLegalTermsPopupAsync();
}

// With the terms already accepted no popup opens, and the two messages follow each other directly.
engine::Task<> Example::ShowLegalTermsPopupAsync() {
    UserConsentDebug::Log("Awaiting popup closure");
    co_await m_module->legalTerms().ShowPopupAsync();
    UserConsentDebug::Log("Resuming after popup closure");
}

void Example::ShowAdsPersonalizationPopup() {
    ShowAdsPersonalizationPopupAsync();
}

engine::Task<> Example::ShowAdsPersonalizationPopupAsync() {
    UserConsentDebug::Log("Awaiting popup closure");
    co_await m_module->personalizedAds().ShowPopupAsync();
    UserConsentDebug::Log("Resuming after popup closure");
}

void Example::ResetConsent() {
    m_module->legalTerms().ResetConsent();
}

void Example::RequestTrackingAuthorization() {
    RequestTrackingAuthorizationAsync();
}

engine::Task<> Example::RequestTrackingAuthorizationAsync() {
    UserConsentDebug::Log("Requesting tracking authorization");
    AAdvertisingIdentifier& identifier = m_module->advertisingIdentifier();
    co_await identifier.RequestTrackingAuthorizationAsync();
    // The permission is read after the request has completed, so the message shows its outcome.
    UserConsentDebug::Log(
        fmt::format("Tracking authorization requested. Do we have consent? {0}", Flag(identifier.isTrackingAllowed())));
    co_await ShowAdvertisingIdentifier();
}

}  // namespace QModules::UserConsent
