/*
 * Keeps one random identifier in a file and hands it back on each read. Read takes the file's
 * first line, and a missing or misshapen one is replaced by a new identifier, which is stored
 * before it is returned.
 */
#include "engine/platform/DesktopAdvertisingIdentifier.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace engine::platform {
namespace {

// The text form of a random (version 4) identifier, as phones give them.
std::string NewIdentifier() {
    std::random_device device;
    std::mt19937_64 generator((static_cast<uint64_t>(device()) << 32U) ^ device());
    // Forces the version digit to 4: low bits 0xABCD become 0x4BCD. The next line sets the top two
    // bits to binary 10.
    const uint64_t high = (generator() & 0xFFFFFFFFFFFF0FFFULL) | 0x4000ULL;
    const uint64_t low = (generator() & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32U, (high >> 16U) & 0xFFFFU, high & 0xFFFFU,
                       low >> 48U, low & 0xFFFFFFFFFFFFULL);
}

// Checks only the length and the dashes, not that the rest are hex digits.
bool IsIdentifier(const std::string& text) {
    return text.size() == 36 && text[8] == '-' && text[13] == '-' && text[18] == '-' && text[23] == '-';
}

}  // namespace

DesktopAdvertisingIdentifier::DesktopAdvertisingIdentifier(std::filesystem::path dataDirectory)
    : m_file(std::move(dataDirectory) / FILE_NAME) {}

AdvertisingIdInfo DesktopAdvertisingIdentifier::Read() {
    std::string id;
    if (std::ifstream in(m_file); in) {
        std::getline(in, id);
    }
    if (!IsIdentifier(id)) {
        id = NewIdentifier();
        std::error_code error;
        std::filesystem::create_directories(m_file.parent_path(), error);
        std::ofstream out(m_file, std::ios::trunc);
        out << id << '\n';
        // An identifier that was not stored would differ on the next run, so the read fails
        // instead.
        if (!out.flush()) {
            return AdvertisingIdInfo{};
        }
    }
    return AdvertisingIdInfo{true, id, false};
}

}  // namespace engine::platform
