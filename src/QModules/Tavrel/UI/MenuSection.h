#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Tavrel {
class IContainer;
}

namespace Tavrel::UI {

class MenuSectionContentCallbacks;

// The page template's component: the page's own controls go under `content`, the pages it opens
// under `subSections`. `container` is the page's builder, kept as long as the page, so that a
// page object may keep building into it after its Construct returned.
class MenuSection : public engine::Component {
public:
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> subSections;
    engine::Ref<MenuSectionContentCallbacks> contentCallbacks;
    std::shared_ptr<IContainer> container;
};

}  // namespace Tavrel::UI
