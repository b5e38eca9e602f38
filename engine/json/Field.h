#pragma once

#include <string_view>

namespace engine::json {

// One member of a record as it appears in JSON. A record lists its fields once, in the order
// they are written:
//
//     struct Row {
//         std::string id;
//         int32_t count = 0;
//         static constexpr auto Fields() {
//             return std::tuple{engine::json::Field{"id", &Row::id}, engine::json::Field{"count", &Row::count}};
//         }
//     };
template <typename Record, typename Member>
struct Field {
    std::string_view name;
    Member Record::*member;
};
template <typename Record, typename Member>
Field(const char*, Member Record::*) -> Field<Record, Member>;

}  // namespace engine::json
