#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

// Scene builders by scene name, and the build list that gives scenes their build index.
// A builder makes the scene's objects with GameObject::Create / Instantiate (they land in the
// scene being built); their creation hooks run when the builder returns.
//
//   static const engine::RegisterScene hub("Hub", [](engine::Scene scene) { ... });
class SceneBuilders {
public:
    using Builder = std::function<void(Scene scene)>;

    static void Register(std::string name, Builder builder);
    static void Unregister(std::string_view name);
    static bool Has(std::string_view name);
    static const Builder* Find(std::string_view name);

    static void SetBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& BuildList();
    // -1 when the scene is not in the build list.
    static int BuildIndexOf(std::string_view name);
    // "" when out of range.
    static std::string NameAt(int buildIndex);
};

// Registers a scene builder when constructed (for content/, which is linked whole).
struct RegisterScene {
    RegisterScene(std::string name, SceneBuilders::Builder builder) {
        SceneBuilders::Register(std::move(name), std::move(builder));
    }
};

}  // namespace engine
