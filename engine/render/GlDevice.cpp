// The GL ES 3.0 backend: instanced mesh batches with a directional light and a soft shadow map, the sky
// gradient, particle billboards and the UI list, on the window's context.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/GlShaders.h"
#include "engine/render/GpuDevice.h"
#include "engine/render/UiTextureStore.h"
#include "engine/render/Window.h"

namespace Engine {

namespace {

// Checks a compile or link status; on failure logs the driver's message and deletes the object.
template <typename GetIv, typename GetLog, typename Delete>
bool Checked(GLuint object, GLenum status, GetIv getIv, GetLog getLog, Delete del, const char* what,
             const char* name) {
    GLint ok = 0;
    getIv(object, status, &ok);
    if (ok) return true;
    // Zero-filled, and the driver gets one byte less than the size, so the text ends in a null
    // even when it is cut short.
    char log[2048] = {};
    getLog(object, sizeof(log) - 1, nullptr, log);
    Log::Error("Shader {} does not {}: {}", name, what, log);
    // The caller's name is dead after this, so Compile and Link turn a false result into 0.
    del(object);
    return false;
}

GLuint Compile(GLenum type, const char* source, const char* name) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return Checked(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader, "compile", name)
               ? s
               : 0;
}

// Builds a program from two sources and returns 0 when any stage fails, with the reason already
// logged by Checked.
GLuint Link(const char* vs, const char* fs, const char* name) {
    const GLuint v = Compile(GL_VERTEX_SHADER, vs, name);
    // The fragment shader is compiled even when the vertex shader failed, so one run logs the
    // errors of both.
    const GLuint f = Compile(GL_FRAGMENT_SHADER, fs, name);
    GLuint p = 0;
    if (v && f) {
        p = glCreateProgram();
        glAttachShader(p, v);
        glAttachShader(p, f);
        glLinkProgram(p);
        if (!Checked(p, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram, "link", name))
            p = 0;
    }
    // A shader attached to a program is only marked for deletion here; GL frees it together with
    // the program, so the program stays usable.
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    return p;
}

void SetColor3(GLint loc, const Color& c) {
    glUniform3f(loc, c.r, c.g, c.b);
}

// The GL copy of one mesh. A vao of 0 means nothing has been created yet, and version is the Mesh
// version last uploaded, which MeshFor compares to decide on a new upload.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    uint32_t version = 0;
};

// The GL copy of one UI texture, with the same scheme: name 0 means not created, version is the
// store's version last seen by TextureFor.
struct GpuTexture {
    GLuint name = 0;
    uint32_t version = 0;
};

// Owns every GL object it creates, so the context must be current for all its calls, the
// destructor included. BeginFrame comes first in a frame: it drops released resources and resets
// the counter and the size that ReadPixels uses. DrawView then paints each camera into its
// viewport and DrawUi goes on top. Each pass sets most of the state it needs itself, but the
// scissor test and depth mask must be restored, since they also limit glClear.
class GlDevice final : public GpuDevice {
public:
    explicit GlDevice(int shadowSize) : _shadowSize(shadowSize) {}
    ~GlDevice() override;
    bool Init();

    bool isNull() const override { return false; }
    void BeginFrame(int width, int height) override;
    void DrawView(const ViewPacket& view) override;
    void DrawUi(const UiDrawList& list, int width, int height) override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    int drawCalls() const override { return _drawCalls; }

private:
    // The reference points into _meshes and stays valid when the map grows, because unordered_map
    // does not move its elements; erasing the entry ends it.
    GpuMesh& MeshFor(const Mesh& mesh);
    void BindInstances(uint32_t first);
    void ShadowPass(const ViewPacket& view);
    void DrawSky(const ViewPacket& view);
    void DrawMeshes(const ViewPacket& view);
    void DrawParticles(const ViewPacket& view);
    GLuint TextureFor(TextureId id);

