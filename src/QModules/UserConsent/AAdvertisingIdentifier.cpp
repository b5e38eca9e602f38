/*
 * Serves the advertising identifier from the settings store, and falls back to the derived class's
 * GetInternal when the stored one is not valid.
 */
#include "QModules/UserConsent/AAdvertisingIdentifier.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/storage/ISettingsStore.h"

namespace QModules::UserConsent {

AAdvertisingIdentifier::AAdvertisingIdentifier(std::shared_ptr<engine::storage::ISettingsStore> settingsStore)
    : m_settingsStore(std::move(settingsStore)) {}

engine::Task<std::string> AAdvertisingIdentifier::GetAsync() {
    std::string stored = m_settingsStore->GetString(STORED_SETTINGS_KEY, {});
    if (IsValid(stored)) {
        co_return stored;
    }
    std::string identifier = co_await GetInternal();
    m_settingsStore->SetString(STORED_SETTINGS_KEY, identifier);
    co_return identifier;
}

bool AAdvertisingIdentifier::IsValid(std::string_view value) {
    // all_of is true for an empty range, so empty text counts as blank. The unsigned char
    // parameter keeps isspace defined for bytes above 127.
    const bool blank = std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    return !blank && value != INVALID;
}

}  // namespace QModules::UserConsent
