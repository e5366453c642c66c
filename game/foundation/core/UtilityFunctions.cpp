/*
 * Gathers helpers for geometry, transforms, display text, materials and debug drawing that work on
 * what the caller passes in. The one piece of state kept here is the debug line sink: the box
 * drawing calls all end in DrawLine, which hands each edge to it, so nothing is drawn until a sink
 * is set. Cast drawing builds on box drawing, and both on Box.
 */
#include "game/foundation/core/UtilityFunctions.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Sprite.h"
#include "engine/core/StaticState.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

namespace Quorvale::Utility {

using engine::Vector2;
using engine::Vector3;

namespace {

int Floor(float v) {
    return static_cast<int>(std::floor(v));
}

}  // namespace

// Front is the negative z side. Corners are offsets from origin: halfExtents (1, 2, 3) puts the
// front top left at (-1, 2, -3).
UtilityFunctions::Box::Box(const Vector3& origin, const Vector3& halfExtents)
    : localFrontTopLeft(-halfExtents.x, halfExtents.y, -halfExtents.z),
      localFrontTopRight(halfExtents.x, halfExtents.y, -halfExtents.z),
      localFrontBottomLeft(-halfExtents.x, -halfExtents.y, -halfExtents.z),
      localFrontBottomRight(halfExtents.x, -halfExtents.y, -halfExtents.z),
      origin(origin) {}

UtilityFunctions::Box::Box(const Vector3& origin, const Vector3& halfExtents,
                           const engine::Quaternion& orientation)
    : Box(origin, halfExtents) {
    Rotate(orientation);
}

// Turns the corners about the box centre, leaving origin alone. Each call starts from the present
// corners, so turns add up.
void UtilityFunctions::Box::Rotate(const engine::Quaternion& orientation) {
    localFrontTopLeft = orientation * localFrontTopLeft;
    localFrontTopRight = orientation * localFrontTopRight;
    localFrontBottomLeft = orientation * localFrontBottomLeft;
    localFrontBottomRight = orientation * localFrontBottomRight;
}

// The inverse matrix brings the point into the box's own space. The comparison is strict: with
// size.x of 2, a local x of 0.99 is inside and exactly 1 is outside.
bool UtilityFunctions::PointInBox(const engine::Matrix4x4& mat, const Vector3& size,
                                  const Vector3& point) {
    const Vector3 p = mat.Inverse().MultiplyPoint3x4(point);
    return std::fabs(p.x) < size.x * 0.5f && std::fabs(p.y) < size.y * 0.5f &&
           std::fabs(p.z) < size.z * 0.5f;
}

// The plane lies in local x and z, so size.y limits z. Local height is not tested, and a point far
// above the area still counts.
bool UtilityFunctions::PointInPlane(const engine::Matrix4x4& mat, const Vector2& size,
                                    const Vector3& point) {
    const Vector3 p = mat.Inverse().MultiplyPoint3x4(point);
    return std::fabs(p.x) < size.x * 0.5f && std::fabs(p.z) < size.y * 0.5f;
}

// Size is measured in the transform's local units. Its components must not be negative, because
// std::clamp requires the lower bound not to exceed the upper.
Vector3 UtilityFunctions::ClampPointInBox(const engine::Transform* trans, const Vector3& size,
                                          const Vector3& loc) {
    Vector3 p = trans->InverseTransformPoint(loc);
    p.x = std::clamp(p.x, -size.x * 0.5f, size.x * 0.5f);
    p.y = std::clamp(p.y, -size.y * 0.5f, size.y * 0.5f);
    p.z = std::clamp(p.z, -size.z * 0.5f, size.z * 0.5f);
    return trans->TransformPoint(p);
}

// Local y passes through unchanged, so the point keeps its height over the plane.
Vector3 UtilityFunctions::ClampPointInPlane(const engine::Transform* trans, const Vector2& size,
                                            const Vector3& loc) {
    Vector3 p = trans->InverseTransformPoint(loc);
    p.x = std::clamp(p.x, -size.x * 0.5f, size.x * 0.5f);
    p.z = std::clamp(p.z, -size.y * 0.5f, size.y * 0.5f);
    return trans->TransformPoint(p);
}

void UtilityFunctions::DestroyChildren(engine::Transform& parent) {
    // Counting down keeps the remaining indexes valid while each SetParent call takes a child out
    // of the list.
    for (int i = parent.childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent.GetChild(i)->gameObject();
        // Detached before the destroy, so the parent no longer lists the child even if the engine
        // removes the object later.
        child->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(child);
    }
}

// Rotates the offset from the pivot, then adds the pivot back. A half turn about y with pivot (1,
// 0, 0) takes (2, 0, 0) to the origin.
Vector3 UtilityFunctions::RotatePointAroundPivot(const Vector3& point, const Vector3& pivot,
                                                 const engine::Quaternion& rotation) {
    return pivot + rotation * (point - pivot);
}

std::string UtilityFunctions::ConvertToMoney(long long money) {
    return engine::TextFormat::ToString(money, "#,0");
}

// Amounts are cut, not rounded: 12999 gives "12K", 9999999 gives "9999K" and 10000000 gives "10M".
// Negative amounts pass the first test and are written in full.
std::string UtilityFunctions::AbbreviateMoney(long long amount) {
    if (amount <= 9999) return std::to_string(amount);
    if (amount < 10000000) return std::to_string(amount / 1000) + "K";
    return std::to_string(amount / 1000000) + "M";
}

// Negative time counts as zero. The last field is sixtieths of a second: 75.5 gives "01:15:30".
// Minutes are not carried into hours, so 3600 gives "60:00:00".
std::string UtilityFunctions::FormatToTime(float input) {
    const float t = input < 0.0f ? 0.0f : input;
    const int minutes = Floor(t / 60.0f);
    const int seconds = Floor(t - static_cast<float>(minutes) * 60.0f);
    const int frames = Floor(std::fmod(t * 60.0f, 60.0f));
    auto two = [](int v) { return (v <= 9 ? "0" : "") + std::to_string(v); };
    return two(minutes) + ":" + two(seconds) + ":" + two(frames);
}

// M counts total minutes while m wraps at each hour: 3725.5 gives H 1, M 62, m 2 and s 5, so MMSS
// reads "62:05" and HHMMSS reads "01:02:05".
std::string UtilityFunctions::FormatToTime(float input, TimeFormat format) {
    using engine::TextFormat;
    const float t = input;
    const int H = Floor(t / 3600.0f);
    const int M = Floor(t / 60.0f);
    const int s = Floor(std::fmod(std::floor(t), 60.0f));
    // d1, d2 and d3 hold the same fraction cut to one, two or three digits; 1.25 gives 2, 25 and
    // 250.
    const int d1 = Floor(std::fmod(t * 10.0f, 10.0f));
    const int d2 = Floor(std::fmod(t * 100.0f, 100.0f));
    const int d3 = Floor(std::fmod(t * 1000.0f, 1000.0f));
    const int m = Floor(std::fmod(t / 60.0f, 60.0f));
    const int sm = Floor(std::fmod(t, 60.0f));
    switch (format) {
        case TimeFormat::SSMs:
            return TextFormat::Format("{0:00}:{1:0}", s, d1);
        case TimeFormat::SSMsMs:
            return TextFormat::Format("{0:00}:{1:00}", s, d2);
        case TimeFormat::SSMsMsMs:
            return TextFormat::Format("{0:00}:{1:000}", s, d3);
        case TimeFormat::MMSS:
            return TextFormat::Format("{0:00}:{1:00}", M, s);
        case TimeFormat::MMSSMs:
            return TextFormat::Format("{0:00}:{1:00}:{2:0}", M, s, d1);
        case TimeFormat::MMSSMsMs:
            return TextFormat::Format("{0:00}:{1:00}:{2:00}", M, s, d2);
        case TimeFormat::HHMM:
            return TextFormat::Format("{0:00}:{1:00}", H, m);
        case TimeFormat::HHMMSS:
            return TextFormat::Format("{0:00}:{1:00}:{2:00}", H, m, sm);
        case TimeFormat::HHMMSSMs:
            return TextFormat::Format("{0:00}:{1:00}:{2:00}:{3:0}", H, m, sm, d1);
        case TimeFormat::HHMMSSMsMs:
            return TextFormat::Format("{0:00}:{1:00}:{2:00}:{3:00}", H, m, sm, d2);
        case TimeFormat::None:
            break;
    }
    return "error";
}

// An object that is not alive is skipped, which lets the list form carry on past dead entries.
void UtilityFunctions::SetSaveActive(engine::GameObject* obj, bool value) {
    if (engine::IsAlive(obj)) obj->SetActive(value);
}

void UtilityFunctions::SetActive(const std::vector<engine::GameObject*>& sceneObjects, bool value) {
    for (engine::GameObject* obj : sceneObjects) SetSaveActive(obj, value);
}

// Position and rotation are set in world space but scale is local, so a scaled parent still
// affects the final size.
void UtilityFunctions::ResetTransform(engine::Transform* transform) {
    transform->SetPosition(Vector3::Zero());
    transform->SetRotation(engine::Quaternion::Identity());
    transform->SetLocalScale(Vector3::One());
}

void UtilityFunctions::ResetLocalTransform(engine::Transform* transform) {
    transform->SetLocalPosition(Vector3::Zero());
    transform->SetLocalRotation(engine::Quaternion::Identity());
    transform->SetLocalScale(Vector3::One());
}

// The result is two to the power of value - 1: 1 gives 1 and 4 gives 8. The mask keeps the shift
// within 0 to 31, as a longer one is undefined. For 0 the shift is 31, the int comes out negative,
// and the last line returns 1.
int UtilityFunctions::TwoToThePowerOf(int value) {
    const unsigned shift = static_cast<unsigned>(value - 1) & 31u;
    const int power = static_cast<int>(1u << shift);
    return power < 1 ? 1 : power;
}

engine::Transform* UtilityFunctions::GetClosest(const std::vector<engine::Transform*>& collection,
                                                const Vector3& refPoint) {
    engine::Transform* closest = nullptr;
    float distance = 0.0f;
    GetClosest(collection, refPoint, closest, distance);
    return closest;
}

// The distance returned is squared: an element 3 units away reports 9. An empty collection leaves
// closest null and distance infinite; on a tie the earlier element stays.
void UtilityFunctions::GetClosest(const std::vector<engine::Transform*>& collection,
                                  const Vector3& refPoint, engine::Transform*& closest,
                                  float& distance) {
    closest = nullptr;
    distance = std::numeric_limits<float>::infinity();
    for (engine::Transform* t : collection) {
        if (!engine::IsAlive(t)) throw std::invalid_argument("collection holds a missing element");
        const float d = (t->position() - refPoint).SqrMagnitude();
        if (!closest || d < distance) {
            closest = t;
            distance = d;
        }
    }
}

Vector3 UtilityFunctions::GetClosest(const std::vector<Vector3>& collection,
                                     const Vector3& refPoint) {
    // The zero vector marks "nothing picked yet", as the original does.
    Vector3 closest = Vector3::Zero();
    float best = std::numeric_limits<float>::infinity();
    for (const Vector3& p : collection) {
        const float d = (p - refPoint).SqrMagnitude();
        if (closest == Vector3::Zero() || d < best) {
            closest = p;
            best = d;
        }
    }
    return closest;
}

// A leading capital gets no space, and runs of capitals are split: "HUDText" becomes "H U D Text".
std::string UtilityFunctions::AddSpacesBeforeCapitals(std::string_view value) {
    std::string out(value);
    int inserted = 0;
    for (std::size_t i = 1; i < value.size(); ++i) {
        if (std::isupper(static_cast<unsigned char>(value[i]))) {
            // i counts in the unchanged input, so the spaces already added must shift it: in
            // "MyBigBox" the space for the second B, at 5, goes in at 6.
            out.insert(i + static_cast<std::size_t>(inserted), 1, ' ');
            ++inserted;
        }
    }
    return out;
}

// Alpha is left out, and each channel takes two digits: (255, 128, 0) gives "#FF8000".
std::string UtilityFunctions::ToHexadecimal(const engine::Color32& c) {
    return engine::TextFormat::Format("#{0:X2}{1:X2}{2:X2}", static_cast<int>(c.r),
                                      static_cast<int>(c.g), static_cast<int>(c.b));
}

// Input is held to 0 to 1 first, then the product is cut: 0.5 gives 127.5 and so 127.
int UtilityFunctions::ToByte(float f) {
    const float clamped = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
    return static_cast<int>(clamped * 255.0f);
}

void UtilityFunctions::SetLayerRecursively(engine::GameObject* go, int layer, int ignoreLayer) {
    go->SetLayer(layer);
    for (engine::Transform* t : go->GetComponentsInChildren<engine::Transform>(false)) {
        engine::GameObject* child = t->gameObject();
        // Skips this object alone; the list is flat, so objects below it are still visited. A
        // negative ignoreLayer turns the filter off.
        if (ignoreLayer >= 0 && child->layer() == ignoreLayer) continue;
        child->SetLayer(layer);
    }
}

// The direction is normalised, so its length does not matter: (0, 0, 2) with distance 3 moves the
// centre by (0, 0, 3).
Vector3 UtilityFunctions::CastCenterOnCollision(const Vector3& origin, const Vector3& direction,
                                                float hitInfoDistance) {
    return origin + direction.Normalized() * hitInfoDistance;
}

void UtilityFunctions::SetSprite(engine::Material* mat, const engine::Sprite* sprite) {
    SetSprite(mat, "_MainTex", sprite);
}

void UtilityFunctions::SetSprite(engine::Material* mat, std::string_view propertyName,
                                 const engine::Sprite* sprite) {
    // The checks come before the first setter, so an unusable sprite leaves the material as it was
    // and the divisions below never see a zero size.
    if (!mat || !sprite || !sprite->texture) return;
    const engine::Texture2D& texture = *sprite->texture;
    if (texture.width <= 0 || texture.height <= 0) return;
    const float w = static_cast<float>(texture.width);
    const float h = static_cast<float>(texture.height);
    mat->SetTexture(propertyName, sprite->texture);
    // The pixel rectangle becomes fractions of the texture: x 64 and width 128 on a texture 256
    // wide give offset 0.25 and scale 0.5.
    mat->SetTextureOffset(propertyName, Vector2(sprite->rect.x / w, sprite->rect.y / h));
    mat->SetTextureScale(propertyName, Vector2(sprite->rect.width / w, sprite->rect.height / h));
}

void UtilityFunctions::ResetLocalRectTransform(engine::RectTransform* rectTransform) {
    ResetLocalTransform(rectTransform);
    rectTransform->SetSizeDelta(Vector2::Zero());
    rectTransform->SetAnchoredPosition(Vector2::Zero());
}

// Impulse over step time is the mean force of that step, then scaled down: impulse 15 at a step of
// 0.02 gives 750 and so 1.
float UtilityFunctions::AppliedForce(const engine::Collision& collision) {
    return (collision.impulse / engine::Time::fixedDeltaTime()).Magnitude() / 750.0f;
}

namespace {
// Made on first use, so it exists whenever it is asked for. The reference serves both reading and
// replacing.
UtilityFunctions::DebugLineSink& LineSink() {
    static UtilityFunctions::DebugLineSink sink;
    SALTREIGN_RESET_LOCAL_IN(Events, sink, sink = nullptr);
    return sink;
}
void DrawLine(const Vector3& from, const Vector3& to, const engine::Color& color) {
    if (LineSink()) LineSink()(from, to, color);
}
}  // namespace

void UtilityFunctions::SetDebugLineSink(DebugLineSink sink) {
    LineSink() = std::move(sink);
}

void UtilityFunctions::DrawBox(const Vector3& origin, const Vector3& halfExtents,
                               const engine::Quaternion& orientation, const engine::Color& color) {
    DrawBox(Box(origin, halfExtents, orientation), color);
}

void UtilityFunctions::DrawBox(const Box& box, const engine::Color& color) {
    DrawLine(box.frontTopLeft(), box.frontTopRight(), color);
    DrawLine(box.frontTopRight(), box.frontBottomRight(), color);
    DrawLine(box.frontBottomRight(), box.frontBottomLeft(), color);
    DrawLine(box.frontBottomLeft(), box.frontTopLeft(), color);

    DrawLine(box.backTopLeft(), box.backTopRight(), color);
    DrawLine(box.backTopRight(), box.backBottomRight(), color);
    DrawLine(box.backBottomRight(), box.backBottomLeft(), color);
    DrawLine(box.backBottomLeft(), box.backTopLeft(), color);

    DrawLine(box.frontTopLeft(), box.backTopLeft(), color);
    DrawLine(box.frontTopRight(), box.backTopRight(), color);
    DrawLine(box.frontBottomRight(), box.backBottomRight(), color);
    DrawLine(box.frontBottomLeft(), box.backBottomLeft(), color);
}

// Here bottom and top are the box at the start and end of the cast. Eight lines join matching
// corners and each box adds twelve edges, 32 lines in all.
void UtilityFunctions::DrawBoxCastBox(const Vector3& origin, const Vector3& halfExtents,
                                      const engine::Quaternion& orientation,
                                      const Vector3& direction, float distance,
                                      const engine::Color& color) {
    const Vector3 end = origin + direction.Normalized() * distance;
    const Box bottom(origin, halfExtents, orientation);
    const Box top(end, halfExtents, orientation);

    DrawLine(bottom.backBottomLeft(), top.backBottomLeft(), color);
    DrawLine(bottom.backBottomRight(), top.backBottomRight(), color);
    DrawLine(bottom.backTopLeft(), top.backTopLeft(), color);
    DrawLine(bottom.backTopRight(), top.backTopRight(), color);
    DrawLine(bottom.frontTopLeft(), top.frontTopLeft(), color);
    DrawLine(bottom.frontTopRight(), top.frontTopRight(), color);
    DrawLine(bottom.frontBottomLeft(), top.frontBottomLeft(), color);
    DrawLine(bottom.frontBottomRight(), top.frontBottomRight(), color);

    DrawBox(bottom, color);
    DrawBox(top, color);
}

void UtilityFunctions::DrawBoxCastOnHit(const Vector3& origin, const Vector3& halfExtents,
                                        const engine::Quaternion& orientation,
                                        const Vector3& direction, float hitInfoDistance,
                                        const engine::Color& color) {
    DrawBox(CastCenterOnCollision(origin, direction, hitInfoDistance), halfExtents, orientation,
            color);
}

// Accepts "1, 2, 3" with or without a surrounding pair of brackets, and throws
// std::invalid_argument when one of the three numbers is missing or unreadable.
Vector3 UtilityFunctions::StringToVector3(std::string_view sVector) {
    if (sVector.size() >= 2 && sVector.front() == '(' && sVector.back() == ')') {
        sVector = sVector.substr(1, sVector.size() - 2);
    }
    float parts[3];
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = sVector.find(',');
        // A comma must follow the first two numbers but not the third, so "1,2" fails at its
        // second number.
        if (comma == std::string_view::npos && i < 2) {
            throw std::invalid_argument("the text does not hold three numbers");
        }
        std::string_view part = sVector.substr(0, comma);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!engine::TextFormat::TryParseFloat(part, parts[i])) {
            throw std::invalid_argument("the text does not hold three numbers");
        }
        sVector = comma == std::string_view::npos ? std::string_view() : sVector.substr(comma + 1);
    }
    return {parts[0], parts[1], parts[2]};
}

}  // namespace Quorvale::Utility
