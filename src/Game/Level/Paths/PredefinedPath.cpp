#include "Game/Level/Paths/PredefinedPath.h"

#include <fmt/format.h>

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::Level::Paths {

namespace {

// Shorter vectors have no direction to speak of.
constexpr float MIN_NORMALIZE_LENGTH = 0.00001f;

glm::vec3 SafeNormalize(const glm::vec3& vector) {
    const float length = glm::length(vector);
    return length < MIN_NORMALIZE_LENGTH ? glm::vec3(0.0f) : vector / length;
}

// The rounded corner at `cur`: from a point R before it (or the midpoint of a short leg) to a
// point R after it, the quadratic curve with `cur` as its control point in between. A step of
// 1 or more, or of 0 or less, puts no point inside the curve.
void AddCurve(const glm::vec3& prev, const glm::vec3& cur, const glm::vec3& next, float radius, float step,
              PredefinedPath::PathPoints& points) {
    const glm::vec3 start =
        glm::distance(prev, cur) < 2.0f * radius ? (prev + cur) * 0.5f : cur - SafeNormalize(cur - prev) * radius;
    const glm::vec3 end =
        glm::distance(cur, next) < 2.0f * radius ? (cur + next) * 0.5f : cur + SafeNormalize(next - cur) * radius;
    points.push_back({start, false});
    if (step > 0.0f) {
        for (float t = step; t < 1.0f; t += step) {
            const glm::vec3 toControl = start + (cur - start) * t;
            const glm::vec3 fromControl = cur + (end - cur) * t;
            points.push_back({toControl + (fromControl - toControl) * t, true});
        }
    }
    points.push_back({end, false});
}

}  // namespace

void PredefinedPath::UpgradeReferences() {
    m_keyPoints.clear();
    CollectKeyPoints(GetTransform());
    for (std::size_t i = 0; i < m_keyPoints.size(); ++i) {
        m_keyPoints[i]->GetGameObject().SetName(fmt::format("P{}", i));
    }
}

void PredefinedPath::CollectKeyPoints(engine::Transform& parent) {
    for (engine::Transform* child : parent.Children()) {
        m_keyPoints.emplace_back(child);
        CollectKeyPoints(*child);
    }
}

std::shared_ptr<const PredefinedPath::PathPoints> PredefinedPath::CalculatePathPoints(float curveRadius,
                                                                                      float curveStep) {
    if (m_pathsPoints) {
        return m_pathsPoints;
    }
    m_curveRadius = curveRadius;
    m_curveStep = curveStep;
    std::vector<glm::vec3> keys;
    keys.reserve(m_keyPoints.size());
    for (const engine::TransformRef& key : m_keyPoints) {
        // A key point gone from the scene is no longer part of the road.
        if (key) {
            keys.push_back(key->Position());
        }
    }
    m_pathsPoints = std::make_shared<const PathPoints>(SmoothPath(keys, m_loop, curveRadius, curveStep));
    return m_pathsPoints;
}

PredefinedPath::PathPoints PredefinedPath::SmoothPath(const std::vector<glm::vec3>& keys, bool loop, float curveRadius,
                                                      float curveStep) {
    PathPoints points;
    const std::size_t n = keys.size();
    if (n == 0) {
        return points;
    }
    if (!loop) {
        points.push_back({keys.front(), false});
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        AddCurve(keys[i - 1], keys[i], keys[i + 1], curveRadius, curveStep, points);
    }
    if (loop && n >= 3) {
        AddCurve(keys[n - 2], keys[n - 1], keys[0], curveRadius, curveStep, points);
        AddCurve(keys[n - 1], keys[0], keys[1], curveRadius, curveStep, points);
    } else {
        points.push_back({keys.back(), false});
    }
    // Where one curve ends on the point the next begins at, the pair is one curve.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].isCurve) {
            continue;
        }
        const bool last = i + 1 == points.size();
        if (last && !loop) {
            continue;
        }
        const PathPoint& next = points[last ? 0 : i + 1];
        if (!next.isCurve && glm::distance(points[i].position, next.position) <= curveStep) {
            points[i].isCurve = true;
        }
    }
    return points;
}

}  // namespace GRVN::Game::Level::Paths
