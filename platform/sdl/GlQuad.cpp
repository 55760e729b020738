/*
 * Uploads two triangles once as a static buffer behind a vertex array, and Draw replays them.
 * Destroy frees both names and zeroes the struct, so a second call deletes nothing.
 */
#include "platform/sdl/GlQuad.h"

namespace platform {

GlQuad GlQuad::Make(const GlApi& gl, float low, float high) {
    const float corners[] = {low, low, high, low, high, high, low, low, high, high, low, high};
    GlQuad quad;
    gl.GenVertexArrays(1, &quad.array);
    gl.GenBuffers(1, &quad.buffer);
    gl.BindVertexArray(quad.array);
    gl.BindBuffer(GL_ARRAY_BUFFER, quad.buffer);
    gl.BufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    gl.EnableVertexAttribArray(0);
    // This records the currently bound buffer in the vertex array, which is why Draw binds only
    // the array.
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    gl.BindVertexArray(0);
    return quad;
}

void GlQuad::Destroy(const GlApi& gl) {
    if (buffer)
        gl.DeleteBuffers(1, &buffer);
    if (array)
        gl.DeleteVertexArrays(1, &array);
    *this = {};
}

void GlQuad::Draw(const GlApi& gl) const {
    gl.BindVertexArray(array);
    gl.DrawArrays(GL_TRIANGLES, 0, 6);
}

}  // namespace platform
