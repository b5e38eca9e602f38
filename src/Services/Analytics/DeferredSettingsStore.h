#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/ISettingsStore.h"

namespace GRVN::Services::Analytics {

// Stored settings whose store is known only after the holder was made: a settings asset is
// built with its template, before the container that gives it the real store. Until SetTarget,
// reads give the defaults and writes are dropped; afterwards every call goes to the target.
class DeferredSettingsStore final : public engine::storage::ISettingsStore {
public:
    using ISettingsStore::GetFloat;
    using ISettingsStore::GetInt;
    using ISettingsStore::GetString;

    void SetTarget(std::shared_ptr<engine::storage::ISettingsStore> target) { m_target = std::move(target); }
    bool HasTarget() const { return m_target != nullptr; }

    bool HasKey(std::string_view key) const override { return m_target && m_target->HasKey(key); }
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
        return m_target ? m_target->GetInt(key, defaultValue) : defaultValue;
    }
    void SetInt(std::string_view key, int32_t value) override {
        if (m_target) {
            m_target->SetInt(key, value);
        }
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return m_target ? m_target->GetFloat(key, defaultValue) : defaultValue;
    }
    void SetFloat(std::string_view key, float value) override {
        if (m_target) {
            m_target->SetFloat(key, value);
        }
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return m_target ? m_target->GetString(key, defaultValue) : std::string(defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override {
        if (m_target) {
            m_target->SetString(key, value);
        }
    }
    void DeleteKey(std::string_view key) override {
        if (m_target) {
            m_target->DeleteKey(key);
        }
    }
    void DeleteAll() override {
        if (m_target) {
            m_target->DeleteAll();
        }
    }
    void Save() override {
        if (m_target) {
            m_target->Save();
        }
    }

private:
    std::shared_ptr<engine::storage::ISettingsStore> m_target;
};

}  // namespace GRVN::Services::Analytics
