#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// A scene-object template (what the original engine called a prefab): a builder registered
// under a resource path ("Singleton/LoadInScenes"). Object::Instantiate makes a new object
// tree from it; the builder fills the new root (its components, fields and children) and the
// tree's creation hooks run when it returns. Templates never change by being instantiated.
//
//   static const engine::RegisterTemplate t("Ships/Sloop", [](engine::GameObject& root) {
//       root.AddComponent<Ship>()->SetSpeed(4.0f);
//   });
//   GameObject* ship = Object::Instantiate(Templates::Find("Ships/Sloop"), pos, rot);
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    bool IsValid() const { return builder_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    const std::string& path() const { return path_; }
    // The last part of the path: the name the template's objects are given.
    const std::string& name() const { return name_; }
    const Builder& builder() const { return *builder_; }
    bool operator==(const Template& other) const { return builder_ == other.builder_; }

private:
    friend class Templates;
    std::string path_;
    std::string name_;
    std::shared_ptr<const Builder> builder_;
};

class Templates {
public:
    static void Register(std::string path, Template::Builder builder);
    static void Unregister(std::string_view path);
    static bool Has(std::string_view path);
    // An invalid template when none is registered under `path`.
    static Template Find(std::string_view path);
};

struct RegisterTemplate {
    RegisterTemplate(std::string path, Template::Builder builder) {
        Templates::Register(std::move(path), std::move(builder));
    }
};

}  // namespace engine
