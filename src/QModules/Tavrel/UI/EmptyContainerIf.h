#pragma once

#include <functional>

#include "QModules/Tavrel/UI/EmptyContainer.h"

namespace engine::ui {
class LayoutElement;
}

namespace Tavrel::UI {

// A block shown only while its condition holds. While the block's object is active it asks the
// condition once per frame; when the answer changes, the content is shown or hidden, and a
// hidden block takes no place in its group's layout. Without a condition it stays as it is.
class EmptyContainerIf : public EmptyContainer {
public:
    engine::Ref<engine::ui::LayoutElement> layoutElement;
    std::function<bool()> condition;

    bool IsShown() const { return m_isActive; }

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();

    bool m_isActive = true;
};

}  // namespace Tavrel::UI
