/*
 * Writes a label's text into its text component once at start and then, if a getter is set, on
 * each frame where the getter's answer differs from what is shown.
 */
#include "QModules/Tavrel/UI/DefaultLabel.h"

#include "engine/ui/Text.h"

namespace Tavrel::UI {

std::string DefaultLabel::GetText() const {
    std::optional<std::string> text = m_textGetter ? m_textGetter() : std::nullopt;
    return text ? *text : m_initialText;
}

void DefaultLabel::Start() {
    if (auto* text = m_text.Get()) {
        text->SetText(GetText());
    }
}

void DefaultLabel::Update() {
    if (!m_textGetter) {
        return;
    }
    std::string shown = GetText();
    if (auto* text = m_text.Get(); text && text->GetText() != shown) {
        text->SetText(std::move(shown));
    }
}

}  // namespace Tavrel::UI
