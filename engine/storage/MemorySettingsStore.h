#pragma once

#include "engine/storage/ISettingsStore.h"
#include "engine/storage/SettingValue.h"

namespace engine::storage {

// Settings kept in memory only, for tests and tools: the same reads and writes as
// SettingsStore, and Save only counts its calls.
class MemorySettingsStore final : public ISettingsStore {
public:
    using ISettingsStore::GetFloat;
    using ISettingsStore::GetInt;
    using ISettingsStore::GetString;

    bool HasKey(std::string_view key) const override;
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    void SetInt(std::string_view key, int32_t value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override { ++m_saveCount; }

    int32_t SaveCount() const { return m_saveCount; }
    // Every key with its value, in key order.
    const SettingValues& Values() const { return m_values; }

    // Sets a value of whichever kind it holds.
    void Set(std::string_view key, SettingValue value);

private:
    SettingValues m_values;
    int32_t m_saveCount = 0;
};

}  // namespace engine::storage
