/*
 * Connects the store's gem-mine hook by copying the current services, changing that one member and
 * setting the copy back, which keeps the other hooks.
 */
#include "game/startup/GemMineWiring.h"

#include <utility>

#include "game/economy/gemmine/GemMineSaveData.h"
#include "game/liveops/store/StoreServices.h"

void InstallGemMine() {
    StoreServices store = StoreServices::Current();
    store.ActivateGemMine = [] { Quorvale::Hub::GemMineSaveData::ActivateFromStore(); };
    StoreServices::Set(std::move(store));
}

void ResetGemMine() {
    StoreServices store = StoreServices::Current();
    store.ActivateGemMine = nullptr;
    StoreServices::Set(std::move(store));
}
