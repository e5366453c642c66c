// The catalogue's template: a Database whose lists are read from the content files under
// "database/" (one file per list).
#include "game/foundation/content/Database.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/foundation/content/ContentTypes.h"

namespace {

const engine::RegisterTemplate kDatabase("Singleton/Database", [](engine::GameObject& root) {
    RegisterContentTypes();
    root.AddComponent<Database>()->LoadContent("database");
});

}  // namespace
