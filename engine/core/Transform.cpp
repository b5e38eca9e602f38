#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/MathUtils.h"

namespace engine {

glm::vec3 Transform::Position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(position) : position;
}

glm::quat Transform::Rotation() const { return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation; }

void Transform::SetRotation(const glm::quat& rotation) {
    m_localRotation = m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation;
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::Forward() const { return Rotation() * math::FORWARD; }
glm::vec3 Transform::Right() const { return Rotation() * math::RIGHT; }
glm::vec3 Transform::Up() const { return Rotation() * math::UP; }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    SetRotation(math::LookRotation(target - Position(), worldUp));
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                      glm::scale(glm::mat4(1.0f), m_localScale);
    return m_parent ? m_parent->LocalToWorldMatrix() * local : local;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(worldPoint, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent || parent == this || (parent && parent->IsChildOf(*this))) {
        return;
    }
    if (m_owner.RefusesParent(parent)) {
        return;
    }
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    DetachFromParent();
    m_owner.OnParentChanging(parent);
    m_parent = parent;
    if (m_parent) {
        m_parent->m_children.push_back(this);
    }
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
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
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->m_parent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(const std::string& name) const {
    for (Transform* child : m_children) {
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
