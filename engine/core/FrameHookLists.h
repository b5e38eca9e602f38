#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components the frame visits, one list per per-frame hook, kept by ComponentLifecycle
// as components are enabled, started, disabled and destroyed, so a frame costs only the
// components that use a hook:
// - PendingStart: enabled and not yet started.
// - FixedUpdate, Update, LateUpdate: started, active and enabled, and not known to leave
//   that hook to the base class (see Component).
// - Awake: awake and not destroyed; pause and quit go to these.
// Each list keeps the order in which its components entered it. A removal only marks the
// entry, so a loop in progress keeps its indices; Compact drops the marks (end of frame).
// ForEach visits the entries present when it began: one added during the loop waits for
// the next loop, one removed during it is skipped.
class FrameHookLists {
public:
    enum class List : int32_t { PendingStart = 0, FixedUpdate = 1, Update = 2, LateUpdate = 3, Awake = 4 };
    static constexpr std::size_t LIST_COUNT = 5;

    FrameHookLists() = default;
    FrameHookLists(const FrameHookLists&) = delete;
    FrameHookLists& operator=(const FrameHookLists&) = delete;

    // Appends the component unless it is already in the list.
    void Add(List list, Component& component);
    void Remove(List list, Component& component);
    bool Contains(List list, const Component& component) const;
    // Entries not removed.
    std::size_t Count(List list) const;

    template <typename Visit>
    void ForEach(List list, Visit&& visit) {
        std::vector<Component*>& entries = m_lists[static_cast<std::size_t>(list)].components;
        const std::size_t count = entries.size();
        const IterationScope scope(m_iterating);
        for (std::size_t i = 0; i < count; ++i) {
            // Indexed each time: a visit may append and so reallocate.
            if (Component* component = entries[i]) {
                visit(*component);
            }
        }
    }

    // Drops removed entries; does nothing while a loop is running.
    void Compact();

private:
    struct Entries {
        std::vector<Component*> components;
        std::size_t removed = 0;
    };
    class IterationScope {
    public:
        explicit IterationScope(int32_t& depth) : m_depth(depth) { ++m_depth; }
        ~IterationScope() { --m_depth; }
        IterationScope(const IterationScope&) = delete;
        IterationScope& operator=(const IterationScope&) = delete;

    private:
        int32_t& m_depth;
    };

    std::array<Entries, LIST_COUNT> m_lists;
    int32_t m_iterating = 0;
};

}  // namespace engine