    // Side of the square shadow map in texels; 0 or less means no map is created and _shadowReady
    // stays false.
    int _shadowSize;
    int _width = 0, _height = 0;
    // Counts instanced and plain draw calls alike since the last BeginFrame, the shadow pass
    // included.
    int _drawCalls = 0;
    GLuint _meshProgram = 0, _shadowProgram = 0, _skyProgram = 0, _particleProgram = 0, _uiProgram = 0;
    struct {
        GLint viewProjection, shadowViewProjection, toSun, sunColor, ambientSky, ambientGround,
            cameraPosition, shadows, shadowStrength, shadowTexel, shadowBias, shadowMap, fog, fogColor;
    } _m{};
    // GL ignores a uniform set at location -1, so a uniform missing from a program does no harm.
    GLint _shadowVp = -1;
    struct {
        GLint inverseViewProjection, top, horizon, bottom, exponent;
    } _sky{};
    struct {
        GLint viewProjection, right, up, soft, additive;
    } _p{};
    struct {
        GLint screen, texture, alphaOnly;
    } _u{};
    // Keyed by the mesh's unique id and not its address, so an entry can be found from the
    // released ids after the mesh itself is gone.
    std::unordered_map<uint64_t, GpuMesh> _meshes;
    GLuint _instanceVbo = 0;
    GLuint _shadowFbo = 0, _shadowTexture = 0;
    bool _shadowReady = false;
    GLuint _emptyVao = 0;
    GLuint _particleVao = 0, _particleQuad = 0, _particleVbo = 0;
    GLuint _uiVao = 0, _uiVbo = 0, _uiIbo = 0;
    GLuint _white = 0;
    std::unordered_map<TextureId, GpuTexture> _textures;
};

bool GlDevice::Init() {
    _meshProgram = Link(GlShaders::kMeshVertex, GlShaders::kMeshFragment, "mesh");
    _shadowProgram = Link(GlShaders::kShadowVertex, GlShaders::kShadowFragment, "shadow");
    _skyProgram = Link(GlShaders::kSkyVertex, GlShaders::kSkyFragment, "sky");
    _particleProgram = Link(GlShaders::kParticleVertex, GlShaders::kParticleFragment, "particle");
    _uiProgram = Link(GlShaders::kUiVertex, GlShaders::kUiFragment, "ui");
    // All five links run before this test, so every broken program is logged in one go. Nothing
    // else has been created yet at this point.
    if (!_meshProgram || !_shadowProgram || !_skyProgram || !_particleProgram || !_uiProgram) return false;

    auto u = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
    // Filled by position: the order here must match the field order of _m exactly. All fields are
    // GLint, so a swap would compile and send values to the wrong uniforms. The same holds for
    // _sky, _p and _u below.
    _m = {u(_meshProgram, "uViewProjection"),
          u(_meshProgram, "uShadowViewProjection"),
          u(_meshProgram, "uToSun"),
          u(_meshProgram, "uSunColor"),
          u(_meshProgram, "uAmbientSky"),
          u(_meshProgram, "uAmbientGround"),
          u(_meshProgram, "uCameraPosition"),
          u(_meshProgram, "uShadows"),
          u(_meshProgram, "uShadowStrength"),
          u(_meshProgram, "uShadowTexel"),
          u(_meshProgram, "uShadowBias"),
          u(_meshProgram, "uShadowMap"),
          u(_meshProgram, "uFog"),
          u(_meshProgram, "uFogColor")};
    _shadowVp = u(_shadowProgram, "uShadowViewProjection");
    _sky = {u(_skyProgram, "uInverseViewProjection"), u(_skyProgram, "uTop"), u(_skyProgram, "uHorizon"),
            u(_skyProgram, "uBottom"), u(_skyProgram, "uExponent")};
    _p = {u(_particleProgram, "uViewProjection"), u(_particleProgram, "uRight"), u(_particleProgram, "uUp"),
          u(_particleProgram, "uSoft"), u(_particleProgram, "uAdditive")};
    _u = {u(_uiProgram, "uScreen"), u(_uiProgram, "uTexture"), u(_uiProgram, "uAlphaOnly")};

    glGenBuffers(1, &_instanceVbo);
    glGenVertexArrays(1, &_emptyVao);

    // Shadow map: a depth texture compared in the shader (hardware 2x2 filtering on top of our taps).
    if (_shadowSize > 0) {
        glGenTextures(1, &_shadowTexture);
        glBindTexture(GL_TEXTURE_2D, _shadowTexture);
        // Storage without data; ShadowPass clears it before drawing casters.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _shadowSize, _shadowSize, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // ES 3.0 permits linear filtering of a depth texture only with comparison on. A lookup
        // then returns how much of the footprint passes the test, from 0 to 1, and not a depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &_shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
        const GLenum none = GL_NONE;
        // The framebuffer has no colour attachment, so colour output and reading are both switched
        // off for it.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        // Failure here does not fail Init: the flag makes DrawView skip the pass and DrawMeshes
        // switch shadows off in the shader.
        _shadowReady = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!_shadowReady) Log::Warning("Shadow map unavailable on this GPU; drawing without shadows");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Particles: one quad, instanced.
    const float quad[8] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    // The quad's corner pointer is fixed here. The pointers of attributes 1 and 2 are left to
    // DrawParticles, since they move with each batch.
    glGenVertexArrays(1, &_particleVao);
    glGenBuffers(1, &_particleQuad);
    glGenBuffers(1, &_particleVbo);
    glBindVertexArray(_particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, _particleQuad);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, _particleVbo);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // A divisor of 1 advances the attribute once per instance, so all four corners of a quad read
    // the same particle.
    glVertexAttribDivisor(1, 1);
    glVertexAttribDivisor(2, 1);

    // UI: positions, texture coordinates, packed colours.
    glGenVertexArrays(1, &_uiVao);
    glGenBuffers(1, &_uiVbo);
    glGenBuffers(1, &_uiIbo);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    // The index buffer binding is stored in the bound vertex array, so it must follow the binding
    // of _uiVao. The array buffer is captured by each glVertexAttribPointer call instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIbo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, u)));
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0 and 51 as 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    // Unbinding stops later index buffer bindings from changing the UI's vertex array.
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    // One white texel stands in wherever TextureFor has no real texture to give, so a UI command
    // can be drawn without a special case.
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // GL keeps an error until it is asked for, so this one check covers all the calls above.
    return glGetError() == GL_NO_ERROR;
}

