#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform/IAdvertisingIdentifier.h"

namespace engine::platform {

// The desktop stand-in for the advertising identifier: a random identifier made on the first
// read and kept in FILE_NAME in the data directory, so every run of one install answers the
// same; ad tracking is not limited. When the file can neither be read nor written the read
// fails (tracking not allowed).
class DesktopAdvertisingIdentifier final : public IAdvertisingIdentifier {
public:
    static constexpr std::string_view FILE_NAME = "advertising_id";

    explicit DesktopAdvertisingIdentifier(std::filesystem::path dataDirectory);

    AdvertisingIdInfo Read() override;

private:
    std::filesystem::path m_file;
};

}  // namespace engine::platform
