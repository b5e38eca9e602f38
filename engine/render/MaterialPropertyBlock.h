#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine::render {

// Shader property values of one renderer, laid over its shared materials without copying them
// (Renderer::SetPropertyBlock). Properties are addressed by Material::PropertyToID. A value
// record: copies are independent. Setting a property again overwrites it in place, so a block
// that is filled the same way every frame allocates only the first time.
class MaterialPropertyBlock {
public:
    void SetFloat(int32_t id, float value);
    void SetVector(int32_t id, const glm::vec4& value);
    // Empty when the property was never set as that kind.
    std::optional<float> GetFloat(int32_t id) const;
    std::optional<glm::vec4> GetVector(int32_t id) const;

    bool IsEmpty() const { return m_floats.empty() && m_vectors.empty(); }
    void Clear();

    bool operator==(const MaterialPropertyBlock& other) const = default;

private:
    struct FloatProperty {
        int32_t id;
        float value;
        bool operator==(const FloatProperty& other) const = default;
    };
    struct VectorProperty {
        int32_t id;
        glm::vec4 value;
        bool operator==(const VectorProperty& other) const = default;
    };

    // A few properties per block: a short list searched in order beats a map.
    std::vector<FloatProperty> m_floats;
    std::vector<VectorProperty> m_vectors;
};

}  // namespace engine::render
