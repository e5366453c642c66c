/*
 * Holds the settings of a light as plain values that the setters store as given, and ties each
 * light to a shared list of enabled ones through its enable hooks and destructor.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EnabledList.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

// A light source; the null backend only keeps its values.
class Light : public Behaviour {
public:
    // Asked for by name because the copy constructor declared below would otherwise suppress the
    // implicit default one.
    Light() = default;
    Light(const Light& other) = default;
    ~Light() override;
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    // The lights active and enabled now, in no fixed order (what a frame's drawing reads,
    // without searching every object).
    static const std::vector<Light*>& Enabled();
    LightType type() const { return type_; }
    void SetType(LightType t) { type_ = t; }
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }
    float range() const { return range_; }
    void SetRange(float r) { range_ = r; }
    float spotAngle() const { return spotAngle_; }
    void SetSpotAngle(float a) { spotAngle_ = a; }
    LightShadows shadows() const { return shadows_; }
    void SetShadows(LightShadows s) { shadows_ = s; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Lets the registry reach the private slot. The declaration names a struct in this namespace,
    // so moving LightRegistry into an unnamed one would break the access.
    friend struct LightRegistry;
    EnabledSlot enabledSlot_;
    LightType type_ = LightType::Point;
    Color color_ = Color::White();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    LightShadows shadows_ = LightShadows::None;
    // -1 has all 32 bits set, so as a layer mask it leaves no layer out.
    int cullingMask_ = -1;
};

}  // namespace engine
