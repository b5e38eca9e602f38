#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Graphic;
}

namespace Brivex::Game::UI::Utils {

// A tint for a UI graphic's recolouring shader: every vertex of the graphic on its object gets
// (red, green, blue, flag) in its second texture-coordinate channel, where the flag is 0 with
// the effect on and 1 with it off. The UI renderer asks for the channel through ModifyMesh
// whenever it rebuilds the graphic's vertices; Set marks them for a rebuild. The material
// named in `SetMaterial` replaces the graphic's when it has none or the default UI material.
class UIColorSwap : public engine::Behaviour {
public:
    static constexpr const char* DEFAULT_UI_MATERIAL = "Default UI Material";

    void Set(const glm::vec4& tintColor, bool enableShader);
    // What goes into each vertex: the tint's colour and the flag as the fourth component.
    const glm::vec4& TintColor() const { return m_tintColor; }
    void SetMaterial(std::string material) { m_material = std::move(material); }
    const std::string& MaterialOfGraphic() const { return m_graphicMaterial; }

    // Writes the tint into each vertex's second channel; nothing while inactive or disabled.
    void ModifyMesh(std::span<glm::vec4> secondChannel) const;
    bool AreVerticesDirty() const { return m_verticesDirty; }
    void ClearVerticesDirty() { m_verticesDirty = false; }

protected:
    void Start() override;

private:
    glm::vec4 m_tintColor{1.0f};
    std::string m_material;
    std::string m_graphicMaterial;
    engine::Ref<engine::ui::Graphic> m_graphic;
    bool m_verticesDirty = true;
};

}  // namespace Brivex::Game::UI::Utils
