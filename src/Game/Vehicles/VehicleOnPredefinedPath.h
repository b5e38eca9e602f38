#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <utility>

#include "Game/Level/Paths/PredefinedPath.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventSource.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"

namespace engine::physics {
class Rigidbody;
}

namespace GRVN::Game::Vehicles {

// Drives its vehicle along the smoothed points of its path, one move per physics step: the
// speed rises from rest towards the target speed by at most the acceleration per second (and
// falls by at most the brake force per second), and the body moves that far along the points,
// passing as many as the step reaches. The body is moved as a kinematic body, so a character
// it meets sees its speed in the contact. On an open path the vehicle stops at the last point
// and raises ReachedLastPoint on every step from then on; on a closed one it drives for ever.
// Nothing moves until Configure has aligned it. Main thread only.
class VehicleOnPredefinedPath : public engine::Behaviour {
public:
    using ReachedLastPointCallback = engine::Delegate<VehicleOnPredefinedPath&>;
    using ReachedLastPointNotification = engine::EventSource<VehicleOnPredefinedPath&>;

    // Points closer than this to a straight point give it no heading at spawn.
    static constexpr float MIN_DELTA_DISTANCE_TO_CHECK_ORIENTATION = 0.3f;
    // How far the heading tolerance widens on each retry of the spawn alignment.
    static constexpr float SPAWN_TOLERANCE_RETRY_DEGREES = 10.0f;
    // A tolerance of a full turn accepts every heading: past it, retrying finds nothing new.
    static constexpr float MAX_SPAWN_TOLERANCE_DEGREES = 360.0f;
    static constexpr float DEFAULT_SPEED = 15.0f;
    static constexpr float DEFAULT_ACCELERATION = 4.0f;
    static constexpr float DEFAULT_BRAKE_FORCE = 6.0f;

    // (the vehicle) when it stands at the last point of an open path.
    ReachedLastPointNotification ReachedLastPoint() { return ReachedLastPointNotification(m_reachedLastPoint); }

    const engine::Ref<Level::Paths::PredefinedPath>& Path() const { return m_path; }
    void SetPath(engine::Ref<Level::Paths::PredefinedPath> path) { m_path = std::move(path); }
    // The key point the vehicle was made at; the traffic hands it back when the vehicle goes.
    const engine::TransformRef& SpawnKeyPoint() const { return m_spawnKeyPoint; }
    void SetSpawnKeyPoint(engine::TransformRef keyPoint) { m_spawnKeyPoint = std::move(keyPoint); }
    // The heading the vehicle should start with; the alignment looks for a path point that
    // leaves in about that direction.
    const glm::quat& SpawnOrientation() const { return m_spawnOrientation; }
    void SetSpawnOrientation(const glm::quat& orientation) { m_spawnOrientation = orientation; }
    // The kinematic body moved along the path; without one the transform is moved directly.
    void SetRigidbody(engine::Ref<engine::physics::Rigidbody> body) { m_rigidbody = std::move(body); }

    // Stores the driving values, takes the path's points (made now by the first vehicle on the
    // path, with this radius and step) and aligns the vehicle to its spawn key point. The heading
    // tolerance starts at `curveRadius` read as degrees and widens by 10 degrees per retry, each
    // logged, up to a full turn. False, logged, when it found no place: no path, no points, or
    // no straight point with a heading; the vehicle then never moves.
    bool Configure(float speed, float acceleration, float brakeForce, float curveRadius, float curveStep);

    int32_t PointIndex() const { return m_pointIndex; }
    float CurrentSpeed() const { return m_currentSpeed; }
    float Speed() const { return m_speed; }
    float SpawnOrientationTolerance() const { return m_eulerAngleYDeltaSpawnOrientation; }
    const std::shared_ptr<const Level::Paths::PredefinedPath::PathPoints>& PathPoints() const { return m_pathPoints; }

    // The heading of `rotation` about +y in degrees, in [0, 360).
    static float YawDegrees(const glm::quat& rotation);

protected:
    void FixedUpdate() override;
    // Raises ReachedLastPoint with the vehicle.
    virtual void OnReachedLastPoint();

private:
    struct Heading {
        glm::vec3 direction{0.0f};
        glm::quat orientation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // Moves `step` along the points from where the vehicle is, passing each point it reaches.
    // One call passes each point at most once, so points that lie on one another (or a closed
    // path shorter than the step) cannot keep it going round.
    void MoveStraight(float step);
    Heading GetDirectionAndOrientation(const glm::vec3& destination) const;
    bool UpdatePositionAndRotationForSpawnKeyPoint();
    std::size_t NextIndex(std::size_t index) const;
    void MoveBody(const glm::vec3& position, const glm::quat& rotation);

    engine::Event<VehicleOnPredefinedPath&> m_reachedLastPoint;
    engine::Ref<engine::physics::Rigidbody> m_rigidbody;
    engine::Ref<Level::Paths::PredefinedPath> m_path;
    engine::TransformRef m_spawnKeyPoint;
    glm::quat m_spawnOrientation{1.0f, 0.0f, 0.0f, 0.0f};
    int32_t m_pointIndex = 0;
    std::shared_ptr<const Level::Paths::PredefinedPath::PathPoints> m_pathPoints;
    bool m_loop = false;
    bool m_aligned = false;
    float m_currentSpeed = 0.0f;
    float m_speed = DEFAULT_SPEED;
    float m_acceleration = DEFAULT_ACCELERATION;
    float m_brakeForce = DEFAULT_BRAKE_FORCE;
    float m_eulerAngleYDeltaSpawnOrientation = 0.0f;
};

}  // namespace GRVN::Game::Vehicles
