/*
 * Generates box and wheel meshes as vertex and index lists and leaves the normals to the mesh.
 * Corners are shared only between triangles that lie in one plane, so edges stay hard. All
 * triangles are wound counter-clockwise as seen from outside, and a changed corner order would
 * turn a surface inside out.
 */
#include "Game/Vehicles/VehicleMeshes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Mesh.h"

namespace GRVN::Game::Vehicles {

namespace {

// A face's outward normal and two axes across it with u x v = normal, so the corners
// -u-v, +u-v, +u+v, -u+v run counter-clockwise seen from outside.
struct Face {
    glm::vec3 normal;
    glm::vec3 u;
    glm::vec3 v;
};

constexpr std::array<Face, 6> FACES{{
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
}};

// Returns the new vertex's index, so triangles can be written in terms of the corners just added.
int32_t Add(std::vector<glm::vec3>& vertices, const glm::vec3& vertex) {
    vertices.push_back(vertex);
    return static_cast<int32_t>(vertices.size()) - 1;
}

}  // namespace

std::shared_ptr<engine::render::Mesh> VehicleMeshes::Box(const glm::vec3& size) {
    const glm::vec3 half = size * 0.5f;
    std::vector<glm::vec3> vertices;
    std::vector<int32_t> triangles;
    for (const Face& face : FACES) {
        // Taken before the corners are added, so it is the index of this face's first one: 0, 4, 8
        // and so on.
        const auto first = static_cast<int32_t>(vertices.size());
        for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            // The bracket gives a corner of a cube from -1 to 1, which half then scales per axis.
            // For size (2, 4, 6), the first corner of the +x face is (1, -1, -1) * (1, 2, 3) = (1,
            // -2, -3).
            vertices.push_back((face.normal + face.u * corner.x + face.v * corner.y) * half);
        }
        // Two triangles split the quad along the diagonal from its first to its third corner. The
        // box ends up with 24 vertices and 36 indices.
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    auto mesh = std::make_shared<engine::render::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

// With 12 segments the tread takes 48 vertices and the caps 13 each, 74 in all, forming 48
// triangles.
std::shared_ptr<engine::render::Mesh> VehicleMeshes::Wheel(float radius, float width) {
    const float half = width * 0.5f;
    std::vector<glm::vec3> ring;
    for (int32_t k = 0; k < WHEEL_SEGMENTS; ++k) {
        // The angle runs from +y towards +z: with 12 segments, k = 3 is a quarter turn and gives
        // (0, 0, radius).
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / WHEEL_SEGMENTS;
        ring.emplace_back(0.0f, radius * std::cos(angle), radius * std::sin(angle));
    }
    std::vector<glm::vec3> vertices;
    std::vector<int32_t> triangles;
    // The tread: one quad per segment, its own corners so it shades flat.
    for (int32_t k = 0; k < WHEEL_SEGMENTS; ++k) {
        const glm::vec3& from = ring[static_cast<std::size_t>(k)];
        // The remainder joins the last segment back to point 0, closing the ring without a
        // duplicate point.
        const glm::vec3& to = ring[static_cast<std::size_t>((k + 1) % WHEEL_SEGMENTS)];
        const int32_t a = Add(vertices, from + glm::vec3(-half, 0, 0));
        const int32_t b = Add(vertices, from + glm::vec3(half, 0, 0));
        const int32_t c = Add(vertices, to + glm::vec3(half, 0, 0));
        const int32_t d = Add(vertices, to + glm::vec3(-half, 0, 0));
        // The corners a, b, c, d run clockwise from outside, so both triangles take them in
        // reverse to face outwards.
        triangles.insert(triangles.end(), {a, c, b, a, d, c});
    }
    // The two caps, fans around their centres.
    for (const float side : {half, -half}) {
        const int32_t centre = Add(vertices, glm::vec3(side, 0, 0));
        const auto first = static_cast<int32_t>(vertices.size());
        for (const glm::vec3& point : ring) {
            Add(vertices, point + glm::vec3(side, 0, 0));
        }
        for (int32_t k = 0; k < WHEEL_SEGMENTS; ++k) {
            const int32_t here = first + k;
            const int32_t next = first + (k + 1) % WHEEL_SEGMENTS;
            // Going from here to next is counter-clockwise seen from +x but clockwise seen from
            // -x, so the far cap swaps the two.
            if (side > 0.0f) {
                triangles.insert(triangles.end(), {centre, here, next});
            } else {
                triangles.insert(triangles.end(), {centre, next, here});
            }
        }
    }
    auto mesh = std::make_shared<engine::render::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace GRVN::Game::Vehicles
