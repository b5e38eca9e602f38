// Any bytes given to the baked navigation mesh loader load or are refused, without a crash; a
// mesh that loads answers nearest-point queries over its whole extent without reading outside
// its data.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <glm/vec3.hpp>
#include <span>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    // The loader refuses a file baked from another source before it reads the tiles; the hash
    // the file names is taken as the expected one, so that the tiles' checks are what is fuzzed.
    constexpr std::size_t SOURCE_HASH_AT = 16;
    uint64_t hash = 0;
    if (size >= SOURCE_HASH_AT + sizeof(hash)) {
        std::memcpy(&hash, data + SOURCE_HASH_AT, sizeof(hash));
    }
    const engine::navigation::NavMeshLoadResult loaded =
        engine::navigation::NavMesh::Load(std::span<const uint8_t>(data, size), hash);
    if (loaded.mesh) {
        engine::navigation::NavMeshHit hit;
        for (const glm::vec3& point : {glm::vec3(0.0f), glm::vec3(5.0f, 1.0f, -5.0f), glm::vec3(-40.0f, 3.0f, 25.0f)}) {
            loaded.mesh->SamplePosition(point, 999.0f, hit);
            loaded.mesh->SamplePosition(point, 0.5f, hit);
        }
    }
    return 0;
}
