#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Texture2D.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/render/Palette.h"

namespace engine {

class Mesh;

// One character of an interface text, placed on the screen: the top-left corner of its line
// cell (pixels, origin bottom left), its size in pixels, its colour, and the turn of the text's
// line on the screen (degrees, counter-clockwise; the character is drawn turned about its
// top-left corner).
struct TextGlyph {
    char32_t codePoint = 0;
    float x = 0.0f;
    float top = 0.0f;
    int size = 14;
    bool bold = false;
    Color color = Color::White();
    float rotation = 0.0f;
};

// How much of an interface rectangle a radial fill covers: a share of a turn about a pivot
// (the centre for a whole turn, an edge's middle for a half turn, a corner for a quarter).
struct RadialFill {
    enum class Sweep { None, Quarter, Half, Whole };
    Sweep sweep = Sweep::None;
    float amount = 1.0f;  // 0 to 1
    int origin = 0;       // corners BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3;
                          // edges Bottom 0, Left 1, Top 2, Right 3
    bool clockwise = true;
};

// What an interface rectangle drawn with a screen-effect shader does to the picture under it:
// blurs it, or darkens it towards the rectangle's edges. The strength comes from the material's
// "_Intensity" and the tint from its "_Color". Waves paints moving wave crests over the
// material's "_Color" background instead (DrawCall::wave).
enum class ScreenEffect { None, Blur, Vignette, Waves };

// The shaders that make an interface graphic's material a screen effect.
struct ScreenEffectShaders {
    static constexpr const char* kBlur = "UI/ScreenBlur";
    static constexpr const char* kVignette = "UI/ScreenVignette";
    static constexpr const char* kWaves = "Saltreign/Waves";
    // The effect of a shader (None for any other shader).
    static ScreenEffect Of(const std::string& shader) {
        if (shader == kBlur) return ScreenEffect::Blur;
        if (shader == kVignette) return ScreenEffect::Vignette;
        if (shader == kWaves) return ScreenEffect::Waves;
        return ScreenEffect::None;
    }
};

// One thing drawn: a world shape (mesh, line, trail), a sprite, the particles of one system,
// an interface rectangle or a text. World items carry their world bounds; interface items
// their screen rectangle (pixels, origin bottom left).
struct DrawCall {
    enum class Kind { Shape, Sprite, Rect, Text, Particles };
    Kind kind = Kind::Shape;
    std::string name;  // the object's name
    int camera = 0;    // instance id of the camera that drew it (0 for the interface)
    Bounds bounds;     // world items
    Rect rect;         // interface items
    Color color = Color::White();
    std::string text;                      // texts; the sprite's name for sprites
    int order = 0;                         // sorting order
    std::vector<TextGlyph> glyphs;         // texts: the characters as the layout placed them
    SpriteShape shape = SpriteShape::Box;  // sprites and interface rectangles
    // Shapes with a mesh: its triangles, placed by `localToWorld`. Interface rectangles with a
    // mesh (graphics drawn as their own geometry) draw its triangles, placed on the screen by
    // `localToWorld`, in their vertex colours times `color`, instead of the rectangle.
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 localToWorld = Matrix4x4::Identity();
    // Lines and trails: the points (world space) and the widths at the first and last.
    // Particles: their places (world space), how far through its life each is (0 to 1) and
    // their size (startWidth).
    std::vector<Vector3> points;
    std::vector<float> ages;
    float startWidth = 0.0f;
    float endWidth = 0.0f;
    // Interface rectangles of a radial fill: the share drawn.
    RadialFill radial;
    // Interface rectangles whose sprite has a picture: its character of the icon font (0 for
    // none), drawn over the rectangle in `ink`.
    char32_t icon = 0;
    Color ink = Color::White();
    // Screen effects: which, and how strong (0 leaves the picture as it is).
    ScreenEffect effect = ScreenEffect::None;
    float effectIntensity = 0.0f;
    // Waves: the crests' colour times their strength ("_wave_Settings", w unused), their size
    // ("_scale"), how fast they run ("_timeSpeed") and the real time of the frame (seconds).
    // `color` is the background, `effectIntensity` the strength (the largest of wave's x, y, z).
    Vector4 wave;
    float waveScale = 0.0f;
    float waveSpeed = 0.0f;
    float effectTime = 0.0f;

