/*
 * Builds a template's object on the first request for its path and returns that same root
 * afterwards.
 */
#include "game/ships/weapons/TemplateRoots.h"

#include <exception>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

engine::Transform* TemplateRoot(const engine::Template& original) {
    if (!original) return nullptr;
    static std::map<std::string, engine::Ref<engine::GameObject>> roots;
    SALTREIGN_RESET_LOCAL(roots, roots.clear());
    // A map reference stays valid when other paths are inserted, even while the builder runs.
    engine::Ref<engine::GameObject>& held = roots[original.path()];
    if (!held) {
        engine::GameObject* root = engine::GameObject::Create(original.name());
        root->SetActive(false);
        engine::Object::DontDestroyOnLoad(root);
        try {
            original.builder()(*root);
        } catch (const std::exception& e) {
            engine::Log::Error("The template " + original.path() + " failed to build: " + e.what());
        }
        // A root whose build threw is kept too, so later calls do not build it again.
        held = root;
    }
    return held->transform();
}
