/*
 * Moves a vehicle along the sampled points of its path. Configure needs the path, the spawn
 * orientation and the vehicle's position to be set beforehand; it fetches the points, picks the
 * starting one and sets the flag that lets FixedUpdate drive. From then on each physics step turns
 * the speed into a distance, and MoveStraight spends that distance from point to point. The shared
 * state is the point index: it names the last point passed, and the vehicle heads for the one
 * after it.
 */
#include "Game/Vehicles/VehicleOnPredefinedPath.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/physics/Rigidbody.h"

namespace GRVN::Game::Vehicles {

namespace {

// Shorter vectors have no direction to speak of.
constexpr float MIN_NORMALIZE_LENGTH = 0.00001f;

// Measured from +z towards +x, ignoring height: +x gives 90, while -x comes out of atan2 as -90
// and is lifted to 270.
float YawOfDirection(const glm::vec3& direction) {
    float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    if (yaw < 0.0f) {
        yaw += 360.0f;
    }
    // A tiny negative angle rounds up to a full turn.
    return yaw >= 360.0f ? 0.0f : yaw;
}

// Used in log lines, which must still be formatted when the path is unset.
std::string NameOf(const engine::Ref<Level::Paths::PredefinedPath>& path) {
    return path ? path->GetGameObject().Name() : std::string("null");
}

std::string NameOf(const engine::TransformRef& keyPoint) {
    return keyPoint ? keyPoint->GetGameObject().Name() : std::string("null");
}

}  // namespace

float VehicleOnPredefinedPath::YawDegrees(const glm::quat& rotation) {
    return YawOfDirection(rotation * engine::math::FORWARD);
}

bool VehicleOnPredefinedPath::Configure(float speed, float acceleration, float brakeForce, float curveRadius,
                                        float curveStep) {
    m_speed = speed;
    m_acceleration = acceleration;
    m_brakeForce = brakeForce;
    // Read as degrees: a radius of 7.5 allows 7.5 degrees either side.
    m_eulerAngleYDeltaSpawnOrientation = curveRadius;
    // Cleared before anything can fail, so a vehicle configured again without success stops
    // instead of driving on with its old alignment.
    m_aligned = false;
    if (!m_path) {
        GRVNLogger::LogError(fmt::format("[VehicleOnPredefinedPath] Vehicle [{}] has no path", GetGameObject().Name()));
        return false;
    }
    m_loop = m_path->Loop();
    m_pathPoints = m_path->CalculatePathPoints(curveRadius, curveStep);
    m_aligned = UpdatePositionAndRotationForSpawnKeyPoint();
    return m_aligned;
}

// With target 15, acceleration 4, brake force 6 and a step of 0.02 s, a vehicle at rest goes to
// min(15, 0.08) = 0.08, and one at 20 goes to min(19.88, 20.08) = 19.88.
void VehicleOnPredefinedPath::FixedUpdate() {
    if (!m_aligned) {
        return;
    }
    const float dt = GetTime().DeltaTime();
    // Rising by at most the acceleration, falling by at most the brake force.
    m_currentSpeed =
        std::min(std::max(m_speed, m_currentSpeed - m_brakeForce * dt), m_currentSpeed + m_acceleration * dt);
    MoveStraight(dt * m_currentSpeed);
}

// A listener may destroy the vehicle during this call, so callers should touch no member after it.
void VehicleOnPredefinedPath::OnReachedLastPoint() {
    m_reachedLastPoint.Invoke(*this);
}

// Wraps on open paths too, so MoveStraight has to test for the last point before asking for the
// next. A path of one point gets its own index back.
std::size_t VehicleOnPredefinedPath::NextIndex(std::size_t index) const {
    return index + 1 < m_pathPoints->size() ? index + 1 : 0;
}

void VehicleOnPredefinedPath::MoveStraight(float step) {
    const Level::Paths::PredefinedPath::PathPoints& points = *m_pathPoints;
    // The bound is what ends the loop when points coincide, since a distance of zero uses up none
    // of the step. Whatever is left of the step is then dropped.
    for (std::size_t passed = 0; passed <= points.size(); ++passed) {
        const auto index = static_cast<std::size_t>(m_pointIndex);
        if (index + 1 == points.size() && !m_loop) {
            OnReachedLastPoint();
            return;
        }
        const std::size_t target = NextIndex(index);
        const glm::vec3 position = GetTransform().Position();
        const float distance = glm::distance(position, points[target].position);
        const Heading heading = GetDirectionAndOrientation(points[target].position);
        // With a step of 1.0 and the target 0.4 away, the vehicle moves to the target and spends
        // the other 0.6 on the next stretch. An exact hit leaves the index as it is, and the next
        // step passes the point at distance zero.
        if (step <= distance) {
            MoveBody(position + heading.direction * step, heading.orientation);
            return;
        }
        m_pointIndex = static_cast<int32_t>(target);
        MoveBody(position + heading.direction * distance, heading.orientation);
        step -= distance;
    }
}

VehicleOnPredefinedPath::Heading VehicleOnPredefinedPath::GetDirectionAndOrientation(
    const glm::vec3& destination) const {
    const glm::vec3 offset = destination - GetTransform().Position();
    const float length = glm::length(offset);
    Heading heading;
    // A closer target keeps the zero direction and identity orientation, because dividing by a
    // length near zero gives no usable numbers.
    if (length >= MIN_NORMALIZE_LENGTH) {
        heading.direction = offset / length;
        heading.orientation = engine::math::LookRotation(heading.direction, engine::math::UP);
    }
    return heading;
}

// Picks the straight point nearest the vehicle whose heading lies within the tolerance of the
// spawn heading, widening the tolerance until one fits. Starting at 7.5 it tries 17.5, 27.5 and so
// on up to 367.5, the first value past the limit, and gives up if that fails too.
bool VehicleOnPredefinedPath::UpdatePositionAndRotationForSpawnKeyPoint() {
    const Level::Paths::PredefinedPath::PathPoints& points = *m_pathPoints;
    if (points.empty()) {
        GRVNLogger::LogError(fmt::format("[VehicleOnPredefinedPath] Path={} of vehicle [{}] has no points",
                                         NameOf(m_path), GetGameObject().Name()));
        return false;
    }
    const float spawnYaw = YawDegrees(m_spawnOrientation);
    // Where it was made: its spawn key point.
    const glm::vec3 origin = GetTransform().Position();
    for (;;) {
        const float tolerance = m_eulerAngleYDeltaSpawnOrientation;
        float best = std::numeric_limits<float>::max();
        bool found = false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (points[i].isCurve) {
                continue;
            }
            // Neighbours too close to give a reliable heading are skipped, measured from point i
            // each time: with points at 0, 0.1 and 0.5 along a line, the first takes its heading
            // from the third.
            std::size_t j = NextIndex(i);
            while (j != i &&
                   glm::distance(points[i].position, points[j].position) < MIN_DELTA_DISTANCE_TO_CHECK_ORIENTATION) {
                j = NextIndex(j);
            }
            if (j == i) {
                // Every other point lies on this one: it heads nowhere.
                continue;
            }
            const float yaw = YawOfDirection(points[j].position - points[i].position);
            // No wrap at a full turn: 359 and 1 are 358 degrees apart here.
            if (yaw < spawnYaw - tolerance || yaw > spawnYaw + tolerance) {
                continue;
            }
            const float distance = glm::distance(origin, points[i].position);
            // On equal distances the earlier point stays chosen.
            if (distance >= best) {
                continue;
            }
            // When equal points occur more than once, the index of the first is stored, which may
            // be lower than i.
            const auto first = std::find(points.begin(), points.end(), points[i]);
            m_pointIndex = static_cast<int32_t>(first - points.begin());
            found = true;
            best = distance;
            if (distance == 0.0f) {
                break;
            }
        }
        if (found) {
            break;
        }
        if (tolerance >= MAX_SPAWN_TOLERANCE_DEGREES) {
            GRVNLogger::LogError(fmt::format(
                "[VehicleOnPredefinedPath] No heading for vehicle [{}] in Path={}, SpawnKeyPoint={}: not spawned",
                GetGameObject().Name(), NameOf(m_path), NameOf(m_spawnKeyPoint)));
            return false;
        }
        const float widened = tolerance + SPAWN_TOLERANCE_RETRY_DEGREES;
        GRVNLogger::LogWarning(fmt::format(
            "[VehicleOnPredefinedPath] Retrying to spawn vehicle [{}] in Path={}, SpawnKeyPoint={}, before={}, now={}",
            GetGameObject().Name(), NameOf(m_path), NameOf(m_spawnKeyPoint), tolerance, widened));
        // Kept in the member, so SpawnOrientationTolerance reports the value that finally matched.
        m_eulerAngleYDeltaSpawnOrientation = widened;
    }
    const Heading heading =
        GetDirectionAndOrientation(points[NextIndex(static_cast<std::size_t>(m_pointIndex))].position);
    MoveBody(points[static_cast<std::size_t>(m_pointIndex)].position, heading.orientation);
    return true;
}

void VehicleOnPredefinedPath::MoveBody(const glm::vec3& position, const glm::quat& rotation) {
    if (engine::physics::Rigidbody* body = m_rigidbody.Get()) {
        body->Move(position, rotation);
    } else {
        GetTransform().SetPositionAndRotation(position, rotation);
    }
}

}  // namespace GRVN::Game::Vehicles
