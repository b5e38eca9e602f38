#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
class CancellationState;
}

// A callback registered on a CancellationToken; destroying (or Dispose-ing) the registration
// removes the callback if it has not run yet. Main thread only.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration();

    void Dispose();

private:
    friend class CancellationToken;
    CancellationRegistration(std::shared_ptr<detail::CancellationState> state, uint64_t id);

    std::shared_ptr<detail::CancellationState> m_state;
    uint64_t m_id = 0;
};

}  // namespace engine