// Also runs after an Init that stopped half way. Names still 0 are ignored by the glDelete calls,
// so no record of how far Init got is needed.
GlDevice::~GlDevice() {
    for (auto& [id, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : _textures)
        glDeleteTextures(1, &t.name);
    const GLuint buffers[] = {_instanceVbo, _particleQuad, _particleVbo, _uiVbo, _uiIbo};
    glDeleteBuffers(5, buffers);
    const GLuint arrays[] = {_emptyVao, _particleVao, _uiVao};
    glDeleteVertexArrays(3, arrays);
    glDeleteTextures(1, &_white);
    if (_shadowTexture) glDeleteTextures(1, &_shadowTexture);
    if (_shadowFbo) glDeleteFramebuffers(1, &_shadowFbo);
    for (GLuint p : {_meshProgram, _shadowProgram, _skyProgram, _particleProgram, _uiProgram})
        if (p) glDeleteProgram(p);
}

// Frees the GL copies of meshes and textures released since the last call, then clears the whole
// window to opaque black, so areas that no view covers do not show old pixels.
void GlDevice::BeginFrame(int width, int height) {
    _width = width;
    _height = height;
    _drawCalls = 0;
    for (uint64_t id : Mesh::TakeReleased()) {
        auto it = _meshes.find(id);
        // A mesh that was never drawn has no GL copy, so its id is simply skipped.
        if (it == _meshes.end()) continue;
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ibo);
        _meshes.erase(it);
    }
    for (TextureId id : UiTextureStore::TakeReleased()) {
        auto it = _textures.find(id);
        if (it == _textures.end()) continue;
        glDeleteTextures(1, &it->second.name);
        _textures.erase(it);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box and the write masks, so these are reset first; otherwise part
    // of the window or its depth could survive the clear.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Returns the mesh's GL copy, creating it on first use and uploading vertices and indices again
// when the version has changed. A refill keeps the same buffer names. The caller must still bind
// the vertex array, because the early return binds nothing.
GpuMesh& GlDevice::MeshFor(const Mesh& mesh) {
    GpuMesh& g = _meshes[mesh.uniqueId()];
    if (g.vao && g.version == mesh.version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    // Bound before the index buffer, whose binding is recorded in it.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(MeshVertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // Attributes 3 to 9 are the instance data: four for the model matrix and one each for colour,
    // emission and params. Their pointers are set by BindInstances before each draw.
    for (GLuint a = 3; a <= 9; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    g.indexCount = static_cast<GLsizei>(mesh.indices().size());
    g.version = mesh.version();
    return g;
}

// Points the instance attributes of the bound mesh at a batch's first instance (ES 3.0 has no base instance).
void GlDevice::BindInstances(uint32_t first) {
    // Each pointer call captures the buffer bound at that moment, and MeshFor may have left the
    // mesh's own vertex buffer bound.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    // Instance 0 of the draw must read the batch's first entry, so the start is moved in bytes:
    // first = 5 starts 5 * sizeof(MeshInstance) into the buffer.
    const size_t base = static_cast<size_t>(first) * sizeof(MeshInstance);
    // A matrix takes four attributes of four floats, 16 bytes apart: k = 2 feeds attribute 5 from
    // byte 32 of the model matrix.
    for (GLuint k = 0; k < 4; ++k)
        glVertexAttribPointer(3 + k, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(MeshInstance, model) + k * 16));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(MeshInstance, color)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(MeshInstance, emission)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(MeshInstance, params)));
}

// Draws one camera's view in a fixed order: shadow map, clear, sky, meshes, particles. Later steps
// build on the earlier ones, as meshes sample the shadow map and particles are tested against the
// depth that opaque meshes wrote.
void GlDevice::DrawView(const ViewPacket& view) {
    if (!view.instances.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
        // One upload serves both the shadow pass and the mesh pass. Replacing the whole store lets
        // draws already queued for an earlier view keep their old data.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(view.instances.size() * sizeof(MeshInstance)),
                     view.instances.data(), GL_STREAM_DRAW);
    }
    const bool shadows = view.shadows && _shadowReady && !view.opaque.empty();
    if (shadows) ShadowPass(view);

    // ShadowPass leaves its own framebuffer and viewport set, so both are put back before the view
    // is drawn.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const auto x = static_cast<GLint>(view.viewport.x), y = static_cast<GLint>(view.viewport.y);
    const auto w = static_cast<GLsizei>(view.viewport.width), h = static_cast<GLsizei>(view.viewport.height);
    glViewport(x, y, w, h);
    // The viewport does not limit glClear; the scissor box does. Without it, clearing a small view
    // would wipe the views drawn before it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    switch (view.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            // Colour stays, so this view is laid over what is already in the window, with fresh
            // depth so that older geometry cannot hide it.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    if (view.drawSky) DrawSky(view);
    DrawMeshes(view);
    DrawParticles(view);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Renders the depth of the opaque casters as seen through shadowViewProjection. Transparent
// batches are not visited and so cast nothing. Expects the instance buffer to be filled already
// and leaves the shadow framebuffer bound.
void GlDevice::ShadowPass(const ViewPacket& view) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glViewport(0, 0, _shadowSize, _shadowSize);
    // A scissor box left on would cut both the clear and the casters down to part of the map.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Casters drawn two-sided so thin and open shapes (planes, quads) still cast.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more so on steep surfaces, which reduces
    // surfaces shadowing themselves. DrawMeshes adds a further bias when it compares.
    glPolygonOffset(1.5f, 3.0f);
    glUseProgram(_shadowProgram);
    glUniformMatrix4fv(_shadowVp, 1, GL_FALSE, view.shadowViewProjection.data());
    for (const MeshBatch& b : view.opaque) {
        if (!b.castShadows) continue;
        GpuMesh& g = MeshFor(*b.mesh);
        glBindVertexArray(g.vao);
        BindInstances(b.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.instanceCount));
        ++_drawCalls;
    }
    // Left on, the offset would also shift the filled triangles of the view itself.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Fills the view's background without touching depth, so whatever is drawn next lies in front of
