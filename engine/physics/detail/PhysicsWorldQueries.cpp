// Raycasts, sphere casts, overlaps and the controller's sweep, with the rules the header states.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine::physics {

// Answers rays, sphere casts, overlaps and capsule sweeps by running a Bullet query and turning
// its raw hits into colliders. A public method rejects unusable input, calls Sync, then starts a
// collector. MayAccept prunes candidates before the narrow phase, AcceptedHit or Accepts judges
// the exact collider, and Offer keeps the best hit or appends to the shared candidate list.
// FinishCandidates reduces that list to one entry per collider, and Fill writes the results. The
// scratch lists and the query sphere belong to the world, so one query must end before the next
// begins.
bool PhysicsWorld::Impl::Contains(const detail::ColliderEntry& entry, const glm::vec3& point) const {
    if (entry.type == ColliderShapeType::Mesh) {
        return false;
    }
    // Moving the point into the shape's own space lets each case below test an unrotated shape
    // centered on zero.
    const btVector3 local = ColliderPose(entry).invXform(detail::ToBt(point));
    switch (entry.type) {
        case ColliderShapeType::Box:
            return std::abs(local.x()) <= entry.halfExtents.x() + detail::INSIDE_EPSILON &&
                   std::abs(local.y()) <= entry.halfExtents.y() + detail::INSIDE_EPSILON &&
                   std::abs(local.z()) <= entry.halfExtents.z() + detail::INSIDE_EPSILON;
        case ColliderShapeType::Sphere:
            return local.length() <= entry.radius + detail::INSIDE_EPSILON;
        case ColliderShapeType::Capsule: {
            // The nearest point on the capsule's core segment, which runs along local Y. With
            // radius 0.5 and half segment 1, the point (0.3, 1.4, 0) clamps to (0, 1, 0). The
            // distance is then 0.5, so the point counts as inside.
            const btVector3 axis(0, std::clamp(local.y(), -entry.halfSegment, entry.halfSegment), 0);
            return (local - axis).length() <= entry.radius + detail::INSIDE_EPSILON;
        }
        case ColliderShapeType::Mesh:
            break;
    }
    return false;
}

// The result is not normalized, which is enough for AcceptedHit because it reads just the sign of
// a dot product. A triangle number out of range gives a zero vector, and AcceptedHit then drops
// the hit.
glm::vec3 PhysicsWorld::Impl::TriangleNormal(const detail::ColliderEntry& entry, int triangle) const {
    if (triangle < 0 || static_cast<std::size_t>(triangle) * 3 + 2 >= entry.meshIndices.size()) {
        return glm::vec3(0.0f);
    }
    auto vertex = [&](int corner) {
        const auto index = static_cast<std::size_t>(
            entry.meshIndices[static_cast<std::size_t>(triangle) * 3 + static_cast<std::size_t>(corner)]);
        return btVector3(entry.meshVertices[index * 3], entry.meshVertices[index * 3 + 1],
                         entry.meshVertices[index * 3 + 2]);
    };
    // Corner order decides the front. Corners (0,0,0), (1,0,0) and (0,1,0) give +Z, so a ray going
    // along -Z sees the front face.
    const btVector3 normal = (vertex(1) - vertex(0)).cross(vertex(2) - vertex(0));
    return detail::ToGlm(ColliderPose(entry).getBasis() * normal);
}

bool PhysicsWorld::Impl::Accepts(const detail::ColliderEntry& entry, const QueryFilter& query) const {
    // The mask keeps the shift within 0 to 31, where it is defined for 32 bits. Layer 5 passes
    // when the mask has bit 0x20 set.
    if (!entry.live || ((query.layerMask >> (entry.layer & 31)) & 1u) == 0u) {
        return false;
    }
    if (entry.trigger && !query.hitTriggers) {
        return false;
    }
    // Colliders of a body with detection switched off are hidden from queries, just as SideOf
    // hides them from contacts.
    if (entry.body >= 0 && !bodies[entry.body].body->DetectCollisions()) {
        return false;
    }
    return !query.ignoreHierarchy || !entry.transform->IsChildOf(query.ignoreHierarchy->GetTransform());
}

