/*
 * Keeps the scene loader's services in one function-local static, built on first use; Set and
 * Reset assign over it, so references from Current() stay valid.
 */
#include "game/foundation/scenes/LoadInScenesServices.h"

namespace {

LoadInScenesServices& Storage() {
    static LoadInScenesServices services;
    return services;
}

}  // namespace

LoadInScenesServices& LoadInScenesServices::Current() {
    return Storage();
}

void LoadInScenesServices::Set(LoadInScenesServices services) {
    Storage() = std::move(services);
}

void LoadInScenesServices::Reset() {
    Storage() = LoadInScenesServices{};
}
