#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::net {

enum class HttpMethod : int32_t { Get = 0, Post = 1 };

constexpr auto EnumEntries(HttpMethod) {
    return std::array{engine::EnumEntry{HttpMethod::Get, "GET"}, engine::EnumEntry{HttpMethod::Post, "POST"}};
}

}  // namespace engine::net
