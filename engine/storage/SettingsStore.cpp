/*
 * Keeps settings in memory and mirrors their changes to an SQLite table. The constructor loads the
 * rows into m_current, which then answers the reads. Writes go through Change, which updates
 * m_current and records the key in m_pending, while DeleteAll sets m_clearPending. Save passes
 * both to WritePending, which applies them in one transaction and forgets them only after the
 * commit. A file with unusable content is moved aside and replaced, at load time by Open and at
 * write time by Save.
 */
#include "engine/storage/SettingsStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::storage {
namespace {

// The kind column holds the index of the value's alternative in SettingValue.
constexpr int32_t INT_KIND = 0;
constexpr int32_t FLOAT_KIND = 1;
constexpr int32_t STRING_KIND = 2;
// The kind numbers are written to the file, so reordering the alternatives of SettingValue would
// change the meaning of rows already stored. These checks stop such a change at compile time.
static_assert(std::is_same_v<std::variant_alternative_t<INT_KIND, SettingValue>, int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<FLOAT_KIND, SettingValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<STRING_KIND, SettingValue>, std::string>);

// How long SQLite keeps retrying when another connection holds a lock, before a call fails as
// busy.
constexpr int BUSY_TIMEOUT_MS = 2000;
constexpr int MAX_CORRUPT_COPIES = 1000;
// SQLite names its rollback journal, write-ahead log and shared memory file by adding these to the
// database file name.
constexpr std::array<const char*, 3> COMPANION_SUFFIXES = {"-journal", "-wal", "-shm"};

// Codes that mean the file's content cannot be used, as opposed to the file being out of reach.
bool IsUnreadableCode(int code) {
    // Extended result codes carry the primary code in their low byte. SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xff is 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Owns one prepared statement and remembers the result of its last prepare or step. Finalizing a
// null statement does nothing, so the destructor also suits a failed prepare.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { m_code = sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepared() const { return m_code == SQLITE_OK; }
    int Code() const { return m_code; }
    sqlite3_stmt* Get() const { return m_statement; }

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() {
        m_code = sqlite3_step(m_statement);
        return m_code;
    }
    // A reset alone keeps the old bindings, so they are cleared separately before the statement is
    // used for another row.
    void Reset() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }

