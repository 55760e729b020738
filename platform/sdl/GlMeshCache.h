#pragma once

#include "platform/sdl/GlApi.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {
class Mesh;
}

namespace platform {

// GPU copies of meshes: uploaded on first draw, again when a mesh's version
// changes, freed once the mesh itself is gone.
class GlMeshCache {
public:
    // Vertex attribute locations every mesh shader uses.
    static constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kColor = 3, kSmoothNormal = 4;

    explicit GlMeshCache(const GlApi& gl) : _gl(gl) {}
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Binds the mesh's vertex array and returns its index count (0: nothing to draw).
    GLsizei Bind(const engine::Mesh& mesh);
    // Frees the copies of meshes that no longer exist.
    void Collect();
    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
        std::uint32_t version = 0;
        std::weak_ptr<const engine::Mesh>
            owner;  // empty for a mesh not held by a shared_ptr: kept for the run
        bool tracked = false;
    };
    void Upload(const engine::Mesh& mesh, Entry& entry);
    void Free(Entry& entry);

    const GlApi& _gl;
    std::unordered_map<std::uint64_t, Entry> _entries;
};

}  // namespace platform
