#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent, and its place
// among the parent's ordered children. A child always belongs to its parent's scene.
//
// World pose cache: the transform keeps its world position, rotation, lossy scale and
// local-to-world matrix, and computes the world-to-local matrix on first use. A change of
// the local pose or of the parent marks the transform and its descendants stale; a subtree
// already stale is not walked again. World reads are const and bring the cache up to date
// on demand (the cache is mutable), recomputing only the stale ancestors on the way up.
//
// Version(): grows by at least one whenever the world pose changes, whether through this
// transform's own setters, its parent changing, or any ancestor moving. Reads, sibling
// order and setting a local value to the value it already has leave it alone; a re-parent
// that keeps the world pose still counts as a change. It starts at 1, so 0 can mean "never
// seen". Reading it first brings the cache up to date, so a version that was seen always
// names the pose that goes with it. Physics, navigation and rendering compare it instead of
// recomputing.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return m_owner; }

    const glm::vec3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const glm::vec3& scale);

    // Inline: the physics world reads it for every collider before each query.
    uint64_t Version() const { return m_worldStale ? UpdatedVersion() : m_version; }

    glm::vec3 Position() const;
    // World-space setters solve for the local pose, so a read right after returns the value set
    // (up to float rounding through the parent's inverse).
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    // The component-wise product of the local scales up to the root; it ignores the shear a
    // rotated child of a non-uniformly scaled parent really has.
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    // Turns the object so that its forward points at the target point.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0.0f, 1.0f, 0.0f));

    // References into the cache: valid until this transform or an ancestor changes.
    const glm::mat4& LocalToWorldMatrix() const;
    const glm::mat4& WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;

    Transform* Parent() const { return m_parent; }
    // Re-parents the object (null: to the scene's roots). With worldPositionStays the world
    // position and rotation are kept, and the world scale as far as a per-axis scale can.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    const std::vector<Transform*>& Children() const { return m_children; }
    std::size_t ChildCount() const { return m_children.size(); }
    Transform* GetChild(std::size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    std::size_t GetSiblingIndex() const;
    // Sibling order never changes a pose, so it leaves the cache and the version alone.
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& ancestor) const;
    // The first descendant (depth first) whose object has this name.
    Transform* Find(const std::string& name) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    void DetachFromParent();
    // Marks this transform and its descendants stale; whoever links m_parent or m_children
    // directly calls it after the change. A new transform starts stale.
    void MarkWorldChanged();
    // MarkWorldChanged's walk, without counting the change again for each node.
    void MarkSubtreeStale();
    void UpdateWorld() const;
    uint64_t UpdatedVersion() const;

    GameObject& m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};

    // Stale implies every descendant is stale too, so an update walks up only to the first
    // ancestor that is current.
    mutable bool m_worldStale = true;
    mutable bool m_inverseStale = true;
    uint64_t m_version = 1;
    mutable glm::vec3 m_worldPosition{0.0f};
    mutable glm::quat m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 m_lossyScale{1.0f};
    mutable glm::mat4 m_localToWorld{1.0f};
    mutable glm::mat4 m_worldToLocal{1.0f};
};

}  // namespace engine
