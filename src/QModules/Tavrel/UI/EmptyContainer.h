#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Tavrel::UI {

// A block of the debug menu (a group, a conditional block); its children go under `content`.
class EmptyContainer : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> content;
};

}  // namespace Tavrel::UI
