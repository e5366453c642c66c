#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collision;
class Material;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace Quorvale::Utility {

// The clock layouts of UtilityFunctions::FormatToTime.
enum class TimeFormat : int {
    None = 0,
    SSMs = 1,
    SSMsMs = 2,
    SSMsMsMs = 3,
    MMSS = 4,
    MMSSMs = 5,
    MMSSMsMs = 6,
    HHMM = 7,
    HHMMSS = 8,
    HHMMSSMs = 9,
    HHMMSSMsMs = 10,
};

// Static helpers shared by most subsystems.
class UtilityFunctions {
public:
    UtilityFunctions() = delete;

    // A box by its centre and its front corners relative to the centre; the back corners are
    // the front ones mirrored through the centre.
    struct Box {
        engine::Vector3 localFrontTopLeft;
        engine::Vector3 localFrontTopRight;
        engine::Vector3 localFrontBottomLeft;
        engine::Vector3 localFrontBottomRight;
        engine::Vector3 origin;

        Box(const engine::Vector3& origin, const engine::Vector3& halfExtents);
        Box(const engine::Vector3& origin, const engine::Vector3& halfExtents,
            const engine::Quaternion& orientation);
        // Turns the front corners about the centre.
        void Rotate(const engine::Quaternion& orientation);

        engine::Vector3 localBackTopLeft() const { return -localFrontBottomRight; }
        engine::Vector3 localBackTopRight() const { return -localFrontBottomLeft; }
        engine::Vector3 localBackBottomLeft() const { return -localFrontTopRight; }
        engine::Vector3 localBackBottomRight() const { return -localFrontTopLeft; }
        engine::Vector3 frontTopLeft() const { return localFrontTopLeft + origin; }
        engine::Vector3 frontTopRight() const { return localFrontTopRight + origin; }
        engine::Vector3 frontBottomLeft() const { return localFrontBottomLeft + origin; }
        engine::Vector3 frontBottomRight() const { return localFrontBottomRight + origin; }
        engine::Vector3 backTopLeft() const { return localBackTopLeft() + origin; }
        engine::Vector3 backTopRight() const { return localBackTopRight() + origin; }
        engine::Vector3 backBottomLeft() const { return localBackBottomLeft() + origin; }
        engine::Vector3 backBottomRight() const { return localBackBottomRight() + origin; }
    };

    // Strictly inside the box of `size` centred in the frame of `mat`.
    static bool PointInBox(const engine::Matrix4x4& mat, const engine::Vector3& size,
                           const engine::Vector3& point);
    // Strictly inside the rectangle size.x along local X and size.y along local Z.
    static bool PointInPlane(const engine::Matrix4x4& mat, const engine::Vector2& size,
                             const engine::Vector3& point);
    // min < point < max.
    static bool InRange(float point, float min, float max) { return min < point && point < max; }
    static bool InRange(int point, int min, int max) { return min < point && point < max; }
    static engine::Vector3 ClampPointInBox(const engine::Transform* trans,
                                           const engine::Vector3& size, const engine::Vector3& loc);
    static engine::Vector3 ClampPointInPlane(const engine::Transform* trans,
                                             const engine::Vector2& size,
                                             const engine::Vector3& loc);
    static engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point,
                                                  const engine::Vector3& pivot,
                                                  const engine::Quaternion& rotation);

    // Destroys every child of `parent`, from the last to the first, taking each out of the
    // parent at once: a laid-out list built again in the same frame counts only its new rows.
    static void DestroyChildren(engine::Transform& parent);

    // Shows the sprite's region of its texture on the material's "_MainTex" / the named
    // texture property: the texture, an offset and a scale in texture fractions. A missing
    // material, sprite or texture (or a texture without size) leaves the material as it was.
    static void SetSprite(engine::Material* mat, const engine::Sprite* sprite);
    static void SetSprite(engine::Material* mat, std::string_view propertyName,
                          const engine::Sprite* sprite);

    // "#,0", invariant: 1234567 reads "1,234,567".
    static std::string ConvertToMoney(long long money);
    // Up to 9999 as is, then whole thousands + "K", from 10,000,000 whole millions + "M".
    static std::string AbbreviateMoney(long long amount);
    // Seconds as minutes:seconds:sixtieths, each at least two digits; negative reads 0.
    static std::string FormatToTime(float input);
    // Seconds as the clock text of `format`; "error" for None and unknown formats.
    static std::string FormatToTime(float input, TimeFormat format);

    static void SetSaveActive(engine::GameObject* obj, bool value);
    static void SetActive(const std::vector<engine::GameObject*>& sceneObjects, bool value);
    // World position zero, world rotation identity, local scale one.
    static void ResetTransform(engine::Transform* transform);
    static void ResetLocalTransform(engine::Transform* transform);
    // Local scale one, rotation identity, position zero, then size delta and anchored position
    // zero.
    static void ResetLocalRectTransform(engine::RectTransform* rectTransform);

