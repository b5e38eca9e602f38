#pragma once

#include <memory>

#include "QModules/UserConsent/GAID.h"

namespace engine {
class Application;
}
namespace engine::assets {
class Resources;
}
namespace engine::storage {
class ISettingsStore;
}

namespace QModules::UserConsent {

class AAdvertisingIdentifier;
class LegalTerms;
class PersonalizedAds;
class UserConsentSettings;
class UserConsentTracker;

// The consent module's entry: the legal-terms and personalised-ads choices and the advertising
// identifier. One instance per run, bound in the project container; its set-up runs once, at
// the first Initialize or the first use of an accessor, and reads the advertising identifier
// synchronously. Main thread only.
class UserConsentModule : public std::enable_shared_from_this<UserConsentModule> {
public:
    UserConsentModule(std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                      std::shared_ptr<const engine::assets::Resources> resources,
                      std::shared_ptr<engine::Application> application, GAID::Reader advertisingInfoReader);
    ~UserConsentModule();
    UserConsentModule(const UserConsentModule&) = delete;
    UserConsentModule& operator=(const UserConsentModule&) = delete;

    // Loads the settings asset "User Consent/Settings", makes the two consent areas (sharing one
    // tracker) and reads the advertising identifier. Throws std::runtime_error, after the
    // settings asset's error was logged, when the asset is missing or incomplete; the next call
    // tries again. Does nothing once the set-up has run.
    void Initialize();
    bool IsInitialized() const { return m_legalTerms != nullptr; }

    // Each runs the set-up first when it has not run (and so may throw as Initialize does).
    LegalTerms& legalTerms();
    PersonalizedAds& personalizedAds();
    AAdvertisingIdentifier& advertisingIdentifier();
    // The tracker both areas report through.
    std::shared_ptr<UserConsentTracker> tracker();

private:
    std::shared_ptr<engine::storage::ISettingsStore> m_settingsStore;
    std::shared_ptr<const engine::assets::Resources> m_resources;
    std::shared_ptr<engine::Application> m_application;
    GAID::Reader m_advertisingInfoReader;

    std::shared_ptr<UserConsentSettings> m_settings;
    std::unique_ptr<LegalTerms> m_legalTerms;
    std::unique_ptr<PersonalizedAds> m_personalizedAds;
    std::unique_ptr<AAdvertisingIdentifier> m_advertisingIdentifier;
};

}  // namespace QModules::UserConsent