bool PhysicsWorld::Impl::MayAccept(const btBroadphaseProxy* proxy, const QueryFilter& query) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == &queryObject) {
        return false;
    }
    // A collider's own object can be judged fully here. A body's object may hold several colliders
    // with different answers, so it passes, and the part that was hit is judged later.
    return object->getUserIndex2() != detail::KIND_COLLIDER || Accepts(colliders[object->getUserIndex()], query);
}

// The child number has two meanings. For a body's compound it picks the part in Resolve, while for
// a mesh it is the triangle whose facing is tested. Rejecting colliders that hold the origin lets
// a query start inside one and still report what lies beyond it.
int32_t PhysicsWorld::Impl::AcceptedHit(const btCollisionObject* object, int child, const QueryFilter& query,
                                        const math::Ray& ray) const {
    const int32_t slot = Resolve(object, child);
    if (slot < 0) {
        return -1;
    }
    const detail::ColliderEntry& entry = colliders[slot];
    if (!Accepts(entry, query) || Contains(entry, ray.Origin())) {
        return -1;
    }
    if (entry.type == ColliderShapeType::Mesh && glm::dot(TriangleNormal(entry, child), ray.Direction()) >= 0.0f) {
        return -1;
    }
    return slot;
}

// When collecting everything, the limit is handed back unchanged so that farther hits still
// arrive. In closest mode it shrinks to the hit's fraction times TIE_SLACK, and the minimum keeps
// it from growing again. Nearer decides between hits, so the result does not rest on the order in
// which Bullet reports them.
btScalar PhysicsWorld::Impl::Offer(const detail::Candidate& candidate, btScalar fraction, bool closest, btScalar limit,
                                   detail::Candidate& best, bool& hasBest) const {
    if (!closest) {
        candidates.push_back(candidate);
        return limit;
    }
    if (!hasBest || detail::Nearer(candidate, best)) {
        best = candidate;
        hasBest = true;
    }
    return std::min(limit, fraction * detail::TIE_SLACK);
}

void PhysicsWorld::Impl::OverlapInto(const glm::vec3& center, float radius, const QueryFilter& query) {
    found.clear();
    querySphere.setUnscaledRadius(radius);
    // The query object is not added to the world. contactTest needs just its shape and pose, and
    // the collector recognizes it by address.
    queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::ToBt(center)));
    OverlapCollector collector(*this, query);
    world.contactTest(&queryObject, collector);
}

// Equal slots share an id, so sorting by id puts repeats side by side for unique, and the output
// order no longer depends on Bullet. With ids 20 for slot 7 and 10 for slot 3, the list 7, 3, 7
// becomes 3, 7.
void PhysicsWorld::Impl::SortUnique(std::vector<int32_t>& slots) const {
    std::sort(slots.begin(), slots.end(), [this](int32_t a, int32_t b) { return colliders[a].id < colliders[b].id; });
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
}

void PhysicsWorld::Impl::FinishCandidates() const {
    // Grouping by id puts the candidate to keep at the front of its group, since unique retains
    // the first of a run. Two hits on one collider with equal rank at 3.0 and 1.5 leave the one at
    // 1.5. The last sort then restores hit order.
    std::sort(candidates.begin(), candidates.end(), [](const detail::Candidate& a, const detail::Candidate& b) {
        if (a.id != b.id) {
            return a.id < b.id;
        }
        return a.rank != b.rank ? a.rank < b.rank : a.distance < b.distance;
    });
    candidates.erase(std::unique(candidates.begin(), candidates.end(),
                                 [](const detail::Candidate& a, const detail::Candidate& b) { return a.id == b.id; }),
                     candidates.end());
    std::sort(candidates.begin(), candidates.end(), detail::Nearer);
}

void PhysicsWorld::Impl::Fill(RaycastHit& hit, const detail::Candidate& candidate) const {
    const detail::ColliderEntry& entry = colliders[candidate.slot];
    hit.collider = entry.ref;
    // A collider that belongs to a body reports the body's object, which may be an ancestor of the
    // collider's own.
    hit.gameObject = entry.body >= 0 ? bodies[entry.body].object : entry.object;
    hit.point = candidate.point;
    hit.normal = candidate.normal;
    hit.distance = candidate.distance;
}

