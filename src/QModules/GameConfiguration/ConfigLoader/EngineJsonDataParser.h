#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "QModules/GameConfiguration/ConfigLoader/AConfigData.h"
#include "QModules/GameConfiguration/ConfigLoader/IGenericServerDataParser.h"
#include "QModules/GameConfiguration/GameConfigDebug.h"
#include "QModules/GameConfiguration/GameConfigurationTracker.h"
#include "engine/json/Record.h"

namespace QModules::GameConfiguration::ConfigLoader {

// Reads a configuration root of kind T with the engine's JSON reader. A text reads only when it
// is JSON and every member the root knows has the kind it expects.
template <typename T>
class EngineJsonDataParser final : public IGenericServerDataParser {
    static_assert(std::is_base_of_v<AConfigData, T>);

public:
    using OnLoaded = std::function<void(std::shared_ptr<const T>)>;

    // The tracker may be null: the variant is then reported to nobody.
    EngineJsonDataParser(OnLoaded onLoaded, std::shared_ptr<GameConfigurationTracker> tracker)
        : m_onLoaded(std::move(onLoaded)), m_tracker(std::move(tracker)) {}

    bool Parse(std::string_view configJson) override {
        m_parsed.reset();
        std::string error;
        try {
            std::optional<T> root = engine::json::FromText<T>(configJson, &error);
            if (root) {
                m_parsed = std::make_shared<const T>(std::move(*root));
                return true;
            }
        } catch (const std::exception& exception) {
            error = exception.what();
        }
        GameConfigDebug::LogError("Couldn't read game config: " + error);
        return false;
    }

    void Report() override {
        if (!m_parsed) {
            return;
        }
        if (m_tracker) {
            m_tracker->SetCurrentConfig(m_parsed->variant);
        }
        if (m_onLoaded) {
            m_onLoaded(m_parsed);
        }
    }

private:
    OnLoaded m_onLoaded;
    std::shared_ptr<GameConfigurationTracker> m_tracker;
    std::shared_ptr<const T> m_parsed;
};

}  // namespace QModules::GameConfiguration::ConfigLoader