// it at any distance.
void GlDevice::DrawSky(const ViewPacket& view) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(_skyProgram);
    glUniformMatrix4fv(_sky.inverseViewProjection, 1, GL_FALSE, view.inverseViewProjection.data());
    SetColor3(_sky.top, view.skyTop);
    SetColor3(_sky.horizon, view.skyHorizon);
    SetColor3(_sky.bottom, view.skyBottom);
    glUniform1f(_sky.exponent, view.skyExponent);
    glBindVertexArray(_emptyVao);
    // The vertex array has no enabled attributes, so the vertex shader has to produce the three
    // corners itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_drawCalls;
    // The mask is global state; the opaque meshes that follow need depth writes.
    glDepthMask(GL_TRUE);
}

void GlDevice::DrawMeshes(const ViewPacket& view) {
    if (view.opaque.empty() && view.transparent.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // our meshes wind clockwise seen from the front
    glUseProgram(_meshProgram);
    glUniformMatrix4fv(_m.viewProjection, 1, GL_FALSE, view.viewProjection.data());
    glUniformMatrix4fv(_m.shadowViewProjection, 1, GL_FALSE, view.shadowViewProjection.data());
    // Without a sun the direction is a harmless unit vector and the colour is black, so the shader
    // gets valid input and no direct light.
    const Vector3 toSun = view.hasSun ? view.toSun : Vector3::up();
    glUniform3f(_m.toSun, toSun.x, toSun.y, toSun.z);
    SetColor3(_m.sunColor, view.hasSun ? view.sunColor : Color::black());
    SetColor3(_m.ambientSky, view.ambientSky);
    SetColor3(_m.ambientGround, view.ambientGround);
    glUniform3f(_m.cameraPosition, view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
    const bool shadows = view.shadows && _shadowReady;
    glUniform1i(_m.shadows, shadows ? 1 : 0);
    glUniform1f(_m.shadowStrength, view.shadowStrength);
    // The lower limit of 1 avoids a division by zero when the device was made without a shadow
    // map.
    glUniform1f(_m.shadowTexel, 1.0f / static_cast<float>(std::max(1, _shadowSize)));
    // A texel and a half of bias, in the 0..1 depth units of the shadow projection.
    glUniform1f(_m.shadowBias, 1.5f * view.shadowTexelWorld / std::max(1e-3f, view.shadowDepthRange));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glUniform1i(_m.shadowMap, 0);
    // The third component is the on/off switch for fog, packed beside the distances.
    glUniform4f(_m.fog, view.fogStart, view.fogEnd, view.fog ? 1.0f : 0.0f, 0);
    SetColor3(_m.fogColor, view.fogColor);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    auto draw = [this](const MeshBatch& b) {
        GpuMesh& g = MeshFor(*b.mesh);
        glBindVertexArray(g.vao);
        BindInstances(b.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.instanceCount));
        ++_drawCalls;
    };
    // Opaque batches come first and write depth, so transparent ones behind them are rejected by
    // the depth test.
    for (const MeshBatch& b : view.opaque)
        draw(b);
    if (!view.transparent.empty()) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up: 0.5 drawn over 1 gives 0.5 + 1 * 0.5
        // = 1. With the colour factors it would be 0.25 + 0.5 = 0.75, leaving the window partly
        // transparent.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces are tested against depth but do not write it, so one cannot block
        // another. The result then depends on the back-to-front order of the list.
        glDepthMask(GL_FALSE);
        for (const MeshBatch& b : view.transparent)
            draw(b);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

// Draws each batch as instances of one quad, spread along the camera's right and up vectors.
// Batches go in the order given, with no sorting here.
void GlDevice::DrawParticles(const ViewPacket& view) {
    if (view.particleBatches.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _particleVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(view.particles.size() * sizeof(ParticleInstance)),
                 view.particles.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    // Particles are hidden by solid geometry but do not hide each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glUseProgram(_particleProgram);
    glUniformMatrix4fv(_p.viewProjection, 1, GL_FALSE, view.viewProjection.data());
    glUniform3f(_p.right, view.cameraRight.x, view.cameraRight.y, view.cameraRight.z);
    glUniform3f(_p.up, view.cameraUp.x, view.cameraUp.y, view.cameraUp.z);
    glBindVertexArray(_particleVao);
    const auto stride = static_cast<GLsizei>(sizeof(ParticleInstance));
    for (const ParticleBatch& b : view.particleBatches) {
        const size_t base = static_cast<size_t>(b.firstInstance) * sizeof(ParticleInstance);
        // Four floats starting at position take in size as the fourth, since the two are adjacent
        // in ParticleInstance. A batch starting at instance 10 begins at byte 10 * 32 = 320.
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(ParticleInstance, color)));
        const bool additive = b.blendMode == ParticleBlendMode::Additive;
        if (additive)
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUniform1i(_p.soft, b.softEdges ? 1 : 0);
        glUniform1i(_p.additive, additive ? 1 : 0);
        // The quad's corners run around its edge, so a fan of four makes its two triangles without
        // an index buffer.
        glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, static_cast<GLsizei>(b.instanceCount));
        ++_drawCalls;
    }
    glDisable(GL_BLEND);
    // Depth writes must be back on before the next view, because glClear skips depth while the
    // mask is off.
    glDepthMask(GL_TRUE);
}

