/*
 * Holds the number of the one sorting layer defined, 0.
 */
#pragma once

#include <cstdint>

namespace k {

class SortingLayers {
public:
    static constexpr int32_t DEFAULT = 0;
};

}  // namespace k