// Appends to the candidates without clearing them, so the caller must do that first. It also
// overwrites the found list.
void PhysicsWorld::Impl::StartOverlaps(const math::Ray& ray, float radius, const QueryFilter& query) {
    OverlapInto(ray.Origin(), radius, query);
    for (int32_t slot : found) {
        const detail::ColliderEntry& entry = colliders[slot];
        // The same exclusion as in AcceptedHit, so a collider around the origin is left out of
        // both the overlap and the sweep results.
        if (Contains(entry, ray.Origin())) {
            continue;
        }
        detail::Candidate candidate;
        candidate.slot = slot;
        candidate.id = entry.id;
        candidate.distance = 0.0f;
        candidate.rank = 0;
        // The cast has not moved yet, so there is no impact point to report. The origin and the
        // reversed direction stand in for point and normal.
        candidate.point = ray.Origin();
        candidate.normal = -ray.Direction();
        candidates.push_back(candidate);
    }
}

// The distance passed here must equal the length given to the collector, because hit distances are
// computed as fraction times that length.
void PhysicsWorld::Impl::Sweep(const math::Ray& ray, float radius, float maxDistance, SweepCollector& collector) {
    querySphere.setUnscaledRadius(radius);
    const btTransform from(btQuaternion::getIdentity(), detail::ToBt(ray.Origin()));
    const btTransform to(btQuaternion::getIdentity(), detail::ToBt(ray.GetPoint(maxDistance)));
    world.convexSweepTest(&querySphere, from, to, collector);
}

bool PhysicsWorld::SweepCapsule(const Collider& self, const glm::vec3& center, float radius, float halfSegment,
                                const glm::vec3& motion, RaycastHit& hit) {
    const float length = glm::length(motion);
    // Written as a negation so that a NaN length is rejected too. The hit is left untouched
    // whenever the result is false.
    if (!(length > 0.0f)) {
        return false;
    }
    Impl& impl = *m_impl;
    impl.Sync(false);
    QueryFilter filter;
    filter.layerMask = 0;
    const int32_t layer = self.GetGameObject().Layer();
    for (int32_t other = 0; other < LAYER_COUNT; ++other) {
        // Turns the collision matrix into a query mask. If the layer collides with just layers 0
        // and 3, the mask becomes 1 + 8 = 9.
        if (impl.LayersCollide(layer, other)) {
            filter.layerMask |= 1u << other;
        }
    }
    filter.ignoreHierarchy = &self.GetGameObject();
    const math::Ray ray(center, motion);
    Impl::SweepCollector collector(impl, filter, ray, length, true);
    // Lets a capsule resting on a floor slide. Motion (1, 0, 0) against normal (0, 1, 0) has a dot
    // product of 0 and is skipped, while motion with a downward part gives a negative one and is
    // kept.
    collector.m_skipReceding = true;
    // Bullet's capsule height is the distance between the cap centers. Radius 0.5 and half segment
    // 0.5 give a height of 1 and a total length of 2.
    btCapsuleShape capsule(radius, halfSegment * 2.0f);
    const btTransform from(btQuaternion::getIdentity(), detail::ToBt(center));
    const btTransform to(btQuaternion::getIdentity(), detail::ToBt(center + motion));
    impl.world.convexSweepTest(&capsule, from, to, collector);
    if (!collector.m_hasBest) {
        return false;
    }
    impl.Fill(hit, collector.m_best);
    return true;
}

bool PhysicsWorld::Raycast(const math::Ray& ray, float maxDistance, RaycastHit& hit, const QueryFilter& filter) {
    // A zero direction would make both ends of the ray the same point.
    if (!(maxDistance > 0.0f) || ray.Direction() == glm::vec3(0.0f)) {
        return false;
    }
    Impl& impl = *m_impl;
    impl.Sync(false);
    Impl::RayCollector collector(impl, filter, ray, maxDistance, true);
    impl.world.rayTest(detail::ToBt(ray.Origin()), detail::ToBt(ray.GetPoint(maxDistance)), collector);
    if (!collector.m_hasBest) {
        return false;
    }
    impl.Fill(hit, collector.m_best);
    return true;
}

