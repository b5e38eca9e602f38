#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QModules::EventsManager {

// A set of listener entries that keeps places. Entries occupy places numbered from 0; a new entry
// takes the place most recently freed and not yet taken again, else the place after the highest
// one used. When the set becomes empty all places are forgotten and numbering restarts at 0.
// ForEach visits in place order, so a set that has only grown is visited in the order of addition.
//
// TEntry needs operator== and Hash(); an entry equal to one already held is not added again.
template <typename TEntry>
class ListenerSet {
public:
    // Room for `capacity` entries before the set has to grow.
    explicit ListenerSet(std::size_t capacity) {
        m_index.reserve(capacity);
        m_places.reserve(capacity);
    }

    bool Add(TEntry entry) {
        if (m_index.contains(entry)) {
            return false;
        }
        std::size_t place = m_places.size();
        if (m_freePlaces.empty()) {
            m_places.emplace_back();
        } else {
            place = m_freePlaces.back();
            m_freePlaces.pop_back();
        }
        const auto added = m_index.emplace(std::move(entry), place).first;
        m_places[place] = Place{&added->first, ++m_additions};
        return true;
    }

    bool Remove(const TEntry& entry) {
        const auto found = m_index.find(entry);
        if (found == m_index.end()) {
            return false;
        }
        const std::size_t place = found->second;
        m_places[place] = Place{};
        auto node = m_index.extract(found);
        if (m_visits > 0) {
            // The entry may be the one running right now; it is destroyed once the visits end.
            m_removedDuringVisits.push_back(std::move(node));
        }
        if (m_index.empty()) {
            m_places.clear();
            m_freePlaces.clear();
        } else {
            m_freePlaces.push_back(place);
        }
        return true;
    }

    std::size_t Count() const { return m_index.size(); }

    // Calls `visit` for each entry held when the call began, in place order, skipping entries removed
    // before their turn. Entries added meanwhile wait for the next ForEach. `visit` may add and
    // remove entries, also the one it was called for.
    template <typename TVisit>
    void ForEach(TVisit&& visit) {
        const uint64_t heldBefore = m_additions;
        const VisitScope scope(*this);
        for (std::size_t place = 0; place < m_places.size(); ++place) {
            const Place current = m_places[place];
            if (current.entry != nullptr && current.addedAt <= heldBefore) {
                visit(*current.entry);
            }
        }
    }

private:
    struct Hasher {
        std::size_t operator()(const TEntry& entry) const { return entry.Hash(); }
    };
    using Index = std::unordered_map<TEntry, std::size_t, Hasher>;

    struct Place {
        const TEntry* entry = nullptr;
        uint64_t addedAt = 0;
    };

    class VisitScope {
    public:
        explicit VisitScope(ListenerSet& set) : m_set(set) { ++m_set.m_visits; }
        ~VisitScope() {
            if (--m_set.m_visits == 0) {
                m_set.m_removedDuringVisits.clear();
            }
        }
        VisitScope(const VisitScope&) = delete;
        VisitScope& operator=(const VisitScope&) = delete;

    private:
        ListenerSet& m_set;
    };

    Index m_index;
    std::vector<Place> m_places;
    std::vector<std::size_t> m_freePlaces;
    std::vector<typename Index::node_type> m_removedDuringVisits;
    uint64_t m_additions = 0;
    int m_visits = 0;
};

}  // namespace QModules::EventsManager
