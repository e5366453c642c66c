/*
 * Draws the engine's frame with OpenGL by gathering coloured triangles in two lists, one in world
 * space and one in screen pixels, and submitting each list in a batch. BeginFrame clears an
 * off-screen framebuffer, BeginCamera flushes the previous camera's triangles before taking the
 * next one's settings, the draw methods mostly append, and EndFrame flushes what is left. Present
 * and Capture then read that framebuffer. Plain fills and characters share one shader and one
 * atlas texture, so they can be mixed in a batch and keep their painting order. A GL context must
 * be current throughout.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/render/Pictures.h"

namespace engine {

namespace {

// The atlas side in texels. It also limits character size: a glyph whose width or height plus one
// texel of gap exceeds it is not drawn.
constexpr int kAtlasSize = 1024;

// Both programs link this shader, so the attribute locations 0, 1 and 2 must match the pointers
// set in Build, and one vertex array serves both.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// The atlas holds coverage: characters' shapes, and one full texel that plain fills sample.
const char* const kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

// The screen effects: mode 1 averages a 5 x 5 neighbourhood of the picture copied from under
// the rectangle, spread by the intensity (pixels per tap); mode 2 darkens towards the
// rectangle's edges, to full colour where intensity x (distance from the centre)^2 grows large;
// mode 3 paints the background colour with five rows of rolling wave crests in the wave colour
// (its strength already multiplied in), the rows bunching and swelling as the scale grows and
// rolling faster with the speed.
const char* const kEffectShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uPicture;
uniform int uMode;
uniform float uIntensity;
uniform vec2 uTexel;
uniform vec4 uRect;
uniform vec3 uWave;
uniform float uScale;
uniform float uSpeed;
uniform float uTime;
out vec4 fragColor;
void main() {
    if (uMode == 3) {
        vec2 p = (gl_FragCoord.xy - uRect.xy) / uRect.z;
        float t = uTime * uSpeed * 0.1;
        float size = 1.0 + 0.25 * uScale;
        float light = 0.0;
        for (int i = 0; i < 5; ++i) {
            float k = float(i);
            float base = (0.12 + 0.1 * k) * uRect.w / uRect.z;
            float swell = (0.015 + 0.006 * k) * size;
            float crest = base + swell * sin(p.x * (9.0 + 3.0 * k) * size + t * (1.0 + 0.3 * k) + k)
                        + 0.5 * swell * sin(p.x * 23.0 * size - t * 1.7 + 2.0 * k);
            float d = p.y - crest;
            light += smoothstep(0.006, 0.0, abs(d)) * 0.9;
            light += (d < 0.0 ? exp(d * 40.0) * 0.25 : 0.0);
        }
        fragColor = vec4(vColor.rgb + uWave * light, vColor.a);
    } else if (uMode == 1) {
        vec4 sum = vec4(0.0);
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j)
                sum += texture(uPicture, vUv + vec2(float(i), float(j)) * uTexel * uIntensity);
        fragColor = vec4(sum.rgb / 25.0 * vColor.rgb, vColor.a);
    } else {
        vec2 d = (gl_FragCoord.xy - uRect.xy) / uRect.zw - 0.5;
        float e = 2.0 * dot(d, d) * uIntensity;
        fragColor = vec4(vColor.rgb, vColor.a * e / (1.0 + e));
    }
}
)";

// The layout uploaded to the GPU. Build takes the attribute offsets from the fields, but the brace
// initialisers below depend on their order.
struct Vertex {
    float x, y, z;
    float u, v;
    std::uint8_t r, g, b, a;
};

std::uint8_t Channel(float v) {
    // Clamping comes first because a float outside the byte's range must not be cast. Adding 0.5
    // rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

GLuint Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The buffer is zeroed and its last byte is kept from GL, so the log text is terminated
        // even when it is cut short.
        char info[1024] = {0};
        glGetShaderInfoLog(shader, sizeof(info) - 1, nullptr, info);
        Log::Error(std::string("GL shader did not compile: ") + info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The shared vertex shader linked with one fragment shader; 0 (and the failure logged) when
// either does not compile or the two do not link.
GLuint LinkProgram(const char* fragmentSource, const char* failure) {
    // Both shaders are compiled before either result is tested, so one run logs the errors of
    // both.
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint linked = 0;
    if (vs && fs) {
        linked = glCreateProgram();
        glAttachShader(linked, vs);
        glAttachShader(linked, fs);
        glLinkProgram(linked);
        GLint ok = 0;
        glGetProgramiv(linked, GL_LINK_STATUS, &ok);
        if (!ok) {
            Log::Error(failure);
            glDeleteProgram(linked);
            linked = 0;
        }
    }
    // The linked program no longer needs the shader objects; GL frees an attached one when its
    // program is deleted.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return linked;
}

constexpr float kPi = 3.14159265f;

// The edge of a shape inside its rectangle, counter-clockwise (convex for every shape).
std::vector<Vector2> Outline(float x0, float y0, float x1, float y1, SpriteShape shape) {
    const float w = x1 - x0, h = y1 - y0;
    std::vector<Vector2> out;
    if (shape == SpriteShape::Circle || shape == SpriteShape::Ring) {
        const float cx = 0.5f * (x0 + x1), cy = 0.5f * (y0 + y1);
        constexpr int kSegments = 40;
        // The point count does not depend on the size, which lets ScreenShape pair a ring's outer
        // and inner outlines by index.
        for (int i = 0; i < kSegments; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / kSegments;
            out.push_back({cx + 0.5f * w * std::cos(a), cy + 0.5f * h * std::sin(a)});
        }
        return out;
    }
    float r = 0.0f;
    // A 100 x 30 box gets a corner radius of min(12, 9) = 9. A Bar takes half its shorter side, so
    // its ends are half circles.
    if (shape == SpriteShape::RoundedBox) r = std::min(12.0f, 0.3f * std::min(w, h));
    if (shape == SpriteShape::Bar) r = 0.5f * std::min(w, h);
    // Box arrives here with a radius of 0. Shapes too small for a radius of one pixel, or with a
    // negative side, also become four plain corners.
    if (r < 1.0f) return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    constexpr int kCorner = 6;
    // Corner centres run bottom right, top right, top left, bottom left, in step with arcs that
    // start at -90, 0, 90 and 180 degrees.
    const Vector2 centres[4] = {
        {x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
    for (int c = 0; c < 4; ++c) {
        const float start = -0.5f * kPi + 0.5f * kPi * static_cast<float>(c);
        // Both ends of the arc are included, seven points a corner; the straight sides appear
        // where one arc's last point joins the next one's first.
        for (int i = 0; i <= kCorner; ++i) {
            const float a = start + 0.5f * kPi * static_cast<float>(i) / kCorner;
            out.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
        }
    }
    return out;
}

// Where a character sits in the atlas and its size in pixels. v0 is the top row of the character,
// since its rows are uploaded top first.
struct GlyphSlot {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0;
};

}  // namespace

// All GL state of the backend. Object names start at 0, which stands for "not made" and is what
// the drawing methods and the destructor test.
struct GlRenderBackend::Impl {
    std::string fontPath, boldFontPath;
    GLuint program = 0, vao = 0, vbo = 0, atlas = 0;
    // The screen effects' program and the copy of the picture a blur reads.
    GLuint effectProgram = 0, picture = 0;
    GLint mvpLocation = -1;
    GLuint fbo = 0, colorBuffer = 0, depthBuffer = 0;
    int fboWidth = 0, fboHeight = 0;
    // frameWidth and frameHeight belong to the frame being drawn; EndFrame copies them to
    // lastWidth and lastHeight, which Capture and Present use.
    int frameWidth = 0, frameHeight = 0;
    int lastWidth = 0, lastHeight = 0;

    // Triangles waiting to be drawn. `world` goes through worldMvp with depth testing, `ui` is in
    // pixels and paints in the order it was added.
    std::vector<Vertex> world, ui;
    float worldMvp[16] = {0};
    Vector3 lightDirection{0.3f, -1.0f, 0.4f};
    Color lightColor{0.8f, 0.8f, 0.8f, 1.0f};
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    Vector3 cameraRight{1.0f, 0.0f, 0.0f}, cameraUp{0.0f, 1.0f, 0.0f};
    // True from BeginCamera to EndFrame. World drawing is ignored outside that span because there
    // is no matrix to draw it with.
    bool cameraOpen = false;
    bool firstCamera = true;

    // Keyed by size and face. A text font that failed to open is kept as nullptr, so its error is
    // logged once for that size and face.
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    // Map nodes do not move on insertion, so a pointer returned by Glyph stays good until
    // ClearAtlas empties the map.
    std::map<std::tuple<char32_t, int, int>, GlyphSlot> glyphs;
    bool iconFontFailed = false;
    // The next free column, the current shelf's row and its tallest character so far. ClearAtlas
    // replaces these values before the first character is placed.
    int shelfX = 1, shelfY = 1, shelfHeight = 0;  // texel (0, 0) is the full one

    int drawCalls = 0, lastDrawCalls = 0;
    int uiItems = 0, lastUiItems = 0;

    bool ready() const { return program != 0; }

    void Build() {
        program = LinkProgram(kFragmentShader, "GL shader program did not link");
        // Leaving before anything else is made lets the destructor decide by `program` alone
        // whether there are buffers and textures to delete.
        if (!program) return;
        BuildEffects();
        mvpLocation = glGetUniformLocation(program, "uMvp");
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        // The vertex array must be bound first: it records the attribute pointers below together
        // with the buffer bound when each is set.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, u)));
        glEnableVertexAttribArray(2);
        // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, r)));
        glGenTextures(1, &atlas);
        glBindTexture(GL_TEXTURE_2D, atlas);
        // Characters are drawn one texel to a pixel, so nearest sampling keeps their edges as
        // rendered and takes nothing from neighbours.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        ClearAtlas();
    }

    void BuildEffects() {
        // When this fails, effectProgram stays 0 and ScreenEffectPass returns at once, while the
        // rest of the drawing carries on.
        effectProgram = LinkProgram(kEffectShader, "GL screen-effect program did not link");
        glGenTextures(1, &picture);
        glBindTexture(GL_TEXTURE_2D, picture);
        // Blur taps can fall between texels, hence linear filtering; clamping below makes taps
        // past the picture's edge repeat the edge pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    // One screen effect over what is drawn so far: everything gathered is drawn first, then
    // (for a blur) the picture is copied and drawn back blurred inside the rectangle.
    void ScreenEffectPass(const DrawCall& call) {
        const bool waves = call.effect == ScreenEffect::Waves;
        // Waves do not use the intensity, so a value of 0 skips only the other effects.
        if (!effectProgram || (!waves && call.effectIntensity <= 0.0f)) return;
        // The world goes first, under its camera's viewport. FlushUi then sets the viewport to the
        // whole frame even when its list is empty, and the quad below relies on that.
        FlushWorld();
        FlushUi();
        const float w = static_cast<float>(frameWidth), h = static_cast<float>(frameHeight);
        const Rect& r = call.rect;
        if (call.effect == ScreenEffect::Blur) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, picture);
            // The blur needs a copy because the framebuffer's colour is a renderbuffer, which a
            // shader cannot sample. The call also reallocates the texture, so a changed frame size
            // needs no other handling.
            glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 0, 0, frameWidth, frameHeight, 0);
        }
        std::vector<Vertex> quad;
        const auto corner = [&](float x, float y) {
            // Pixel position over frame size gives the picture coordinate; both count from the
            // bottom left, so nothing is flipped.
            return Vertex{x,
                          y,
                          0.0f,
                          x / w,
                          y / h,
                          Channel(call.color.r),
                          Channel(call.color.g),
                          Channel(call.color.b),
                          Channel(call.color.a)};
        };
        const Vertex a = corner(r.xMin(), r.yMin()), b = corner(r.xMax(), r.yMin());
        const Vertex c = corner(r.xMax(), r.yMax()), d = corner(r.xMin(), r.yMax());
        quad.insert(quad.end(), {a, b, c, c, d, a});
        const Matrix4x4 ortho = Matrix4x4::Ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f);
        glUseProgram(effectProgram);
        glUniformMatrix4fv(glGetUniformLocation(effectProgram, "uMvp"), 1, GL_FALSE, ortho.m);
        glUniform1i(glGetUniformLocation(effectProgram, "uPicture"), 0);
        // These numbers must match the uMode branches in kEffectShader.
        glUniform1i(glGetUniformLocation(effectProgram, "uMode"),
                    waves                               ? 3
                    : call.effect == ScreenEffect::Blur ? 1
                                                        : 2);
        glUniform3f(glGetUniformLocation(effectProgram, "uWave"), call.wave.x, call.wave.y,
                    call.wave.z);
        glUniform1f(glGetUniformLocation(effectProgram, "uScale"), call.waveScale);
        glUniform1f(glGetUniformLocation(effectProgram, "uSpeed"), call.waveSpeed);
        glUniform1f(glGetUniformLocation(effectProgram, "uTime"), call.effectTime);
        glUniform1f(glGetUniformLocation(effectProgram, "uIntensity"), call.effectIntensity);
        glUniform2f(glGetUniformLocation(effectProgram, "uTexel"), 1.0f / w, 1.0f / h);
        glUniform4f(glGetUniformLocation(effectProgram, "uRect"), r.xMin(), r.yMin(), r.width,
                    r.height);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quad.size() * sizeof(Vertex)),
                     quad.data(), GL_STREAM_DRAW);
        // The program and buffer contents are left changed; Submit sets up its own each time.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quad.size()));
        ++drawCalls;
    }

    void ClearAtlas() {
        const std::vector<std::uint8_t> zero(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
        glBindTexture(GL_TEXTURE_2D, atlas);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     zero.data());
        const std::uint8_t full = 255;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RED, GL_UNSIGNED_BYTE, &full);
        // The slots must go together with the pixels, or later lookups would return places that
        // are now blank.
        glyphs.clear();
        // The first shelf starts beside the full texel and counts as two rows high, so no
        // character covers or touches it; the next shelf starts at row 3 or lower.
        shelfX = 2;
        shelfY = 0;
        shelfHeight = 2;
    }

    void EnsureTarget(int w, int h) {
        // Storage is reallocated only when the size changes, and the three objects are created
        // once and kept.
        if (fbo && w == fboWidth && h == fboHeight) return;
        if (!fbo) {
            glGenFramebuffers(1, &fbo);
            glGenRenderbuffers(1, &colorBuffer);
            glGenRenderbuffers(1, &depthBuffer);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  colorBuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depthBuffer);
        // A failure here is only logged; the size is still recorded, so the same size is not tried
        // again on the next frame.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("GL off-screen picture could not be made");
        }
        fboWidth = w;
        fboHeight = h;
    }

    // Draws a list in one call and empties it, keeping its capacity for the next batch. An empty
    // list costs no draw call.
    void Submit(std::vector<Vertex>& vertices, const float* mvp) {
        if (vertices.empty()) return;
        // Everything is bound afresh because a screen effect leaves another program in use and,
        // for a blur, another texture bound.
        glUseProgram(program);
        glUniformMatrix4fv(mvpLocation, 1, GL_FALSE, mvp);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlas);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        ++drawCalls;
        vertices.clear();
    }

    void FlushWorld() {
        if (!cameraOpen) return;
        glEnable(GL_DEPTH_TEST);
        // LEQUAL lets a later triangle at the same depth paint over an earlier one.
        glDepthFunc(GL_LEQUAL);
        Submit(world, worldMvp);
        // Interface triangles and screen effects depend on painting order alone, so the depth test
        // must not stay on.
        glDisable(GL_DEPTH_TEST);
    }

    void FlushUi() {
        const Matrix4x4 ortho = Matrix4x4::Ortho(0.0f, static_cast<float>(frameWidth), 0.0f,
                                                 static_cast<float>(frameHeight), -1.0f, 1.0f);
        // The last camera may have left a smaller viewport, which would squeeze the interface into
        // its rectangle.
        glViewport(0, 0, frameWidth, frameHeight);
        Submit(ui, ortho.m);
    }

    static Vertex Plain(const Vector3& p, const Color& color) {
        // Half a texel in, 0.5 / 1024, is the centre of texel (0, 0). Its coverage is full, so the
        // colour comes through unchanged.
        const float half = 0.5f / static_cast<float>(kAtlasSize);
        return Vertex{p.x,
                      p.y,
                      p.z,
                      half,
                      half,
                      Channel(color.r),
                      Channel(color.g),
                      Channel(color.b),
                      Channel(color.a)};
    }

    // An interface graphic's own triangles, placed on the screen, in their vertex colours times
    // the graphic's colour (white where the mesh has no colours).
    void ScreenMesh(const DrawCall& call) {
        const Mesh& mesh = *call.mesh;
        const std::vector<Vector3>& at = mesh.vertices();
        const std::vector<Color>& colours = mesh.colors();
        // Vertices are expanded per index because the lists are drawn without an index buffer.
        for (int index : mesh.triangles()) {
            const auto i = static_cast<std::size_t>(index);
            const Color c =
                (colours.size() == at.size() ? colours[i] : Color::White()) * call.color;
            Vector3 p = call.localToWorld.MultiplyPoint3x4(at[i]);
            // Flattened because the projection keeps only depths from -1 to 1; a mesh placed
            // further off would be clipped away.
            p.z = 0.0f;
            ui.push_back(Plain(p, c));
        }
    }

    // An interface shape in its rectangle: filled, or a ring a fifth of its size thick.
    void ScreenShape(float x0, float y0, float x1, float y1, SpriteShape shape,
                     const Color& color) {
        if (shape == SpriteShape::Box) {
            const float half = 0.5f / static_cast<float>(kAtlasSize);
            ScreenQuad(x0, y0, x1, y1, half, half, half, half, color);
            return;
        }
        const std::vector<Vector2> outer = Outline(x0, y0, x1, y1, shape);
        const std::size_t n = outer.size();
        if (shape == SpriteShape::Ring) {
            // In a 100 x 60 rectangle the ring is 6 pixels thick on each side, and it is never
            // thinner than 2.
            const float t = std::max(2.0f, 0.1f * std::min(x1 - x0, y1 - y0));
            const std::vector<Vector2> inner = Outline(x0 + t, y0 + t, x1 - t, y1 - t, shape);
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t j = (i + 1) % n;
                const Vertex a = Plain({outer[i].x, outer[i].y, 0}, color);
                const Vertex b = Plain({outer[j].x, outer[j].y, 0}, color);
                const Vertex c = Plain({inner[j].x, inner[j].y, 0}, color);
                const Vertex d = Plain({inner[i].x, inner[i].y, 0}, color);
                ui.insert(ui.end(), {a, b, c, c, d, a});
            }
            return;
        }
        // A fan from the centre fills the shape without gaps or overlap because every outline is
        // convex.
        const Vertex centre = Plain({0.5f * (x0 + x1), 0.5f * (y0 + y1), 0}, color);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            ui.insert(ui.end(), {centre, Plain({outer[i].x, outer[i].y, 0}, color),
                                 Plain({outer[j].x, outer[j].y, 0}, color)});
        }
    }

    // The share of a radial fill: a fan about its pivot out to the rectangle's edge (to the
    // ellipse for round shapes turning about their centre; a ring keeps its hole).
    void RadialShape(float x0, float y0, float x1, float y1, SpriteShape shape,
                     const RadialFill& fill, const Color& color) {
        const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
        if (amount <= 0.0f) return;
        const float cx = 0.5f * (x0 + x1), cy = 0.5f * (y0 + y1);
        // Wraps any origin into 0..3, negative ones included: -1 becomes 3. The tables below are
        // indexed without further checks.
        const int origin = ((fill.origin % 4) + 4) % 4;
        float px = cx, py = cy, span = 2.0f * kPi, start = 0.0f;
        // Angles counter-clockwise from +x, y up.
        if (fill.sweep == RadialFill::Sweep::Quarter) {
            // Corners run bottom left, top left, top right, bottom right. `inward` is the lowest
            // angle of the quarter turn that stays inside the rectangle: from the top left, -90 to
            // 0 degrees. A clockwise fill starts at the other end.
            const float cornerX[4] = {x0, x0, x1, x1}, cornerY[4] = {y0, y1, y1, y0};
            const float inward[4] = {0.0f, -0.5f * kPi, kPi, 0.5f * kPi};  // the span's start
            px = cornerX[origin];
            py = cornerY[origin];
            span = 0.5f * kPi;
            start = fill.clockwise ? inward[origin] + span : inward[origin];
        } else if (fill.sweep == RadialFill::Sweep::Half) {
            // Pivots are the middles of the bottom, left, top and right edges, and `normal` points
            // from each into the rectangle. From the bottom, a clockwise fill starts at 180
            // degrees and comes down towards 0.
            const float edgeX[4] = {cx, x0, cx, x1}, edgeY[4] = {y0, cy, y1, cy};
            const float normal[4] = {0.5f * kPi, 0.0f, -0.5f * kPi, kPi};
            px = edgeX[origin];
            py = edgeY[origin];
            span = kPi;
            start = fill.clockwise ? normal[origin] + 0.5f * kPi : normal[origin] - 0.5f * kPi;
        } else {
            // A whole turn pivots on the centre and starts towards the bottom, left, top or right.
            const float toward[4] = {-0.5f * kPi, kPi, 0.5f * kPi, 0.0f};
            start = toward[origin];
        }
        // The sign carries the direction: a clockwise half fill with amount 0.25 sweeps -45
        // degrees from its start.
        const float sweep = (fill.clockwise ? -1.0f : 1.0f) * span * amount;
        // The ellipse formula holds only about the centre, so quarter and half fills of round
        // shapes go out to the rectangle instead.
        const bool round = (shape == SpriteShape::Circle || shape == SpriteShape::Ring) &&
                           fill.sweep == RadialFill::Sweep::Whole;
        const float rx = 0.5f * (x1 - x0), ry = 0.5f * (y1 - y0);
        // Where the ray from the pivot at angle `a` leaves the shape, scaled by `k` (1 the
        // edge; below 1 the ring's hole).
        auto edge = [&](float a, float k) {
            const float dx = std::cos(a), dy = std::sin(a);
            if (round) return Vector2{px + k * rx * dx, py + k * ry * dy};
            // The ray leaves through whichever side it meets first. From the centre of a 100 x 60
            // box at 45 degrees the right side is 70.7 away and the top 42.4, so t is 42.4. The
            // small thresholds avoid dividing by almost nothing on rays along an axis.
            float t = 1e30f;
            if (dx > 1e-6f) t = std::min(t, (x1 - px) / dx);
            if (dx < -1e-6f) t = std::min(t, (x0 - px) / dx);
            if (dy > 1e-6f) t = std::min(t, (y1 - py) / dy);
            if (dy < -1e-6f) t = std::min(t, (y0 - py) / dy);
            if (t > 1e29f) t = 0.0f;
            return Vector2{px + k * t * dx, py + k * t * dy};
        };
        // A full turn takes 64 slices and a quarter turn 16, with at least two for a sliver.
        const int steps =
            std::max(2, static_cast<int>(std::ceil(64.0f * std::abs(sweep) / (2.0f * kPi))));
        // The hole's scale matches ScreenShape's ring: at 100 x 60 it is 1 - 6 / 30 = 0.8. For
        // very small rings it reaches 0 and the plain fan is used.
        const float hole =
            shape == SpriteShape::Ring
                ? std::max(0.0f, 1.0f - std::max(2.0f, 0.1f * std::min(x1 - x0, y1 - y0)) /
                                            std::max(1.0f, 0.5f * std::min(x1 - x0, y1 - y0)))
                : 0.0f;
        const Vertex pivot = Plain({px, py, 0}, color);
        for (int i = 0; i < steps; ++i) {
            // Each angle is computed from the index rather than added up, so neighbouring slices
            // share their edge and no error builds up.
            const float a0 = start + sweep * static_cast<float>(i) / steps;
            const float a1 = start + sweep * static_cast<float>(i + 1) / steps;
            const Vector2 o0 = edge(a0, 1.0f), o1 = edge(a1, 1.0f);
            if (hole > 0.0f) {
                const Vector2 i0 = edge(a0, hole), i1 = edge(a1, hole);
                const Vertex a = Plain({o0.x, o0.y, 0}, color), b = Plain({o1.x, o1.y, 0}, color);
                const Vertex c = Plain({i1.x, i1.y, 0}, color), d = Plain({i0.x, i0.y, 0}, color);
                ui.insert(ui.end(), {a, b, c, c, d, a});
            } else {
                ui.insert(ui.end(),
                          {pivot, Plain({o0.x, o0.y, 0}, color), Plain({o1.x, o1.y, 0}, color)});
            }
        }
    }

    // A mesh's triangles in world space, each in its colour lit by the camera's light (both
    // faces: sails and flags are single sheets).
    void WorldMesh(const DrawCall& call) {
        const Mesh& mesh = *call.mesh;
        const std::vector<Vector3>& local = mesh.vertices();
        const std::vector<int>& tris = mesh.triangles();
        std::vector<Vector3> placed(local.size());
        for (std::size_t i = 0; i < local.size(); ++i)
            placed[i] = call.localToWorld.MultiplyPoint3x4(local[i]);
        // lightDirection is the way the light travels, so it is turned round to point at the
        // light.
        const Vector3 toLight = (Vector3::Zero() - lightDirection).Normalized();
        // Vertex colours count only when there is one for each vertex; otherwise the call's colour
        // stands alone.
        const bool tinted = mesh.colors().size() == local.size();
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            const Vector3& a = placed[static_cast<std::size_t>(tris[t])];
            const Vector3& b = placed[static_cast<std::size_t>(tris[t + 1])];
            const Vector3& c = placed[static_cast<std::size_t>(tris[t + 2])];
            // One normal per triangle, taken from the placed corners, gives flat shading and needs
            // no normals from the mesh, even under uneven scaling.
            const Vector3 n = Vector3::Cross(b - a, c - a).Normalized();
            // Half-Lambert: faces turned from the light still show their colour.
            const float lit = 0.5f + 0.5f * std::abs(Vector3::Dot(n, toLight));
            // `lit` runs from 0.5 edge-on to 1 face-on. With the starting light and ambient values
            // that makes 0.2 + 0.8 x 0.5 = 0.6 up to 1.
            Color shade = ambient + lightColor * lit;
            shade.a = 1.0f;
            Color color = call.color;
            // The first corner's colour is used for the whole triangle, so colours do not blend
            // across it.
            if (tinted) color = color * mesh.colors()[static_cast<std::size_t>(tris[t])];
            color = color * shade;
            // The alpha is put back to the call's own, so vertex colours cannot make a mesh more
            // transparent.
            color.a = call.color.a;
            world.insert(world.end(), {Plain(a, color), Plain(b, color), Plain(c, color)});
        }
    }

    // A line or trail: a flat ribbon through its points, widening from start to end, fading
    // towards its end.
    void WorldRibbon(const DrawCall& call) {
        const std::vector<Vector3>& p = call.points;
        // At least two points are required, which DrawShape checks; one point would divide by n -
        // 1 = 0 below.
        const std::size_t n = p.size();
        std::vector<Vector3> left(n), right(n);
        for (std::size_t i = 0; i < n; ++i) {
            // The direction at a point runs from its previous to its next neighbour, which smooths
            // the bends; the end points use themselves for the missing one.
            const Vector3 along = p[std::min(i + 1, n - 1)] - p[i == 0 ? 0 : i - 1];
            Vector3 side = Vector3::Cross(along, Vector3::Up());
            // A stretch going straight up has no sideways direction from the cross product, so it
            // falls back to a fixed one instead of collapsing.
            side = side.SqrMagnitude() > 1e-8f ? side.Normalized() : Vector3::Right();
            const float t = static_cast<float>(i) / static_cast<float>(n - 1);
            const float half = 0.5f * (call.startWidth + (call.endWidth - call.startWidth) * t);
            left[i] = p[i] - side * half;
            right[i] = p[i] + side * half;
        }
        for (std::size_t i = 0; i + 1 < n; ++i) {
            Color c0 = call.color, c1 = call.color;
            // The alpha falls evenly along the ribbon, from full at the first point to a fifth at
            // the last.
            c0.a *= 1.0f - 0.8f * static_cast<float>(i) / static_cast<float>(n - 1);
            c1.a *= 1.0f - 0.8f * static_cast<float>(i + 1) / static_cast<float>(n - 1);
            const Vertex a = Plain(left[i], c0), b = Plain(right[i], c0);
            const Vertex c = Plain(right[i + 1], c1), d = Plain(left[i + 1], c1);
            world.insert(world.end(), {a, b, c, c, d, a});
        }
    }

    // Particles: a small square facing the viewer for each, fading and growing a little as
    // it ages.
    void WorldParticles(const DrawCall& call) {
        const float half = 0.5f / static_cast<float>(kAtlasSize);
        for (std::size_t i = 0; i < call.points.size(); ++i) {
            // A particle without an age is treated as new.
            const float age = i < call.ages.size() ? std::clamp(call.ages[i], 0.0f, 1.0f) : 0.0f;
            // With startWidth 1 the square is 0.7 across when new and 1.3 at age 1.
            const float r = 0.5f * call.startWidth * (0.7f + 0.6f * age);
            // Uses the axes BeginCamera stored, so the squares turn towards the camera that is
            // open now.
            const Vector3 dx = cameraRight * r, dy = cameraUp * r;
            const Vector3& p = call.points[i];
            Color c = call.color;
            c.a *= 1.0f - 0.85f * age;
            Quad(world, p - dx - dy, p + dx - dy, p + dx + dy, p - dx + dy, half, half, half, half,
                 c);
        }
    }

    // Corners go bottom left, bottom right, top right, top left. The bottom edge takes v1 and the
    // top edge v0 because the atlas stores characters top row first; swapping them would turn text
    // upside down.
    static void Quad(std::vector<Vertex>& out, const Vector3& a, const Vector3& b, const Vector3& c,
                     const Vector3& d, float u0, float v0, float u1, float v1, const Color& color) {
        const std::uint8_t r = Channel(color.r), g = Channel(color.g), bl = Channel(color.b),
                           al = Channel(color.a);
        const Vertex va{a.x, a.y, a.z, u0, v1, r, g, bl, al};
        const Vertex vb{b.x, b.y, b.z, u1, v1, r, g, bl, al};
        const Vertex vc{c.x, c.y, c.z, u1, v0, r, g, bl, al};
        const Vertex vd{d.x, d.y, d.z, u0, v0, r, g, bl, al};
        out.insert(out.end(), {va, vb, vc, vc, vd, va});
    }

    void ScreenQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                    const Color& color) {
        Quad(ui, {x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, u0, v0, u1, v1, color);
    }

    // The faces characters are drawn in: the text's regular and bold, and the pictures' icons.
    enum Face { kRegular = 0, kBold = 1, kIcon = 2 };

    TTF_Font* FontFor(int size, int face) {
        const auto key = std::make_pair(size, face);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        if (face == kIcon) return IconFont(size);
        const bool bold = face == kBold;
        // Without a bold file the regular one is opened and thickened by SDL_ttf's bold style. It
        // has its own cache entry, so the regular font is not affected.
        const std::string& path = bold && !boldFontPath.empty() ? boldFontPath : fontPath;
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        if (!font) {
            Log::Error("Font " + path + " could not be opened: " + TTF_GetError());
        } else if (bold && boldFontPath.empty()) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        fonts[key] = font;
        return font;
    }

    // The picture table's font at `size`; none (said once) when it cannot be opened, and the
    // pictures stay plain shapes.
    TTF_Font* IconFont(int size) {
        // One failure stops attempts at every further size; sizes already open are still found by
        // FontFor.
        if (iconFontFailed) return nullptr;
        const std::string& path = Pictures::fontPath();
        TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
        if (!font) {
            iconFontFailed = true;
            Log::Warning("Icon font " + (path.empty() ? std::string("(none named)") : path) +
                         " could not be opened" +
                         (path.empty() ? std::string() : ": " + std::string(TTF_GetError())) +
                         "; pictures are drawn as plain shapes");
            return nullptr;
        }
        fonts[std::make_pair(size, static_cast<int>(kIcon))] = font;
        return font;
    }

    // A picture's character centred in the rectangle, as large as fits with a margin.
    void DrawPicture(const DrawCall& call) {
        const float side = std::min(call.rect.width, call.rect.height);
        // A 50 x 40 rectangle gives 40 x 0.78 = 31 after truncation. Below 4 the picture is left
        // out and the shape drawn earlier stands alone.
        const int size = static_cast<int>(side * 0.78f);
        if (size < 4) return;
        const GlyphSlot* slot = Glyph(call.icon, size, kIcon);
        if (!slot) return;
        const float w = static_cast<float>(slot->width), h = static_cast<float>(slot->height);
        const Vector2 c = call.rect.center();
        // Whole-pixel corners line the character's texels up with the screen's pixels, which
        // nearest sampling needs for a clean result.
        const float x0 = std::round(c.x - 0.5f * w), y0 = std::round(c.y - 0.5f * h);
        ScreenQuad(x0, y0, x0 + w, y0 + h, slot->u0, slot->v0, slot->u1, slot->v1, call.ink);
    }

    // The character's place in the atlas, drawn there on first use; nullptr when it cannot be.
    const GlyphSlot* Glyph(char32_t code, int size, int face) {
        const auto key = std::make_tuple(code, size, face);
        auto it = glyphs.find(key);
        if (it != glyphs.end()) return &it->second;
        TTF_Font* font = FontFor(size, face);
        if (!font) return nullptr;
        // Rendered in white, so the shape is carried by the alpha channel and the colour can come
        // from the vertices.
        SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code),
                                                       SDL_Color{255, 255, 255, 255});
        if (!drawn) return nullptr;
        // RGBA32 means the bytes R, G, B, A in memory on any byte order, so the loop below can
        // take byte 3 as alpha.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(drawn);
        if (!surface) return nullptr;
        const int w = surface->w, h = surface->h;
        if (w + 1 > kAtlasSize || h + 1 > kAtlasSize) {
            SDL_FreeSurface(surface);
            return nullptr;
        }
        // Characters are packed left to right on shelves. At column 1000 a 30-wide one would need
        // 1031 texels, so a new shelf opens under the tallest character of this one.
        if (shelfX + w + 1 > kAtlasSize) {
            shelfX = 0;
            shelfY += shelfHeight + 1;
            shelfHeight = 0;
        }
        if (shelfY + h + 1 > kAtlasSize) {
            // Full: draw what uses the old characters, then start over.
            FlushUi();
            // Waiting interface triangles hold old atlas coordinates, so they had to be drawn
            // first. World triangles can wait, since they sample only the full texel, which
            // ClearAtlas writes again.
            ClearAtlas();
        }
        std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            // Rows are stepped by the surface's pitch, which can be wider than its pixels.
            const auto* row =
                static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < w; ++x)
                coverage[static_cast<std::size_t>(y) * w + x] = row[x * 4 + 3];
        }
        SDL_FreeSurface(surface);
        glBindTexture(GL_TEXTURE_2D, atlas);
        // The coverage rows are packed without padding; GL's default alignment of 4 would misread
        // widths that are not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX, shelfY, w, h, GL_RED, GL_UNSIGNED_BYTE,
                        coverage.data());
        GlyphSlot slot;
        slot.width = w;
        slot.height = h;
        const float texel = 1.0f / static_cast<float>(kAtlasSize);
        slot.u0 = static_cast<float>(shelfX) * texel;
        slot.v0 = static_cast<float>(shelfY) * texel;
        slot.u1 = static_cast<float>(shelfX + w) * texel;
        slot.v1 = static_cast<float>(shelfY + h) * texel;
        // The extra texel leaves a blank gap, so sampling at a character's edge does not catch its
        // neighbour.
        shelfX += w + 1;
        shelfHeight = std::max(shelfHeight, h);
        return &(glyphs[key] = slot);
    }

    void WorldQuad(const DrawCall& call) {
        // Checked here because DrawSprite calls this without a check of its own.
        if (!cameraOpen) return;
        const Vector3 mn = call.bounds.min(), mx = call.bounds.max();
        constexpr float kMinHalf = 0.05f;  // thin things (lines, points) still show
        const float cx = call.bounds.center.x, cz = call.bounds.center.z;
        // Widens about the centre: bounds with no width at x = 2 are drawn from 1.95 to 2.05. The
        // quad lies flat at the top of the bounds.
        const float x0 = std::min(mn.x, cx - kMinHalf), x1 = std::max(mx.x, cx + kMinHalf);
        const float z0 = std::min(mn.z, cz - kMinHalf), z1 = std::max(mx.z, cz + kMinHalf);
        const float top = mx.y;
        const float half = 0.5f / static_cast<float>(kAtlasSize);
        Quad(world, {x0, top, z0}, {x1, top, z0}, {x1, top, z1}, {x0, top, z1}, half, half, half,
             half, call.color);
    }
};

GlRenderBackend::GlRenderBackend(std::string fontPath, std::string boldFontPath)
    : impl_(std::make_unique<Impl>()) {
    impl_->fontPath = std::move(fontPath);
    impl_->boldFontPath = std::move(boldFontPath);
    // Starting SDL_ttf is skipped when the program already did so. A failure is logged, and
    // construction goes on.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("SDL2_ttf could not start: ") + TTF_GetError());
    }
    impl_->Build();
}

// Needs the GL context still current, because the deletions are GL calls. Fonts that failed to
// open are null entries and are passed over.
GlRenderBackend::~GlRenderBackend() {
    for (auto& [key, font] : impl_->fonts) {
        if (font) TTF_CloseFont(font);
    }
    if (impl_->program) {
        glDeleteProgram(impl_->program);
        glDeleteBuffers(1, &impl_->vbo);
        glDeleteVertexArrays(1, &impl_->vao);
        glDeleteTextures(1, &impl_->atlas);
        glDeleteTextures(1, &impl_->picture);
        if (impl_->effectProgram) glDeleteProgram(impl_->effectProgram);
    }
    if (impl_->fbo) {
        glDeleteFramebuffers(1, &impl_->fbo);
        glDeleteRenderbuffers(1, &impl_->colorBuffer);
        glDeleteRenderbuffers(1, &impl_->depthBuffer);
    }
}

bool GlRenderBackend::ready() const {
    return impl_->ready();
}

void GlRenderBackend::BeginFrame(int width, int height) {
    Impl& s = *impl_;
    // A size of at least one pixel keeps the projection and the effect pass from dividing by zero,
    // for instance with a window of no height.
    s.frameWidth = std::max(1, width);
    s.frameHeight = std::max(1, height);
    // Counters and lists are reset before the ready test, so the figures stay right per frame even
    // when nothing can be drawn.
    s.drawCalls = 0;
    s.uiItems = 0;
    s.world.clear();
    s.ui.clear();
    s.cameraOpen = false;
    s.firstCamera = true;
    if (!s.ready()) return;
    s.EnsureTarget(s.frameWidth, s.frameHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
    glViewport(0, 0, s.frameWidth, s.frameHeight);
    // Sails, flags and ribbons are single sheets that must show from both sides.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderBackend::BeginCamera(const CameraPass& pass) {
    Impl& s = *impl_;
    if (!s.ready()) return;
    // Triangles of the camera before must be drawn while its matrix and viewport are still in
    // place; both are replaced below.
    s.FlushWorld();
    std::copy(std::begin(pass.viewProjection.m), std::end(pass.viewProjection.m), s.worldMvp);
    s.lightDirection = pass.lightDirection;
    s.lightColor = pass.lightColor;
    s.ambient = pass.ambient;
    s.cameraRight = pass.right;
    s.cameraUp = pass.up;
    const Rect& r = pass.pixelRect;
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y),
               std::max(1, static_cast<GLsizei>(r.width)),
               std::max(1, static_cast<GLsizei>(r.height)));
    // glClear is not limited by the viewport, so the first camera's background fills the whole
    // picture. Clearing colour again for later cameras would wipe what earlier ones drew.
    if (s.firstCamera) {
        glClearColor(pass.background.r, pass.background.g, pass.background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        s.firstCamera = false;
    }
    // Each camera starts with fresh depth, so a later one draws over the earlier pictures instead
    // of being hidden by them.
    glClear(GL_DEPTH_BUFFER_BIT);
    s.cameraOpen = true;
}

void GlRenderBackend::DrawShape(const DrawCall& call) {
    Impl& s = *impl_;
    if (!s.cameraOpen) return;
    // A mesh with triangles wins over points, and points over bounds. A call with exactly one
    // point draws nothing.
    if (call.mesh && !call.mesh->triangles().empty()) {
        s.WorldMesh(call);
    } else if (call.points.size() >= 2) {
        s.WorldRibbon(call);
    } else if (call.points.empty()) {
        s.WorldQuad(call);
    }
}

void GlRenderBackend::DrawParticles(const DrawCall& call) {
    Impl& s = *impl_;
    if (!s.cameraOpen) return;
    s.WorldParticles(call);
}

void GlRenderBackend::DrawSprite(const DrawCall& call) {
    impl_->WorldQuad(call);
}

void GlRenderBackend::DrawRect(const DrawCall& call) {
    Impl& s = *impl_;
    // Counted before the ready test, so the item count is kept even without a working GL program.
    ++s.uiItems;
    if (!s.ready()) return;
    if (call.mesh) {
        s.ScreenMesh(call);
        return;
    }
    // A full radial fill takes the ordinary path below, which also draws the picture; a partial
    // one returns without it.
    if (call.radial.sweep != RadialFill::Sweep::None && call.radial.amount < 1.0f) {
        s.RadialShape(call.rect.xMin(), call.rect.yMin(), call.rect.xMax(), call.rect.yMax(),
                      call.shape, call.radial, call.color);
        return;
    }
    s.ScreenShape(call.rect.xMin(), call.rect.yMin(), call.rect.xMax(), call.rect.yMax(),
                  call.shape, call.color);
    // The picture comes after its shape because the list paints in order.
    if (call.icon != 0) s.DrawPicture(call);
}

void GlRenderBackend::DrawScreenEffect(const DrawCall& call) {
    Impl& s = *impl_;
    ++s.uiItems;
    if (s.ready()) s.ScreenEffectPass(call);
}

void GlRenderBackend::DrawText(const DrawCall& call) {
    Impl& s = *impl_;
    ++s.uiItems;
    if (!s.ready()) return;
    for (const TextGlyph& g : call.glyphs) {
        const GlyphSlot* slot = s.Glyph(g.codePoint, g.size, g.bold ? Impl::kBold : Impl::kRegular);
        // A character that cannot be drawn is left out; the others keep their places, since each
        // carries its own position.
        if (!slot) continue;
        // A glyph is placed by its left and top edges with y pointing up, so its bottom edge is
        // top minus height.
        const float x0 = g.x, y1 = g.top;
        const float w = static_cast<float>(slot->width), h = static_cast<float>(slot->height);
        if (g.rotation == 0.0f) {
            s.ScreenQuad(x0, y1 - h, x0 + w, y1, slot->u0, slot->v0, slot->u1, slot->v1, g.color);
            continue;
        }
        // Turned about the top-left corner: the line runs along `along`, the character hangs
        // below it along `down`.
        const float turn = g.rotation * Mathf::Deg2Rad;
        // At 90 degrees `along` is (0, 1) and `down` is (1, 0): the line climbs and the characters
        // hang to its right.
        const Vector3 along(std::cos(turn), std::sin(turn), 0.0f);
        const Vector3 down(along.y, -along.x, 0.0f);
        const Vector3 topLeft(x0, y1, 0.0f);
        const Vector3 topRight = topLeft + along * w;
        s.Quad(s.ui, topLeft + down * h, topRight + down * h, topRight, topLeft, slot->u0, slot->v0,
               slot->u1, slot->v1, g.color);
    }
}

void GlRenderBackend::EndFrame() {
    Impl& s = *impl_;
    if (s.ready()) {
        // The world must be drawn before cameraOpen is cleared, since FlushWorld does nothing
        // without an open camera, and before the interface that covers it.
        s.FlushWorld();
        s.cameraOpen = false;
        s.FlushUi();
        // Waits until GL has finished the frame's drawing.
        glFinish();
    }
    s.lastDrawCalls = s.drawCalls;
    s.lastUiItems = s.uiItems;
    s.lastWidth = s.frameWidth;
    s.lastHeight = s.frameHeight;
}

Texture2D GlRenderBackend::Capture(int camera, int width, int height, const Color& clear) {
    Impl& s = *impl_;
    // Only camera 0 has a picture here. Other requests, or ones before a frame has ended, get a
    // plain texture in the requested size filled with `clear`.
    if (camera != 0 || !s.ready() || !s.fbo || s.lastWidth <= 0) {
        Texture2D t("Capture", std::max(0, width), std::max(0, height));
        t.pixels.assign(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height),
                        Color32(clear));
        return t;
    }
    // The result has the last frame's size, whatever size was asked for, and its rows run from the
    // bottom up as glReadPixels delivers them.
    Texture2D t("Capture", s.lastWidth, s.lastHeight);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(s.lastWidth) * s.lastHeight * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.lastWidth, s.lastHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    t.pixels.resize(static_cast<std::size_t>(s.lastWidth) * s.lastHeight);
    for (std::size_t i = 0; i < t.pixels.size(); ++i) {
        // Blending also changes the framebuffer's alpha, so it is replaced by 255 to keep the
        // capture opaque.
        t.pixels[i] = Color32(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], 255);
    }
    return t;
}

void GlRenderBackend::Present(int width, int height) {
    Impl& s = *impl_;
    if (!s.ready() || !s.fbo) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Stretches the last frame to the given size, without keeping its proportions; linear
    // filtering smooths the scaling.
    glBlitFramebuffer(0, 0, s.lastWidth, s.lastHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    // Makes the off-screen picture the target for both reading and drawing again.
    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
}

int GlRenderBackend::drawCallsLastFrame() const {
    // The finished frame's count, which stays steady while the next frame is being drawn.
    return impl_->lastDrawCalls;
}

int GlRenderBackend::interfaceItemsLastFrame() const {
    return impl_->lastUiItems;
}

}  // namespace engine
