#pragma once

#include <string_view>

// Tags the game passes to GRVNLogger.
class LogTags {
public:
    // The configuration services.
    static constexpr std::string_view Configs = "Configs";
};
