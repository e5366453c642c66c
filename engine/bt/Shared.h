#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/bt/SharedVariable.h"

namespace engine::bt {

// What each variable kind stores and how its authored value is read.
template <class T>
struct VariableTraits;

namespace detail {
// Reads the authored value of each variable kind (Shared.cpp). Scene references and lists
// cannot be authored in tree content: only null (or an empty list) is accepted, and the value
// becomes the kind's default.
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, float& out);
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, bool& out);
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, std::string& out);
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, int& out);
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, Vector3& out);
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, Ref<GameObject>& out);
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, Ref<Transform>& out);
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, GameObjectListPtr& out);
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, TransformListPtr& out);
}  // namespace detail

#define SALTREIGN_BT_PLAIN_TRAITS(Type, Kind)                     \
    template <>                                                   \
    struct VariableTraits<Type> {                                 \
        static constexpr VariableType kType = VariableType::Kind; \
        static Type Default() { return Type{}; }                  \
        static Type Copy(const Type& v) { return v; }             \
    };
SALTREIGN_BT_PLAIN_TRAITS(float, Float)
SALTREIGN_BT_PLAIN_TRAITS(bool, Bool)
SALTREIGN_BT_PLAIN_TRAITS(std::string, String)
SALTREIGN_BT_PLAIN_TRAITS(int, Int)
SALTREIGN_BT_PLAIN_TRAITS(Vector3, Vector3)
#undef SALTREIGN_BT_PLAIN_TRAITS

template <class R, VariableType K>
struct ReferenceTraits {
    static constexpr VariableType kType = K;
    static R Default() { return R{}; }
    static R Copy(const R& v) { return v; }
};
template <>
struct VariableTraits<Ref<GameObject>>
    : ReferenceTraits<Ref<GameObject>, VariableType::GameObject> {};
template <>
struct VariableTraits<Ref<Transform>> : ReferenceTraits<Ref<Transform>, VariableType::Transform> {};

// List variables start with an empty list of their own (never null).
template <class L, VariableType K>
struct ListTraits {
    static constexpr VariableType kType = K;
    static std::shared_ptr<L> Default() { return std::make_shared<L>(); }
    static std::shared_ptr<L> Copy(const std::shared_ptr<L>& v) {
        return std::make_shared<L>(v ? *v : L{});
    }
};
template <>
struct VariableTraits<GameObjectListPtr>
    : ListTraits<GameObjectList, VariableType::GameObjectList> {};
template <>
struct VariableTraits<TransformListPtr> : ListTraits<TransformList, VariableType::TransformList> {};

// The variable object of one kind.
template <class T>
class SharedValue final : public SharedVariable {
public:
    using Traits = VariableTraits<T>;

    SharedValue() : value_(Traits::Default()) {}
    explicit SharedValue(T value) : value_(std::move(value)) {}

    const T& Value() const { return value_; }
    T& Value() { return value_; }
    void Set(T value) { value_ = std::move(value); }

    VariableType Type() const override { return Traits::kType; }
    VariableValue GetValue() const override { return VariableValue(value_); }
    bool SetValue(const VariableValue& value) override {
        if (const T* v = std::get_if<T>(&value.storage())) {
            value_ = *v;
            return true;
        }
        if constexpr (std::is_same_v<T, float>) {
            if (const int* i = std::get_if<int>(&value.storage())) {
                value_ = static_cast<float>(*i);
                return true;
            }
        }
        return false;
    }
    std::shared_ptr<SharedVariable> Clone() const override {
        auto copy = std::make_shared<SharedValue<T>>(Traits::Copy(value_));
        copy->SetName(Name());
        copy->SetIsGlobal(IsGlobal());
        return copy;
    }
    bool ReadValue(const nlohmann::json& json, JsonReader& reader) override {
        T read = Traits::Copy(value_);
        if (!detail::ReadAuthored(json, reader, read)) return false;
        value_ = std::move(read);
        return true;
    }

private:
    T value_;
};

// A task field (or any holder) of a shared value: a handle to a SharedValue<T> object, with the
// reference semantics of the original runtime. Copying a handle aliases the same object;
// assigning a plain value makes the field a new, unbound value object:
//
//   SharedFloat speed = 5.0f;            // a private value, authored or bound by the tree
//   speed.SetValue(3.0f);                // writes through any binding
//   speed = 1.0f;                        // "becomes a new value": drops the binding
//   target = SharedGameObject::From(GlobalVariables::Instance().GetVariable("Player"));
template <class T>
class Shared {
public:
    using ValueType = T;

    Shared() : var_(std::make_shared<SharedValue<T>>()) {}
    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Shared> && std::is_constructible_v<T, U&&> &&
             (!std::is_same_v<T, bool> || std::is_same_v<std::remove_cvref_t<U>, bool>))
        Shared(U&& value)  // NOLINT(google-explicit-constructor)
        : var_(std::make_shared<SharedValue<T>>(T(std::forward<U>(value)))) {}

    // A handle to an existing variable; an empty handle when `var` is null or of another kind.
    static Shared From(const std::shared_ptr<SharedVariable>& var) {
        Shared out(nullptr, 0);
        out.var_ = std::dynamic_pointer_cast<SharedValue<T>>(var);
        return out;
    }

    // Empty only when made by From() without a matching variable. An empty handle reads the
    // kind's default and ignores writes.
    bool IsValid() const { return var_ != nullptr; }
    explicit operator bool() const { return IsValid(); }

    const T& Value() const { return var_ ? var_->Value() : EmptyValue(); }
    void SetValue(T value) {
        if (var_) var_->Set(std::move(value));
    }

    const std::string& Name() const { return var_ ? var_->Name() : EmptyName(); }
    bool IsShared() const { return var_ && var_->IsShared(); }
    bool IsGlobal() const { return var_ && var_->IsGlobal(); }
    // The variable object (for binding by identity and identity tests).
    const std::shared_ptr<SharedValue<T>>& Variable() const { return var_; }
    bool SameVariable(const Shared& other) const { return var_ == other.var_; }

private:
    Shared(std::nullptr_t, int) {}
    static const T& EmptyValue() {
        static const T value = VariableTraits<T>::Default();
        return value;
    }
    static const std::string& EmptyName() {
        static const std::string name;
        return name;
    }
    std::shared_ptr<SharedValue<T>> var_;
};

using SharedGameObject = Shared<Ref<GameObject>>;
using SharedGameObjectList = Shared<GameObjectListPtr>;
using SharedTransformList = Shared<TransformListPtr>;
using SharedFloat = Shared<float>;
using SharedBool = Shared<bool>;
using SharedString = Shared<std::string>;
using SharedInt = Shared<int>;
using SharedTransform = Shared<Ref<Transform>>;
using SharedVector3 = Shared<Vector3>;

}  // namespace engine::bt
