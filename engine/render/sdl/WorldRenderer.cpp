/*
 * Turns a draw list into OpenGL calls: unit shapes placed by per-instance data, then lines, then
 * triangle meshes through the same shader as the shapes. The shapes' vertex arrays are built once
 * in the constructor, while instances, lines and changed meshes are sent to the GPU as a frame is
 * drawn. Draw sets the depth and blend state, then runs DrawSolids, DrawLines and DrawMeshes. That
 * order matters twice: DrawSolids sets the camera uniforms that DrawMeshes relies on, and
 * see-through meshes must blend over what is already there.
 */
#include "engine/render/sdl/WorldRenderer.h"

// libGL exports the GL 3.3 entry points itself, so no loader is needed.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>

#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <numbers>

#include "engine/render/Mesh.h"
#include "engine/render/WorldDrawList.h"
#include "engine/render/sdl/GlProgram.h"

namespace engine::render {
namespace {

// The model matrix's four columns, the box's size (and a spare float), the colour.
constexpr int32_t FLOATS_PER_INSTANCE = 24;
// Position, then the cap's side (see the solid shader).
constexpr int32_t FLOATS_PER_UNIT_VERTEX = 4;
// Position, then colour.
constexpr int32_t FLOATS_PER_LINE_VERTEX = 7;
// Must stay even: RoundGeometry finds the equator by testing 2 * ring == SPHERE_RINGS, which is
// ring 4 here. With an odd count no ring would lie on the equator and a capsule would lose its
// full width.
constexpr int32_t SPHERE_RINGS = 8;
constexpr int32_t SPHERE_SEGMENTS = 16;

// These repeat the layout locations written in the solid shader, so both must change together. The
// model matrix takes four locations, 2 to 5, one per column, which is why the size comes at 6.
constexpr GLuint POSITION = 0;
constexpr GLuint CAP = 1;
constexpr GLuint MODEL = 2;
constexpr GLuint SIZE = 6;
constexpr GLuint COLOR = 7;

// A capsule's vertices carry the side of their cap (+1 top, -1 bottom, 0 for the other shapes):
// the unit sphere's halves move apart to the box's top and bottom, keeping their roundness.
const char* const SOLID_VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in float a_cap;
layout(location = 2) in mat4 i_model;
layout(location = 6) in vec4 i_size;
layout(location = 7) in vec4 i_color;
uniform mat4 u_viewProjection;
out vec3 v_world;
out vec4 v_color;
void main() {
    vec3 size = i_size.xyz;
    vec3 local = a_position * size;
    if (a_cap != 0.0) {
        float width = min(size.x, size.z);
        local.y = a_position.y * width + a_cap * max(size.y - width, 0.0) * 0.5;
    }
    vec4 world = i_model * vec4(local, 1.0);
    v_world = world.xyz;
    v_color = i_color;
    gl_Position = u_viewProjection * world;
}
)";

// The cross product of the world position's screen derivatives is the triangle's own normal. It is
// turned towards the camera, so the winding of the indices does not matter and both sides of a
// face are lit. Light runs from 0.45 for faces turned away to 1.0; a face pointing straight up
// gets about 0.45 + 0.55 * 0.86 = 0.93.
const char* const SOLID_FRAGMENT_SHADER = R"(#version 330 core
in vec3 v_world;
in vec4 v_color;
uniform vec3 u_camera;
out vec4 o_color;
void main() {
    vec3 normal = normalize(cross(dFdx(v_world), dFdy(v_world)));
    if (dot(normal, u_camera - v_world) < 0.0) {
        normal = -normal;
    }
    float light = 0.45 + 0.55 * max(dot(normal, normalize(vec3(0.3, 1.0, -0.5))), 0.0);
    o_color = vec4(v_color.rgb * light, v_color.a);
}
)";

