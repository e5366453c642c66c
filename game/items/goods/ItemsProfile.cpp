#include "game/items/goods/ItemsProfile.h"
#include "engine/core/StaticState.h"

decltype(ItemsProfile::current_) ItemsProfile::current_;
const bool ItemsProfile::staticResets_ = [] {
    engine::StaticState::Add(
        &current_, sizeof(current_), [] { ItemsProfile::current_.reset(); },
        engine::StaticState::Phase::Services);
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

IItemsProfile& ItemsProfile::Get() {
    if (!current_) current_ = std::make_shared<MemoryItemsProfile>();
    return *current_;
}

void ItemsProfile::Set(std::shared_ptr<IItemsProfile> profile) {
    current_ = std::move(profile);
}

// A missing key yields the default without being stored.
int MemoryItemsProfile::GetInt(const std::string& key, int defaultValue) {
    const auto it = ints_.find(key);
    return it == ints_.end() ? defaultValue : it->second;
}

std::string MemoryItemsProfile::GetString(const std::string& key, const std::string& defaultValue) {
    const auto it = strings_.find(key);
    return it == strings_.end() ? defaultValue : it->second;
}
