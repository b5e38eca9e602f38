#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/assets/AssetLoadStatus.h"
#include "engine/assets/AssetOperation.h"
#include "engine/assets/AssetReference.h"
#include "engine/async/Task.h"

namespace engine::assets {

class Addressables;

// A handle of one load, as asset type T (void: any type). Handles of one reference share its
// load (see Addressables). A handle reads invalid when it is empty or its load was released;
// an invalid handle is not done, has status None and no result. Copies are cheap; releasing
// goes through Addressables::Release, once per load call. Main thread only.
template <typename T = void>
class AssetHandle {
public:
    AssetHandle() = default;

    bool IsValid() const { return m_operation && !m_operation->IsReleased(); }
    bool IsDone() const { return IsValid() && m_operation->IsDone(); }
    AssetLoadStatus Status() const { return IsValid() ? m_operation->Status() : AssetLoadStatus::None; }
    // The reference it loads; empty for an empty handle.
    AssetReference Reference() const { return m_operation ? m_operation->Reference() : AssetReference{}; }
    // The type the asset is made as; void when no asset is loaded.
    std::type_index AssetType() const {
        return IsDone() && m_operation->Asset() ? m_operation->AssetType() : std::type_index(typeid(void));
    }

    // The loaded asset; null while loading, after a failure or a release, and when the asset
    // is not a T (logged as an error).
    std::shared_ptr<T> Result() const {
        if (!IsDone()) {
            return nullptr;
        }
        if constexpr (std::is_void_v<T>) {
            return m_operation->Asset();
        } else {
            return m_operation->template AssetAs<T>();
        }
    }

    // Awaitable: finishes with Result() once the load is done (resuming on the main thread),
    // at once when it already is; canceled when the load is released first. For an invalid
    // handle, an empty result at once.
    Task<std::shared_ptr<T>> GetTask() const { return AwaitResult(*this); }

    // Blocking: runs the load now when it has not run yet, then gives Result().
    std::shared_ptr<T> WaitForCompletion() const {
        if (IsValid()) {
            m_operation->Complete();
        }
        return Result();
    }

    // The same load seen as another asset type.
    template <typename U>
    AssetHandle<U> Convert() const {
        return AssetHandle<U>(m_operation);
    }

    // Handles of the same load compare equal.
    template <typename U>
    bool operator==(const AssetHandle<U>& other) const {
        return m_operation == other.m_operation;
    }

private:
    friend class Addressables;
    template <typename U>
    friend class AssetHandle;

    explicit AssetHandle(std::shared_ptr<AssetOperation> operation) : m_operation(std::move(operation)) {}

    static Task<std::shared_ptr<T>> AwaitResult(AssetHandle handle) {
        if (handle.IsValid() && !handle.IsDone()) {
            co_await handle.m_operation->WhenDone();
        }
        co_return handle.Result();
    }

    std::shared_ptr<AssetOperation> m_operation;
};

}  // namespace engine::assets
