#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/json/Record.h"

namespace QModules::GameConfiguration::ConfigLoader {

// The base of a configuration root: the variant it is, and the lookup of one value by tab, row
// id and field.
//
// The root read last through Read() is the process's current configuration, which the static
// TryGetValue lookups (and so the dynamic configuration values) answer from. It is replaced by
// each later read; nothing else registers a root. Main thread only.
class AConfigData {
public:
    virtual ~AConfigData() = default;

    // Looks up the value of `field` in row `itemId` of `tab`. Returns false, with `value` emptied
    // and the reason in `error` when it is not null, when there is no such value or the root does not
    // implement path lookups.
    virtual bool InternalTryGetValue(std::string_view tab, std::string_view itemId, std::string_view field,
                                     std::any& value, std::string* error) const = 0;

    // Reads a root of kind T from JSON text and makes it the current configuration. Null, with
    // the reason in `error` when it is not null, when the text does not read as T; the current
    // configuration then stays as it was.
    template <typename T>
    static std::shared_ptr<const T> Read(std::string_view text, std::string* error = nullptr) {
        static_assert(std::is_base_of_v<AConfigData, T>, "a configuration root derives from AConfigData");
        std::optional<T> root = engine::json::FromText<T>(text, error);
        if (!root) {
            return nullptr;
        }
        auto shared = std::make_shared<const T>(std::move(*root));
        SetInstance(shared);
        return shared;
    }

    static void SetInstance(std::shared_ptr<const AConfigData> instance);
    // Forgets the current configuration, so that every lookup fails until the next Read.
    static void ClearInstance() { SetInstance(nullptr); }
    static bool HasInstance() { return m_hasInstance; }
    static const std::shared_ptr<const AConfigData>& Instance() { return m_instance; }

    // The current configuration's value of `field` in row `itemId` of `tab`. False with `value`
    // set to T's default when there is no current configuration or no such value; a value of
    // another kind than T also answers false, with an error in the log.
    template <typename T>
    static bool TryGetValue(std::string_view tab, std::string_view itemId, std::string_view field, T& value) {
        value = T{};
        if (!m_hasInstance) {
            return false;
        }
        std::any found;
        if (!m_instance->InternalTryGetValue(tab, itemId, field, found, nullptr)) {
            return false;
        }
        if (const T* typed = std::any_cast<T>(&found)) {
            value = *typed;
            return true;
        }
        ReportWrongKind(tab, itemId, field, found.type(), typeid(T));
        return false;
    }

    // The same lookup by one path "tab.itemId.field" ("settings.main.playersHealth"); parts past
    // the third are ignored, and a path of fewer than three parts answers false.
    template <typename T>
    static bool TryGetValue(std::string_view fullPath, T& value) {
        std::string_view parts[3];
        if (!SplitPath(fullPath, parts)) {
            value = T{};
            return false;
        }
        return TryGetValue(parts[0], parts[1], parts[2], value);
    }

    // The name of the variant this configuration is; empty when the file names none.
    std::string variant;

protected:
    AConfigData() = default;
    AConfigData(const AConfigData&) = default;
    AConfigData(AConfigData&&) = default;
    AConfigData& operator=(const AConfigData&) = default;
    AConfigData& operator=(AConfigData&&) = default;

private:
    // The first three parts of a path split at each '.'; false when it has fewer.
    static bool SplitPath(std::string_view fullPath, std::string_view (&parts)[3]);
    static void ReportWrongKind(std::string_view tab, std::string_view itemId, std::string_view field,
                                const std::type_info& stored, const std::type_info& asked);

    static inline std::shared_ptr<const AConfigData> m_instance;
    static inline bool m_hasInstance = false;
};

}  // namespace QModules::GameConfiguration::ConfigLoader
