/*
 * Reads the platform's advertising info through a supplied reader during construction, and answers
 * later identifier and permission queries from the stored result.
 */
#include "QModules/UserConsent/GAID.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "QModules/UserConsent/UserConsentDebug.h"

namespace QModules::UserConsent {

GAID::GAID(std::shared_ptr<engine::storage::ISettingsStore> settingsStore, Reader reader)
    : AAdvertisingIdentifier(std::move(settingsStore)) {
    GetAdvertisingInfo(reader);
}

void GAID::GetAdvertisingInfo(const Reader& reader) {
    std::optional<AdvertisingInfo> info;
    // A missing reader, an empty answer and a std::exception all leave info empty, so the else
    // branch below handles the three alike.
    try {
        if (reader) {
            info = reader();
        }
    } catch (const std::exception&) {
        info.reset();
    }
    if (info) {
        m_advertisingId = std::move(info->id);
        m_isLimitAdTrackingEnabled = info->isLimitAdTrackingEnabled;
    } else {
        UserConsentDebug::Log("Failed to get advertising identifier");
        // If GetAsync stores this value, IsValid rejects it on the next call, so a later GAID
        // whose read succeeds can still replace it.
        m_advertisingId = std::string(INVALID);
        m_isLimitAdTrackingEnabled = true;
    }
    // The identifier is personal data: the log only says whether there is one.
    UserConsentDebug::Log(fmt::format("Advertising ID: {0}, IsTrackingAllowed: {1}",
                                      IsValid(m_advertisingId) ? "(hidden)" : "(invalid)",
                                      isTrackingAllowed() ? "True" : "False"));
}

}  // namespace QModules::UserConsent
