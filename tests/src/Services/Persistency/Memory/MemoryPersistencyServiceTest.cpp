/*
 * Tests a store that keeps values of any type under string ids in memory, and checks that clearing
 * or disposing it lets go of what it held.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "Services/Persistency/Memory/MemoryPersistencyService.h"

namespace {

using GRVN::Services::Persistency::Memory::MemoryPersistencyService;

// Ids are case-sensitive, so "camera" and "Camera" are separate entries. Setting an id again may
// change the type too, here from int to string. Clearing an unknown id does nothing, and a missing
// id answers an empty std::any.
TEST(MemoryPersistencyServiceTest, StoresReplacesAndClearsByExactId) {
    MemoryPersistencyService service;
    service.Initialize();
    EXPECT_FALSE(service.GetData("SelectedCameraControl").has_value());

    service.SetData("camera", 1);
    service.SetData("camera", std::string("second"));
    service.SetData("Camera", 3);
    EXPECT_EQ(std::any_cast<std::string>(service.GetData("camera")), "second");
    EXPECT_EQ(std::any_cast<int>(service.GetData("Camera")), 3);

    service.ClearData("camera");
    service.ClearData("never stored");
    EXPECT_FALSE(service.GetData("camera").has_value());
    EXPECT_TRUE(service.GetData("Camera").has_value());

    service.ClearAllData();
    EXPECT_FALSE(service.GetData("Camera").has_value());
}

TEST(MemoryPersistencyServiceTest, AnObjectIsSharedNotCopiedAndDisposalEmptiesTheStore) {
    MemoryPersistencyService service;
    service.Initialize();
    const auto object = std::make_shared<int>(7);
    service.SetData("object", object);
    EXPECT_EQ(std::any_cast<std::shared_ptr<int>>(service.GetData("object")), object);
    service.Dispose();
    EXPECT_FALSE(service.GetData("object").has_value());
    // The test's own pointer is the last owner, so Dispose has really released the stored one.
    EXPECT_EQ(object.use_count(), 1);
}

}  // namespace
