#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Loads and unloads scenes built by SceneBuilders.
// - Single replaces every loaded scene (the kept-across-loads set stays); Additive adds one.
// - Background loads advance in the scene-load step of each frame, one operation at a time in
//   the order asked: progress 0 → 0.45 → 0.9, then activation (stalled at 0.9 while
//   allowSceneActivation is false, holding back the operations queued after it).
// - Activation of a load: (single) the old scenes' objects are destroyed (disable and
//   destruction hooks) and sceneUnloaded raised for each (objects those hooks make die
//   with their scene; the handlers' objects land in the new one); the builder runs; the new scene
//   becomes active (single); creation and enable hooks run; activeSceneChanged (single);
//   sceneLoaded(scene, mode); then the operation's completed event. Start follows in the
//   next frame.
// An unknown scene logs an error and gives nullptr.
class SceneManager {
public:
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads in the background (the objects go in the next scene-load step). The last loaded
    // scene cannot be unloaded (nullptr and a warning).
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    static Scene GetActiveScene();
    // False (and nothing changes) for a scene that is not loaded.
    static bool SetActiveScene(Scene scene);
    // The first loaded scene of that name, or an invalid scene.
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetSceneAt(int index);
    // Loaded scenes (the kept-across-loads set not counted).
    static int sceneCount();
    static int sceneCountInBuildSettings();
    static bool IsLoaded(std::string_view name) { return GetSceneByName(name).isLoaded(); }
    // An empty scene, loaded additively.
    static Scene CreateScene(std::string name);
    // Moves a root object (with its tree) to another loaded scene.
    static void MoveGameObjectToScene(GameObject* go, Scene scene);

    static inline Event<Scene, LoadSceneMode> sceneLoaded;
    static inline Event<Scene> sceneUnloaded;
    static inline Event<Scene, Scene> activeSceneChanged;

    // ---- frame loop ----
    static void Progress();
    static void Reset();
};

}  // namespace engine
