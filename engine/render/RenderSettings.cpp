#include "engine/render/RenderSettings.h"

#include "engine/core/Mathf.h"
#include "engine/render/Material.h"

namespace engine {

namespace {

struct State {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    Color ambientSky{0.212f, 0.227f, 0.259f, 1.0f};
    std::shared_ptr<Material> skybox;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

bool RenderSettings::fog() {
    return S().fog;
}
void RenderSettings::SetFog(bool on) {
    S().fog = on;
}
Color RenderSettings::fogColor() {
    return S().fogColor;
}
void RenderSettings::SetFogColor(Color c) {
    S().fogColor = c;
}
FogMode RenderSettings::fogMode() {
    return S().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    S().fogMode = mode;
}
float RenderSettings::fogDensity() {
    return S().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    S().fogDensity = Mathf::Max(0.0f, density);
}
float RenderSettings::fogStartDistance() {
    return S().fogStart;
}
void RenderSettings::SetFogStartDistance(float d) {
    S().fogStart = d;
}
float RenderSettings::fogEndDistance() {
    return S().fogEnd;
}
void RenderSettings::SetFogEndDistance(float d) {
    S().fogEnd = d;
}
Color RenderSettings::ambientSkyColor() {
    return S().ambientSky;
}
void RenderSettings::SetAmbientSkyColor(Color c) {
    S().ambientSky = c;
}
const std::shared_ptr<Material>& RenderSettings::skybox() {
    return S().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    S().skybox = std::move(material);
}
void RenderSettings::Reset() {
    S() = State{};
}

}  // namespace engine
