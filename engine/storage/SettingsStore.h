#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/storage/ISettingsStore.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/SettingValue.h"

struct sqlite3;

namespace engine::storage {

// Settings stored in one SQLite database file. Every setting is loaded when the store is made;
// reads and writes then work on memory, and Save writes the changes since the last Save in one
// transaction. A store that goes away without Save leaves the file as it was.
//
// A file that is not a readable settings database (not SQLite, corrupt, or of another layout) is
// renamed to "<file>.corrupt-<n>" (the first n not taken) with an error in the log, and a fresh
// database replaces it. When the file cannot be opened at all (no permission, locked), the
// error is logged, the file is left alone and the settings live in memory only.
class SettingsStore final : public ISettingsStore {
public:
    // Creates the file's directory when it is missing.
    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore() override;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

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
    // Failures are logged and the changes kept, so a later Save tries again.
    void Save() override;

    const std::filesystem::path& File() const { return m_file; }
    // False when no database could be opened and the settings live in memory only.
    bool IsOpen() const { return m_db != nullptr; }

private:
    enum class OpenResult { Opened, Unreadable, Failed };

    void Open();
    OpenResult OpenAndLoad(std::string& failure);
    void Close();
    // Moves the file and its journal aside; the new path, or empty when that failed.
    std::optional<std::filesystem::path> MoveAside();
    bool WritePending(std::string& failure, bool& unreadable);
    // Sets the key to the value, or deletes it when the value is null.
    void Change(std::string_view key, const SettingValue* value);

    std::filesystem::path m_file;
    sqlite3* m_db = nullptr;
    MemorySettingsStore m_current;
    // Keys changed since the last Save: the new value, or empty for a deleted key.
    std::map<std::string, std::optional<SettingValue>, std::less<>> m_pending;
    // DeleteAll was called since the last Save.
    bool m_clearPending = false;
};

}  // namespace engine::storage
