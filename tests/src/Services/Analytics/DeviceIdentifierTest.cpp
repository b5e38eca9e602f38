/*
 * Checks that a device identifier is a well-formed version 4 UUID, saved once per settings store
 * and reused from there, using two separate in-memory stores as two installs.
 */
#include <gtest/gtest.h>

#include <string>

#include "Services/Analytics/DeviceIdentifier.h"
#include "engine/storage/MemorySettingsStore.h"

namespace GRVN::Services::Analytics {
namespace {

// xxxxxxxx-xxxx-4xxx-Yxxx-xxxxxxxxxxxx in lower-case hex, Y one of 8, 9, a, b.
bool IsVersion4Uuid(const std::string& text) {
    // Checking the length first keeps the later reads at 14 and 19 in range.
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (text[i] >= '0' && text[i] <= '9') || (text[i] >= 'a' && text[i] <= 'f');
        if (dash ? text[i] != '-' : !hex) {
            return false;
        }
    }
    return text[14] == '4' && std::string("89ab").find(text[19]) != std::string::npos;
}

TEST(DeviceIdentifierTest, MadeOnceAndSavedThenKeptAndEachInstallHasItsOwn) {
    engine::storage::MemorySettingsStore store;
    const std::string identifier = DeviceIdentifier::GetOrCreate(store);
    EXPECT_TRUE(IsVersion4Uuid(identifier)) << identifier;
    EXPECT_EQ(store.SaveCount(), 1);
    EXPECT_EQ(DeviceIdentifier::GetOrCreate(store), identifier);
    // The count staying at 1 shows that the second call read the stored value without writing
    // again.
    EXPECT_EQ(store.SaveCount(), 1);

    engine::storage::MemorySettingsStore otherInstall;
    EXPECT_NE(DeviceIdentifier::GetOrCreate(otherInstall), identifier);
}

}  // namespace
}  // namespace GRVN::Services::Analytics