    // How hard a hit was: |impulse / fixed step| / 750.
    static float AppliedForce(const engine::Collision& collision);

    // 2^(value - 1) for 1 .. 31, with the shift taken modulo 32 and never below 1.
    static int TwoToThePowerOf(int value);

    // Nearest by squared distance (the first of equals); nullptr for an empty list. Throws
    // std::invalid_argument for a list holding a missing transform.
    static engine::Transform* GetClosest(const std::vector<engine::Transform*>& collection,
                                         const engine::Vector3& refPoint);
    static void GetClosest(const std::vector<engine::Transform*>& collection,
                           const engine::Vector3& refPoint, engine::Transform*& closest,
                           float& distance);
    static engine::Vector3 GetClosest(const std::vector<engine::Vector3>& collection,
                                      const engine::Vector3& refPoint);

    template <class T>
    static int GetIndex(const std::vector<T>& collection, const T& item) {
        auto it = std::find(collection.begin(), collection.end(), item);
        return it == collection.end() ? -1 : static_cast<int>(it - collection.begin());
    }
    template <class T>
    static std::vector<T> Add(const std::vector<T>& collection, const T& item) {
        std::vector<T> out = collection;
        out.push_back(item);
        return out;
    }
    template <class T>
    static std::vector<T> Remove(const std::vector<T>& collection, const T& item) {
        std::vector<T> out = collection;
        auto it = std::find(out.begin(), out.end(), item);
        if (it != out.end()) out.erase(it);
        return out;
    }
    // Throws std::out_of_range for an index outside the array.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& collection, int index) {
        if (index < 0 || index >= static_cast<int>(collection.size())) {
            throw std::out_of_range("index");
        }
        std::vector<T> out = collection;
        out.erase(out.begin() + index);
        return out;
    }
    template <class T>
    static bool Contains(const std::vector<T>& collection, const T& item) {
        return GetIndex(collection, item) >= 0;
    }

    // A space before every capital but the first character: "ABC" reads "A B C".
    static std::string AddSpacesBeforeCapitals(std::string_view value);

    // The asset of type T at `path`; with a name, the asset of that name (its last part after
    // "/") among those at `path`. nullptr when none.
    template <class T>
    static std::shared_ptr<T> GetAsset(std::string_view path, std::string_view name = "") {
        if (name.empty()) return engine::Resources::Load<T>(path);
        const std::size_t slash = name.rfind('/');
        const std::string_view last =
            slash == std::string_view::npos ? name : name.substr(slash + 1);
        for (auto& asset : engine::Resources::LoadAll<T>(path)) {
            if (asset->name() == last) return asset;
        }
        return nullptr;
    }

    // "#RRGGBB" (alpha left out).
    static std::string ToHexadecimal(const engine::Color32& c);
    // f clamped to 0..1, times 255, truncated.
    static int ToByte(float f);

    // Sets the layer of `go`, then of every active object of its tree (itself included) unless
    // ignoreLayer >= 0 and the object is on it.
    static void SetLayerRecursively(engine::GameObject* go, int layer, int ignoreLayer = -1);
    static engine::Vector3 CastCenterOnCollision(const engine::Vector3& origin,
                                                 const engine::Vector3& direction,
                                                 float hitInfoDistance);

    // Debug lines of boxes and box casts. They are an editor aid: nothing is drawn in the game,
    // the lines go to the sink set here (none by default).
    using DebugLineSink = std::function<void(const engine::Vector3& from, const engine::Vector3& to,
                                             const engine::Color& color)>;
    static void SetDebugLineSink(DebugLineSink sink);
    static void DrawBox(const engine::Vector3& origin, const engine::Vector3& halfExtents,
                        const engine::Quaternion& orientation, const engine::Color& color);
    static void DrawBox(const Box& box, const engine::Color& color);
    static void DrawBoxCastBox(const engine::Vector3& origin, const engine::Vector3& halfExtents,
                               const engine::Quaternion& orientation,
                               const engine::Vector3& direction, float distance,
                               const engine::Color& color);
    static void DrawBoxCastOnHit(const engine::Vector3& origin, const engine::Vector3& halfExtents,
                                 const engine::Quaternion& orientation,
                                 const engine::Vector3& direction, float hitInfoDistance,
                                 const engine::Color& color);

    // "(x, y, z)" or "x,y,z" read as floats; throws std::invalid_argument when the text does
    // not hold three numbers.
    static engine::Vector3 StringToVector3(std::string_view sVector);
};

}  // namespace Quorvale::Utility
