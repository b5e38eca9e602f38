#pragma once

#include <string>
#include <utility>

namespace QModules::GameConfiguration {

// A value with a default that a lookup may replace. Read at each use: the lookup's value when
// the value is marked as dynamic and the lookup finds one, the default otherwise.
template <typename T>
class ADynamicValue {
public:
    virtual ~ADynamicValue() = default;

    T value() const {
        if (m_isDynamicValid) {
            T found{};
            if (TryGetValue(m_dynamicId, found)) {
                return found;
            }
        }
        return m_defaultValue;
    }
    // Reads as value() wherever a T is wanted.
    operator T() const { return value(); }  // NOLINT(google-explicit-constructor)

    // Looks the value up; false, with `found` set to T's default, when there is none.
    virtual bool TryGetValue(const std::string& dynamicId, T& found) const = 0;

    const T& DefaultValue() const { return m_defaultValue; }
    const std::string& DynamicId() const { return m_dynamicId; }
    bool IsDynamicValid() const { return m_isDynamicValid; }
    bool IsDynamic() const { return m_isDynamic; }

    void SetDefaultValue(T defaultValue) { m_defaultValue = std::move(defaultValue); }
    void SetDynamicId(std::string dynamicId) { m_dynamicId = std::move(dynamicId); }
    void SetIsDynamicValid(bool isDynamicValid) { m_isDynamicValid = isDynamicValid; }
    void SetIsDynamic(bool isDynamic) { m_isDynamic = isDynamic; }

protected:
    ADynamicValue() = default;
    ADynamicValue(const ADynamicValue&) = default;
    ADynamicValue(ADynamicValue&&) = default;
    ADynamicValue& operator=(const ADynamicValue&) = default;
    ADynamicValue& operator=(ADynamicValue&&) = default;

    T m_defaultValue{};
    // Handed to the lookup; what it means is the lookup's.
    std::string m_dynamicId;
    // Whether to try the lookup at all.
    bool m_isDynamicValid = false;
    // Kept with the value for the tools that edit it; reading does not use it.
    bool m_isDynamic = false;
};

}  // namespace QModules::GameConfiguration
