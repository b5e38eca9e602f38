#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

// A component's own notification list: delegates called in the order they were added.
// Adding the same delegate twice calls it twice; Remove takes out the last equal entry.
// Invoke calls the list as it stood when the call began, so a listener may add, remove or
// destroy things during the call; the change applies to the next Invoke.
template <typename... Args>
class Event {
public:
    using DelegateType = Delegate<Args...>;

    void Add(DelegateType delegate) {
        if (!delegate) {
            return;
        }
        auto next = std::make_shared<List>(*m_list);
        next->push_back(std::move(delegate));
        m_list = std::move(next);
    }

    void Remove(const DelegateType& delegate) {
        auto found = std::find(m_list->rbegin(), m_list->rend(), delegate);
        if (found == m_list->rend()) {
            return;
        }
        auto next = std::make_shared<List>(*m_list);
        next->erase(next->begin() + (std::distance(found, m_list->rend()) - 1));
        m_list = std::move(next);
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = m_list;
        for (const DelegateType& delegate : *snapshot) {
            delegate(args...);
        }
    }

    void Clear() { m_list = std::make_shared<List>(); }
    std::size_t Count() const { return m_list->size(); }
    bool Empty() const { return m_list->empty(); }

    Event& operator+=(DelegateType delegate) {
        Add(std::move(delegate));
        return *this;
    }
    Event& operator-=(const DelegateType& delegate) {
        Remove(delegate);
        return *this;
    }

private:
    using List = std::vector<DelegateType>;
    std::shared_ptr<const List> m_list = std::make_shared<List>();
};

}  // namespace engine
