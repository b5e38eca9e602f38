#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

// A component's own notification list: delegates called in the order they were added.
// Adding the same delegate twice calls it twice; Remove takes out the last equal entry.
//
// A listener may change the list during Invoke: a listener removed (or cleared) is not called
// later in that dispatch; one added is called from the next dispatch on, which includes an
// Invoke nested in this one. A listener may also destroy the event's owner, and so the event:
// the dispatch then stops after that listener. Invoke allocates nothing; Add and Remove only
// grow the list's storage. Main thread only.
template <typename... Args>
class Event {
public:
    using DelegateType = Delegate<Args...>;

    Event() = default;
    // A copy holds the source's listeners and none of its running dispatches.
    Event(const Event& other) : m_entries(other.LiveEntries()), m_count(m_entries.size()) {}
    Event(Event&& other) noexcept : m_entries(other.TakeEntries()), m_count(m_entries.size()) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            Replace(other.LiveEntries());
        }
        return *this;
    }
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Replace(other.TakeEntries());
        }
        return *this;
    }
    ~Event() {
        for (Dispatch* dispatch = m_innermost; dispatch != nullptr; dispatch = dispatch->outer) {
            dispatch->eventDestroyed = true;
        }
    }

    void Add(DelegateType delegate) {
        if (!delegate) {
            return;
        }
        m_entries.push_back(Entry{std::move(delegate), false});
        ++m_count;
    }

    void Remove(const DelegateType& delegate) {
        for (std::size_t i = m_entries.size(); i-- > 0;) {
            if (!m_entries[i].removed && m_entries[i].delegate == delegate) {
                RemoveAt(i);
                return;
            }
        }
    }

    void Invoke(Args... args) const {
        Dispatch dispatch(*this);
        // Listeners added from here on sit past `count` and wait for the next dispatch; entries
        // are only marked during a dispatch, so the indices below stay put.
        const std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& entry = m_entries[i];
            if (entry.removed) {
                continue;
            }
            entry.delegate(args...);
            if (dispatch.eventDestroyed) {
                return;
            }
        }
    }

    void Clear() {
        if (m_innermost == nullptr) {
            m_entries.clear();
        } else {
            for (Entry& entry : m_entries) {
                entry.removed = true;
            }
        }
        m_count = 0;
    }
    std::size_t Count() const { return m_count; }
    bool Empty() const { return m_count == 0; }

    Event& operator+=(DelegateType delegate) {
        Add(std::move(delegate));
        return *this;
    }
    Event& operator-=(const DelegateType& delegate) {
        Remove(delegate);
        return *this;
    }

private:
    struct Entry {
        DelegateType delegate;
        bool removed;
    };

    // One running Invoke, on the stack of the call. The dispatches of one event form a chain
    // from the innermost out, so that the event's destructor can tell each of them to stop; the
    // outermost one drops the entries removed meanwhile.
    struct Dispatch {
        explicit Dispatch(const Event& dispatched) : event(dispatched), outer(dispatched.m_innermost) {
            event.m_innermost = this;
        }
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;
        ~Dispatch() {
            if (eventDestroyed) {
                return;
            }
            event.m_innermost = outer;
            if (outer == nullptr) {
                event.Compact();
            }
        }

        const Event& event;
        Dispatch* outer;
        bool eventDestroyed = false;
    };

    void RemoveAt(std::size_t index) {
        if (m_innermost == nullptr) {
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            m_entries[index].removed = true;
        }
        --m_count;
    }

    void Compact() const {
        if (m_count != m_entries.size()) {
            std::erase_if(m_entries, [](const Entry& entry) { return entry.removed; });
        }
    }

    std::vector<Entry> LiveEntries() const {
        std::vector<Entry> live;
        live.reserve(m_count);
        for (const Entry& entry : m_entries) {
            if (!entry.removed) {
                live.push_back(entry);
            }
        }
        return live;
    }

    // Leaves this event empty. During one of its dispatches the entries are copied, not moved:
    // the running dispatch still reads them.
    std::vector<Entry> TakeEntries() {
        std::vector<Entry> taken = m_innermost == nullptr ? std::move(m_entries) : LiveEntries();
        if (m_innermost == nullptr) {
            std::erase_if(taken, [](const Entry& entry) { return entry.removed; });
            m_entries.clear();
        }
        Clear();
        return taken;
    }

    // The old listeners are marked, not dropped, while a dispatch runs; the new ones wait for
    // the next dispatch like any other added listener.
    void Replace(std::vector<Entry> entries) {
        Clear();
        m_count = entries.size();
        if (m_innermost == nullptr) {
            m_entries = std::move(entries);
        } else {
            m_entries.insert(m_entries.end(), std::make_move_iterator(entries.begin()),
                             std::make_move_iterator(entries.end()));
        }
    }

    // Mutable so that Invoke stays const for its callers: a dispatch changes only bookkeeping.
    mutable std::vector<Entry> m_entries;
    std::size_t m_count = 0;
    mutable Dispatch* m_innermost = nullptr;
};

}  // namespace engine
