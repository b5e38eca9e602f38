#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine::ui {

// The event of a UI control, with two lists of listeners: the persistent ones that a template
// wires (what a designer sets up with the control) and the ones code adds at run time.
// RemoveListener and RemoveAllListeners touch only the code list, so code cannot undo a
// template's wiring. Invoke calls the persistent listeners, then the code ones, each list as it
// stood when the call began; a listener may add, remove or destroy things during the call.
template <typename... Args>
class UiEvent {
public:
    using DelegateType = Delegate<Args...>;

    void AddListener(DelegateType listener) { Add(m_listeners, std::move(listener)); }
    // Takes out the last equal entry.
    void RemoveListener(const DelegateType& listener) { Remove(m_listeners, listener); }
    void RemoveAllListeners() { m_listeners.reset(); }
    std::size_t ListenerCount() const { return m_listeners ? m_listeners->size() : 0; }

    void AddPersistentListener(DelegateType listener) { Add(m_persistent, std::move(listener)); }
    void RemovePersistentListener(const DelegateType& listener) { Remove(m_persistent, listener); }
    std::size_t PersistentListenerCount() const { return m_persistent ? m_persistent->size() : 0; }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> persistent = m_persistent;
        const std::shared_ptr<const List> listeners = m_listeners;
        for (const auto* list : {persistent.get(), listeners.get()}) {
            if (list) {
                for (const DelegateType& listener : *list) {
                    listener(args...);
                }
            }
        }
    }

private:
    using List = std::vector<DelegateType>;

    // Copy on write, so a running Invoke keeps the list it started with.
    static void Add(std::shared_ptr<const List>& list, DelegateType listener) {
        if (!listener) {
            return;
        }
        auto next = list ? std::make_shared<List>(*list) : std::make_shared<List>();
        next->push_back(std::move(listener));
        list = std::move(next);
    }

    static void Remove(std::shared_ptr<const List>& list, const DelegateType& listener) {
        if (!list) {
            return;
        }
        auto found = std::find(list->rbegin(), list->rend(), listener);
        if (found == list->rend()) {
            return;
        }
        auto next = std::make_shared<List>(*list);
        next->erase(next->begin() + (std::distance(found, list->rend()) - 1));
        list = std::move(next);
    }

    std::shared_ptr<const List> m_persistent;
    std::shared_ptr<const List> m_listeners;
};

}  // namespace engine::ui
