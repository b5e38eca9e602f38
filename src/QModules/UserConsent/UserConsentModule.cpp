/*
 * Builds the module's parts on first use and hands them out. Every accessor goes through
 * Initialize, which loads the settings, makes the two consent areas and the identifier, and
 * connects the tracker. The areas and the tracker share one settings object and one store.
 */
#include "QModules/UserConsent/UserConsentModule.h"

#include <stdexcept>
#include <utility>

#include "QModules/UserConsent/LegalTerms.h"
#include "QModules/UserConsent/PersonalizedAds.h"
#include "QModules/UserConsent/UserConsentSettings.h"
#include "QModules/UserConsent/UserConsentTracker.h"
#include "engine/assets/Resources.h"

namespace QModules::UserConsent {

UserConsentModule::UserConsentModule(std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                                     std::shared_ptr<const engine::assets::Resources> resources,
                                     std::shared_ptr<engine::Application> application,
                                     GAID::Reader advertisingInfoReader)
    : m_settingsStore(std::move(settingsStore)),
      m_resources(std::move(resources)),
      m_application(std::move(application)),
      m_advertisingInfoReader(std::move(advertisingInfoReader)) {}

// Defined here, where the owned types are complete; the header only declares them, and unique_ptr
// cannot delete an incomplete type.
UserConsentModule::~UserConsentModule() = default;

void UserConsentModule::Initialize() {
    if (IsInitialized()) {
        return;
    }
    std::optional<UserConsentSettings> settings = UserConsentSettings::Load(*m_resources);
    // Nothing has been assigned yet, so the module stays as it was and a later call starts over.
    if (!settings) {
        throw std::runtime_error("User Consent: the module has no settings asset");
    }
    m_settings = std::make_shared<UserConsentSettings>(std::move(*settings));
    // Kept in a local until the end: if a later step throws, m_legalTerms stays null and the next
    // call rebuilds every part instead of taking a half-made set-up for a finished one.
    auto legalTerms = std::make_unique<LegalTerms>(m_settings, m_settingsStore, m_application);
    m_personalizedAds = std::make_unique<PersonalizedAds>(m_settings, m_settingsStore, m_application);
    // The store and the reader are copied, not moved, because a repeated attempt needs them again.
    m_advertisingIdentifier = std::make_unique<GAID>(m_settingsStore, m_advertisingInfoReader);
    // weak_from_this gives a usable pointer only when a shared_ptr owns the module, so it must be
    // created that way. Being weak, it does not keep the module alive through its own settings and
    // tracker.
    m_settings->tracker(m_settingsStore)->userData().Setup(weak_from_this());
    // Last: it is what marks the set-up as done.
    m_legalTerms = std::move(legalTerms);
}

LegalTerms& UserConsentModule::legalTerms() {
    Initialize();
    return *m_legalTerms;
}

PersonalizedAds& UserConsentModule::personalizedAds() {
    Initialize();
    return *m_personalizedAds;
}

AAdvertisingIdentifier& UserConsentModule::advertisingIdentifier() {
    Initialize();
    return *m_advertisingIdentifier;
}

std::shared_ptr<UserConsentTracker> UserConsentModule::tracker() {
    Initialize();
    // The settings object keeps the tracker, so this returns the same one on each call.
    return m_settings->tracker(m_settingsStore);
}

}  // namespace QModules::UserConsent
