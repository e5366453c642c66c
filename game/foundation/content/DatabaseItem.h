#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/ContentRecord.h"
#include "engine/core/Template.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/core/UtilityFunctions.h"

// Generic asset slots of the content catalogue: an asset named by a path and loaded from it on
// demand. The catalogue's own records keep their asset fields directly; these slots are for
// authored data that holds a single asset by path. Reached as Database::DBItem,
// Database::DatabaseItem<T> and so on.
namespace DatabaseAssets {

// What a slot hands out as its object: nothing, a scene-object template, or a content asset
// (a sprite, a texture, a data record).
using HeldObject =
    std::variant<std::monostate, engine::Template, std::shared_ptr<engine::ContentRecord>>;

// How an asset class is held and loaded by path. Content assets come through the asset loader:
// the plain form takes the asset stored at the path, the sub-asset form the one named like the
// path's last part among those stored there (a sprite cut from a sheet).
template <class T>
struct AssetSlot {
    using Value = std::shared_ptr<T>;
    static Value Plain(std::string_view path) {
        return Quorvale::Utility::UtilityFunctions::GetAsset<T>(path);
    }
    static Value Nested(std::string_view path) {
        return Quorvale::Utility::UtilityFunctions::GetAsset<T>(path, path);
    }
    static HeldObject Hold(const Value& value) {
        if (!value) return {};
        return std::static_pointer_cast<engine::ContentRecord>(value);
    }
};

// Scene-object templates are registered builders: both forms find the one registered under
// the path (its name is already the path's last part).
template <>
struct AssetSlot<engine::Template> {
    using Value = engine::Template;
    static Value Plain(std::string_view path) { return engine::Templates::Find(path); }
    static Value Nested(std::string_view path) { return Plain(path); }
    static HeldObject Hold(const Value& value) {
        if (!value) return {};
        return value;
    }
};

// The abstract slot: its four operations, in this order.
class DBItem {
public:
    virtual ~DBItem() = default;
    virtual void SetPath(std::string path) = 0;
    virtual void SetValue() = 0;
    virtual void ClearValue() = 0;
    virtual HeldObject GetObject() const = 0;
};

// A slot for one asset of class T. SetValue loads Value from Path by the plain form (a failed
// load leaves Value empty); with no Path it leaves Value as it is.
template <class T>
class DatabaseItem : public DBItem {
public:
    typename AssetSlot<T>::Value Value{};
    std::string Path;

    void SetPath(std::string path) override { Path = std::move(path); }
    void SetValue() override {
        if (!Path.empty()) Value = AssetSlot<T>::Plain(Path);
    }
    void ClearValue() override { Value = {}; }
    HeldObject GetObject() const override { return AssetSlot<T>::Hold(Value); }
};

// A slot whose asset is a sub-asset: SetValue loads by the sub-asset form.
template <class T>
class DatabaseNestedItem : public DatabaseItem<T> {
public:
    void SetValue() override {
        if (!this->Path.empty()) this->Value = AssetSlot<T>::Nested(this->Path);
    }
};

// The slot of a scene-object template.
class DatabaseSceneObject : public DatabaseItem<engine::Template> {};

// The slot of a sprite cut from a sheet.
class DatabaseSprite : public DatabaseNestedItem<SpriteAsset> {};

}  // namespace DatabaseAssets
