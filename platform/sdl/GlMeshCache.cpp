/*
 * Keeps one vertex array with a vertex and an index buffer per mesh id. Bind is the way in: it
 * uploads a mesh that is new or whose version has changed, and otherwise just binds what is there.
 * Collect walks the entries and frees those whose mesh has been destroyed, which it learns from a
 * weak pointer that doesn't keep the mesh alive. The GL context must be current for all of this,
 * including destruction.
 */
#include "platform/sdl/GlMeshCache.h"

#include "engine/render/Mesh.h"

#include <vector>

namespace platform {

namespace {

// Must match both the insert list and the attribute offsets in Upload; 15 floats make a stride of
// 60 bytes.
constexpr int kFloatsPerVertex = 15;  // position 3, normal 3, uv 2, color 4, smooth normal 3

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : _entries)
        Free(entry);
}

void GlMeshCache::Free(Entry& entry) {
    if (entry.vertexArray)
        _gl.DeleteVertexArrays(1, &entry.vertexArray);
    if (entry.vertices)
        _gl.DeleteBuffers(1, &entry.vertices);
    if (entry.indices)
        _gl.DeleteBuffers(1, &entry.indices);
    // Zeroed names make a second Free harmless, but owner and tracked are cleared too, so Collect
    // has to test them first.
    entry = {};
}

void GlMeshCache::Upload(const engine::Mesh& mesh, Entry& entry) {
    const std::vector<engine::Vec3> smooth = mesh.SmoothNormals();
    std::vector<float> data;
    data.reserve(mesh.vertexCount() * kFloatsPerVertex);
    for (std::size_t index = 0; index < mesh.vertexCount(); ++index) {
        const engine::Vec3& position = mesh.positions[index];
        // Missing normals, uvs and colours get defaults, as each vertex must fill all 15 floats.
        // The smooth normals have no such fallback and need one element per vertex.
        const engine::Vec3 normal = index < mesh.normals.size() ? mesh.normals[index] : engine::Vec3(0, 1, 0);
        const engine::Vec2 uv = index < mesh.uvs.size() ? mesh.uvs[index] : engine::Vec2(0);
        const engine::Color color = index < mesh.colors.size() ? mesh.colors[index] : engine::Color::White();
        data.insert(data.end(),
                    {position.x, position.y, position.z, normal.x, normal.y, normal.z, uv.x, uv.y, color.r,
                     color.g, color.b, color.a, smooth[index].x, smooth[index].y, smooth[index].z});
    }
    // A repeat upload keeps the GL names and only replaces the buffers' contents.
    if (!entry.vertexArray) {
        _gl.GenVertexArrays(1, &entry.vertexArray);
        _gl.GenBuffers(1, &entry.vertices);
        _gl.GenBuffers(1, &entry.indices);
    }
    // The vertex array comes first because it records the index buffer binding and the attribute
    // layout set below.
    _gl.BindVertexArray(entry.vertexArray);
    _gl.BindBuffer(GL_ARRAY_BUFFER, entry.vertices);
    _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                   GL_STATIC_DRAW);
    _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
    _gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                   GL_STATIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    auto attribute = [&](GLuint location, GLint components, int offsetFloats) {
        _gl.EnableVertexAttribArray(location);
        // The pointer is a byte offset into the bound GL_ARRAY_BUFFER; colour, at float 8, starts
        // at byte 32.
        _gl.VertexAttribPointer(
            location, components, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offsetFloats * sizeof(float))));
    };
    attribute(kPosition, 3, 0);
    attribute(kNormal, 3, 3);
    attribute(kUv, 2, 6);
    attribute(kColor, 4, 8);
    attribute(kSmoothNormal, 3, 12);
    entry.indexCount = static_cast<GLsizei>(mesh.indices.size());
    entry.version = mesh.version();
}

GLsizei GlMeshCache::Bind(const engine::Mesh& mesh) {
    auto [it, inserted] = _entries.try_emplace(mesh.id());
    Entry& entry = it->second;
    if (inserted) {
        entry.owner = mesh.weak_from_this();
        // An expired owner can mean a destroyed mesh or one that no shared_ptr ever held. This
        // flag tells them apart, so that Collect doesn't free the second kind.
        entry.tracked = !entry.owner.expired();
    }
    if (inserted || entry.version != mesh.version()) {
        // The version isn't stored here, so the mesh is looked at again on later calls and
        // uploaded once it is valid.
        if (!mesh.IsValid()) {
            _gl.BindVertexArray(0);
            return 0;
        }
        // Upload leaves the vertex array bound, so the caller can draw at once.
        Upload(mesh, entry);
        return entry.indexCount;
    }
    _gl.BindVertexArray(entry.vertexArray);
    return entry.indexCount;
}

void GlMeshCache::Collect() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.tracked && it->second.owner.expired()) {
            Free(it->second);
            // erase returns the next entry, which is why only the other branch advances.
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