    void BindText(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, and the explicit length means the text
        // needs no terminator.
        sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void BindValue(int index, const SettingValue& value) {
        if (const int32_t* number = std::get_if<int32_t>(&value)) {
            sqlite3_bind_int(m_statement, index, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            // A finite float widens to double exactly, so the narrowing in RowValue gives back the
            // same number.
            sqlite3_bind_double(m_statement, index, static_cast<double>(*real));
        } else {
            BindText(index, std::get<std::string>(value));
        }
    }

    std::string ColumnText(int column) const {
        // The text is fetched before its size because this call may convert the column, and the
        // byte count has to describe the converted form. An SQL NULL gives a null pointer and so
        // an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        const int size = sqlite3_column_bytes(m_statement, column);
        return text != nullptr ? std::string(text, static_cast<size_t>(size)) : std::string();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    int m_code = SQLITE_OK;
};

// The stored value of one row, or empty when the row is not one this store wrote.
std::optional<SettingValue> RowValue(const Statement& statement) {
    sqlite3_stmt* row = statement.Get();
    switch (sqlite3_column_int(row, 1)) {
        case INT_KIND: {
            // Read as 64 bits so that the range can be checked. A stored 3000000000 is rejected
            // here, where a 32-bit read would have cut it to some other number.
            const sqlite3_int64 number = sqlite3_column_int64(row, 2);
            if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
                return std::nullopt;
            }
            return std::optional<SettingValue>(std::in_place, std::in_place_type<int32_t>,
                                               static_cast<int32_t>(number));
        }
        case FLOAT_KIND:
            return std::optional<SettingValue>(std::in_place, std::in_place_type<float>,
                                               static_cast<float>(sqlite3_column_double(row, 2)));
        case STRING_KIND:
            return std::optional<SettingValue>(std::in_place, std::in_place_type<std::string>, statement.ColumnText(2));
        default:
            // OpenAndLoad skips a row of unknown kind without failing the load.
            return std::nullopt;
    }
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file)) {
    if (m_file.has_parent_path()) {
        // If the directory is still missing afterwards, opening the file fails and Open logs that.
        std::error_code ignored;
        std::filesystem::create_directories(m_file.parent_path(), ignored);
    }
    Open();
}

SettingsStore::~SettingsStore() {
    Close();
}

// Makes at most two attempts: the second follows only when unreadable content was moved out of the
// way. OpenAndLoad closes the connection whenever it fails, so after any failure m_db is null and
// the store works from memory.
void SettingsStore::Open() {
    std::string failure;
    OpenResult result = OpenAndLoad(failure);
    if (result == OpenResult::Unreadable) {
        const std::optional<std::filesystem::path> moved = MoveAside();
        if (!moved) {
            Log::Error(
                fmt::format("Settings file '{}' could not be read ({}) nor moved aside; settings will not be saved",
                            m_file.string(), failure));
            return;
        }
        Log::Error(
            fmt::format("Settings file '{}' could not be read ({}); moved it to '{}' and started with empty settings",
                        m_file.string(), failure, moved->string()));
        result = OpenAndLoad(failure);
    }
    if (result != OpenResult::Opened) {
        Log::Error(fmt::format("Settings file '{}' could not be opened ({}); settings will not be saved",
                               m_file.string(), failure));
    }
}

SettingsStore::OpenResult SettingsStore::OpenAndLoad(std::string& failure) {
    // The message belongs to the connection, so it is read before Close. A failed open can still
    // leave a handle, which Close releases.
    const auto fail = [&](int code) {
        failure = m_db != nullptr ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
        Close();
        return IsUnreadableCode(code) ? OpenResult::Unreadable : OpenResult::Failed;
    };

    const int opened = sqlite3_open_v2(m_file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        return fail(opened);
    }
    sqlite3_busy_timeout(m_db, BUSY_TIMEOUT_MS);

    {
        // Opening does not yet read the content, so a file that is not a database is usually
        // noticed here. A sound database answers with the single row "ok".
        Statement check(m_db, "PRAGMA quick_check");
        if (!check.Prepared()) {
            return fail(check.Code());
        }
        if (check.Step() != SQLITE_ROW) {
            return fail(check.Code());
        }
        if (std::string verdict = check.ColumnText(0); verdict != "ok") {
            Close();
            // The verdict can span several lines, and joining them keeps the log message on one.
            std::replace(verdict.begin(), verdict.end(), '\n', ' ');
            failure = "integrity check failed: " + verdict;
            return OpenResult::Unreadable;
        }
    }

    // An existing settings table is left as it is, even with other columns. The SELECT below names
    // its columns and so exposes a different layout.
    const int created = sqlite3_exec(
        m_db, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
        nullptr, nullptr, nullptr);
    if (created != SQLITE_OK) {
        return fail(created);
    }

    Statement select(m_db, "SELECT key, kind, value FROM settings");
    if (!select.Prepared()) {
        // A settings table of another layout.
        const OpenResult result = fail(select.Code());
        // An unknown column is reported as SQLITE_ERROR, which IsUnreadableCode does not cover. It
        // is turned into Unreadable here so that the file is moved aside.
        return (select.Code() & 0xff) == SQLITE_ERROR ? OpenResult::Unreadable : result;
    }
    // Rows are gathered separately, so a read error halfway through leaves m_current untouched.
    SettingValues loaded;
    int step = SQLITE_OK;
    while ((step = select.Step()) == SQLITE_ROW) {
        if (std::optional<SettingValue> value = RowValue(select)) {
            loaded.insert_or_assign(select.ColumnText(0), std::move(*value));
        }
    }
    if (step != SQLITE_DONE) {
        return fail(step);
    }
    // Loaded values bypass Change, since they are already in the file and must not become pending.
    // When Save reopens after moving the file away, the new table has no rows and m_current keeps
    // its values.
    for (auto& [key, value] : loaded) {
        m_current.Set(key, std::move(value));
    }
    return OpenResult::Opened;
}

void SettingsStore::Close() {
    if (m_db != nullptr) {
        // OpenAndLoad can get here while one of its statements is still alive. The v2 call then
        // postpones the release until that statement is finalized, where sqlite3_close would
        // refuse with SQLITE_BUSY.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

// Call it with the connection closed. If "settings.db.corrupt-1" exists, the file becomes
// "settings.db.corrupt-2". The search gives up after MAX_CORRUPT_COPIES names.
std::optional<std::filesystem::path> SettingsStore::MoveAside() {
    std::error_code error;
    for (int n = 1; n <= MAX_CORRUPT_COPIES; ++n) {
        const std::filesystem::path target = WithSuffix(m_file, ".corrupt-" + std::to_string(n));
        if (std::filesystem::exists(std::filesystem::symlink_status(target, error))) {
            continue;
        }
        std::filesystem::rename(m_file, target, error);
        if (error) {
            return std::nullopt;
        }
        // A journal left beside the fresh file would be played back into it.
        for (const char* suffix : COMPANION_SUFFIXES) {
            const std::filesystem::path companion = WithSuffix(m_file, suffix);
            if (std::filesystem::exists(std::filesystem::symlink_status(companion, error))) {
                // The companion follows the new name, as in "settings.db.corrupt-1-wal", so it
                // still belongs to the moved database. Failing that, it is deleted.
                std::filesystem::rename(companion, WithSuffix(target, suffix), error);
                if (error) {
                    std::filesystem::remove(companion, error);
                }
            }
        }
        return target;
    }
    return std::nullopt;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return m_current.HasKey(key);
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return m_current.GetInt(key, defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int32_t value) {
    const SettingValue stored(value);
    Change(key, &stored);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return m_current.GetFloat(key, defaultValue);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    const SettingValue stored(value);
    Change(key, &stored);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return m_current.GetString(key, defaultValue);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    const SettingValue stored(std::string{value});
    Change(key, &stored);
}

void SettingsStore::DeleteKey(std::string_view key) {
    // Deleting an absent key records nothing, so it does not cause a later Save to write.
    if (m_current.HasKey(key)) {
        Change(key, nullptr);
    }
}

// Clearing makes earlier pending changes pointless, so they are dropped. Set a, DeleteAll, then
// set b: Save empties the table and writes only b.
void SettingsStore::DeleteAll() {
    m_current.DeleteAll();
    m_pending.clear();
    m_clearPending = true;
}

// Keeps memory and the pending changes in step. Only the last change of a key counts: setting
// "lives" to 3 and then to 2 leaves one entry holding 2. A deletion stays in the map as an empty
// value, because Save needs the key to erase its row.
void SettingsStore::Change(std::string_view key, const SettingValue* value) {
    if (value != nullptr) {
        m_current.Set(key, *value);
    } else {
        m_current.DeleteKey(key);
    }
    auto it = m_pending.find(key);
    if (it == m_pending.end()) {
        it = m_pending.emplace(std::string(key), std::nullopt).first;
    }
    if (value != nullptr) {
        it->second.emplace(*value);
    } else {
        it->second.reset();
    }
}

void SettingsStore::Save() {
    if (m_pending.empty() && !m_clearPending) {
        return;
    }
    if (m_db == nullptr) {
        Log::Error(fmt::format("Settings could not be saved to '{}': the file is not open", m_file.string()));
        return;
    }
    std::string failure;
    bool unreadable = false;
    if (WritePending(failure, unreadable)) {
        return;
    }
    if (unreadable) {
        // The file went bad after it was loaded. Every setting is in memory, so it is moved
        // aside and all of them are written to a fresh file.
        Close();
        if (const std::optional<std::filesystem::path> moved = MoveAside()) {
            Log::Error(
                fmt::format("Settings file '{}' could not be written ({}); moved it to '{}' and saved the "
                            "settings to a fresh file",
                            m_file.string(), failure, moved->string()));
            // The replacement file starts without rows, so the changes alone would not be enough
            // and every value in memory becomes pending. If reopening or writing fails, these
            // entries remain for a later Save.
            m_pending.clear();
            for (const auto& [key, value] : m_current.Values()) {
                m_pending.emplace(key, value);
            }
            m_clearPending = true;
            if (OpenAndLoad(failure) == OpenResult::Opened && WritePending(failure, unreadable)) {
                return;
            }
        }
    }
    Log::Error(fmt::format("Settings could not be saved to '{}' ({})", m_file.string(), failure));
}

// Applies all pending changes or none. The pending state is left alone on every failure.
bool SettingsStore::WritePending(std::string& failure, bool& unreadable) {
    const auto fail = [&](int code) {
        // Read before the rollback, which would overwrite the message.
        failure = sqlite3_errmsg(m_db);
        unreadable = IsUnreadableCode(code);
        // Autocommit is off only inside a transaction. A failed BEGIN opens none, and SQLite ends
        // some failed transactions by itself, so there may be nothing to roll back.
        if (sqlite3_get_autocommit(m_db) == 0) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        return false;
    };

    // IMMEDIATE takes the write lock at once, so a competing writer is met here and not partway
    // through the changes.
    if (const int begun = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); begun != SQLITE_OK) {
        return fail(begun);
    }
    // The clear has to come before the upserts, or it would remove the rows they write.
    if (m_clearPending) {
        if (const int cleared = sqlite3_exec(m_db, "DELETE FROM settings", nullptr, nullptr, nullptr);
            cleared != SQLITE_OK) {
            return fail(cleared);
        }
    }
    Statement upsert(m_db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)");
    if (!upsert.Prepared()) {
        return fail(upsert.Code());
    }
    Statement erase(m_db, "DELETE FROM settings WHERE key = ?1");
    if (!erase.Prepared()) {
        return fail(erase.Code());
    }
    for (const auto& [key, value] : m_pending) {
        Statement& statement = value ? upsert : erase;
        statement.BindText(1, key);
        if (value) {
            // The index of the alternative is the stored kind, so 2.5f is written with kind 1.
            sqlite3_bind_int(upsert.Get(), 2, static_cast<int>(value->index()));
            upsert.BindValue(3, *value);
        }
        if (statement.Step() != SQLITE_DONE) {
            return fail(statement.Code());
        }
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        statement.Reset();
    }
    if (const int committed = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr); committed != SQLITE_OK) {
        return fail(committed);
    }
    // Reached only after the commit, so a change is not forgotten before it is in the file.
    m_pending.clear();
    m_clearPending = false;
    return true;
}

}  // namespace engine::storage
