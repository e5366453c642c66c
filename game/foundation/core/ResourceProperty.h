#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/JsonRecord.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "game/foundation/core/TypeNames.h"

namespace Quorvale::Utility {

// How a ResourceProperty<T> finds its asset by path. Content records are read through
// engine::Resources; engine assets that are not records (sprites, materials) specialise this
// next to their property type (ResourceSprite.h, ResourceMaterial.h).
template <class T>
struct ResourceAssetLoader {
    static std::shared_ptr<T> Load(const std::string& path) {
        return engine::Resources::Load<T>(path);
    }
};

// A reference to a content asset by its path, loaded on first use.
class ResourcePropertyBase {
public:
    ResourcePropertyBase() = default;
    explicit ResourcePropertyBase(std::string path) : path(std::move(path)) {}
    virtual ~ResourcePropertyBase() = default;
    const std::string& Path() const { return path; }

    std::string path;      // set by the content's author
    std::string typeName;  // the referenced asset type's full name (informative)

protected:
    // Takes the path from its content form (text, or null for none); anything else is logged
    // and leaves the path as it was.
    bool ReadPath(const nlohmann::json& json, engine::JsonReader& reader);
};

// The asset of type T at the path; none for an empty path, a missing asset or one of another
// type. A none result is not kept, so the next read tries again; so is an engine object that
// has been destroyed since. In content files the property is written as its path (text).
template <class T>
class ResourceProperty : public ResourcePropertyBase {
public:
    ResourceProperty() { RecordTypeName(); }
    explicit ResourceProperty(std::string path) : ResourcePropertyBase(std::move(path)) {
        RecordTypeName();
    }

    std::shared_ptr<T> Value() {
        if (!IsAlive(value)) value = Load();
        return value;
    }
    void SetValue(std::shared_ptr<T> asset) {
        if (asset != value) UnLoad();
        value = std::move(asset);
    }
    std::shared_ptr<T> Load() const {
        if (path.empty()) return nullptr;
        return ResourceAssetLoader<T>::Load(path);
    }
    // Lets go of the held asset (the content cache keeps shared assets for the whole run).
    void UnLoad() { value.reset(); }

    operator std::shared_ptr<T>() { return Value(); }  // NOLINT(google-explicit-constructor)

    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() { RecordTypeName(); }

    // Content form: the path as text, or null for none. Anything else is logged and leaves the
    // property as it was.
    bool ReadJson(const nlohmann::json& json, engine::JsonReader& reader) {
        if (!ReadPath(json, reader)) return false;
        value.reset();
        OnAfterDeserialize();
        return true;
    }

private:
    void RecordTypeName() { typeName = Tools::FullTypeName(typeid(T)); }
    static bool IsAlive(const std::shared_ptr<T>& asset) {
        if (!asset) return false;
        if constexpr (std::is_base_of_v<engine::Object, T>) return !asset->IsDestroyed();
        return true;
    }

    std::shared_ptr<T> value;
};

}  // namespace Quorvale::Utility
