#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Tavrel::UI {

class MenuSectionContentCallbacks;

// The page template's component: the page's own controls go under `content`, the pages it opens
// under `subSections`.
class MenuSection : public engine::Component {
public:
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> subSections;
    engine::Ref<MenuSectionContentCallbacks> contentCallbacks;
};

}  // namespace Tavrel::UI
