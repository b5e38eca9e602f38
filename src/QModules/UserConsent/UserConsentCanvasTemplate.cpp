/*
 * Registers a builder for a full-screen canvas with a fixed sort order and the game's usual screen
 * scaling.
 */
#include "QModules/UserConsent/UserConsentCanvasTemplate.h"

#include "Utils/UI/ScreenCanvasScaling.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QModules::UserConsent {

void UserConsentCanvasTemplate::Register(engine::TemplateRegistry& templates) {
    templates.Register(NAME, [](engine::GameObject& root) {
        auto rect = root.AddComponent<engine::ui::RectTransform>();
        // Anchors at opposite corners with a zero size delta make the rectangle exactly as large
        // as its parent, whatever the parent's size.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        root.AddComponent<engine::ui::Canvas>()->SetSortOrder(SORT_ORDER);
        GRVN::Utils::UI::ScreenCanvasScaling::AddTo(root);
    });
}

}  // namespace QModules::UserConsent