// Line ends are already in world space, so there is no model matrix. Location 1 is the colour
// here, not the cap, which works because lines have a vertex array of their own.
const char* const LINE_VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec4 v_color;
void main() {
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* const LINE_FRAGMENT_SHADER = R"(#version 330 core
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

// Collects a shape that fits a cube of edge 1 around the origin, so that multiplying by an
// instance's size gives the shape its full extents.
struct UnitGeometry {
    std::vector<float> vertices;
    std::vector<uint32_t> indices;

    void Vertex(float x, float y, float z, float cap) { vertices.insert(vertices.end(), {x, y, z, cap}); }
    // Two triangles over consecutive rings of `segments + 1` vertices starting at `first`.
    void Band(uint32_t first, int32_t segments) {
        // A ring has one vertex more than it has segments, because its last vertex repeats the
        // first one's place to close the seam.
        const auto ring = static_cast<uint32_t>(segments + 1);
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = first + s;
            const uint32_t b = a + ring;
            // With 16 segments and `first` 0, the first step gives the triangles 0, 17, 1 and 1,
            // 17, 18. At a pole the ring shrinks to a point, so one triangle of each pair has
            // practically no area and shows nothing.
            indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
};

UnitGeometry BoxGeometry() {
    UnitGeometry box;
    for (int32_t corner = 0; corner < 8; ++corner) {
        // The corner's bits choose the sides: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5
        // (binary 101) is (0.5, -0.5, 0.5).
        box.Vertex(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f, 0.0f);
    }
    // Two triangles a face, in the order -z, +z, -y, +y, -x, +x. Faces can share the eight corners
    // because no normals are stored in them.
    box.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                   2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return box;
}

// Rings from the top pole down; a capsule doubles the equator, its upper copy capped +1 and
// its lower one -1, so the band between them becomes the capsule's straight side.
UnitGeometry RoundGeometry(bool capsule) {
    UnitGeometry round;
    std::vector<std::pair<float, float>> rings;  // polar angle, cap
    for (int32_t ring = 0; ring <= SPHERE_RINGS; ++ring) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(ring) / SPHERE_RINGS;
        const bool upper = 2 * ring <= SPHERE_RINGS;
        // The two copies start at the same place and the shader parts them. For a capsule of size
        // (1, 2, 1) they move to y = 0.5 and -0.5, and the poles to 1 and -1, which makes the full
        // height 2.
        if (capsule && 2 * ring == SPHERE_RINGS) {
            rings.emplace_back(angle, 1.0f);
            rings.emplace_back(angle, -1.0f);
        } else {
            rings.emplace_back(angle, capsule ? (upper ? 1.0f : -1.0f) : 0.0f);
        }
    }
    for (const auto& [polar, cap] : rings) {
        for (int32_t segment = 0; segment <= SPHERE_SEGMENTS; ++segment) {
            const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / SPHERE_SEGMENTS;
            round.Vertex(0.5f * std::sin(polar) * std::cos(around), 0.5f * std::cos(polar),
                         0.5f * std::sin(polar) * std::sin(around), cap);
        }
    }
    // Joins each ring to the next, so the last ring starts no band. The sphere has 9 rings and 8
    // bands; the capsule's doubled equator makes that 10 and 9.
    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        round.Band(static_cast<uint32_t>(ring * (SPHERE_SEGMENTS + 1)), SPHERE_SEGMENTS);
    }
    return round;
}

// Points the model, size and colour attributes at `buffer`, one step per instance.
void BindInstanceAttributes(GLuint buffer) {
    // glVertexAttribPointer records the buffer bound at the time of the call in the current vertex
    // array. The caller must therefore have bound the vertex array, and this binding must come
    // before the pointers.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    constexpr GLsizei STRIDE = FLOATS_PER_INSTANCE * sizeof(float);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(MODEL + column);
        glVertexAttribPointer(MODEL + column, 4, GL_FLOAT, GL_FALSE, STRIDE,
                              reinterpret_cast<const void*>(column * 4 * sizeof(float)));
        glVertexAttribDivisor(MODEL + column, 1);
    }
    glEnableVertexAttribArray(SIZE);
    glVertexAttribPointer(SIZE, 4, GL_FLOAT, GL_FALSE, STRIDE, reinterpret_cast<const void*>(16 * sizeof(float)));
    glVertexAttribDivisor(SIZE, 1);
    glEnableVertexAttribArray(COLOR);
    glVertexAttribPointer(COLOR, 4, GL_FLOAT, GL_FALSE, STRIDE, reinterpret_cast<const void*>(20 * sizeof(float)));
    glVertexAttribDivisor(COLOR, 1);
}

// Grows the bound array buffer when `bytes` do not fit, then writes them at its start.
void Fill(std::size_t& capacity, const std::vector<float>& data) {
    // The capacity is in bytes and belongs to one buffer, so each buffer needs its own. Growing
    // keeps the buffer's name, so vertex arrays that point at it stay valid.
    const std::size_t bytes = data.size() * sizeof(float);
    if (bytes > capacity) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data.data(), GL_DYNAMIC_DRAW);
        capacity = bytes;
    } else {
        // Bytes of a larger earlier frame may remain behind the new ones; the draw counts come
        // from the current list and do not reach them.
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data.data());
    }
}

}  // namespace

