/*
 * Checks how the content folder is picked: share/grvn/content next to the executable's bin folder
 * when that is a directory, otherwise the built-in path. One test takes a temporary install tree
 * through its stages, the other asks for the running program's own folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/ContentDirectory.h"

namespace engine::assets {
namespace {

namespace fs = std::filesystem;

TEST(ContentDirectoryTest, AnInstalledCopyBesideTheExecutableWinsOverTheBuiltInOne) {
    // The process id keeps parallel runs out of each other's tree.
    const fs::path prefix = fs::temp_directory_path() / ("grvn-content-" + std::to_string(getpid()));
    fs::remove_all(prefix);
    fs::create_directories(prefix / "bin");
    const fs::path executable = prefix / "bin" / "grvn";
    const fs::path builtIn = "/source/content";

    // Nothing installed yet, or a file where the folder should be: the built-in path.
    EXPECT_EQ(ContentDirectory::FindFor(executable, builtIn), builtIn);
    fs::create_directories(prefix / "share" / "grvn");
    { std::ofstream(prefix / "share" / "grvn" / "content") << "not a folder"; }
    EXPECT_EQ(ContentDirectory::FindFor(executable, builtIn), builtIn);

    fs::remove(prefix / "share" / "grvn" / "content");
    fs::create_directories(prefix / "share" / "grvn" / "content");
    // Path equality compares text, so a result still holding "bin/.." would not match this
    // normalised one.
    EXPECT_EQ(ContentDirectory::FindFor(executable, builtIn),
              (prefix / "share" / "grvn" / "content").lexically_normal());
    // With no executable path there is nothing to look beside.
    EXPECT_EQ(ContentDirectory::FindFor(fs::path(), builtIn), builtIn);
    fs::remove_all(prefix);
}

TEST(ContentDirectoryTest, TheTestProgramUsesTheSourceTreesContent) {
    EXPECT_EQ(ContentDirectory::Find(), fs::path(GRVN_CONTENT_DIR));
}

}  // namespace
}  // namespace engine::assets
