#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/MaterialPropertyBlock.h"

namespace engine::render {

// How a renderer's surface looks: a named shader setup with its main colour and the shader
// properties it sets itself (a renderer's property block is laid over them). Materials are
// shared between renderers (std::shared_ptr<const Material>) and compared by identity; a
// renderer that changes its own look takes its own copy (Renderer::GetMaterial), and a copy
// carries the properties along, independent of the original's from then on.
class Material {
public:
    explicit Material(std::string name, const glm::vec4& color = glm::vec4(1.0f))
        : m_name(std::move(name)), m_color(color) {}

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const glm::vec4& Color() const { return m_color; }
    void SetColor(const glm::vec4& color) { m_color = color; }

    // Properties addressed by PropertyToID; empty when never set as that kind.
    void SetFloat(int32_t id, float value) { m_properties.SetFloat(id, value); }
    void SetVector(int32_t id, const glm::vec4& value) { m_properties.SetVector(id, value); }
    std::optional<float> GetFloat(int32_t id) const { return m_properties.GetFloat(id); }
    std::optional<glm::vec4> GetVector(int32_t id) const { return m_properties.GetVector(id); }
    const MaterialPropertyBlock& Properties() const { return m_properties; }

    // The id a shader property goes by in property blocks: 32-bit FNV-1a of the name's bytes,
    // constexpr so callers keep ids as constants.
    static constexpr int32_t PropertyToID(std::string_view name) {
        uint32_t hash = 2166136261u;
        for (const char c : name) {
            hash ^= static_cast<uint8_t>(c);
            hash *= 16777619u;
        }
        return static_cast<int32_t>(hash);
    }

private:
    std::string m_name;
    glm::vec4 m_color;
    MaterialPropertyBlock m_properties;
};

}  // namespace engine::render
