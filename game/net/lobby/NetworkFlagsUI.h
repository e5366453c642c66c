#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/content/DatabaseFields.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Quorvale::UI {
class UIButton;
}

namespace Tindrel::Networking {

// A row of the lobby's flag and sail pages: the record's icon and name, a selection marker, and
// a select button.
class NetworkFlagListItem : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UIButton> button;
    engine::Ref<engine::GameObject> Selected;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Label;

    void SetItemInfo(int index, const DatabaseFields::Flag& flag);
    void SetSelected(bool state);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

// The lobby's flag page: the catalogue's first flag, then every catalogue flag the player owns
// (the save store's XML list under SaveID(), the same list the harbour's flag pages keep), in
// catalogue order. The row of the online account's flag is marked; a press on a row makes its
// flag the account's (marked changed: the shipyard's preview follows at once, the next stored
// loadout takes it to the backend). Nothing is bought here. The rows are the page's `Rows`,
// filled in order; the rest are hidden.
class NetworkFlagsUI : public engine::Behaviour {
public:
    std::vector<engine::Ref<NetworkFlagListItem>> Rows;
    std::vector<std::shared_ptr<DatabaseFields::Flag>> unlockedFlags;
    engine::Ref<NetworkFlagListItem> curSelected;

    virtual std::string SaveID() const { return "FlagUnlocks"; }
    void SetListdata(NetworkFlagListItem& row, const DatabaseFields::Flag& item, int index);
    void OnClickSelect(int index, NetworkFlagListItem& row);
    // Builds the list and fills the rows again.
    void Refresh();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    // The catalogue list the page offers and the account value it changes.
    virtual const std::vector<std::shared_ptr<DatabaseFields::Flag>>* Catalogue() const;
    virtual int AccountValue() const;
    virtual void SetAccountValue(int value);
};

// The lobby's sail page: the same over the catalogue's sails, "SailsUnlocks" and the account's
// sail.
class NetworkSailsUI : public NetworkFlagsUI {
public:
    std::string SaveID() const override { return "SailsUnlocks"; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    const std::vector<std::shared_ptr<DatabaseFields::Flag>>* Catalogue() const override;
    int AccountValue() const override;
    void SetAccountValue(int value) override;
};

}  // namespace Tindrel::Networking
