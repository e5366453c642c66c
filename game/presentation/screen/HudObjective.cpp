/*
 * Keeps the list of registered icons and places their markers after the frame's updates.
 * LateUpdate stores the camera and screen size, orders the icons, and passes each to SetObjective.
 * That method projects the object to pixels, works out which screen edge the point belongs to, and
 * tells the icon its arrow, text side and distance. The geometry helpers share one angle
 * convention, measured from the screen centre by GetCenterRotation, so they have to be changed
 * together.
 */
#include "game/presentation/screen/HudObjective.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

using engine::Mathf;

namespace Quorvale::Hud {

HudObjective* HudObjective::Instance() {
    // The search runs only while nothing is cached; OnDestroy clears the pointer so that a later
    // layer can be found.
    if (!_instance) _instance = engine::Object::FindObjectOfType<HudObjective>();
    return _instance;
}

void HudObjective::Awake() {
    if (auto* scaler = gameObject()->GetComponentInParent<engine::CanvasScaler>()) {
        _canvasScaler = engine::Ref<engine::Transform>(scaler->transform());
    }
}

void HudObjective::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

float HudObjective::CanvasScale() const {
    return _canvasScaler ? _canvasScaler->localScale().x : 1.0f;
}

void HudObjective::RegisterIcon(ObjectiveIcon* icon) {
    if (!icon) return;
    // An icon registers from both OnEnable and Start, so a repeat has to be ignored; a second
    // entry would place the marker twice per frame.
    if (std::any_of(_objectiveIcons.begin(), _objectiveIcons.end(),
                    [icon](const engine::Ref<ObjectiveIcon>& r) { return r.Get() == icon; })) {
        return;
    }
    // This call may build the marker. An icon without one is not added to the list.
    engine::GameObject* marker = icon->UIIcon();
    if (!marker) {
        engine::Log::Warning("UIIcon is NULL");
        return;
    }
    engine::Transform* t = marker->transform();
    // The pose is reset after the change of parent, so nothing from the old parent's space carries
    // over.
    t->SetParent(transform());
    t->SetPosition({0.0f, 0.0f, 0.0f});
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    t->SetLocalRotation(engine::Quaternion::Identity());
    marker->SetActive(true);
    _objectiveIcons.emplace_back(icon);
}

void HudObjective::RemoveIcon(ObjectiveIcon* icon) {
    if (!icon) return;
    if (engine::GameObject* marker = icon->UIIcon()) marker->SetActive(false);
    std::erase_if(_objectiveIcons,
                  [icon](const engine::Ref<ObjectiveIcon>& r) { return r.Get() == icon; });
}

void HudObjective::LateUpdate() {
    // Looked up again whenever the reference is empty, for example after the earlier camera was
    // destroyed.
    if (!Camera) Camera = engine::Ref<engine::Camera>(engine::Camera::main());
    engine::Camera* cam = Camera.Get();
    if (!cam) return;
    width_ = static_cast<float>(engine::Screen::width());
    height_ = static_cast<float>(engine::Screen::height());
    const engine::Vector3 eye = cam->transform()->position();
    // Squared distance is enough for ordering. An empty reference counts as 0 and so sorts to the
    // end.
    const auto far = [&eye](const engine::Ref<ObjectiveIcon>& r) {
        return r ? (r->transform()->position() - eye).SqrMagnitude() : 0.0f;
    };
    // Sibling indices follow this order: distances 5, 20 and 10 become 20, 10, 5 with indices 0,
    // 1, 2. The stable sort stops icons at equal distance from swapping places between frames.
    std::stable_sort(_objectiveIcons.begin(), _objectiveIcons.end(),
                     [&far](const engine::Ref<ObjectiveIcon>& a,
                            const engine::Ref<ObjectiveIcon>& b) { return far(a) > far(b); });
    for (std::size_t i = 0; i < _objectiveIcons.size(); ++i) {
        ObjectiveIcon* icon = _objectiveIcons[i].Get();
        if (!icon) continue;
        if (engine::GameObject* marker = icon->UIIcon()) {
            marker->transform()->SetSiblingIndex(static_cast<int>(i));
        }
        SetObjective(*icon, *cam);
    }
}

void HudObjective::SetObjective(ObjectiveIcon& icon, engine::Camera& cam) {
    const float s = CanvasScale();
    const engine::Vector2 m = Offset * s;
    const engine::Vector3 eye = cam.transform()->position();
    const engine::Vector3 forward = cam.transform()->forward();
    const engine::Vector3 at = icon.transform()->position();
    const engine::Vector3 v = at - eye;
    // Both offsets are scaled to pixels: an Offset of 40 and a ScreenOffset of 10 at canvas scale
    // 0.5 keep the marker 25 pixels from the edge.
    const engine::Vector2 margin = m + icon.ScreenOffset * s;
    const float distance = v.Magnitude();
    engine::GameObject* marker = icon.UIIcon();
    // A positive dot product means the object lies in front of the camera plane. Points behind it
    // need the mirroring below, since their direct projection is not usable as a screen position.
    if (engine::Vector3::Dot(v, forward) > 0.0f) {
        bool offScreen = false;
        const engine::Vector3 p = ClampWorldToViewportScreen(at, margin, offScreen);
        if (offScreen) {
            icon.SetArrowActive(true);
            const Alignment a = GetPointAlignment(GetCenterRotation(p));
            icon.SetTextAlignment(a);
            icon.SetArrowRotation(GetCornerRotation(a));
        } else {
            icon.SetArrowActive(false);
            icon.SetTextAlignment(Alignment::Bottem);
        }
        // The text side has to be set before this call, because SetUnit writes to the text chosen
        // by the alignment and may then hide it.
        icon.SetUnit(UnitType, distance * UnitScale);
        if (marker) marker->transform()->SetPosition(p);
        return;
    }
    // An object exactly at the camera has no direction; the zero vector avoids dividing by 0.
    const engine::Vector3 u = distance > 0.0f ? v / distance : engine::Vector3{};
    // Subtracting twice the forward part reflects the direction across the camera plane: what lies
    // behind and to the left becomes in front and to the left, at the same distance.
    const engine::Vector3 mirrored = u - forward * (2.0f * engine::Vector3::Dot(u, forward));
    bool unused = false;
    const engine::Vector3 q = ClampWorldToViewportScreen(eye + mirrored * distance, margin, unused);
    // The mirrored point may fall well inside the screen, so only its angle is used, to push the
    // marker out to an edge.
    engine::Vector3 c = FindClosedPointInCorner(GetCenterRotation(q), margin);
    c.z = 0.0f;
    const Alignment a = GetPointAlignment(GetCenterRotation(c));
    icon.SetArrowActive(true);
    if (marker) marker->transform()->SetPosition(c);
    icon.SetArrowRotation(GetCornerRotation(a));
    icon.SetTextAlignment(a);
    icon.SetUnit(UnitType, distance * UnitScale);
}

engine::Vector3 HudObjective::ClampWorldToViewportScreen(engine::Vector3 position,
                                                         engine::Vector2 margin,
                                                         bool& offScreen) const {
    engine::Camera* cam = Camera ? Camera.Get() : engine::Camera::main();
    engine::Vector3 v = cam ? cam->WorldToViewportPoint(position) : engine::Vector3{};
    // Tested before clamping and without the margin. On a 1920 by 1080 screen with a margin of 50,
    // viewport (1.2, 0.5) is off screen and lands at pixel (1870, 540), while (0.99, 0.5) lands
    // there too but counts as on screen.
    offScreen = v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f;
    float clamped = 0.0f;
    if (Clamp(v.x, clamped, 0.0f, 1.0f)) v.x = clamped;
    if (Clamp(v.y, clamped, 0.0f, 1.0f)) v.y = clamped;
    // The stored size is 0 until the first LateUpdate, so earlier callers get the current screen
    // size.
    const float w = width_ > 0.0f ? width_ : static_cast<float>(engine::Screen::width());
    const float h = height_ > 0.0f ? height_ : static_cast<float>(engine::Screen::height());
    return {Mathf::Clamp(v.x * w, margin.x, w - margin.x),
            Mathf::Clamp(v.y * h, margin.y, h - margin.y), position.z};
}

float HudObjective::GetCenterRotation(engine::Vector3 point) const {
    const float hw = std::floor(static_cast<float>(engine::Screen::width()) / 2.0f);
    const float hh = std::floor(static_cast<float>(engine::Screen::height()) / 2.0f);
    // The difference runs from the point to the centre, so a point straight left gives 0, below
    // 90, above -90 and right 180 degrees.
    return std::atan2(hh - point.y, hw - point.x) * Mathf::Rad2Deg;
}

Alignment HudObjective::GetPointAlignment(float r) const {
    // `a` and `b` are the angles of the screen corners. At 1920 by 1080 they are about 150.6 and
    // 29.4, so 90 falls in the bottom range and 10 in the left one.
    const float a = std::atan2(static_cast<float>(engine::Screen::width()),
                               static_cast<float>(engine::Screen::height())) *
                        Mathf::Rad2Deg +
                    90.0f;
    const float b = 180.0f - a;
    if (b < r && r < a) return Alignment::Bottem;
    if (-a < r && r < -b) return Alignment::Top;
    if (std::abs(r) < b) return Alignment::Left;
    if (std::abs(r) > a) return Alignment::Right;
    return Alignment::None;
}

float HudObjective::GetCornerRotation(Alignment a) {
    // The bottom edge is the zero direction; the icon adds its own AngleOffset to the result.
    switch (a) {
        case Alignment::Left:
            return -90.0f;
        case Alignment::Right:
            return 90.0f;
        case Alignment::Top:
            return 180.0f;
        case Alignment::Bottem:
        case Alignment::None:
            break;
    }
    return 0.0f;
}

engine::Vector3 HudObjective::FindClosedPointInCorner(float r, engine::Vector2 margin) const {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float hw = std::floor(w / 2.0f);
    const float hh = std::floor(h / 2.0f);
    const auto tanDeg = [](float d) { return std::tan(d * Mathf::Deg2Rad); };
    float x = 0.0f;
    float y = 0.0f;
    // Each case intersects the ray from the centre with one edge. At 1920 by 1080, an angle of 45
    // belongs to the bottom edge: tan(135) * 540 + 960 gives x = 420 at y = 0, before the margin
    // is applied.
    switch (GetPointAlignment(r)) {
        case Alignment::Left:
            y = Mathf::Clamp(tanDeg(-r) * hw + hh, 0.0f, h);
            break;
        case Alignment::Right:
            x = w;
            y = Mathf::Clamp(tanDeg(r) * hw + hh, 0.0f, h);
            break;
        case Alignment::Top:
            x = Mathf::Clamp(tanDeg(90.0f - r) * hh + hw, 0.0f, w);
            y = h;
            break;
        case Alignment::Bottem:
            x = Mathf::Clamp(tanDeg(r + 90.0f) * hh + hw, 0.0f, w);
            break;
        case Alignment::None:
            break;
    }
    return {Mathf::Clamp(x, margin.x, w - margin.x), Mathf::Clamp(y, margin.y, h - margin.y), 0.0f};
}

bool HudObjective::Clamp(float value, float& clamped, float min, float max) {
    // The clamped value is written in either case; the result only tells whether it differs from
    // the input.
    clamped = Mathf::Clamp(value, min, max);
    return clamped != value;
}

}  // namespace Quorvale::Hud
