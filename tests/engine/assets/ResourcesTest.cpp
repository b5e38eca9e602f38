/*
 * Checks how resource names become file text. The fixture writes a small tree under a per-process
 * temporary folder and points a Resources at its root. The tests then look names up through
 * LoadText and Exists, which must agree, and watch the log: a name that isn't found stays silent,
 * while a malformed one is refused with an error.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/testing/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::assets::Resources;
using engine::testing::LogCapture;

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        fs::remove_all(m_base);
        Put("Configs/GameConfig_A.json", R"({"mode":"A"})");
        Put("Configs/GameConfig_A.txt", "shadowed by the .json");
        Put("Texts/Intro.txt", "Welcome");
        Put("Texts/Intro", "shadowed by the .txt");
        Put("Data/Raw", "no extension");
        Put("Data/Table.csv", "a,b");
        Put("Файлы/Имя.json", "unicode");
        fs::create_directories(m_root / "Folder.json");
        fs::create_directories(m_base);
        // This file really exists, so a lookup that followed "../Outside" out of the root would
        // find text instead of failing by luck.
        std::ofstream(m_base / "Outside.txt") << "outside the root";
    }
    ~ResourcesTest() override { fs::remove_all(m_base); }

    void Put(const std::string& path, const std::string& text) {
        fs::create_directories((m_root / path).parent_path());
        std::ofstream(m_root / path, std::ios::binary) << text;
    }

    // Declaration order matters: m_root is built from m_base and m_resources from m_root, before
    // the constructor body writes files.
    const fs::path m_base = fs::temp_directory_path() / ("grvn-resources-" + std::to_string(getpid()));
    const fs::path m_root = m_base / "Resources";
    const Resources m_resources{m_root};
};

TEST_F(ResourcesTest, FindsTheStemWithJsonThenTxtThenNoExtension) {
    struct Case {
        std::string path;
        std::optional<std::string> text;
    };
    // A full file name reaches a file that the bare stem hides. "Data/Table" fails because .csv is
    // not among the tried endings, a folder does not count even when named Folder.json, and case
    // must match.
    const std::vector<Case> cases = {
        {"Configs/GameConfig_A", R"({"mode":"A"})"},
        {"Texts/Intro", "Welcome"},
        {"Data/Raw", "no extension"},
        {"Data/Table.csv", "a,b"},
        {"Configs/GameConfig_A.txt", "shadowed by the .json"},
        {"Файлы/Имя", "unicode"},
        {"Configs/Missing", std::nullopt},
        {"Configs", std::nullopt},
        {"Folder", std::nullopt},
        {"Data/Table", std::nullopt},
        {"configs/gameconfig_a", std::nullopt},
    };
    LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(m_resources.LoadText(c.path), c.text) << c.path;
        EXPECT_EQ(m_resources.Exists(c.path), c.text.has_value()) << c.path;
    }
    EXPECT_TRUE(log.Entries().empty()) << "a missing resource is for the caller to report";
}

TEST_F(ResourcesTest, RefusesUnsafePathsWithAnError) {
    const std::vector<std::string> paths = {
        "",
        "/etc/passwd",
        "../Outside",
        "Configs/../../Outside",
        "Configs/..",
        "./Configs/GameConfig_A",
        "Configs//GameConfig_A",
        "Configs/GameConfig_A/",
        "Configs\\GameConfig_A",
        std::string("Configs/GameConfig_A\0.exe", 25),
    };
    for (const std::string& path : paths) {
        LogCapture log;
        EXPECT_FALSE(m_resources.LoadText(path).has_value()) << path;
        EXPECT_FALSE(m_resources.Exists(path)) << path;
        EXPECT_TRUE(Resources::CheckPath(path).has_value()) << path;
        // The count spans the three calls above, so a repeated message from one of them would fail
        // here.
        EXPECT_EQ(log.Count(LogLevel::Error), 2) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource path '")) << path;
    }
    LogCapture log;
    // The explicit length keeps the bytes after the NUL, which a plain literal would cut off.
    m_resources.Exists(std::string("A\0B", 3));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Resource path 'A\\x00B' was refused: it contains a NUL"}));
}

TEST(ResourcesDefaultTest, RootIsTheBuildsContentResources) {
    EXPECT_EQ(Resources().Root(), fs::path(GRVN_CONTENT_DIR) / "Resources");
}

}  // namespace
