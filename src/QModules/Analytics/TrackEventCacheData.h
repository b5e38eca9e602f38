#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "QModules/Analytics/ETrackingEndpoint.h"
#include "QModules/Analytics/PropertyMap.h"

namespace engine::json {
class ReadContext;
class Value;
template <typename T>
struct Adapter;
}  // namespace engine::json

namespace QModules::Analytics {

// One pending event as it is stored: its name, its merged event data and user data as parallel
// lists of keys and value texts, and its endpoint as a number. A value that was missing is stored
// as STRING_NULL_VALUE and reads back as none; every other value reads back as text.
class TrackEventCacheData {
public:
    static constexpr std::string_view STRING_NULL_VALUE = "__ANALYTICS_MODULE_NULL_VALUE";

    void Fill(std::string_view name, const PropertyMap* eventData, const PropertyMap* userDataDict,
              ETrackingEndpoint endPointValue);
    PropertyMap GetEventData() const { return DoubleArrayToDictionary(m_eventDataKeys, m_eventDataValues); }
    PropertyMap GetUserData() const { return DoubleArrayToDictionary(m_userDataKeys, m_userDataValues); }
    ETrackingEndpoint GetEndPoint() const { return static_cast<ETrackingEndpoint>(endPoint); }

    // Empties both lists, then fills them from the map (left empty for a missing map).
    static void DictionaryToDoubleArray(const PropertyMap* dict, std::vector<std::string>& keys,
                                        std::vector<std::string>& values);
    static PropertyMap DoubleArrayToDictionary(const std::vector<std::string>& keys,
                                               const std::vector<std::string>& values);

    bool operator==(const TrackEventCacheData&) const = default;

    std::string eventName;
    std::vector<std::string> m_eventDataKeys;
    std::vector<std::string> m_eventDataValues;
    std::vector<std::string> m_userDataKeys;
    std::vector<std::string> m_userDataValues;
    // Kept as the number it was tracked with, so that a value without an adapter survives.
    int32_t endPoint = 0;
};

}  // namespace QModules::Analytics

namespace engine::json {

// Written with the field names above; read also from the names of the lists before they took
// the "m_" prefix ("eventDataKeys" ...). A record whose key and value lists differ in length
// does not read.
template <>
struct Adapter<QModules::Analytics::TrackEventCacheData> {
    static bool Read(const Value& value, QModules::Analytics::TrackEventCacheData& out, ReadContext& context);
    static Value Write(const QModules::Analytics::TrackEventCacheData& data);
};

}  // namespace engine::json
