#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Resources.h"
#include "game/foundation/core/TypeNames.h"

namespace Quorvale::Utility {

// A reference to a content asset by its path, loaded on first use.
class ResourcePropertyBase {
public:
    ResourcePropertyBase() = default;
    explicit ResourcePropertyBase(std::string path) : path(std::move(path)) {}
    virtual ~ResourcePropertyBase() = default;
    const std::string& Path() const { return path; }

    std::string path;      // set by the content's author
    std::string typeName;  // the referenced asset type's full name (informative)
};

// The asset of type T at the path (a content record read through engine::Resources); none for
// an empty path, a missing asset or one of another type. A none result is not kept, so the
// next read tries again.
template <class T>
class ResourceProperty : public ResourcePropertyBase {
public:
    ResourceProperty() { RecordTypeName(); }
    explicit ResourceProperty(std::string path) : ResourcePropertyBase(std::move(path)) {
        RecordTypeName();
    }

    std::shared_ptr<T> Value() {
        if (!value) value = Load();
        return value;
    }
    void SetValue(std::shared_ptr<T> asset) {
        if (asset != value) UnLoad();
        value = std::move(asset);
    }
    std::shared_ptr<T> Load() const {
        if (path.empty()) return nullptr;
        return engine::Resources::Load<T>(path);
    }
    // Lets go of the held asset (the content cache keeps shared assets for the whole run).
    void UnLoad() { value.reset(); }

    operator std::shared_ptr<T>() { return Value(); }  // NOLINT(google-explicit-constructor)

    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() { RecordTypeName(); }

private:
    void RecordTypeName() { typeName = Tools::FullTypeName(typeid(T)); }

    std::shared_ptr<T> value;
};

}  // namespace Quorvale::Utility
