#include "Game/Level/Paths/PredefinedPath.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::Level::Paths {

void PredefinedPath::UpgradeReferences() {
    m_keyPoints.clear();
    CollectKeyPoints(GetTransform());
    for (std::size_t i = 0; i < m_keyPoints.size(); ++i) {
        m_keyPoints[i]->GetGameObject().SetName(fmt::format("P{}", i));
    }
}

void PredefinedPath::CollectKeyPoints(engine::Transform& parent) {
    for (engine::Transform* child : parent.Children()) {
        m_keyPoints.emplace_back(child);
        CollectKeyPoints(*child);
    }
}

}  // namespace GRVN::Game::Level::Paths
