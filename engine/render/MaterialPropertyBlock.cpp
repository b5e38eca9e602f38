/*
 * Keeps floats and vectors in two separate lists, so one id can hold a value of each kind at once.
 * Setters overwrite the entry with that id or append one, which keeps an id at most once per list.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine::render {

void MaterialPropertyBlock::SetFloat(int32_t id, float value) {
    for (FloatProperty& property : m_floats) {
        if (property.id == id) {
            property.value = value;
            return;
        }
    }
    // Entries keep the order they were first set in, and operator== sees it: blocks filled 1, 2
    // and 2, 1 compare unequal.
    m_floats.push_back({id, value});
}

void MaterialPropertyBlock::SetVector(int32_t id, const glm::vec4& value) {
    for (VectorProperty& property : m_vectors) {
        if (property.id == id) {
            property.value = value;
            return;
        }
    }
    m_vectors.push_back({id, value});
}

std::optional<float> MaterialPropertyBlock::GetFloat(int32_t id) const {
    for (const FloatProperty& property : m_floats) {
        if (property.id == id) {
            return property.value;
        }
    }
    return std::nullopt;
}

std::optional<glm::vec4> MaterialPropertyBlock::GetVector(int32_t id) const {
    for (const VectorProperty& property : m_vectors) {
        if (property.id == id) {
            return property.value;
        }
    }
    return std::nullopt;
}

void MaterialPropertyBlock::Clear() {
    m_floats.clear();
    m_vectors.clear();
}

}  // namespace engine::render
