#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/json/ReadContext.h"
#include "engine/json/Record.h"
#include "engine/json/Value.h"

// Maps from text to any readable type (std::map, std::unordered_map, tsl::ordered_map ...) as
// JSON objects: each member is one entry, its name the key, matched exactly. Entries are added
// in the object's member order, which an insertion-ordered map keeps. Like a list, a map is read
// whole or not at all: when one entry does not fit, the map keeps what it held and the message
// names the entry ("weapons.rifle.damage: ...").
namespace engine::json {

template <typename T>
concept TextKeyedMap = requires(T& map, std::string key, typename T::mapped_type item) {
    requires std::same_as<typename T::key_type, std::string>;
    map.insert_or_assign(std::move(key), std::move(item));
    map.begin();
    map.end();
};

template <TextKeyedMap T>
struct Adapter<T> {
    static bool Read(const Value& value, T& out, ReadContext& context) {
        if (!value.IsObject()) {
            context.Mismatch("an object", value);
            return false;
        }
        T entries;
        for (const Member& member : value.Members()) {
            const ReadContext::Scope scope(context, member.name);
            typename T::mapped_type item{};
            if (!detail::ReadInto(member.value, item, context)) {
                return false;
            }
            entries.insert_or_assign(member.name, std::move(item));
        }
        out = std::move(entries);
        return true;
    }

    static Value Write(const T& map) {
        Value::Object members;
        for (const auto& [key, item] : map) {
            members.push_back(Member{key, WriteValue(item)});
        }
        return Value(std::move(members));
    }
};

}  // namespace engine::json
