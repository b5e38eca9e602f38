/*
 * Reads the older conversion record from the settings store and turns its parallel lists into
 * properties. Load finds the text and parses it, and the JSON adapter below fills the record,
 * accepting former member names as well as current ones. Populate then pairs the lists by index. A
 * missing store or blank text gives an empty record rather than an error.
 */
#include "QModules/Analytics/AppsFlyerConversionData.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>

#include "QModules/Analytics/TrackEventCacheData.h"
#include "engine/json/ReadContext.h"
#include "engine/json/Record.h"
#include "engine/json/Value.h"
#include "engine/storage/ISettingsStore.h"

namespace QModules::Analytics {

AppsFlyerConversionData AppsFlyerConversionData::Load(const engine::storage::ISettingsStore* settingsStore) {
    AppsFlyerConversionData data;
    const std::string text = settingsStore ? settingsStore->GetString(STORED_SETTINGS_KEY, {}) : std::string();
    // Blank text counts as nothing stored, since all_of is also true for an empty string. Text
    // that fails to parse still leaves this flag true with both lists empty. The unsigned char
    // parameter matters because isspace is undefined for negative values.
    data.exists = !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (data.exists) {
        const std::optional<engine::json::Value> value = engine::json::Parse(text);
        if (value) {
            // An "exists" member in the stored object replaces the flag set above.
            engine::json::ReadValue(*value, data);
        }
    }
    return data;
}

void AppsFlyerConversionData::Populate(PropertyMap& dictionary) const {
    if (m_keys.empty() || m_keys.size() != m_values.size()) {
        return;
    }
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (m_values[i] == TrackEventCacheData::STRING_NULL_VALUE) {
            dictionary.Add(m_keys[i], std::monostate{});
        } else {
            dictionary.Add(m_keys[i], m_values[i]);
        }
    }
}

}  // namespace QModules::Analytics

namespace engine::json {
namespace {

// The first name present decides, even if its value fails to read. With none present the list is
// left untouched and the read still succeeds.
bool ReadList(const Value& object, std::initializer_list<std::string_view> names, std::vector<std::string>& out,
              ReadContext& context) {
    for (const std::string_view name : names) {
        if (const Value* member = object.FindIgnoreCase(name)) {
            const ReadContext::Scope scope(context, name);
            return detail::ReadInto(*member, out, context);
        }
    }
    return true;
}

}  // namespace

bool Adapter<QModules::Analytics::AppsFlyerConversionData>::Read(const Value& value,
                                                                 QModules::Analytics::AppsFlyerConversionData& out,
                                                                 ReadContext& context) {
    if (!value.IsObject()) {
        context.Mismatch("an object", value);
        return false;
    }
    bool read =
        ReadList(value, {"m_keys", "m_cachedConversionDataKeys", "cachedConversionDataKeys"}, out.m_keys, context);
    // ReadList stands left of && so that the values are read even when the keys failed.
    read = ReadList(value, {"m_values", "m_cachedConversionDataValues", "cachedConversionDataValues"}, out.m_values,
                    context) &&
           read;
    if (const Value* exists = value.FindIgnoreCase("exists")) {
        const ReadContext::Scope scope(context, "exists");
        read = detail::ReadInto(*exists, out.exists, context) && read;
    }
    return read;
}

Value Adapter<QModules::Analytics::AppsFlyerConversionData>::Write(
    const QModules::Analytics::AppsFlyerConversionData& data) {
    return Value(Value::Object{
        {"m_keys", WriteValue(data.m_keys)}, {"m_values", WriteValue(data.m_values)}, {"exists", data.exists}});
}

}  // namespace engine::json
