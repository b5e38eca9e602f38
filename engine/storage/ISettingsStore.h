#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::storage {

// Stored key-value settings. Each key holds one int, float or string; setting a key replaces
// its value and kind. Reading a key that is absent or holds another kind returns the default.
// Reads see every write at once; writes become durable only when Save is called, and whatever
// is not saved is lost when the store goes away. Used from the main thread only.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;

    // The defaults are 0, 0.0f and the empty string. Implementations bring these in with
    // `using ISettingsStore::GetInt;` and so on.
    int32_t GetInt(std::string_view key) const { return GetInt(key, 0); }
    float GetFloat(std::string_view key) const { return GetFloat(key, 0.0f); }
    std::string GetString(std::string_view key) const { return GetString(key, {}); }
};

}  // namespace engine::storage
