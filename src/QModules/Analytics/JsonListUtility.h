#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/json/Field.h"
#include "engine/json/Record.h"

namespace QModules::Analytics {

// A list stored as the JSON of a one-field record, {"list":[...]}.
class JsonListUtility {
public:
    template <typename T>
    struct Wrapper {
        std::vector<T> list;

        static constexpr auto Fields() { return std::tuple{engine::json::Field{"list", &Wrapper::list}}; }
    };

    template <typename T>
    static std::string ToJson(const std::vector<T>& list, bool prettyPrint) {
        return engine::json::ToText(Wrapper<T>{list},
                                    prettyPrint ? engine::json::WriteStyle::Pretty : engine::json::WriteStyle::Compact);
    }

    // The wrapped list; empty for a text that is not such a record or has no list.
    template <typename T>
    static std::vector<T> FromJson(std::string_view text) {
        std::optional<Wrapper<T>> wrapper = engine::json::FromText<Wrapper<T>>(text);
        return wrapper ? std::move(wrapper->list) : std::vector<T>{};
    }
};

}  // namespace QModules::Analytics
