#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/json/ReadContext.h"
#include "engine/json/Record.h"
#include "engine/json/Value.h"

// glm's float vectors of 2, 3 and 4 components as JSON objects {"x", "y"(, "z"(, "w"))}. Each
// component follows a record field's rules: its member is matched ignoring case, a missing one
// keeps the value it had, a member that is not a number is skipped with a message.
namespace engine::json {

namespace detail {

bool ReadVectorComponents(const Value& value, float* components, std::size_t count, ReadContext& context);
Value WriteVectorComponents(const float* components, std::size_t count);

}  // namespace detail

template <glm::length_t L>
requires(L >= 2 && L <= 4) struct Adapter<glm::vec<L, float, glm::defaultp>> {
    using Vector = glm::vec<L, float, glm::defaultp>;

    static bool Read(const Value& value, Vector& out, ReadContext& context) {
        float components[L];
        for (glm::length_t i = 0; i < L; ++i) {
            components[i] = out[i];
        }
        const bool read = detail::ReadVectorComponents(value, components, L, context);
        for (glm::length_t i = 0; i < L; ++i) {
            out[i] = components[i];
        }
        return read;
    }

    static Value Write(const Vector& vector) {
        float components[L];
        for (glm::length_t i = 0; i < L; ++i) {
            components[i] = vector[i];
        }
        return detail::WriteVectorComponents(components, L);
    }
};

}  // namespace engine::json
