#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Game/Level/Paths/PathPoint.h"
#include "engine/core/Component.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Level::Paths {

// A road of the level's traffic: its key points, the transforms below the path's object in
// driving order, listed by UpgradeReferences. Main thread only.
class PredefinedPath : public engine::Component {
public:
    using PathPoints = std::vector<PathPoint>;

    static constexpr float DEFAULT_CURVE_RADIUS = 7.5f;
    static constexpr float DEFAULT_CURVE_STEP = 0.01f;

    const std::vector<engine::TransformRef>& KeyPoints() const { return m_keyPoints; }
    // Closed: the last key point leads back to the first.
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    // The most vehicles the traffic puts on the path; 0 or less means none.
    int32_t MaxVehiclesInPath() const { return m_maxVehiclesInPath; }
    void SetMaxVehiclesInPath(int32_t maxVehiclesInPath) { m_maxVehiclesInPath = maxVehiclesInPath; }
    // The arguments of the first CalculatePathPoints; the defaults until then.
    float CurveRadius() const { return m_curveRadius; }
    float CurveStep() const { return m_curveStep; }

    // Lists every transform below the path's object (its own excluded), depth first in
    // hierarchy order, and names them "P{0}" by index.
    void UpgradeReferences();

    // The path points, made from the key points' positions by the first call (SmoothPath with
    // these arguments) and kept for the scene: later calls return the same list whatever their
    // arguments. Every vehicle on the path shares it. Never null.
    std::shared_ptr<const PathPoints> CalculatePathPoints(float curveRadius, float curveStep);

    // The corners of the chain of `keys` replaced by quadratic curves of radius `curveRadius`,
    // sampled every `curveStep` of the curve parameter. An open path starts and ends at its
    // end keys; a closed path of 3 keys or more also rounds the corners at its last and first
    // keys and has no end points. A straight point followed (cyclically on a closed path) by
    // another straight point no farther than `curveStep` away, as where two curves meet at a
    // midpoint, is marked a curve point.
    static PathPoints SmoothPath(const std::vector<glm::vec3>& keys, bool loop, float curveRadius, float curveStep);

private:
    void CollectKeyPoints(engine::Transform& parent);

    std::vector<engine::TransformRef> m_keyPoints;
    bool m_loop = false;
    int32_t m_maxVehiclesInPath = 0;
    std::shared_ptr<const PathPoints> m_pathsPoints;
    float m_curveRadius = DEFAULT_CURVE_RADIUS;
    float m_curveStep = DEFAULT_CURVE_STEP;
};

}  // namespace GRVN::Game::Level::Paths
