/*
 * Keeps settings in an ordered map of variants. The typed setters go through Set and the typed
 * getters through Lookup, so replacing a value and checking its kind are each written once.
 */
#include "engine/storage/MemorySettingsStore.h"

namespace engine::storage {
namespace {

// Gives null both for a missing key and for a value of another kind. After SetInt("volume", 3),
// GetFloat("volume", 0.5f) finds an int32_t, gets null and returns 0.5. The pointer leads into the
// map, so it must be used before the entry changes.
template <typename T>
const T* Lookup(const SettingValues& values, std::string_view key) {
    const auto it = values.find(key);
    return it != values.end() ? std::get_if<T>(&it->second) : nullptr;
}

}  // namespace

bool MemorySettingsStore::HasKey(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

int32_t MemorySettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const int32_t* value = Lookup<int32_t>(m_values, key);
    return value != nullptr ? *value : defaultValue;
}

void MemorySettingsStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Lookup<float>(m_values, key);
    return value != nullptr ? *value : defaultValue;
}

void MemorySettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Lookup<std::string>(m_values, key);
    return value != nullptr ? *value : std::string(defaultValue);
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    // The text is copied into a std::string because the variant has no string_view alternative.
    Set(key, std::string(value));
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
    if (const auto it = m_values.find(key); it != m_values.end()) {
        m_values.erase(it);
    }
}

void MemorySettingsStore::DeleteAll() {
    m_values.clear();
}

// Assigning to the variant replaces the kind along with the value. A key string is built only for
// a new key.
void MemorySettingsStore::Set(std::string_view key, SettingValue value) {
    if (const auto it = m_values.find(key); it != m_values.end()) {
        it->second = std::move(value);
    } else {
        m_values.emplace(std::string(key), std::move(value));
    }
}

}  // namespace engine::storage
