#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/core/GameObject.h"
#include "engine/serial/Fields.h"
#include "game/presentation/menus/MessageType.h"
#include "game/presentation/menus/SiblingIndexInfo.h"
#include "game/presentation/widgets/CanvasSorting.h"

namespace Quorvale::UI {

class MenuInfo;
class MessageMenu;

// The id of a message window's menu and the window itself.
struct MessageWindowsInfo {
    std::string id;
    // The window of a scene menu; none for a catalogue window until its menu is made.
    MessageMenu* messageMenu = nullptr;
};

// One menu of the catalogue: made from its template on first use, under the first of its
// parent paths that exists below the menu manager.
struct GlobalMenuInfo {
    std::string Id;            // without the prefix
    std::string MenuTemplate;  // template path (content/prefabs)
    std::vector<std::string> ParentName;
    float TimeScale = 1.0f;
    bool IgnoreAnalyticsScreen = false;
    Quorvale::UI::SiblingIndexInfo SiblingIndex;
    Quorvale::UI::CanvasSorting CanvasSorting;
    // The type of the message window the template carries, if any (a template is a builder,
    // so the catalogue says what it builds).
    std::optional<Quorvale::UI::MessageType> MessageType;

    // A new record for this entry, without a menu object; its placement settings are this
    // entry's own (shared, kept alive by `owner`).
    std::shared_ptr<MenuInfo> GetMenuInfo(const std::string& prefix,
                                          const std::shared_ptr<const void>& owner);

    SALTREIGN_RECORD("Quorvale.UI.GlobalMenuInfo", Id, MenuTemplate, ParentName, TimeScale,
                     IgnoreAnalyticsScreen, SiblingIndex, CanvasSorting, MessageType)
};

// The catalogue of menus that many scenes share (settings, shop, message windows), read from
// the content record "GlobalMenuData".
class GlobalMenuData : public engine::ContentRecord,
                       public std::enable_shared_from_this<GlobalMenuData> {
public:
    std::string Prefix = "Global/";
    std::vector<GlobalMenuInfo> Menus;

    // The entry for an id with or without the prefix; none when no entry matches.
    GlobalMenuInfo* FindMenu(const std::string& id);
    std::shared_ptr<MenuInfo> CreateEmptyMenu(const std::string& id);
    // Instantiates the entry's template (inactive) below `parent`; none without an entry or a
    // template.
    std::shared_ptr<MenuInfo> CreateMenu(const std::string& id, engine::GameObject* parent);
    // Registers the windows of the entries whose template carries a MessageMenu, one per type.
    void GetMessageMenus(std::map<MessageType, MessageWindowsInfo>& windows);

    SALTREIGN_RECORD("Quorvale.UI.GlobalMenuData", Prefix, Menus)
};

}  // namespace Quorvale::UI
