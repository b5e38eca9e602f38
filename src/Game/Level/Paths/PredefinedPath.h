#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Level::Paths {

// A road of the level's traffic: its key points, the transforms below the path's object in
// driving order, listed by UpgradeReferences. Main thread only.
class PredefinedPath : public engine::Component {
public:
    const std::vector<engine::TransformRef>& KeyPoints() const { return m_keyPoints; }
    // Closed: the last key point leads back to the first.
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    // The most vehicles the traffic puts on the path; 0 or less means none.
    int32_t MaxVehiclesInPath() const { return m_maxVehiclesInPath; }
    void SetMaxVehiclesInPath(int32_t maxVehiclesInPath) { m_maxVehiclesInPath = maxVehiclesInPath; }

    // Lists every transform below the path's object (its own excluded), depth first in
    // hierarchy order, and names them "P{0}" by index.
    void UpgradeReferences();

private:
    void CollectKeyPoints(engine::Transform& parent);

    std::vector<engine::TransformRef> m_keyPoints;
    bool m_loop = false;
    int32_t m_maxVehiclesInPath = 0;
};

}  // namespace GRVN::Game::Level::Paths
