/*
 * Returns the identifier kept in settings, or builds a random one from four 32-bit words, then
 * stores and saves it before handing it out, so later calls take the early return.
 */
#include "Services/Analytics/DeviceIdentifier.h"

#include <fmt/format.h>

#include <cstdint>
#include <random>

#include "engine/storage/ISettingsStore.h"

namespace GRVN::Services::Analytics {

std::string DeviceIdentifier::GetOrCreate(engine::storage::ISettingsStore& settingsStore) {
    std::string stored = settingsStore.GetString(STORED_SETTINGS_KEY, {});
    if (!stored.empty()) {
        return stored;
    }
    // Not the game's seeded random: two installs must not share an identifier.
    std::random_device device;
    std::uniform_int_distribution<uint32_t> word;
    // Of the 128 random bits 122 are used: bits 12 to 15 of b give way to the version digit and
    // the top two of c to the variant, so a c of 0xffff1234 prints as bfff-1234.
    const uint32_t a = word(device);
    const uint32_t b = word(device);
    const uint32_t c = word(device);
    const uint32_t d = word(device);
    // A version-4 UUID.
    std::string identifier = fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0x0fffu,
                                         ((c >> 16) & 0x3fffu) | 0x8000u, c & 0xffffu, d);
    settingsStore.SetString(STORED_SETTINGS_KEY, identifier);
    settingsStore.Save();
    return identifier;
}

}  // namespace GRVN::Services::Analytics
