/*
 * Checks that the controller library reads an asset once, hands out the same object afterwards,
 * and logs a missing asset once however often it is asked for. It works on a temporary copy, so
 * the test can delete the asset without touching the real content.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/assets/Resources.h"
#include "engine/testing/LogCapture.h"

namespace engine::animation {
namespace {

namespace fs = std::filesystem;

TEST(AnimatorControllerLibraryTest, ReadsEachControllerOnceAndSharesItAndReportsAMissingOneOnce) {
    // The process id keeps simultaneous runs in separate directories; remove_all clears what an
    // aborted run with the same id left behind.
    const fs::path root = fs::temp_directory_path() / ("grvn-controllers-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Animators");
    fs::copy_file(assets::Resources::DefaultRoot() / "Animators" / "Character.json",
                  root / "Animators" / "Character.json");
    AnimatorControllerLibrary library(std::make_shared<const assets::Resources>(root));

    const std::shared_ptr<const AnimatorController> first = library.Get("Animators/Character");
    ASSERT_TRUE(first);
    // Gone from the disk: the library answers from what it read.
    fs::remove(root / "Animators" / "Character.json");
    // Compares the pointers, so an equal but newly built controller would fail.
    EXPECT_EQ(library.Get("Animators/Character"), first);

    testing::LogCapture logs;
    EXPECT_FALSE(library.Get("Animators/Missing"));
    EXPECT_FALSE(library.Get("Animators/Missing"));
    // Two failed requests, one error: the failure is remembered too.
    EXPECT_EQ(logs.Lines(LogLevel::Error).size(), 1u) << ::testing::PrintToString(logs.Lines());
    fs::remove_all(root);
}

}  // namespace
}  // namespace engine::animation
