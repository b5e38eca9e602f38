/*
 * Shows a block per item of a shared list and keeps the blocks in step with that list, with a
 * picker choosing the visible one. The object must be owned by a shared_ptr, and SetContainer must
 * come before Init, which adds the picker and the blocks to that container. From then on the
 * driver's update compares the list with a cached copy and rebuilds when they differ. The block
 * conditions read the selection and the show-everything flag directly, so changing either needs no
 * rebuild.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QModules/Tavrel/DefaultDropdown.h"
#include "QModules/Tavrel/IContainer.h"
#include "QModules/Tavrel/IShowForEach.h"
#include "QModules/Tavrel/UI/CustomCallbacksComponent.h"
#include "QModules/Tavrel/UI/EmptyContainer.h"
#include "QModules/Tavrel/UI/EmptyContainerIf.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Tavrel {

// One block per item of a watched list, each built by the caller's builder, and a picker (a
// dropdown over the items, shown while not everything is shown) choosing the one block shown.
// The picker's start rule selects the first item as soon as it is first shown. Items are the
// blocks' keys (T's ==): a list holding an item twice shows one block for it. Every frame while
// the driver is active, a list changed in place gets its blocks rebuilt: blocks of items gone
// are destroyed, new items get blocks, and blocks follow the list's order.
template <typename T>
class DefaultShowForEach final : public IShowForEach<T>, public std::enable_shared_from_this<DefaultShowForEach<T>> {
public:
    using Items = std::shared_ptr<std::vector<T>>;

    void SetVisualElement(UI::CustomCallbacksComponent& driver) {
        m_visual = driver.template GetRefAs<UI::CustomCallbacksComponent>();
        // The driver's listener keeps this object alive as long as the driver lives.
        driver.OnUpdate.Add(engine::Delegate<>([self = this->shared_from_this()] { self->OnUpdate(); }));
    }
    void SetContainer(const IContainer& parentContainer) { m_parentContainer = parentContainer.Copy(); }

    void Init(Items items, IContainer::ItemConstructor<T> sectionConstructor, bool withBackground) {
        m_items = items ? std::move(items) : std::make_shared<std::vector<T>>();
        m_sectionConstructor = std::move(sectionConstructor);
        m_withBackground = withBackground;
        // The container callbacks hold this object weakly and check it at each call, so they never
        // extend its life; the driver's listener does that.
        std::weak_ptr<DefaultShowForEach> weak = this->weak_from_this();
        m_parentContainer->ShowIf(
            [weak] {
                auto self = weak.lock();
                return self && !self->m_showEverything;
            },
            [weak](IContainer& container) {
                auto self = weak.lock();
                if (!self) {
                    return;
                }
                // The picker reads the selection back through this getter. With int items {5, 7}
                // the initial 0 is not in the list, so the dropdown starts at index 0 and reports
                // 5. With {7, 0} it starts at index 1 and reports nothing, as 0 is already
                // selected.
                auto& picker = container.Dropdown<T>(std::function<T()>([weak] {
                                                         auto owner = weak.lock();
                                                         return owner ? owner->m_selectedItem : T{};
                                                     }),
                                                     self->m_items);
                picker.OnValueChanged([weak](const T& item) {
                    if (auto owner = weak.lock()) {
                        // Stored before the caller's action runs, so SelectedItem already returns
                        // the new item inside it. The action is called through a copy, which lets
                        // it replace itself by calling OnValueChanged.
                        owner->m_selectedItem = item;
                        if (auto onChanged = owner->m_onChanged) {
                            onChanged(item);
                        }
                    }
                });
                // Covers a naming function set before the picker is built; CustomNaming passes on
                // one that is set later.
                if (self->m_namingFunction) {
                    picker.CustomNaming(self->m_namingFunction);
                }
                // The cast is unchecked and relies on the container creating a DefaultDropdown<T>.
                // The reference is weak because the dropdown belongs to its UI component's
                // callbacks.
                self->m_dropdown = static_cast<DefaultDropdown<T>&>(picker).weak_from_this();
            });
        UI::EmptyContainer& vertical = m_parentContainer->EmptyContainerVertical();
        if (auto* content = vertical.content.Get()) {
            m_itemsContainer = m_parentContainer->WithContent(*content);
        }
        Build();
    }

    // The picker is updated first and keeps its position, so it may report a new selection before
    // the blocks are rebuilt. With index 1 chosen in {a, b, c}, the new list {x, y} selects y.
    IShowForEach<T>& ProvideNewOptions(Items options) override {
        m_items = options ? std::move(options) : std::make_shared<std::vector<T>>();
        if (auto dropdown = m_dropdown.lock()) {
            dropdown->ProvideNewOptions(m_items);
        }
        if (m_built) {
            Build();
        }
        return *this;
    }
    IShowForEach<T>& CustomNaming(std::function<std::string(const T&)> namingFunction) override {
        m_namingFunction = namingFunction;
        // An existing picker uses the new function the next time it builds its entries; the names
        // already shown are not rebuilt here.
        if (auto dropdown = m_dropdown.lock()) {
            dropdown->CustomNaming(std::move(namingFunction));
        }
        return *this;
    }
    IShowForEach<T>& OnValueChanged(std::function<void(const T&)> action) override {
        m_onChanged = std::move(action);
        return *this;
    }
    IShowForEach<T>& ShowEverything(bool everything = true) override {
        m_showEverything = everything;
        return *this;
    }

    const T& SelectedItem() const { return m_selectedItem; }

private:
    void OnUpdate() {
        // Compares by value, because the caller can edit the shared list without any call to this
        // object. A mere change of order counts as a difference too.
        if (m_built && *m_items != m_cachedItems) {
            Build();
        }
    }

    // Works in three passes: drop blocks of missing items, add blocks for new ones, then set the
    // order. Going from {1, 2} to {3, 2} destroys block 1, keeps block 2 as it is, builds block 3
    // and moves it to the front.
    void Build() {
        // The passes below read this copy, so a builder that edits the shared list does not
        // disturb them; the next update sees the difference.
        m_cachedItems = *m_items;
        m_built = true;
        for (auto it = m_itemContainers.begin(); it != m_itemContainers.end();) {
            if (std::find(m_cachedItems.begin(), m_cachedItems.end(), it->first) == m_cachedItems.end()) {
                // The block may already be gone, in which case only its entry is dropped.
                if (auto* block = it->second.Get()) {
                    block->GetScene().Manager().Destroy(block->GetGameObject());
                }
                it = m_itemContainers.erase(it);
            } else {
                ++it;
            }
        }
        // Without a content object there is nowhere to put blocks, so none are created.
        if (!m_itemsContainer) {
            return;
        }
        std::weak_ptr<DefaultShowForEach> weak = this->weak_from_this();
        for (const T& item : m_cachedItems) {
            // Also skips the second occurrence of an item, since the first has just been entered.
            if (Find(item)) {
                continue;
            }
            UI::EmptyContainerIf& block = m_itemsContainer->ShowIfEx(
                [weak, item] {
                    auto self = weak.lock();
                    return self && (self->m_showEverything || self->m_selectedItem == item);
                },
                [weak, item](IContainer& container) {
                    auto self = weak.lock();
                    if (!self || !self->m_sectionConstructor) {
                        return;
                    }
                    // The constructor and the item are captured by value, so the inner builder
                    // works without this object.
                    auto constructor = self->m_sectionConstructor;
                    if (self->m_withBackground) {
                        container.WithBackground([constructor, item](IContainer& inner) { constructor(inner, item); });
                    } else {
                        constructor(container, item);
                    }
                });
            m_itemContainers.emplace_back(item, block.template GetRefAs<UI::EmptyContainerIf>());
        }
        // Going from front to back, placing a block at i leaves the ones already placed before it
        // untouched.
        for (std::size_t i = 0; i < m_cachedItems.size(); ++i) {
            if (const engine::Ref<UI::EmptyContainerIf>* block = Find(m_cachedItems[i]); block && block->Get()) {
                (*block)->GetTransform().SetSiblingIndex(i);
            }
        }
    }

    // A linear search, because T only has to offer ==. The returned pointer goes stale once
    // m_itemContainers changes, so use it at once.
    const engine::Ref<UI::EmptyContainerIf>* Find(const T& item) const {
        for (const auto& [key, block] : m_itemContainers) {
            if (key == item) {
                return &block;
            }
        }
        return nullptr;
    }

    std::function<void(const T&)> m_onChanged;
    std::function<std::string(const T&)> m_namingFunction;
    engine::Ref<UI::CustomCallbacksComponent> m_visual;
    IContainer::ItemConstructor<T> m_sectionConstructor;
    bool m_showEverything = false;
    bool m_withBackground = true;
    std::shared_ptr<IContainer> m_parentContainer;
    std::shared_ptr<IContainer> m_itemsContainer;
    std::weak_ptr<DefaultDropdown<T>> m_dropdown;
    std::vector<std::pair<T, engine::Ref<UI::EmptyContainerIf>>> m_itemContainers;
    T m_selectedItem{};
    Items m_items = std::make_shared<std::vector<T>>();
    std::vector<T> m_cachedItems;
    bool m_built = false;
};

}  // namespace Tavrel
