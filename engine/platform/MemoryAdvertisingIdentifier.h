#pragma once

#include <cstdint>
#include <utility>

#include "engine/platform/IAdvertisingIdentifier.h"

namespace engine::platform {

// An advertising identifier for tests: answers what it was given (a failed read until then).
class MemoryAdvertisingIdentifier final : public IAdvertisingIdentifier {
public:
    MemoryAdvertisingIdentifier() = default;
    explicit MemoryAdvertisingIdentifier(AdvertisingIdInfo info) : m_info(std::move(info)) {}

    AdvertisingIdInfo Read() override {
        ++m_readCount;
        return m_info;
    }

    void SetInfo(AdvertisingIdInfo info) { m_info = std::move(info); }
    int32_t ReadCount() const { return m_readCount; }

private:
    AdvertisingIdInfo m_info;
    int32_t m_readCount = 0;
};

}  // namespace engine::platform