std::size_t PhysicsWorld::RaycastAll(const math::Ray& ray, float maxDistance, std::span<RaycastHit> hits,
                                     const QueryFilter& filter) {
    if (!(maxDistance > 0.0f) || ray.Direction() == glm::vec3(0.0f) || hits.empty()) {
        return 0;
    }
    Impl& impl = *m_impl;
    impl.Sync(false);
    // Offer appends in this mode, so hits left from an earlier query would otherwise show up in
    // the results.
    impl.candidates.clear();
    Impl::RayCollector collector(impl, filter, ray, maxDistance, false);
    impl.world.rayTest(detail::ToBt(ray.Origin()), detail::ToBt(ray.GetPoint(maxDistance)), collector);
    impl.FinishCandidates();
    // The list is sorted by now, so a short span receives the first hits and drops the later ones.
    // Elements past the returned count are not written.
    const std::size_t count = std::min(hits.size(), impl.candidates.size());
    for (std::size_t i = 0; i < count; ++i) {
        impl.Fill(hits[i], impl.candidates[i]);
    }
    return count;
}

bool PhysicsWorld::SphereCast(const math::Ray& ray, float radius, float maxDistance, RaycastHit& hit,
                              const QueryFilter& filter) {
    if (!(maxDistance > 0.0f) || !(radius > 0.0f) || ray.Direction() == glm::vec3(0.0f)) {
        return false;
    }
    Impl& impl = *m_impl;
    impl.Sync(false);
    impl.candidates.clear();
    impl.StartOverlaps(ray, radius, filter);
    // An overlap at the start has distance 0, which no sweep hit can beat, so the sweep is
    // skipped. FinishCandidates picks the winner among several overlaps.
    if (!impl.candidates.empty()) {
        impl.FinishCandidates();
        impl.Fill(hit, impl.candidates.front());
        return true;
    }
    Impl::SweepCollector collector(impl, filter, ray, maxDistance, true);
    impl.Sweep(ray, radius, maxDistance, collector);
    if (!collector.m_hasBest) {
        return false;
    }
    impl.Fill(hit, collector.m_best);
    return true;
}

std::size_t PhysicsWorld::SphereCastAll(const math::Ray& ray, float radius, float maxDistance,
                                        std::span<RaycastHit> hits, const QueryFilter& filter) {
    if (!(maxDistance > 0.0f) || !(radius > 0.0f) || ray.Direction() == glm::vec3(0.0f) || hits.empty()) {
        return 0;
    }
    Impl& impl = *m_impl;
    impl.Sync(false);
    impl.candidates.clear();
    impl.StartOverlaps(ray, radius, filter);
    Impl::SweepCollector collector(impl, filter, ray, maxDistance, false);
    impl.Sweep(ray, radius, maxDistance, collector);
    // A collider touched at the start can be hit again by the sweep. Both candidates are in the
    // list here, and the start overlap is the one that stays.
    impl.FinishCandidates();
    const std::size_t count = std::min(hits.size(), impl.candidates.size());
    for (std::size_t i = 0; i < count; ++i) {
        impl.Fill(hits[i], impl.candidates[i]);
    }
    return count;
}

std::size_t PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::span<Ref<Collider>> colliders,
                                        const QueryFilter& filter) {
    if (!(radius > 0.0f) || colliders.empty()) {
        return 0;
    }
    Impl& impl = *m_impl;
    impl.Sync(false);
    impl.OverlapInto(center, radius, filter);
    impl.SortUnique(impl.found);
    // The order is by id, not by distance, so a span that is too short gets the colliders with the
    // lowest ids. Unlike the casts, this query does not leave out colliders that hold the center.
    const std::size_t count = std::min(colliders.size(), impl.found.size());
    for (std::size_t i = 0; i < count; ++i) {
        colliders[i] = impl.colliders[impl.found[i]].ref;
    }
    return count;
}

}  // namespace engine::physics