// Returns the GL texture for a store id, creating it or bringing it up to date first. Id 0 and ids
// the store does not know give the white texel. Uploading binds the texture on the active unit, so
// the caller selects the unit beforehand.
GLuint GlDevice::TextureFor(TextureId id) {
    if (id == 0) return _white;
    UiTextureEntry* e = UiTextureStore::Find(id);
    if (!e) return _white;
    GpuTexture& t = _textures[id];
    if (!t.name) {
        glGenTextures(1, &t.name);
        glBindTexture(GL_TEXTURE_2D, t.name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // A new texture takes the whole image, so the changed area is already covered and the
        // dirty flag can be dropped.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, e->width, e->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     e->rgba.data());
        t.version = e->version;
        e->dirty = false;
        return t.name;
    }
    glBindTexture(GL_TEXTURE_2D, t.name);
    if (t.version != e->version && e->dirty) {
        // Only the changed rows and columns go up (glyph atlases grow a few glyphs at a time).
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The source is the full image, so GL is told its row width and where the changed area
        // starts. With width 512, dirtyX0 = 10 and dirtyY0 = 30, reading starts at pixel 30 * 512
        // + 10 = 15370 and steps 512 pixels per row.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, e->width);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, e->dirtyX0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, e->dirtyY0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, e->dirtyX0, e->dirtyY0, e->dirtyX1 - e->dirtyX0,
                        e->dirtyY1 - e->dirtyY0, GL_RGBA, GL_UNSIGNED_BYTE, e->rgba.data());
        // These settings are global to the context; left in place, they would make the next full
        // upload read from the wrong offset.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    }
    t.version = e->version;
    // Clearing the flag in the store's entry marks the changes as uploaded.
    e->dirty = false;
    return t.name;
}

// Draws the UI list over the finished views, in list order and without depth, so a later command
// covers an earlier one. All commands share one vertex and one index upload.
void GlDevice::DrawUi(const UiDrawList& list, int width, int height) {
    if (list.commands.empty() || list.vertices.empty() || list.indices.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_uiProgram);
    // Keeps both sizes at least 1, so the shader does not get a zero extent.
    glUniform2f(_u.screen, static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height)));
    glUniform1i(_u.texture, 0);
    // TextureFor and the bind in the loop act on the active unit, which has to be the one the
    // sampler reads.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    for (const UiDrawCommand& c : list.commands) {
        // A command outside the index list would read past the buffer: skip it.
        if (c.indexCount == 0 || static_cast<size_t>(c.indexOffset) + c.indexCount > list.indices.size())
            continue;
        if (c.clipped) {
            // Rounding outwards keeps partly covered pixels: a clip from 10.4 to 20.2 becomes 10
            // to 21.
            const auto x0 = static_cast<GLint>(std::floor(c.clip.x)),
                       y0 = static_cast<GLint>(std::floor(c.clip.y));
            const auto x1 = static_cast<GLint>(std::ceil(c.clip.xMax())),
                       y1 = static_cast<GLint>(std::ceil(c.clip.yMax()));
            // An empty clip shows nothing, and glScissor would reject a negative size with an
            // error and keep the previous box.
            if (x1 <= x0 || y1 <= y0) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, y0, x1 - x0, y1 - y0);
        } else {
            // The box of an earlier clipped command would otherwise still apply.
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, TextureFor(c.texture));
        glUniform1i(_u.alphaOnly, c.alphaOnlyTexture ? 1 : 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(c.indexOffset) * sizeof(uint32_t)));
        ++_drawCalls;
    }
    // Puts back the state that a later clear depends on, and unbinds the vertex array so that it
    // is not changed by accident.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Copies the window's picture into tightly packed RGBA rows at the size given to BeginFrame.
// Without a positive size it returns false and leaves rgba untouched.
bool GlDevice::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    width = _width;
    height = _height;
    if (width <= 0 || height <= 0) return false;
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> raw(row * static_cast<size_t>(height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL reads bottom-up; images are top-down. The alpha channel is the window's, not the picture's.
    rgba.resize(raw.size());
    // Flips the rows: with height 3, image row 0 comes from GL row 2 and row 2 from GL row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<size_t>(y) * row,
                    raw.data() + static_cast<size_t>(height - 1 - y) * row, row);
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return glGetError() == GL_NO_ERROR;
}

}  // namespace

// Returns null when the context cannot be made current or Init fails. The context has to come
// first, since every GL call in Init needs it; on failure the device's destructor frees what was
// created.
std::unique_ptr<GpuDevice> GpuDevice::CreateGl(Window& window, int shadowMapSize) {
    if (!window.MakeCurrent()) return nullptr;
    auto device = std::make_unique<GlDevice>(shadowMapSize);
    if (!device->Init()) return nullptr;
    return device;
}

}  // namespace Engine
