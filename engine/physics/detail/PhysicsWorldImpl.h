#pragma once

// The physics world's state over Bullet and the work on it, shared by the source files of
// engine/physics that each take one concern: registration of colliders, bodies and joints,
// the bodies' Bullet side, the step, the queries, and contact and trigger reporting. Private to engine/physics: no
// public header includes it and nothing outside engine/physics may.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsEntries.h"

namespace engine::physics {

struct PhysicsWorld::Impl {
    class PairFilter : public btOverlapFilterCallback {
    public:
        explicit PairFilter(Impl& impl) : m_impl(impl) {}
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
            return m_impl.PairAllowed(*static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                                      *static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        }

    private:
        Impl& m_impl;
    };

    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    // --- filtering -------------------------------------------------------------------------

    struct Side {
        int32_t layer = 0;
        int32_t body = -1;
        bool detect = true;
        const btCollisionObject* object = nullptr;
    };

    Side SideOf(const btCollisionObject& object) const;

    template <typename Visit>
    void ForEachId(const btCollisionObject& object, Visit&& visit) const {
        if (object.getUserIndex2() == detail::KIND_BODY) {
            for (int32_t slot : bodies[object.getUserIndex()].parts) {
                visit(colliders[slot].id);
            }
        } else {
            visit(colliders[object.getUserIndex()].id);
        }
    }

    bool PairAllowed(const btCollisionObject& a, const btCollisionObject& b) const;

    bool LayersCollide(int32_t a, int32_t b) const {
        if (a < 0 || a >= LAYER_COUNT || b < 0 || b >= LAYER_COUNT) {
            return true;
        }
        return (layerMatrix[a] >> b) & 1u;
    }

    // --- slots -------------------------------------------------------------------------------

    int32_t NewColliderSlot();
    int32_t NewBodySlot();

    // The nearest body in this world on the collider's object or an ancestor.
    int32_t NearestBody(Collider& collider) const;

    // --- shapes ------------------------------------------------------------------------------

    void BuildShape(detail::ColliderEntry& entry, const ColliderShape& shape, const glm::vec3& lossyScale);

    btTransform ColliderPose(const detail::ColliderEntry& entry) const {
        if (entry.own) {
            return entry.own->getWorldTransform();
        }
        const detail::BodyEntry& body = bodies[entry.body];
        if (!body.compound) {
            return body.rigid->getWorldTransform();
        }
        return body.rigid->getWorldTransform() * body.compound->getChildTransform(entry.child);
    }

    bool Contains(const detail::ColliderEntry& entry, const glm::vec3& point) const;

    // The world-space front normal of a mesh triangle.
    glm::vec3 TriangleNormal(const detail::ColliderEntry& entry, int triangle) const;

    // --- bodies ------------------------------------------------------------------------------

    // Takes out the constraints on a body whose Bullet body is about to go.
    void DetachJoints(int32_t bodySlot);

    int32_t BodySlotOf(const Rigidbody* body) const {
        return body && body->m_world == &self && !body->IsDestroyed() && bodies[body->m_slot].rigid ? body->m_slot : -1;
    }

    // Makes the constraints of joints whose two bodies are both in the world.
    void AttachJoints();
    void RebuildBody(int32_t slot);
    void RebuildBodyShape(int32_t slot);
    void ApplySettings(int32_t slot);
    void ApplyGravity(detail::BodyEntry& body);

    // Re-adds every Bullet object, so the pair cache asks the filter again.
    void ReaddAll();
    // The same for one Bullet object of this world.
    void Readd(btCollisionObject& object);
    // The Bullet object the collider is part of (its own, or its body's) while it is in this
    // world; null otherwise.
    btCollisionObject* ObjectInWorld(const Collider& collider);

    // --- sync --------------------------------------------------------------------------------

    void Sync(bool forStep);
    void WriteBack();

    // --- queries -----------------------------------------------------------------------------

