#pragma once

#include <functional>

namespace engine {

// What an object pool calls. `create` makes a new object when none is idle (required);
// `onTake` runs on every object handed out by Get; `onReturn` on every object handed back by
// Release, before the pool keeps or drops it; `onDestroy` on every object the pool drops
// (released beyond the maximum, or idle at Clear). The pool never destroys objects itself.
template <typename T>
struct ObjectPoolCallbacks {
    std::function<T()> create;
    std::function<void(const T&)> onTake;
    std::function<void(const T&)> onReturn;
    std::function<void(const T&)> onDestroy;
};

}  // namespace engine
