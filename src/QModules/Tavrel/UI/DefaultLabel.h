#pragma once

#include <functional>
#include <optional>
#include <string>

#include "QModules/Tavrel/ILabel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace Tavrel::UI {

// The label template's component. A getter that returns nothing shows the initial text.
class DefaultLabel : public engine::Behaviour, public ILabel {
public:
    void SetTextComponent(engine::Ref<engine::ui::Text> text) { m_text = std::move(text); }
    void SetText(std::string text) { m_initialText = std::move(text); }
    void SetText(std::function<std::optional<std::string>()> textGetter) { m_textGetter = std::move(textGetter); }
    // What the label shows when it starts.
    std::string GetText() const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ui::Text> m_text;
    std::string m_initialText;
    std::function<std::optional<std::string>()> m_textGetter;
};

}  // namespace Tavrel::UI
