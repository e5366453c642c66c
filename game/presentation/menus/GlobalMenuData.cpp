/*
 * Turns catalogue entries into MenuInfo records. Both creating methods look the entry up with
 * FindMenu and fill the record with GetMenuInfo; CreateMenu also builds the menu object and stores
 * it in MenuRect. Records point into the elements of Menus, so that vector must not reallocate
 * while a record is in use.
 */
#include "game/presentation/menus/GlobalMenuData.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/presentation/menus/MenuInfo.h"

namespace Quorvale::UI {

std::shared_ptr<MenuInfo> GlobalMenuInfo::GetMenuInfo(const std::string& prefix,
                                                      const std::shared_ptr<const void>& owner) {
    auto record = std::make_shared<MenuInfo>();
    record->Id = prefix + Id;
    record->Name = Id;
    record->TimeScale = TimeScale;
    // The aliasing constructor points at this entry's member but shares ownership with the owner,
    // so the record keeps the whole catalogue alive.
    record->SiblingIndex = std::shared_ptr<Quorvale::UI::SiblingIndexInfo>(owner, &SiblingIndex);
    record->IgnoreAnalyticsScreen = IgnoreAnalyticsScreen;
    record->CanvasSorting = std::shared_ptr<Quorvale::UI::CanvasSorting>(owner, &CanvasSorting);
    record->InitializeMenu = false;
    return record;
}

GlobalMenuInfo* GlobalMenuData::FindMenu(const std::string& id) {
    std::string rest = id;
    // Each occurrence of the prefix is removed: "Global/Shop" becomes "Shop". An empty prefix must
    // skip the loop, because find would succeed every time and erase nothing, without end.
    if (!Prefix.empty()) {
        for (std::size_t at = rest.find(Prefix); at != std::string::npos; at = rest.find(Prefix))
            rest.erase(at, Prefix.size());
    }
    for (GlobalMenuInfo& entry : Menus) {
        if (entry.Id == rest) return &entry;
    }
    return nullptr;
}

std::shared_ptr<MenuInfo> GlobalMenuData::CreateEmptyMenu(const std::string& id) {
    GlobalMenuInfo* entry = FindMenu(id);
    return entry ? entry->GetMenuInfo(Prefix, shared_from_this()) : nullptr;
}

std::shared_ptr<MenuInfo> GlobalMenuData::CreateMenu(const std::string& id,
                                                     engine::GameObject* parent) {
    GlobalMenuInfo* entry = FindMenu(id);
    if (!entry) return nullptr;
    engine::Template menuTemplate = engine::Templates::Find(entry->MenuTemplate);
    if (!menuTemplate) {
        engine::Log::Error("Menu " + entry->Id + " has no MenuRect defined");
        return nullptr;
    }
    engine::Transform* under = parent ? parent->transform() : nullptr;
    if (under) {
        // The first path that resolves wins; if none does, the menu goes directly under the given
        // parent.
        for (const std::string& path : entry->ParentName) {
            if (engine::Transform* found = under->Find(path)) {
                under = found;
                break;
            }
        }
    }
    engine::GameObject* instance = engine::Object::Instantiate(menuTemplate, under, false);
    if (!instance) return nullptr;
    instance->SetActive(false);
    auto record = entry->GetMenuInfo(Prefix, shared_from_this());
    record->MenuRect = instance;
    return record;
}

void GlobalMenuData::GetMessageMenus(std::map<MessageType, MessageWindowsInfo>& windows) {
    for (const GlobalMenuInfo& entry : Menus) {
        // A type already in the map keeps its window, so windows registered before this call win,
        // and so does the first of two entries with one type.
        if (!entry.MessageType || windows.contains(*entry.MessageType)) continue;
        windows[*entry.MessageType] = MessageWindowsInfo{Prefix + entry.Id, nullptr};
    }
}

}  // namespace Quorvale::UI