std::unique_ptr<WorldRenderer> WorldRenderer::Create() {
    const GLuint solid = LinkGlProgram("World", SOLID_VERTEX_SHADER, SOLID_FRAGMENT_SHADER);
    const GLuint line = LinkGlProgram("Line", LINE_VERTEX_SHADER, LINE_FRAGMENT_SHADER);
    // One program may have linked while the other failed, so both are deleted; glDeleteProgram
    // ignores 0.
    if (!solid || !line) {
        glDeleteProgram(solid);
        glDeleteProgram(line);
        return nullptr;
    }
    return std::unique_ptr<WorldRenderer>(new WorldRenderer(solid, line));
}

WorldRenderer::WorldRenderer(uint32_t solidProgram, uint32_t lineProgram)
    : m_solidProgram(solidProgram), m_lineProgram(lineProgram) {
    // Locations stay fixed once a program is linked, so they are looked up once. OpenGL ignores a
    // uniform set at location -1.
    m_solidViewProjection = glGetUniformLocation(m_solidProgram, "u_viewProjection");
    m_solidCamera = glGetUniformLocation(m_solidProgram, "u_camera");
    m_lineViewProjection = glGetUniformLocation(m_lineProgram, "u_viewProjection");
    glGenBuffers(1, &m_instanceBuffer);
    // The order must match KINDS in DrawSolids, which picks the unit mesh by the same index.
    const std::array<UnitGeometry, 3> geometry = {BoxGeometry(), RoundGeometry(false), RoundGeometry(true)};
    for (std::size_t i = 0; i < geometry.size(); ++i) {
        UnitMesh& unit = m_units[i];
        glGenVertexArrays(1, &unit.vertexArray);
        glGenBuffers(1, &unit.vertexBuffer);
        glGenBuffers(1, &unit.indexBuffer);
        glBindVertexArray(unit.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, unit.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry[i].vertices.size() * sizeof(float)),
                     geometry[i].vertices.data(), GL_STATIC_DRAW);
        constexpr GLsizei STRIDE = FLOATS_PER_UNIT_VERTEX * sizeof(float);
        glEnableVertexAttribArray(POSITION);
        glVertexAttribPointer(POSITION, 3, GL_FLOAT, GL_FALSE, STRIDE, nullptr);
        glEnableVertexAttribArray(CAP);
        glVertexAttribPointer(CAP, 1, GL_FLOAT, GL_FALSE, STRIDE, reinterpret_cast<const void*>(3 * sizeof(float)));
        // The index buffer binding is stored in the vertex array, so this must happen while the
        // shape's own vertex array is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, unit.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry[i].indices.size() * sizeof(uint32_t)),
                     geometry[i].indices.data(), GL_STATIC_DRAW);
        unit.indexCount = static_cast<int32_t>(geometry[i].indices.size());
        // The instance buffer has no storage yet. Recording the pointers now is fine, since
        // DrawSolids fills the buffer before it draws; the enabled flags and divisors set here are
        // kept from then on.
        BindInstanceAttributes(m_instanceBuffer);
    }
    glGenVertexArrays(1, &m_lineArray);
    glGenBuffers(1, &m_lineBuffer);
    glBindVertexArray(m_lineArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_lineBuffer);
    constexpr GLsizei LINE_STRIDE = FLOATS_PER_LINE_VERTEX * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, LINE_STRIDE, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, LINE_STRIDE, reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
}

WorldRenderer::~WorldRenderer() {
    auto release = [](UnitMesh& unit) {
        glDeleteBuffers(1, &unit.vertexBuffer);
        glDeleteBuffers(1, &unit.indexBuffer);
        glDeleteVertexArrays(1, &unit.vertexArray);
    };
    for (UnitMesh& unit : m_units) {
        release(unit);
    }
    // The map holds only weak references to the meshes, so it is the GPU copies that are released
    // here, not the meshes.
    for (auto& [mesh, uploaded] : m_meshes) {
        release(uploaded.gl);
    }
    glDeleteBuffers(1, &m_instanceBuffer);
    glDeleteBuffers(1, &m_lineBuffer);
    glDeleteVertexArrays(1, &m_lineArray);
    glDeleteProgram(m_solidProgram);
    glDeleteProgram(m_lineProgram);
}

