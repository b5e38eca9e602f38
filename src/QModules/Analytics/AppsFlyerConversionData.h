#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "QModules/Analytics/PropertyMap.h"
#include "engine/json/Field.h"

namespace engine::storage {
class ISettingsStore;
}
namespace engine::json {
class ReadContext;
class Value;
template <typename T>
struct Adapter;
}  // namespace engine::json

namespace QModules::Analytics {

// Conversion data of the attribution service an older release used, kept under
// "Analytics_Conversion_Data" by that release; only read. Keys and values are parallel lists; a
// value equal to the module's null sentinel stands for none.
class AppsFlyerConversionData {
public:
    static constexpr std::string_view STORED_SETTINGS_KEY = "Analytics_Conversion_Data";

    // The stored record; one with empty lists and `exists` false when nothing is stored.
    static AppsFlyerConversionData Load(const engine::storage::ISettingsStore* settingsStore);
    // Adds every entry when the two lists have one, non-zero length; nothing otherwise.
    void Populate(PropertyMap& dictionary) const;

    std::vector<std::string> m_keys;
    std::vector<std::string> m_values;
    bool exists = false;
};

}  // namespace QModules::Analytics

namespace engine::json {

// Read also from the names the lists had before ("cachedConversionDataKeys",
// "m_cachedConversionDataKeys" and the same for values).
template <>
struct Adapter<QModules::Analytics::AppsFlyerConversionData> {
    static bool Read(const Value& value, QModules::Analytics::AppsFlyerConversionData& out, ReadContext& context);
    static Value Write(const QModules::Analytics::AppsFlyerConversionData& data);
};

}  // namespace engine::json