    // The collider a Bullet hit names: an own object, or a child of a body's compound.
    int32_t Resolve(const btCollisionObject* object, int childIndex) const {
        if (!object || object == &queryObject) {
            return -1;
        }
        if (object->getUserIndex2() == detail::KIND_COLLIDER) {
            return object->getUserIndex();
        }
        const detail::BodyEntry& body = bodies[object->getUserIndex()];
        if (!body.compound) {
            return body.parts.empty() ? -1 : body.parts[0];
        }
        if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < body.parts.size()) {
            return body.parts[static_cast<std::size_t>(childIndex)];
        }
        return body.parts.size() == 1 ? body.parts[0] : -1;
    }

    bool Accepts(const detail::ColliderEntry& entry, const QueryFilter& query) const;

    // Whether a broadphase candidate can hold an acceptable collider, to skip narrow phase work.
    bool MayAccept(const btBroadphaseProxy* proxy, const QueryFilter& query) const;

    // The collider a ray or sweep hit stands for, or -1 when the query must not report it: no
    // collider of ours, filtered out, holding the query's origin, or a mesh face seen from behind.
    int32_t AcceptedHit(const btCollisionObject* object, int child, const QueryFilter& query,
                        const math::Ray& ray) const;

    static btVector3 WorldNormal(const btVector3& normal, bool inWorldSpace, const btCollisionObject& object) {
        return inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
    }

    // What the ray and sweep collectors share: the query, the hits kept so far, and how a hit
    // becomes a candidate.
    struct HitCollection {
        HitCollection(const Impl& impl, const QueryFilter& query, const math::Ray& ray, float length, bool closest)
            : m_impl(impl), m_query(query), m_ray(ray), m_length(length), m_closest(closest) {}

        // Keeps the hit of collider `slot` at `fraction` of the query's length; returns the
        // fraction Bullet may still look up to.
        btScalar Report(int32_t slot, btScalar fraction, const glm::vec3& point, const glm::vec3& normal,
                        btScalar limit) {
            detail::Candidate candidate;
            candidate.slot = slot;
            candidate.id = m_impl.colliders[slot].id;
            candidate.distance = fraction * m_length;
            candidate.point = point;
            candidate.normal = normal;
            return m_impl.Offer(candidate, fraction, m_closest, limit, m_best, m_hasBest);
        }

        const Impl& m_impl;
        const QueryFilter& m_query;
        const math::Ray& m_ray;
        float m_length;
        bool m_closest;
        detail::Candidate m_best;
        bool m_hasBest = false;
    };

    struct RayCollector : public btCollisionWorld::RayResultCallback, public HitCollection {
        RayCollector(const Impl& impl, const QueryFilter& query, const math::Ray& ray, float length, bool closest)
            : HitCollection(impl, query, ray, length, closest) {
            m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override { return m_impl.MayAccept(proxy, m_query); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            const int32_t slot = m_impl.AcceptedHit(result.m_collisionObject, child, m_query, m_ray);
            if (slot < 0) {
                return m_closestHitFraction;
            }
            const btVector3 normal =
                WorldNormal(result.m_hitNormalLocal, normalInWorldSpace, *result.m_collisionObject);
            return Report(slot, result.m_hitFraction, m_ray.GetPoint(result.m_hitFraction * m_length),
                          glm::normalize(detail::ToGlm(normal)), m_closestHitFraction);
        }
    };

    struct SweepCollector : public btCollisionWorld::ConvexResultCallback, public HitCollection {
        SweepCollector(const Impl& impl, const QueryFilter& query, const math::Ray& ray, float length, bool closest)
            : HitCollection(impl, query, ray, length, closest) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return m_impl.MayAccept(proxy, m_query); }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
            const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            const int32_t slot = m_impl.AcceptedHit(result.m_hitCollisionObject, child, m_query, m_ray);
            if (slot < 0) {
                return m_closestHitFraction;
            }
            const btVector3 normal =
                WorldNormal(result.m_hitNormalLocal, normalInWorldSpace, *result.m_hitCollisionObject);
            if (m_skipReceding && normal.dot(detail::ToBt(m_ray.Direction())) >= 0.0f) {
                return m_closestHitFraction;
            }
            return Report(slot, result.m_hitFraction, detail::ToGlm(result.m_hitPointLocal),
                          normal.fuzzyZero() ? -m_ray.Direction() : glm::normalize(detail::ToGlm(normal)),
                          m_closestHitFraction);
        }

