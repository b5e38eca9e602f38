#include "engine/navigation/NavMeshSource.h"

#include <cstring>

#include "engine/navigation/detail/NavMeshFile.h"

namespace engine::navigation {
namespace {

// FNV-1a over the values' bytes: stable across runs and builds of one platform, which is all a
// baked file in the build tree needs.
class Fnv1a {
public:
    template <typename T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) {
            m_hash = (m_hash ^ byte) * PRIME;
        }
    }

    uint64_t Value() const { return m_hash; }

private:
    static constexpr uint64_t PRIME = 0x100000001b3ull;
    uint64_t m_hash = 0xcbf29ce484222325ull;
};

}  // namespace

uint64_t NavMeshSource::Hash() const {
    Fnv1a hash;
    // A new file format bakes differently even from the same source.
    hash.Add(detail::FILE_FORMAT_VERSION);
    const NavMeshBuildSettings& s = settings;
    for (float value : {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.agentMaxClimb, s.agentMaxSlope,
                        s.maxEdgeLength, s.maxEdgeError, s.detailSampleDistance, s.detailSampleMaxError}) {
        hash.Add(value);
    }
    for (int32_t value : {s.tileSize, s.minRegionArea, s.mergeRegionArea}) {
        hash.Add(value);
    }
    hash.Add(static_cast<uint64_t>(boxes.size()));
    for (const NavMeshBox& box : boxes) {
        hash.Add(box.center.x);
        hash.Add(box.center.y);
        hash.Add(box.center.z);
        hash.Add(box.size.x);
        hash.Add(box.size.y);
        hash.Add(box.size.z);
        hash.Add(box.yaw);
        hash.Add(static_cast<uint8_t>(box.walkable ? 1 : 0));
    }
    return hash.Value();
}

}  // namespace engine::navigation
