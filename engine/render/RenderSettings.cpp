/*
 * Holds the fog, ambient colour and sky in one shared state struct that the static getters and
 * setters read and write directly. A value set here stays for every camera pass built afterwards,
 * until it is set again or Reset runs.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Mathf.h"
#include "engine/render/Material.h"

namespace engine {

namespace {

struct SettingsState {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    Color ambientSky{0.212f, 0.227f, 0.259f, 1.0f};
    std::shared_ptr<Material> skybox;
};

SettingsState& SettingsS() {
    static SettingsState s;
    return s;
}

}  // namespace

bool RenderSettings::fog() {
    return SettingsS().fog;
}
void RenderSettings::SetFog(bool on) {
    SettingsS().fog = on;
}
Color RenderSettings::fogColor() {
    return SettingsS().fogColor;
}
void RenderSettings::SetFogColor(Color c) {
    SettingsS().fogColor = c;
}
FogMode RenderSettings::fogMode() {
    return SettingsS().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    SettingsS().fogMode = mode;
}
float RenderSettings::fogDensity() {
    return SettingsS().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    // A density below zero is stored as 0, so -0.5 becomes 0; the two fog distances are stored
    // exactly as given.
    SettingsS().fogDensity = Mathf::Max(0.0f, density);
}
float RenderSettings::fogStartDistance() {
    return SettingsS().fogStart;
}
void RenderSettings::SetFogStartDistance(float d) {
    SettingsS().fogStart = d;
}
float RenderSettings::fogEndDistance() {
    return SettingsS().fogEnd;
}
void RenderSettings::SetFogEndDistance(float d) {
    SettingsS().fogEnd = d;
}
Color RenderSettings::ambientSkyColor() {
    return SettingsS().ambientSky;
}
void RenderSettings::SetAmbientSkyColor(Color c) {
    SettingsS().ambientSky = c;
}
const std::shared_ptr<Material>& RenderSettings::skybox() {
    // The reference is to the kept slot itself, so it shows a later SetSkybox; copy the pointer to
    // hold on to one material.
    return SettingsS().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    SettingsS().skybox = std::move(material);
}
void RenderSettings::Reset() {
    // Assigning a fresh state restores the struct's initialisers and lets go of the sky material.
    SettingsS() = SettingsState{};
}

}  // namespace engine