    // Back to a fresh call, its strings and lists emptied but keeping their room: a call made
    // again every frame in the same slot allocates nothing once its buffers have grown. Every
    // other field takes its value from a fresh call.
    void Clear() {
        std::string keptName = std::move(name);
        std::string keptText = std::move(text);
        std::vector<TextGlyph> keptGlyphs = std::move(glyphs);
        std::vector<Vector3> keptPoints = std::move(points);
        std::vector<float> keptAges = std::move(ages);
        *this = DrawCall();
        keptName.clear();
        keptText.clear();
        keptGlyphs.clear();
        keptPoints.clear();
        keptAges.clear();
        name = std::move(keptName);
        text = std::move(keptText);
        glyphs = std::move(keptGlyphs);
        points = std::move(keptPoints);
        ages = std::move(keptAges);
    }
};

// The settings one camera draws with, handed to the backend before its draw calls.
struct CameraPass {
    int camera = 0;      // instance id
    std::string name;    // the camera's object
    Color background;    // clear colour
    int clearFlags = 1;  // CameraClearFlags
    int cullingMask = -1;
    bool fog = false;
    Color fogColor;
    int fogMode = 3;  // FogMode
    float fogDensity = 0.0f;
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    Color skyColor;
    std::string skyMaterial;  // the sky material's shader, empty without one
    Matrix4x4 viewProjection = Matrix4x4::Identity();  // world to clip space
    // The camera's right and up (world space): particles face the viewer along them.
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    Rect pixelRect;  // where on the screen it draws
    // Flat shading: the direction the scene's light shines in (world space), its colour
    // (times its intensity) and the ambient colour from above.
    Vector3 lightDirection{0.3f, -1.0f, 0.4f};
    Color lightColor{0.75f, 0.75f, 0.75f, 1.0f};
    Color ambient{0.45f, 0.45f, 0.45f, 1.0f};
};

// Where frames go. The null backend (the default) records every call; the window backend
// draws them. Backends see the frame through these calls only.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* Name() const = 0;
    virtual void BeginFrame(int width, int height) = 0;
    // A camera starts drawing; its draw calls follow.
    virtual void BeginCamera(const CameraPass& pass) {}
    virtual void DrawShape(const DrawCall& call) = 0;
    virtual void DrawSprite(const DrawCall& call) = 0;
    virtual void DrawRect(const DrawCall& call) = 0;
    virtual void DrawText(const DrawCall& call) = 0;
    virtual void DrawParticles(const DrawCall& call) {}
    // An interface rectangle with a screen effect over what was drawn before it.
    virtual void DrawScreenEffect(const DrawCall& call) {}
    virtual void EndFrame() = 0;
    // The picture of one camera's view (or of the screen when `camera` is 0), `width` x
    // `height` pixels.
    virtual Texture2D Capture(int camera, int width, int height, const Color& clear) = 0;
};

// Records every call; answers captures with a picture of the right size in the clear colour.
class NullRenderBackend final : public RenderBackend {
public:
    const char* Name() const override { return "null"; }
    void BeginFrame(int width, int height) override;
    void BeginCamera(const CameraPass& pass) override { passes_.push_back(pass); }
    void DrawShape(const DrawCall& call) override { Record(call); }
    void DrawSprite(const DrawCall& call) override { Record(call); }
    void DrawRect(const DrawCall& call) override { Record(call); }
    void DrawText(const DrawCall& call) override { Record(call); }
    void DrawParticles(const DrawCall& call) override { Record(call); }
    void DrawScreenEffect(const DrawCall& call) override { Record(call); }
    void EndFrame() override;
    Texture2D Capture(int camera, int width, int height, const Color& clear) override;

    // The calls of the last finished frame, in order.
    const std::vector<DrawCall>& lastFrame() const { return last_; }
    // The camera passes of the last finished frame, in order (render-to-texture passes too).
    const std::vector<CameraPass>& lastPasses() const { return lastPasses_; }
    int CountOf(DrawCall::Kind kind) const;
    bool Drew(const std::string& name) const;
    int framesRendered() const { return frames_; }
    int captures() const { return captures_; }

private:
    void Record(const DrawCall& call);

    // The frame being drawn: its first `recorded_` calls. The slots after them hold calls of
    // an earlier frame, written over in place, so that their strings and glyph buffers are
    // used again instead of allocated for every call of every frame.
    std::vector<DrawCall> current_;
    std::size_t recorded_ = 0;
    std::vector<DrawCall> last_;
    std::vector<CameraPass> passes_;
    std::vector<CameraPass> lastPasses_;
    int frames_ = 0;
    int captures_ = 0;
};

}  // namespace engine
