/*
 * Keeps a tree of local poses and works out world poses lazily. Setters store a local value and
 * mark the transform and its subtree stale; the next world read runs UpdateWorld, which refreshes
 * stale ancestors first and then combines the parent's cached pose with the local one. World-space
 * setters convert through the parent and end in the local setters, so they share the same marking.
 * Re-parenting reads the old world pose, relinks, marks, and then restores that pose if asked.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/MathUtils.h"

namespace engine {

namespace {

// The local scale that gives `worldScale` under a parent of lossy scale `parentScale`; an axis
// the parent flattens to zero keeps the world value, as no local scale could restore it.
glm::vec3 KeptScale(const glm::vec3& worldScale, const glm::vec3& parentScale) {
    glm::vec3 local = worldScale;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing undoes the parent's factor: world scale 6 under a parent scale of 2 gives 3,
        // and 3 * 2 is 6 again.
        if (parentScale[axis] != 0.0f) {
            local[axis] = worldScale[axis] / parentScale[axis];
        }
    }
    return local;
}

}  // namespace

void Transform::SetLocalPosition(const glm::vec3& position) {
    if (position != m_localPosition) {
        m_localPosition = position;
        MarkWorldChanged();
    }
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    if (rotation != m_localRotation) {
        m_localRotation = rotation;
        MarkWorldChanged();
    }
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    if (scale != m_localScale) {
        m_localScale = scale;
        MarkWorldChanged();
    }
}

uint64_t Transform::UpdatedVersion() const {
    // A version handed out while stale could be seen again after a further change that did not
    // bump it (a stale subtree is not walked); bringing the cache up to date first rules that out.
    UpdateWorld();
    return m_version;
}

void Transform::MarkWorldChanged() {
    if (m_worldStale) {
        return;
    }
    // One count per change, however deep the subtree it marks.
    ++m_owner.GetScene().Manager().m_transformChanges;
    MarkSubtreeStale();
}

void Transform::MarkSubtreeStale() {
    if (m_worldStale) {
        return;
    }
    m_worldStale = true;
    // Raised on becoming stale, not on recomputing, so changes with no read between them share one
    // step: from a current version 4, three position changes in a row give 5.
    ++m_version;
    for (Transform* child : m_children) {
        child->MarkSubtreeStale();
    }
}

void Transform::UpdateWorld() const {
    if (!m_worldStale) {
        return;
    }
    // Translation * rotation * scale, written out: the rotation's columns scaled, the position last.
    glm::mat4 local = glm::mat4_cast(m_localRotation);
    local[0] *= m_localScale.x;
    local[1] *= m_localScale.y;
    local[2] *= m_localScale.z;
    local[3] = glm::vec4(m_localPosition, 1.0f);
    if (m_parent) {
        // The parent's cached fields are read directly below, so they must be current first; the
        // recursion stops at the first ancestor that isn't stale.
        m_parent->UpdateWorld();
        m_localToWorld = m_parent->m_localToWorld * local;
        m_worldRotation = m_parent->m_worldRotation * m_localRotation;
        m_lossyScale = m_parent->m_lossyScale * m_localScale;
    } else {
        m_localToWorld = local;
        m_worldRotation = m_localRotation;
        m_lossyScale = m_localScale;
    }
    m_worldPosition = glm::vec3(m_localToWorld[3]);
    m_worldStale = false;
    // The inverse is only flagged here; WorldToLocalMatrix computes it on demand, so moves that
    // never need it don't pay for an inversion.
    m_inverseStale = true;
}

glm::vec3 Transform::Position() const {
    UpdateWorld();
    return m_worldPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    UpdateWorld();
    return m_worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is parent * local, so the parent's inverse goes on the left; quaternion
    // products don't commute.
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::LossyScale() const {
    UpdateWorld();
    return m_lossyScale;
}

glm::vec3 Transform::Forward() const {
    return Rotation() * math::FORWARD;
}
glm::vec3 Transform::Right() const {
    return Rotation() * math::RIGHT;
}
glm::vec3 Transform::Up() const {
    return Rotation() * math::UP;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    SetRotation(math::LookRotation(target - Position(), worldUp));
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return m_localToWorld;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
    // Must come before the test below: refreshing the world matrix is what sets m_inverseStale.
    UpdateWorld();
    if (m_inverseStale) {
        m_worldToLocal = glm::inverse(m_localToWorld);
        m_inverseStale = false;
    }
    return m_worldToLocal;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent from the object's own subtree would close a loop, and walks such as Root and
    // IsChildOf would never end.
    if (parent == m_parent || parent == this || (parent && parent->IsChildOf(*this))) {
        return;
    }
    if (m_owner.RefusesParent(parent)) {
        return;
    }
    // Read before detaching, while the old parent still defines the world pose.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();
    DetachFromParent();
    m_owner.OnParentChanging(parent);
    m_parent = parent;
    if (m_parent) {
        m_parent->m_children.push_back(this);
    }
    // DetachFromParent marks only when there was a parent, so a former root is marked here; if the
    // transform is still stale, the call does nothing.
    MarkWorldChanged();
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        SetLocalScale(m_parent ? KeptScale(worldScale, m_parent->LossyScale()) : worldScale);
    }
    m_owner.OnParentChanged();
}

void Transform::DetachFromParent() {
    if (!m_parent) {
        return;
    }
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
    MarkWorldChanged();
}

Transform* Transform::Root() {
    Transform* root = this;
    while (root->m_parent) {
        root = root->m_parent;
    }
    return root;
}

std::size_t Transform::GetSiblingIndex() const {
    if (!m_parent) {
        return m_owner.RootIndex();
    }
    const auto& siblings = m_parent->m_children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!m_parent) {
        m_owner.SetRootIndex(index);
        return;
    }
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Taken after the removal, the index is the final place: with A, B, C, moving A to 1 gives B,
    // A, C, and an index past the end puts it last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Transform::SetAsLastSibling() {
    // -1 becomes the largest size_t, which SetSiblingIndex clamps to the end of the parent's
    // children.
    SetSiblingIndex(static_cast<std::size_t>(-1));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* node = this; node; node = node->m_parent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(const std::string& name) const {
    for (Transform* child : m_children) {
        // Each child is followed by its whole subtree before the next sibling, so a deep match
        // under the first child wins over a direct second child.
        if (child->m_owner.Name() == name) {
            return child;
        }
        if (Transform* found = child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