void WorldRenderer::Draw(const WorldDrawList& list) {
    // Without a camera no state changes, and the sweep at the end of DrawMeshes does not run
    // either, so uploaded meshes stay until the next frame that has one.
    if (!list.HasCamera()) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    DrawSolids(list);
    DrawLines(list);
    DrawMeshes(list);
    glBindVertexArray(0);
    glUseProgram(0);
    // DrawMeshes may leave depth writes off. They must be on again, because a depth clear obeys
    // this mask too and would otherwise do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void WorldRenderer::DrawSolids(const WorldDrawList& list) {
    glUseProgram(m_solidProgram);
    // Set before the early return below, even when there are no shapes: DrawMeshes uses the same
    // program and does not set the camera uniforms itself.
    glUniformMatrix4fv(m_solidViewProjection, 1, GL_FALSE, glm::value_ptr(list.ViewProjection()));
    glUniform3fv(m_solidCamera, 1, glm::value_ptr(list.CameraPosition()));
    // Every kind's instances go into the buffer at once, each kind then drawn from its offset.
    m_instanceData.clear();
    constexpr std::array<PrimitiveShape, 3> KINDS = {PrimitiveShape::Box, PrimitiveShape::Sphere,
                                                     PrimitiveShape::Capsule};
    for (const PrimitiveShape kind : KINDS) {
        for (const ShapeInstance& instance : list.Instances(kind)) {
            const float* model = glm::value_ptr(instance.model);
            // glm stores a matrix column by column, so these 16 floats match the four column
            // attributes.
            m_instanceData.insert(m_instanceData.end(), model, model + 16);
            m_instanceData.insert(m_instanceData.end(),
                                  {instance.size.x, instance.size.y, instance.size.z, 0.0f, instance.color.r,
                                   instance.color.g, instance.color.b, instance.color.a});
        }
    }
    if (m_instanceData.empty()) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    Fill(m_instanceCapacity, m_instanceData);
    // Counts the instances of the kinds already drawn. With 3 boxes, no spheres and 2 capsules,
    // the capsules start at 3 * 24 * 4 = 288 bytes.
    std::size_t first = 0;
    for (std::size_t i = 0; i < KINDS.size(); ++i) {
        const std::size_t count = list.Instances(KINDS[i]).size();
        if (count == 0) {
            continue;
        }
        // GL 3.3 has no base instance, so the instance attributes move to the kind's offset.
        glBindVertexArray(m_units[i].vertexArray);
        // The array buffer binding is not part of the vertex array, and the pointer calls below
        // take whichever buffer is bound.
        glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
        const std::size_t offset = first * FLOATS_PER_INSTANCE * sizeof(float);
        constexpr GLsizei STRIDE = FLOATS_PER_INSTANCE * sizeof(float);
        for (GLuint column = 0; column < 4; ++column) {
            glVertexAttribPointer(MODEL + column, 4, GL_FLOAT, GL_FALSE, STRIDE,
                                  reinterpret_cast<const void*>(offset + column * 4 * sizeof(float)));
        }
        glVertexAttribPointer(SIZE, 4, GL_FLOAT, GL_FALSE, STRIDE,
                              reinterpret_cast<const void*>(offset + 16 * sizeof(float)));
        glVertexAttribPointer(COLOR, 4, GL_FLOAT, GL_FALSE, STRIDE,
                              reinterpret_cast<const void*>(offset + 20 * sizeof(float)));
        glDrawElementsInstanced(GL_TRIANGLES, m_units[i].indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(count));
        first += count;
    }
}

void WorldRenderer::DrawLines(const WorldDrawList& list) {
    if (list.Lines().empty()) {
        return;
    }
    m_lineData.clear();
    for (const WorldLine& line : list.Lines()) {
        // Both ends carry the line's colour. Blending is off at this point, so an alpha below 1
        // does not make a line see-through.
        for (const glm::vec3& end : {line.from, line.to}) {
            m_lineData.insert(m_lineData.end(),
                              {end.x, end.y, end.z, line.color.r, line.color.g, line.color.b, line.color.a});
        }
    }
    glUseProgram(m_lineProgram);
    glUniformMatrix4fv(m_lineViewProjection, 1, GL_FALSE, glm::value_ptr(list.ViewProjection()));
    glBindVertexArray(m_lineArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_lineBuffer);
    Fill(m_lineCapacity, m_lineData);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(list.Lines().size() * 2));
}

