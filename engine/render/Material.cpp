/*
 * Keeps a material's shader name and its named property values, one table for each kind of value.
 * The getters go through Lookup, which falls back to a default without adding an entry, and the
 * setters go through Store, which adds or overwrites one. Ints share the float table, while the
 * other kinds are separate, so one name may hold a float and a colour at once.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string shaderName) : Object("Material"), shader_(std::move(shaderName)) {
    // These entries make HasProperty true for both names from the start, even though the texture
    // is null.
    colors_["_Color"] = Color::White();
    textures_["_MainTex"] = nullptr;
}

Material::Material(const Material& other)
    : Object(other),
      shader_(other.shader_),
      renderQueue_(other.renderQueue_),
      floats_(other.floats_),
      colors_(other.colors_),
      vectors_(other.vectors_),
      matrices_(other.matrices_),
      textures_(other.textures_),
      offsets_(other.offsets_),
      keywords_(other.keywords_) {}

namespace {
template <class Map, class T>
T Lookup(const Map& map, std::string_view name, T fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
// The lookup by string_view needs no temporary string because the tables compare with std::less<>;
// a std::string key is built only when the name is new.
template <class Map, class T>
void Store(Map& map, std::string_view name, T value) {
    auto it = map.find(name);
    if (it == map.end()) {
        map.emplace(std::string(name), std::move(value));
    } else {
        it->second = std::move(value);
    }
}
}  // namespace

// Counts an entry even if its value is null or zero. Offsets, scales and keywords are not looked
// at, so setting only a texture's offset does not make the property exist.
bool Material::HasProperty(std::string_view name) const {
    return floats_.contains(name) || colors_.contains(name) || vectors_.contains(name) ||
           matrices_.contains(name) || textures_.contains(name);
}

float Material::GetFloat(std::string_view name) const {
    return Lookup(floats_, name, 0.0f);
}
void Material::SetFloat(std::string_view name, float value) {
    Store(floats_, name, value);
}
// Reads what SetFloat or SetInt stored and cuts off the fraction, so 2.7 gives 2. Ints beyond 24
// bits lose precision on the way: 16777217 comes back as 16777216.
int Material::GetInt(std::string_view name) const {
    return static_cast<int>(Lookup(floats_, name, 0.0f));
}
void Material::SetInt(std::string_view name, int value) {
    Store(floats_, name, static_cast<float>(value));
}
Color Material::GetColor(std::string_view name) const {
    return Lookup(colors_, name, Color::Clear());
}
void Material::SetColor(std::string_view name, const Color& value) {
    Store(colors_, name, value);
}
Vector4 Material::GetVector(std::string_view name) const {
    return Lookup(vectors_, name, Vector4());
}
void Material::SetVector(std::string_view name, const Vector4& value) {
    Store(vectors_, name, value);
}
Matrix4x4 Material::GetMatrix(std::string_view name) const {
    return Lookup(matrices_, name, Matrix4x4::Identity());
}
void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
    Store(matrices_, name, value);
}
std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    return Lookup(textures_, name, std::shared_ptr<Texture2D>());
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    Store(textures_, name, std::move(texture));
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
    return Lookup(offsets_, name, Vector2());
}
void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    Store(offsets_, name, offset);
}
Vector2 Material::GetTextureScale(std::string_view name) const {
    return Lookup(scales_, name, Vector2(1.0f, 1.0f));
}
void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    Store(scales_, name, scale);
}
void Material::EnableKeyword(std::string_view keyword) {
    Store(keywords_, keyword, true);
}
// The keyword stays in the table as false, which IsKeywordEnabled reads the same as one never
// mentioned.
void Material::DisableKeyword(std::string_view keyword) {
    Store(keywords_, keyword, false);
}
bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return Lookup(keywords_, keyword, false);
}

}  // namespace engine
