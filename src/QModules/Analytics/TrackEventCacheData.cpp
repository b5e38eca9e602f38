/*
 * Turns an event into plain text lists that can be stored, and back into property maps. Fill
 * flattens both maps; the JSON adapter below writes the lists and reads them again, and the
 * getters rebuild maps from them. Key and value at the same index belong together, so the two
 * lists of a pair must stay equally long. The adapter enforces this when reading.
 */
#include "QModules/Analytics/TrackEventCacheData.h"

#include <utility>

#include "QModules/Analytics/PropertyValueText.h"
#include "engine/json/ReadContext.h"
#include "engine/json/Record.h"
#include "engine/json/Value.h"

namespace QModules::Analytics {

// Overwrites every field, so a reused record keeps nothing of its former event. The maps are
// copied as text and need not outlive the call.
void TrackEventCacheData::Fill(std::string_view name, const PropertyMap* eventData, const PropertyMap* userDataDict,
                               ETrackingEndpoint endPointValue) {
    eventName = std::string(name);
    endPoint = static_cast<int32_t>(endPointValue);
    DictionaryToDoubleArray(eventData, m_eventDataKeys, m_eventDataValues);
    DictionaryToDoubleArray(userDataDict, m_userDataKeys, m_userDataValues);
}

void TrackEventCacheData::DictionaryToDoubleArray(const PropertyMap* dict, std::vector<std::string>& keys,
                                                  std::vector<std::string>& values) {
    // Clearing comes before the null check so that a missing map also removes what an earlier
    // event left in the lists.
    keys.clear();
    values.clear();
    if (dict == nullptr) {
        return;
    }
    keys.reserve(dict->Size());
    values.reserve(dict->Size());
    static const std::string nullValue(STRING_NULL_VALUE);
    for (const auto& [key, value] : *dict) {
        keys.push_back(key);
        // A value without text is stored as the marker, which keeps the lists aligned. For level =
        // 3 and "bad value" = none, the values are the text of 3 and the marker; reading back
        // gives level as text and "bad value" as none.
        values.push_back(PropertyValueText::ToText(value, nullValue));
    }
}

PropertyMap TrackEventCacheData::DoubleArrayToDictionary(const std::vector<std::string>& keys,
                                                         const std::vector<std::string>& values) {
    PropertyMap map;
    // Stops at the end of the shorter list, so surplus keys or values are dropped when a caller
    // passes uneven lists.
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        if (values[i] == STRING_NULL_VALUE) {
            map.Add(keys[i], std::monostate{});
        } else {
            map.Add(keys[i], values[i]);
        }
    }
    return map;
}

}  // namespace QModules::Analytics

namespace engine::json {
namespace {

// Reads one member if it is there. The current name wins, and the former name is tried only when
// the current one is absent. A missing member counts as success and leaves `out` as it was; false
// means that the member exists but does not read as T.
template <typename T>
bool ReadMember(const Value& object, std::string_view name, std::string_view formerName, T& out, ReadContext& context) {
    const Value* member = object.FindIgnoreCase(name);
    if (member == nullptr && !formerName.empty()) {
        member = object.FindIgnoreCase(formerName);
    }
    if (member == nullptr) {
        return true;
    }
    const ReadContext::Scope scope(context, name);
    return detail::ReadInto(*member, out, context);
}

}  // namespace

bool Adapter<QModules::Analytics::TrackEventCacheData>::Read(const Value& value,
                                                             QModules::Analytics::TrackEventCacheData& out,
                                                             ReadContext& context) {
    if (!value.IsObject()) {
        context.Mismatch("an object", value);
        return false;
    }
    // Filled separately and moved to `out` only at the end, so a failed read leaves the caller's
    // record untouched.
    QModules::Analytics::TrackEventCacheData read;
    // The chain stops at the first member that fails to read. Absent members keep their defaults:
    // an empty name, empty lists and endpoint 0.
    const bool allRead = ReadMember(value, "eventName", {}, read.eventName, context) &&
                         ReadMember(value, "m_eventDataKeys", "eventDataKeys", read.m_eventDataKeys, context) &&
                         ReadMember(value, "m_eventDataValues", "eventDataValues", read.m_eventDataValues, context) &&
                         ReadMember(value, "m_userDataKeys", "userDataKeys", read.m_userDataKeys, context) &&
                         ReadMember(value, "m_userDataValues", "userDataValues", read.m_userDataValues, context) &&
                         ReadMember(value, "endPoint", {}, read.endPoint, context);
    if (!allRead) {
        return false;
    }
    // Also catches a list that is missing altogether: two keys without a value list compare as 2
    // against 0 and the record is refused.
    if (read.m_eventDataKeys.size() != read.m_eventDataValues.size() ||
        read.m_userDataKeys.size() != read.m_userDataValues.size()) {
        context.Mismatch("key and value lists of one length", value);
        return false;
    }
    out = std::move(read);
    return true;
}

Value Adapter<QModules::Analytics::TrackEventCacheData>::Write(const QModules::Analytics::TrackEventCacheData& data) {
    // These names must match the current names in Read, or stored events would come back with
    // empty members.
    return Value(Value::Object{{"eventName", data.eventName},
                               {"m_eventDataKeys", WriteValue(data.m_eventDataKeys)},
                               {"m_eventDataValues", WriteValue(data.m_eventDataValues)},
                               {"m_userDataKeys", WriteValue(data.m_userDataKeys)},
                               {"m_userDataValues", WriteValue(data.m_userDataValues)},
                               {"endPoint", data.endPoint}});
}

}  // namespace engine::json
