/*
 * Draws a RenderFrame with OpenGL through one shader program, one vertex array and a cache of GPU
 * copies of meshes and textures. Render clears, draws opaque meshes, then blended draws from far
 * to near, then the overlay, and last releases copies that have gone unused. Meshes are uploaded
 * once per version, while batches are streamed again for every draw. A frame counter links drawing
 * and release: each use stamps a copy with it. The same GL context must be current throughout, the
 * destructor included.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/log.h"
#include "engine/render/detail/translucent_order.h"
#include "engine/render/gl_api.h"

namespace engine {
namespace {

// The single place that decides which shading language the context speaks.
std::string ShaderPreamble() {
    // The version line must come before any other code in a shader, so this text goes in front of
    // the body. GL ES has no default float precision in fragment shaders, hence the second line
    // there.
    if (GlIsDesktop()) {
        return "#version 330 core\n";
    }
    return "#version 300 es\nprecision highp float;\n";
}

// Attribute locations 0 to 3 are repeated as bare numbers in DrawMesh and DrawBatch, so they
// change together. The normal goes through the model matrix without its translation, into world
// space, where the light direction is given.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_mvp;
uniform mat4 u_model;
uniform vec2 u_uvOffset;
uniform vec2 u_uvScale;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = u_mvp * vec4(a_position, 1.0);
    v_normal = mat3(u_model) * a_normal;
    v_uv = a_uv * u_uvScale + u_uvOffset;
    v_color = a_color;
}
)";

// Light scales the colour from 0.4, facing away, to 1.0, facing the light, and leaves alpha alone.
// With the light Render sets, a face pointing straight up has a diffuse term of about 0.87, so its
// colour is multiplied by about 0.92. The normal is normalised again because interpolation and a
// scaled model change its length.
constexpr const char* kFragmentShader = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform int u_lit;
uniform vec3 u_toLight;
out vec4 fragColor;
void main() {
    vec4 base = texture(u_texture, v_uv) * u_color * v_color;
    if (u_lit == 1) {
        float diffuse = max(dot(normalize(v_normal), u_toLight), 0.0);
        base.rgb *= 0.4 + 0.6 * diffuse;
    }
    fragColor = base;
}
)";

GLuint CompileShader(GLenum type, const char* body) {
    const std::string source = ShaderPreamble() + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char info[1024] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        Log::Error(std::string("GL shader compile failed: ") + info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

struct GpuMesh {
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::uint64_t version = 0;
    GLsizei indexCount = 0;
    std::uint64_t lastUsed = 0;
};

struct GpuTexture {
    GLuint name = 0;
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
};

// Interleaved layout of uploaded meshes: position, normal, uv.
constexpr GLsizei kMeshStride = 8 * sizeof(float);
// Frames a GPU copy may go unused before it is released.
constexpr std::uint64_t kEvictAfterFrames = 120;

}  // namespace

struct GlRenderer::State {
    GLuint program = 0;
    GLint mvp = -1;
    GLint model = -1;
    GLint uvOffset = -1;
    GLint uvScale = -1;
    GLint color = -1;
    GLint lit = -1;
    GLint toLight = -1;
    GLint textureUnit = -1;
    GLuint vertexArray = 0;
    GLuint streamVertices = 0;
    GLuint streamIndices = 0;
    std::uint64_t frame = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    // Bound when a draw has no texture, so the shader can sample without a branch.
    std::shared_ptr<Texture> white = Texture::White();

    // Leaves the texture bound to the active unit, uploading it first if the copy is new or of
    // another version. Filter and wrap modes are set in the same step as the pixels, so they too
    // are refreshed only when the version differs.
    void BindTexture(const Texture& texture) {
        GpuTexture& gpu = textures[texture.Id()];
        // glGenTextures never returns 0, so a name of 0 marks a fresh entry. Giving it a version
        // other than the texture's own forces the upload below.
        if (gpu.name == 0) {
            glGenTextures(1, &gpu.name);
            gpu.version = texture.Version() + 1;
        }
        glBindTexture(GL_TEXTURE_2D, gpu.name);
        if (gpu.version != texture.Version()) {
            const GLint filter = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, texture.pixels().data());
            gpu.version = texture.Version();
        }
        gpu.lastUsed = frame;
    }

    // Returns the mesh's GPU copy, up to date with its version. The reference survives the adding
    // of other meshes, since unordered_map does not move its elements, but not an eviction of this
    // one. Binding the index buffer here changes the bound vertex array object, so the renderer's
    // own must be bound before this runs.
    GpuMesh& Upload(const Mesh& mesh) {
        GpuMesh& gpu = meshes[mesh.Id()];
        if (gpu.vertexBuffer == 0) {
            glGenBuffers(1, &gpu.vertexBuffer);
            glGenBuffers(1, &gpu.indexBuffer);
            gpu.version = mesh.Version() + 1;
        }
        if (gpu.version != mesh.Version()) {
            const auto& positions = mesh.vertices();
            const auto& normals = mesh.normals();
            const auto& uv = mesh.uv();
            std::vector<float> interleaved;
            interleaved.reserve(positions.size() * 8);
            for (std::size_t i = 0; i < positions.size(); ++i) {
                // A mesh may have fewer normals or uvs than positions; the vertices left over get
                // an up normal and a zero uv, so each one still fills eight floats.
                const Vector3 n = i < normals.size() ? normals[i] : Vector3::Up();
                const Vector2 t = i < uv.size() ? uv[i] : Vector2::Zero();
                interleaved.insert(interleaved.end(), {positions[i].x, positions[i].y,
                                                       positions[i].z, n.x, n.y, n.z, t.x, t.y});
            }
            std::vector<GLuint> indices(mesh.triangles().begin(), mesh.triangles().end());
            glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
            glBufferData(GL_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                         interleaved.data(), GL_STATIC_DRAW);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                         GL_STATIC_DRAW);
            gpu.indexCount = static_cast<GLsizei>(indices.size());
            gpu.version = mesh.Version();
        }
        gpu.lastUsed = frame;
        return gpu;
    }

    void SetMaterial(const Matrix4x4& transform, const Matrix4x4& modelMatrix, Color tint,
                     const Texture* texture, Vector2 offset, Vector2 scale, bool isLit) {
        // GL_FALSE means no transposing, so the matrices must be stored column by column. The
        // uniform calls act on the program in use, which Render has set.
        glUniformMatrix4fv(mvp, 1, GL_FALSE, transform.m);
        glUniformMatrix4fv(model, 1, GL_FALSE, modelMatrix.m);
        glUniform4f(color, tint.r, tint.g, tint.b, tint.a);
        glUniform2f(uvOffset, offset.x, offset.y);
        glUniform2f(uvScale, scale.x, scale.y);
        glUniform1i(lit, isLit ? 1 : 0);
        glActiveTexture(GL_TEXTURE0);
        BindTexture(texture != nullptr ? *texture : *white);
    }

    void DrawMesh(const MeshDraw& draw, const Matrix4x4& viewProjection) {
        if (!draw.mesh || draw.mesh->triangles().empty()) {
            return;
        }
        GpuMesh& gpu = Upload(*draw.mesh);
        SetMaterial(viewProjection * draw.localToWorld, draw.localToWorld, draw.color,
                    draw.texture.get(), draw.uvOffset, draw.uvScale, draw.lit);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        // With array 3 off, the shader reads the constant white below, which leaves the tint
        // unchanged. DrawBatch turns the array on in the same vertex array object, so it has to be
        // turned off again for each mesh.
        glDisableVertexAttribArray(3);
        glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
        // Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the
        // bind must come first. Positions start at byte 0, normals at 12 and uvs at 24 of a
        // 32-byte vertex.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kMeshStride, nullptr);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kMeshStride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kMeshStride,
                              reinterpret_cast<const void*>(6 * sizeof(float)));
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    }

    // The vertices are already in the space `viewProjection` maps from: world units for world
    // batches, pixels for the overlay. So the model matrix is the identity, and colour comes from
    // vertices and texture alone, unlit.
    void DrawBatch(const GeometryBatch& batch, const Matrix4x4& viewProjection) {
        if (batch.indices.empty()) {
            return;
        }
        SetMaterial(viewProjection, Matrix4x4::Identity(), Color::White(), batch.texture.get(),
                    batch.uvOffset, batch.uvScale, false);
        glBindBuffer(GL_ARRAY_BUFFER, streamVertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(RenderVertex)),
                     batch.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(batch.indices.size() * sizeof(std::uint32_t)),
                     batch.indices.data(), GL_STREAM_DRAW);
        constexpr GLsizei stride = sizeof(RenderVertex);
        glEnableVertexAttribArray(0);
        glDisableVertexAttribArray(1);
        glVertexAttrib3f(1, 0.0f, 1.0f, 0.0f);
        glEnableVertexAttribArray(2);
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(RenderVertex, position)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(RenderVertex, uv)));
        // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(RenderVertex, color)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                       nullptr);
    }

    void EvictUnused() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            // A copy last used in frame 10 goes at the end of frame 131, the first where the
            // difference, 121, exceeds 120. If it is drawn again later, it is uploaded anew.
            if (frame - it->second.lastUsed > kEvictAfterFrames) {
                glDeleteBuffers(1, &it->second.vertexBuffer);
                glDeleteBuffers(1, &it->second.indexBuffer);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = textures.begin(); it != textures.end();) {
            if (frame - it->second.lastUsed > kEvictAfterFrames) {
                glDeleteTextures(1, &it->second.name);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }
};

// A failed compile or link leaves `program` at 0, which ok() reports and Render checks; the
// buffers are made either way.
GlRenderer::GlRenderer() : state_(std::make_unique<State>()) {
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertex != 0 && fragment != 0) {
        const GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked) {
            state_->program = program;
        } else {
            char info[1024] = {};
            glGetProgramInfoLog(program, sizeof info, nullptr, info);
            Log::Error(std::string("GL program link failed: ") + info);
            glDeleteProgram(program);
        }
    }
    // A linked program keeps its attached shaders until it is deleted itself, and GL ignores a
    // delete of 0, so these calls suit success and failure alike.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (state_->program != 0) {
        const GLuint p = state_->program;
        state_->mvp = glGetUniformLocation(p, "u_mvp");
        state_->model = glGetUniformLocation(p, "u_model");
        state_->uvOffset = glGetUniformLocation(p, "u_uvOffset");
        state_->uvScale = glGetUniformLocation(p, "u_uvScale");
        state_->color = glGetUniformLocation(p, "u_color");
        state_->lit = glGetUniformLocation(p, "u_lit");
        state_->toLight = glGetUniformLocation(p, "u_toLight");
        state_->textureUnit = glGetUniformLocation(p, "u_texture");
    }
    glGenVertexArrays(1, &state_->vertexArray);
    glGenBuffers(1, &state_->streamVertices);
    glGenBuffers(1, &state_->streamIndices);
}

GlRenderer::~GlRenderer() {
    for (auto& [id, gpu] : state_->meshes) {
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
    }
    for (auto& [id, gpu] : state_->textures) {
        glDeleteTextures(1, &gpu.name);
    }
    glDeleteBuffers(1, &state_->streamVertices);
    glDeleteBuffers(1, &state_->streamIndices);
    glDeleteVertexArrays(1, &state_->vertexArray);
    glDeleteProgram(state_->program);
}

bool GlRenderer::ok() const {
    return state_->program != 0;
}

void GlRenderer::Render(const RenderFrame& frame) {
    State& s = *state_;
    // Raised before drawing, so what this frame uses is stamped with the number EvictUnused
    // compares against.
    ++s.frame;
    glViewport(0, 0, frame.width(), frame.height());
    // glClear leaves the depth buffer alone while depth writes are off.
    glDepthMask(GL_TRUE);
    glClearColor(frame.background.r, frame.background.g, frame.background.b, frame.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The clear comes before this check, so without a program the frame still shows its
    // background.
    if (s.program == 0) {
        return;
    }
    glUseProgram(s.program);
    glBindVertexArray(s.vertexArray);
    glUniform1i(s.textureUnit, 0);
    const Vector3 toLight = Vector3(0.35f, 1.0f, -0.45f).Normalized();
    glUniform3f(s.toLight, toLight.x, toLight.y, toLight.z);

    if (frame.drawsScene) {
        const Matrix4x4 viewProjection = frame.camera.viewProjectionMatrix();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Front faces wind clockwise as seen by the viewer.
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        // Opaque meshes come first and write depth, so the blended draws after them are hidden
        // where something solid stands in front.
        for (const MeshDraw& draw : frame.meshes) {
            if (!draw.transparent) {
                s.DrawMesh(draw, viewProjection);
            }
        }
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended draws still test depth but do not write it, so a near one cannot block another;
        // their order decides how they mix.
        glDepthMask(GL_FALSE);
        // Meshes keep back-face culling; batches are built to face the
        // viewer from either side.
        for (const TranslucentDraw& draw : TranslucentOrder(frame)) {
            if (draw.kind == TranslucentDraw::Kind::Mesh) {
                glEnable(GL_CULL_FACE);
                s.DrawMesh(frame.meshes[draw.index], viewProjection);
            } else {
                glDisable(GL_CULL_FACE);
                s.DrawBatch(frame.world[draw.index], viewProjection);
            }
        }
    }

    // The overlay ignores depth and is drawn in list order, so a later batch covers an earlier
    // one. Blending is set again because the scene part above may have been skipped.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Maps pixels, counted from the bottom-left corner, to the whole view: in a 720 by 1280 frame,
    // (360, 640) lands at the centre.
    const Matrix4x4 pixels =
        Matrix4x4::Orthographic(0.0f, static_cast<float>(frame.width()), 0.0f,
                                static_cast<float>(frame.height()), -1.0f, 1.0f);
    for (const GeometryBatch& batch : frame.overlay) {
        s.DrawBatch(batch, pixels);
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    s.EvictUnused();
}

// Reads the rectangle of the current viewport, which Render sets to the frame's size, from the
// bound read framebuffer. Rows come bottom first, as GL delivers them. A viewport with no width or
// height gives nullopt.
std::optional<Texture> GlRenderer::ReadPixels() {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] <= 0 || viewport[3] <= 0) {
        return std::nullopt;
    }
    // Widened before multiplying, so a large viewport does not overflow int. glReadPixels writes
    // four bytes per pixel here, which Color32 must match.
    std::vector<Color32> pixels(static_cast<std::size_t>(viewport[2]) * viewport[3]);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport[0], viewport[1], viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    Texture image(viewport[2], viewport[3]);
    image.SetPixels(std::move(pixels));
    return image;
}

}  // namespace engine