// Returns the mesh's GPU copy, made or refreshed if needed. `mesh` must not be null. The reference
// stays valid while other meshes are added to the map, until the entry is erased.
WorldRenderer::UploadedMesh& WorldRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    UploadedMesh& uploaded = m_meshes[mesh.get()];
    // Marked before the early return, so that an unchanged mesh also survives the sweep in
    // DrawMeshes.
    uploaded.used = true;
    // A new entry has vertex array 0. If an earlier mesh at this address is gone, its owner locks
    // to null and differs from `mesh`, so the data is sent again even when the versions are equal.
    if (uploaded.gl.vertexArray && uploaded.owner.lock() == mesh && uploaded.version == mesh->Version()) {
        return uploaded;
    }
    if (!uploaded.gl.vertexArray) {
        glGenVertexArrays(1, &uploaded.gl.vertexArray);
        glGenBuffers(1, &uploaded.gl.vertexBuffer);
        glGenBuffers(1, &uploaded.gl.indexBuffer);
    }
    uploaded.owner = mesh;
    uploaded.version = mesh->Version();
    glBindVertexArray(uploaded.gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, uploaded.gl.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(glm::vec3)),
                 mesh->Vertices().data(), GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(POSITION);
    // Only the position is an array here. The other attributes stay disabled, so the shader reads
    // the constant values that DrawMeshes sets.
    glVertexAttribPointer(POSITION, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uploaded.gl.indexBuffer);
    // The indices are stored as signed 32-bit numbers and drawn as unsigned ones, which agree as
    // long as none is negative.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Triangles().size() * sizeof(int32_t)),
                 mesh->Triangles().data(), GL_DYNAMIC_DRAW);
    uploaded.gl.indexCount = static_cast<int32_t>(mesh->Triangles().size());
    return uploaded;
}

void WorldRenderer::DrawMeshes(const WorldDrawList& list) {
    for (auto& [mesh, uploaded] : m_meshes) {
        uploaded.used = false;
    }
    if (!list.Meshes().empty()) {
        // DrawLines may have switched programs. The uniforms DrawSolids set are kept in the
        // program, so selecting it again is enough.
        glUseProgram(m_solidProgram);
        // Opaque meshes first, writing depth like the shapes; then the see-through ones (the aim
        // cone) blended over everything, leaving the depth as it is.
        for (const bool translucent : {false, true}) {
            if (translucent) {
                glEnable(GL_BLEND);
                // Alpha has its own factors so that the target's coverage does not drop: 0.25
                // drawn over 1.0 gives 0.25 + 1.0 * 0.75 = 1.0.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
            }
            for (const MeshInstance& instance : list.Meshes()) {
                // Alpha 1 draws in the first pass and 0.4 in the second. Within a pass the list's
                // order holds; see-through meshes are not sorted by distance.
                if ((instance.color.a < 1.0f) != translucent) {
                    continue;
                }
                const UploadedMesh& uploaded = Upload(instance.mesh);
                glBindVertexArray(uploaded.gl.vertexArray);
                // The per-instance attributes are not arrays here: their current values stand in.
                glVertexAttrib1f(CAP, 0.0f);
                for (GLuint column = 0; column < 4; ++column) {
                    glVertexAttrib4fv(MODEL + column, glm::value_ptr(instance.model[static_cast<int>(column)]));
                }
                // A size of 1 keeps the mesh's own measurements, and the cap of 0 keeps the shader
                // out of its capsule branch.
                glVertexAttrib4f(SIZE, 1.0f, 1.0f, 1.0f, 0.0f);
                glVertexAttrib4fv(COLOR, glm::value_ptr(instance.color));
                glDrawElements(GL_TRIANGLES, uploaded.gl.indexCount, GL_UNSIGNED_INT, nullptr);
            }
        }
        glDisable(GL_BLEND);
    }
    // Meshes not drawn this frame give their buffers back.
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (it->second.used) {
            ++it;
            continue;
        }
        // The entry holds the only copy of these names, so they are deleted before it is erased.
        // This loop also runs when the list has no meshes, and then releases them all.
        glDeleteBuffers(1, &it->second.gl.vertexBuffer);
        glDeleteBuffers(1, &it->second.gl.indexBuffer);
        glDeleteVertexArrays(1, &it->second.gl.vertexArray);
        it = m_meshes.erase(it);
    }
}

}  // namespace engine::render