        // Skips what the sweep moves away from (or along), for sliding.
        bool m_skipReceding = false;
    };

    struct OverlapCollector : public btCollisionWorld::ContactResultCallback {
        OverlapCollector(const Impl& impl, const QueryFilter& query) : m_impl(impl), m_query(query) {
            m_closestDistanceThreshold = TOUCH_TOLERANCE;
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override { return m_impl.MayAccept(proxy, m_query); }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part0*/,
                                 int index0, const btCollisionObjectWrapper* second, int /*part1*/,
                                 int index1) override {
            if (point.getDistance() > TOUCH_TOLERANCE) {
                return 0;
            }
            const bool firstIsQuery = first->getCollisionObject() == &m_impl.queryObject;
            const int32_t slot = firstIsQuery ? m_impl.Resolve(second->getCollisionObject(), index1)
                                              : m_impl.Resolve(first->getCollisionObject(), index0);
            if (slot >= 0 && m_impl.Accepts(m_impl.colliders[slot], m_query)) {
                m_impl.found.push_back(slot);
            }
            return 0;
        }

        const Impl& m_impl;
        const QueryFilter& m_query;
    };

    // Keeps the candidate; returns the fraction Bullet may still look up to.
    btScalar Offer(const detail::Candidate& candidate, btScalar fraction, bool closest, btScalar limit,
                   detail::Candidate& best, bool& hasBest) const;

    // Colliders the query sphere touches, unordered and possibly repeated, into `found`.
    void OverlapInto(const glm::vec3& center, float radius, const QueryFilter& query);
    void SortUnique(std::vector<int32_t>& slots) const;

    // One candidate per collider (its nearest, a start overlap first), in hit order.
    void FinishCandidates() const;
    void Fill(RaycastHit& hit, const detail::Candidate& candidate) const;

    // The sphere cast's start overlaps as candidates at distance 0.
    void StartOverlaps(const math::Ray& ray, float radius, const QueryFilter& query);
    void Sweep(const math::Ray& ray, float radius, float maxDistance, SweepCollector& collector);

    // --- contacts ----------------------------------------------------------------------------

    glm::vec3 VelocityOf(const detail::ColliderEntry& entry) const {
        return entry.body >= 0 ? bodies[entry.body].stepVelocity : glm::vec3(0.0f);
    }

    void CollectContacts();
    void BuildEvents();
    static bool StillThere(const Ref<Collider>& collider, int64_t id, const PhysicsWorld& owner);
    void Dispatch();
    void Deliver(const detail::PendingEvent& event, bool toA);

    void DeliverTo(const Ref<GameObject>& objectRef, const detail::PendingEvent& event, const Collision& collision,
                   const Ref<Collider>& otherRef);

    // A collider leaving the world ends its pairs without events.
    void DropPairsOf(int64_t id);

    PhysicsWorld& self;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    btSphereShape querySphere;
    btCollisionObject queryObject;

    std::vector<detail::ColliderEntry> colliders;
    std::vector<detail::BodyEntry> bodies;
    std::vector<detail::JointEntry> joints;
    std::array<uint32_t, LAYER_COUNT> layerMatrix{};
    std::set<std::pair<int64_t, int64_t>> ignored;
    int64_t nextId = 0;
    std::vector<detail::SyncItem> syncList;
    // Set when a collider with its own object enters or leaves the world.
    bool syncListDirty = true;
    // The application's transform change count at the last pose pass (see Sync).
    uint64_t syncedChanges = 0;

    // Scratch buffers reused by every query and step.
    mutable std::vector<detail::Candidate> candidates;
    mutable std::vector<int32_t> found;
    std::vector<detail::PairRecord> previous;
    std::vector<detail::PairRecord> current;
    std::vector<detail::PendingEvent> events;
};

}  // namespace engine::physics
