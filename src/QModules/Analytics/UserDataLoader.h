#pragma once

#include <fmt/format.h>

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "QModules/Analytics/AUserData.h"
#include "QModules/Analytics/AnalyticsDebug.h"
#include "engine/json/Record.h"
#include "engine/storage/ISettingsStore.h"

namespace QModules::Analytics {

template <typename T>
concept UserDataRecord = std::derived_from<T, AUserData> && std::default_initializable<T> && engine::json::Record<T>;

// Reads a tracker's user data from stored settings, or makes and stores a fresh record when
// nothing usable is stored.
class UserDataLoader {
public:
    // The record stored under `key` when its text reads as T and the record is valid; otherwise
    // (logging why, for a text that was there) CreateNew(key). The record saves to `settingsStore`;
    // without a store it is a fresh record that cannot be saved (Save logs an error).
    template <UserDataRecord T>
    static T Load(const std::shared_ptr<engine::storage::ISettingsStore>& settingsStore, std::string_view key) {
        const std::string text = settingsStore != nullptr ? settingsStore->GetString(key, {}) : std::string();
        if (!text.empty()) {
            std::optional<T> stored = engine::json::FromText<T>(text);
            if (stored && stored->IsValid()) {
                stored->SetSettingsStore(settingsStore);
                return std::move(*stored);
            }
            if (stored) {
                AnalyticsDebug::LogError("Old user, but data is not valid!\nuserData: " + stored->ToString());
            } else {
                AnalyticsDebug::LogError("Old user, but serialization failed!");
            }
        }
        return CreateNew<T>(settingsStore, key);
    }

    // A fresh, initialised record stamped with `key`, saved under it at once (the store itself is
    // not asked to save) and logged.
    template <UserDataRecord T>
    static T CreateNew(const std::shared_ptr<engine::storage::ISettingsStore>& settingsStore, std::string_view key) {
        T userData;
        userData.InitializeUserData();
        userData.storedSettingsKey = std::string(key);
        userData.SetSettingsStore(settingsStore);
        userData.Save();
        AnalyticsDebug::Log(fmt::format("Creating new user ({0})\n{1}", key, userData.ToString()));
        return userData;
    }
};

}  // namespace QModules::Analytics
