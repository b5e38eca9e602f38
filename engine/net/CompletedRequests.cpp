#include "engine/net/CompletedRequests.h"

#include <utility>

namespace engine::net {

void CompletedRequests::Push(Entry entry) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back(std::move(entry));
}

void CompletedRequests::TakeAll(std::vector<Entry>& out) {
    out.clear();
    std::lock_guard lock(m_mutex);
    out.swap(m_entries);
}

}  // namespace engine::net
