/*
 * Polls a condition and mirrors its answer in the content object's active flag and the layout
 * element's ignore flag; m_isActive holds the last known state.
 */
#include "QModules/Tavrel/UI/EmptyContainerIf.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace Tavrel::UI {

void EmptyContainerIf::Start() {
    if (auto* object = content.Get()) {
        // Update acts only on a difference, so starting from the object's real state keeps content
        // and condition in step.
        m_isActive = object->ActiveSelf();
    }
    if (auto* element = layoutElement.Get()) {
        element->SetIgnoreLayout(!m_isActive);
    }
    Update();
}

void EmptyContainerIf::Update() {
    if (!condition) {
        return;
    }
    const bool shown = condition();
    if (shown == m_isActive) {
        return;
    }
    m_isActive = shown;
    Apply();
}

void EmptyContainerIf::Apply() {
    if (auto* object = content.Get()) {
        object->SetActive(m_isActive);
    }
    if (auto* element = layoutElement.Get()) {
        element->SetIgnoreLayout(!m_isActive);
    }
}

}  // namespace Tavrel::UI
