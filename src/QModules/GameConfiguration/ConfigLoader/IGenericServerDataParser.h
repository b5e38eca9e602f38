#pragma once

#include <string_view>

namespace QModules::GameConfiguration::ConfigLoader {

// Reads one load's configuration text and delivers it. Each load has a parser of its own.
class IGenericServerDataParser {
public:
    virtual ~IGenericServerDataParser() = default;

    // Reads the text into a configuration root and keeps it; false, with the reason logged, when
    // it does not read. Nothing is delivered.
    virtual bool Parse(std::string_view configJson) = 0;
    // Delivers the root the last successful Parse kept: its variant goes to the tracker, then
    // the root to the load's callback.
    virtual void Report() = 0;

    // Parse, then Report when it read; whether it read.
    bool ParseAndReport(std::string_view configJson) {
        if (!Parse(configJson)) {
            return false;
        }
        Report();
        return true;
    }
};

}  // namespace QModules::GameConfiguration::ConfigLoader
