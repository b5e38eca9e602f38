#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>

namespace GRVN::Game::WorldEffects {

// The meshes whose smoothed normals the building outlines have written in this run, by mesh id
// (engine::render::Mesh::Id), so a mesh shared by many buildings is worked on once, and a mesh
// made where a freed one lay is not taken for it. A project-wide service. Main thread only.
class OutlineMeshRegistry {
public:
    // True the first time for an id, false ever after.
    bool Register(uint64_t meshId) { return m_meshIds.insert(meshId).second; }
    bool Contains(uint64_t meshId) const { return m_meshIds.count(meshId) != 0; }
    std::size_t Count() const { return m_meshIds.size(); }

private:
    std::unordered_set<uint64_t> m_meshIds;
};

}  // namespace GRVN::Game::WorldEffects
