/*
 * Checks the settings stores: the behaviour that the memory and SQLite versions share, and what
 * the SQLite one does with its file. The shared tests run once for each store through a factory;
 * the file tests open, save, close and reopen stores on one path. Changes are visible in the store
 * at once but reach the file on Save. Several tests damage the file on purpose and compare logs
 * and bytes to see that the old content is moved aside and the settings stay usable.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/SettingsStore.h"
#include "engine/testing/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::storage::ISettingsStore;
using engine::storage::MemorySettingsStore;
using engine::storage::SettingsStore;
using engine::testing::LogCapture;

// Gives the running test an empty directory of its own and deletes it afterwards. It must be
// created while a test is running, because the name is taken from the current test.
class TempDirectory {
public:
    TempDirectory() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "grvn-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name();
        // Names of parameterised tests contain slashes, which would otherwise turn into nested
        // directories.
        std::replace(name.begin(), name.end(), '/', '_');
        m_path = fs::temp_directory_path() / name;
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TempDirectory() {
        // The overload with an error code reports failure without throwing, and a destructor must
        // not throw.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// Reads in binary so that comparisons hold byte for byte. A file that can't be opened reads as an
// empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Without an offset the bytes become the whole file. With one, they overwrite that part of an
// existing file and the rest stays: 4096 bytes at offset 4096 replace bytes 4096 to 8191.
void WriteBytes(const fs::path& path, const std::string& bytes, std::streamoff offset = -1) {
    if (offset < 0) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return;
    }
    // Opening for both reading and writing keeps the content; an output stream alone would
    // truncate the file.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(offset);
    file << bytes;
}

// The behaviour both stores share, run against each.
struct StoreCase {
    std::string name;
    // Each call on the same directory opens the same stored data, for a store that keeps it.
    std::function<std::unique_ptr<ISettingsStore>(const fs::path& directory)> make;
    // Tells Reopen whether a fresh store on the same directory can find the saved values.
    bool keepsSavedData = false;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of raw
// bytes.
void PrintTo(const StoreCase& storeCase, std::ostream* out) {
    *out << storeCase.name;
}

class SettingsStoreContractTest : public ::testing::TestWithParam<StoreCase> {
protected:
    void SetUp() override { m_store = GetParam().make(m_directory.Path()); }

    // Closes the store and opens its file afresh, so reads come from what was saved, not from
    // memory. A store that keeps nothing stays as it is.
    void Reopen() {
        if (GetParam().keepsSavedData) {
            // The old store is destroyed before the new one is made, so the two never have the
            // file open together.
            m_store.reset();
            m_store = GetParam().make(m_directory.Path());
        }
    }

    // Declared before the store so that it is destroyed after it: the file is closed by the time
    // its directory goes.
    TempDirectory m_directory;
    std::unique_ptr<ISettingsStore> m_store;
};

TEST_P(SettingsStoreContractTest, StoresEachKindAndFallsBackToTheDefault) {
    ISettingsStore& store = *m_store;
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(store.GetInt("volume"), 0);
    EXPECT_EQ(store.GetInt("volume", 7), 7);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("volume", "none"), "none");

    // The lowest 32-bit value shows that neither sign nor range is lost in storage.
    store.SetInt("level", std::numeric_limits<int32_t>::min());
    store.SetFloat("volume", 0.1f);
    store.SetString("name", "Player One");
    EXPECT_TRUE(store.HasKey("level"));
    EXPECT_EQ(store.GetInt("level"), std::numeric_limits<int32_t>::min());
    // Compared exactly, although 0.1 has no exact binary form: the stored float must come back bit
    // for bit.
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetString("name"), "Player One");

    // Another kind than the stored one reads as the default.
    EXPECT_EQ(store.GetFloat("level", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("level", "d"), "d");
    EXPECT_EQ(store.GetInt("volume", 3), 3);
    EXPECT_EQ(store.GetInt("name", 4), 4);

    // Setting another kind replaces the value and its kind.
    store.SetString("level", "12");
    // The old integer must be gone, and the text "12" must not be converted to a number.
    EXPECT_EQ(store.GetInt("level", -1), -1);
    EXPECT_EQ(store.GetString("level"), "12");
}

TEST_P(SettingsStoreContractTest, DeletesOneKeyOrAll) {
    ISettingsStore& store = *m_store;
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    // Deleting a key that was never set does nothing.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -1), -1);
    EXPECT_EQ(store.GetInt("b"), 2);

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    // The store stays usable after everything has been deleted.
    store.SetInt("c", 3);
    EXPECT_EQ(store.GetInt("c"), 3);
}

TEST_P(SettingsStoreContractTest, KeysAndValuesAreTakenLiterally) {
    // The keys hold quotes, SQL text, non-ASCII characters, an empty key, LIKE wildcards and a
    // zero byte. The explicit length of 10 keeps the part after the zero byte, which a plain
    // literal would lose.
    const std::vector<std::string> keys = {
        "it's", "\"quoted\"", "'); DROP TABLE settings; --", "ключ 🎮", "", "a%b_c", std::string("nul\0inside", 10),
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        m_store->SetString(keys[i], keys[i] + " value");
    }
    m_store->Save();
    // For the SQLite store the values are now read back from the file, so writing and loading are
    // covered too.
    Reopen();
    ISettingsStore& store = *m_store;
    for (const std::string& key : keys) {
        EXPECT_EQ(store.GetString(key), key + " value") << key;
    }
    // As a LIKE pattern, a_b_c would match the stored a%b_c, so this shows that keys are compared
    // exactly.
    EXPECT_FALSE(store.HasKey("a_b_c"));
    // Would be found if the key had been cut off at its zero byte.
    EXPECT_FALSE(store.HasKey("nul"));
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreContractTest,
                         ::testing::Values(StoreCase{"Memory",
                                                     [](const fs::path&) -> std::unique_ptr<ISettingsStore> {
                                                         // Ignores the directory, and keepsSavedData stays
                                                         // false, so Reopen leaves this store in place.
                                                         return std::make_unique<MemorySettingsStore>();
                                                     }},
                                           StoreCase{"Sqlite",
                                                     [](const fs::path& directory) -> std::unique_ptr<ISettingsStore> {
                                                         return std::make_unique<SettingsStore>(directory / "s.db");
                                                     },
                                                     true}),
                         [](const auto& testInfo) { return testInfo.param.name; });

class SettingsStoreTest : public ::testing::Test {
protected:
    // The data directory is not created here, so opening a store on this path also requires it to
    // create the parent.
    fs::path File() const { return m_directory.Path() / "data" / "settings.db"; }

    TempDirectory m_directory;
};

TEST_F(SettingsStoreTest, SurvivesARestartOnlyAfterSave) {
    {
        SettingsStore store(File());
        EXPECT_TRUE(store.IsOpen());
        store.SetInt("coins", 250);
        store.SetFloat("sensitivity", 1.37f);
        store.SetString("nick", "Ада");
        store.SetInt("temporary", 1);
        {
            // A second store on the same file sees just what has been saved, which is nothing so
            // far.
            SettingsStore other(File());
            EXPECT_FALSE(other.HasKey("coins"));
        }
        store.Save();
        // This change and the deletion after it follow the last Save, so closing the store must
        // drop both.
        store.SetInt("unsaved", 5);
        store.DeleteKey("temporary");
    }
    {
        SettingsStore store(File());
        EXPECT_EQ(store.GetInt("coins"), 250);
        EXPECT_EQ(store.GetFloat("sensitivity"), 1.37f);
        EXPECT_EQ(store.GetString("nick"), "Ада");
        // The unsaved deletion left the saved value in place.
        EXPECT_EQ(store.GetInt("temporary"), 1);
        EXPECT_FALSE(store.HasKey("unsaved"));
        // The kind is stored with the value, so the integer still reads as the default when asked
        // for as a string.
        EXPECT_EQ(store.GetString("coins", "kind kept"), "kind kept");

        store.DeleteKey("temporary");
        store.SetInt("coins", 300);
        store.Save();
        // Not saved, so the next store must still find coins at 300.
        store.DeleteAll();
    }
    {
        SettingsStore store(File());
        EXPECT_FALSE(store.HasKey("temporary"));
        EXPECT_EQ(store.GetInt("coins"), 300);
        // Clearing and setting go into the same Save, and both must arrive: the old keys are gone
        // and the new one stays.
        store.DeleteAll();
        store.SetInt("after", 1);
        store.Save();
    }
    SettingsStore store(File());
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("after"), 1);
}

// Spoils the file in three ways, then expects the same outcome: one error, the old bytes kept
// under a new name, and an empty store that works.
TEST_F(SettingsStoreTest, UnreadableFileIsMovedAsideWithAnErrorAndReplaced) {
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> spoil;
    };
    const std::vector<Case> cases = {
        {"not a database", [](const fs::path& file) { WriteBytes(file, std::string(3000, 'x')); }},
        {"damaged pages",
         [](const fs::path& file) {
             {
                 // The store closes at the end of this scope, before the file is overwritten. Its
                 // 300 values of 40 characters take at least 12000 bytes, so the damaged range
                 // lies inside the file and the SQLite header at its start survives.
                 SettingsStore store(file);
                 for (int i = 0; i < 300; ++i) {
                     store.SetString("key" + std::to_string(i), std::string(40, 'v'));
                 }
                 store.Save();
             }
             WriteBytes(file, std::string(4096, '\x5a'), 4096);
         }},
        {"other layout",
         [](const fs::path& file) {
             // A valid SQLite file whose settings table has other columns.
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE settings (name TEXT, data BLOB)", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             // Closed before the store under test opens the same file.
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the copies moved aside by the previous case, so each case starts again at
        // suffix 1.
        fs::remove_all(File().parent_path());
        fs::create_directories(File().parent_path());
        c.spoil(File());
        // Taken before the store opens, because the file under this name is replaced then.
        const std::string spoiled = ReadBytes(File());

        // Capturing starts before the store is made, since the error is logged while it opens.
        LogCapture log;
        SettingsStore store(File());
        EXPECT_TRUE(store.IsOpen());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings file '" + File().string() + "' could not be read"))
            << (log.Lines().empty() ? "" : log.Lines().front());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to '" + File().string() + ".corrupt-1'"));
        EXPECT_EQ(ReadBytes(File().string() + ".corrupt-1"), spoiled);
        // In the damaged case key1 had been saved, so this shows that the replacement starts
        // empty.
        EXPECT_FALSE(store.HasKey("key1"));

        store.SetInt("fresh", 1);
        store.Save();
        // A separate store reads the file, which proves that the replacement was written to disk.
        EXPECT_EQ(SettingsStore(File()).GetInt("fresh"), 1);
    }
}

TEST_F(SettingsStoreTest, FileSpoiledWhileOpenIsReplacedOnSaveWithoutLosingSettings) {
    SettingsStore store(File());
    store.SetInt("kept", 1);
    store.Save();
    // Overwrites the file underneath the open store, so the next Save runs into the damage.
    WriteBytes(File(), std::string(5000, 'y'));
    // An earlier copy already has the first suffix.
    WriteBytes(File().string() + ".corrupt-1", "older");

    LogCapture log;
    store.SetInt("added", 2);
    store.Save();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings file '" + File().string() + "' could not be written"));
    // An existing copy must not be overwritten, so the spoiled file gets the next free number, 2.
    EXPECT_EQ(ReadBytes(File().string() + ".corrupt-1"), "older");
    EXPECT_EQ(ReadBytes(File().string() + ".corrupt-2"), std::string(5000, 'y'));

    SettingsStore reopened(File());
    // This value was saved before the damage and not set again, so the open store must have
    // written all its settings to the new file, not just the latest change.
    EXPECT_EQ(reopened.GetInt("kept"), 1);
    EXPECT_EQ(reopened.GetInt("added"), 2);
}

TEST_F(SettingsStoreTest, FileThatCannotBeOpenedIsLeftAloneAndSettingsLiveInMemory) {
    fs::create_directories(File());  // a directory where the file should be
    LogCapture log;
    SettingsStore store(File());
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings file '" + File().string() + "' could not be opened"));
    // The thing in the way is neither moved nor replaced, unlike a file that opens but can't be
    // read.
    EXPECT_TRUE(fs::is_directory(File()));
    EXPECT_FALSE(fs::exists(File().string() + ".corrupt-1"));

    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    // Drops the error from opening, so that the next check sees what Save logs.
    log.Clear();
    store.Save();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings could not be saved to '" + File().string() + "'"));
}

// Save has nothing to write here, but the count lets a test see that its code asked for a save.
TEST(MemorySettingsStoreTest, SaveOnlyCounts) {
    MemorySettingsStore store;
    store.SetInt("a", 1);
    store.Save();
    store.Save();
    EXPECT_EQ(store.SaveCount(), 2);
    EXPECT_EQ(store.GetInt("a"), 1);
}

}  // namespace
