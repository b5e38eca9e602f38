#pragma once

#include <memory>
#include <string>

#include "QModules/Analytics/PropertyMap.h"

namespace engine::storage {
class ISettingsStore;
}

namespace QModules::Analytics {

// The base of a tracker's user data: one record kept as JSON in stored settings under its own
// key, whose properties are merged into every product-analytics event. A subclass lists
// `storedSettingsKey` first among its JSON fields, so that it leads every stored text.
class AUserData {
public:
    virtual ~AUserData() = default;

    // Fills a fresh record, one that nothing usable was stored for.
    virtual void InitializeUserData() = 0;
    // Whether a record read from stored settings may be used.
    virtual bool IsValid() const = 0;
    // Adds the record's user properties to `dictionary`.
    virtual void Populate(PropertyMap& dictionary) const = 0;

    // The record as the JSON text it is stored as.
    virtual std::string ToJson() const = 0;
    // The record's text form in log lines; its JSON unless the subclass says otherwise.
    virtual std::string ToString() const { return ToJson(); }

    // Writes ToJson() under `storedSettingsKey` without asking the store to save. A record that
    // was never given a store (one not made by UserDataLoader) logs an error and writes nothing.
    void Save() const;

    // The store Save writes to; UserDataLoader gives it to every record it hands out.
    void SetSettingsStore(std::shared_ptr<engine::storage::ISettingsStore> settingsStore) {
        m_settingsStore = std::move(settingsStore);
    }

    std::string storedSettingsKey;

protected:
    AUserData() = default;
    AUserData(const AUserData&) = default;
    AUserData(AUserData&&) = default;
    AUserData& operator=(const AUserData&) = default;
    AUserData& operator=(AUserData&&) = default;

private:
    std::shared_ptr<engine::storage::ISettingsStore> m_settingsStore;
};

}  // namespace QModules::Analytics
