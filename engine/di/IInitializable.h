#pragma once

namespace engine::di {

// Initialize runs once, when the container that binds the class has been built: after its
// eager singletons were created, in binding order, the project container's before a scene's.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace engine::di
