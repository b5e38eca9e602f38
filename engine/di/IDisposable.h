#pragma once

namespace engine::di {

// Dispose runs once when the container that binds the class goes: a scene's container when
// its scene starts unloading (before the scene's objects are destroyed), the project
// container at application shut-down. Containers dispose in reverse binding order, so a
// service is disposed before the services bound ahead of it, which it may depend on.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine::di
