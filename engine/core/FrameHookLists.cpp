/*
 * Keeps an array of component pointers per list, while each component stores its own index in
 * m_hookSlots, so adding, removing and lookup need no search. Remove leaves a null hole, which
 * keeps the other positions valid until Compact closes the gaps and renumbers the slots.
 */
#include "engine/core/FrameHookLists.h"

#include "engine/core/Component.h"

namespace engine {

void FrameHookLists::Add(List list, Component& component) {
    const auto index = static_cast<std::size_t>(list);
    if (component.m_hookSlots[index] >= 0) {
        return;
    }
    Entries& entries = m_lists[index];
    // The slot is the index the entry is about to get, so it must be read before push_back.
    component.m_hookSlots[index] = static_cast<int32_t>(entries.components.size());
    entries.components.push_back(&component);
}

void FrameHookLists::Remove(List list, Component& component) {
    const auto index = static_cast<std::size_t>(list);
    const int32_t slot = component.m_hookSlots[index];
    if (slot < 0) {
        return;
    }
    Entries& entries = m_lists[index];
    entries.components[static_cast<std::size_t>(slot)] = nullptr;
    ++entries.removed;
    component.m_hookSlots[index] = -1;
}

bool FrameHookLists::Contains(List list, const Component& component) const {
    return component.m_hookSlots[static_cast<std::size_t>(list)] >= 0;
}

std::size_t FrameHookLists::Count(List list) const {
    const Entries& entries = m_lists[static_cast<std::size_t>(list)];
    return entries.components.size() - entries.removed;
}

void FrameHookLists::Compact() {
    // Compacting moves entries, which would make a running loop skip some.
    if (m_iterating > 0) {
        return;
    }
    for (std::size_t list = 0; list < LIST_COUNT; ++list) {
        Entries& entries = m_lists[list];
        if (entries.removed == 0) {
            continue;
        }
        // Order is kept: [A, null, B] becomes [A, B], and B's slot changes from 2 to 1.
        std::size_t kept = 0;
        for (Component* component : entries.components) {
            if (component) {
                component->m_hookSlots[list] = static_cast<int32_t>(kept);
                entries.components[kept++] = component;
            }
        }
        entries.components.resize(kept);
        entries.removed = 0;
    }
}

}  // namespace engine
