#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Object.h"
#include "engine/core/Texture2D.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

namespace engine {

// Named shader properties: floats, colours, vectors, matrices and textures. A new material
// has the usual "_Color" (white) and "_MainTex" (none) properties. Renderers share a material
// until one asks for its own copy (Renderer::material()).
class Material : public Object {
public:
    explicit Material(std::string shaderName = "Standard");
    Material(const Material& other);

    const std::string& shader() const { return shader_; }
    void SetShader(std::string name) { shader_ = std::move(name); }
    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int q) { renderQueue_ = q; }

    bool HasProperty(std::string_view name) const;

    // Missing properties read as 0, clear black, zero vectors, identity or no texture.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    Matrix4x4 GetMatrix(std::string_view name) const;
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    // The tiling of a texture property; (1, 1) until set.
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }

    // Keywords switched on (shader variants).
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;
    std::string shader_;
    int renderQueue_ = 2000;
    Table<float> floats_;
    Table<Color> colors_;
    Table<Vector4> vectors_;
    Table<Matrix4x4> matrices_;
    Table<std::shared_ptr<Texture2D>> textures_;
    Table<Vector2> offsets_;
    Table<Vector2> scales_;
    Table<bool> keywords_;
};

}  // namespace engine
