#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "QModules/GameConfiguration/ConfigLoader/AConfigData.h"
#include "QModules/GameConfiguration/Values/ADynamicValue.h"
#include "engine/json/Field.h"

namespace QModules::GameConfiguration {

// A value looked up in the current configuration by tab, row id and field. The first value
// found is kept for the life of this object, also when another configuration is read later;
// until one is found, every read asks the configuration again.
template <typename T>
class AGameConfigValue : public ADynamicValue<T> {
public:
    AGameConfigValue() = default;
    // A value that tries the lookup (m_isDynamicValid set).
    AGameConfigValue(std::string tab, std::string id, std::string field, T defaultValue)
        : m_tab(std::move(tab)), m_id(std::move(id)), m_field(std::move(field)) {
        this->m_defaultValue = std::move(defaultValue);
        this->m_isDynamicValid = true;
        this->m_isDynamic = true;
    }

    // `dynamicId` is not used: the tab, row id and field name the value.
    bool TryGetValue(const std::string& /*dynamicId*/, T& found) const override {
        if (!m_hasValue) {
            if (!ConfigLoader::AConfigData::TryGetValue(m_tab, m_id, m_field, m_value)) {
                found = T{};
                return false;
            }
            m_hasValue = true;
        }
        found = m_value;
        return true;
    }

    const std::string& Tab() const { return m_tab; }
    const std::string& Id() const { return m_id; }
    const std::string& Field() const { return m_field; }
    bool HasValue() const { return m_hasValue; }

    // The asset form; the value found is not part of it.
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"m_defaultValue", &AGameConfigValue::m_defaultValue},
                          Field{"m_dynamicId", &AGameConfigValue::m_dynamicId},
                          Field{"m_isDynamicValid", &AGameConfigValue::m_isDynamicValid},
                          Field{"m_isDynamic", &AGameConfigValue::m_isDynamic},
                          Field{"m_tab", &AGameConfigValue::m_tab},
                          Field{"m_id", &AGameConfigValue::m_id},
                          Field{"m_field", &AGameConfigValue::m_field}};
    }

private:
    std::string m_tab;
    std::string m_id;
    std::string m_field;
    // The value found, kept once m_hasValue is set; filled by reads, hence mutable.
    mutable T m_value{};
    mutable bool m_hasValue = false;
};

}  // namespace QModules::GameConfiguration
