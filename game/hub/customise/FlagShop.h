#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/content/Database.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Quorvale::UI {
class UIButton;
}

namespace Quorvale::Hub {

// The older stand-alone flag shop: the flags of one category (national or special) and the
// default flag, a page of slots at a time with page buttons; a slot sells its flag for 20 gold
// or, once owned, chooses it ("CurrentFlag"). Each slot's parent holds children "Purchase" and
// "Owned". The owned ids are the same "FlagUnlocks" XML list as the flag shop's and the
// browsers', so that all of them read what the others wrote.
class FlagShop : public engine::Behaviour {
public:
    static constexpr int kPrice = 20;  // gold

    std::vector<std::string> unlocked;  // owned ids, in the order owned
    int currentPageIndex = 0;
    int MaxPages = 0;
    std::vector<std::shared_ptr<Database::Flag>> flags;
    std::vector<std::shared_ptr<Database::Flag>> CurrentFlags;  // the shown category
    std::shared_ptr<Database::Flag> defaultFlag;
    engine::Ref<engine::Image> CurrentFlagImage;
    std::vector<engine::Ref<engine::Image>> Icons;  // the slots of one page
    engine::Ref<engine::Text> TextPageCount;
    engine::Ref<Quorvale::UI::UIButton> NextButton;
    engine::Ref<Quorvale::UI::UIButton> PreviousButton;

    void Next() { TurnPage(1); }
    void Previous() { TurnPage(-1); }
    void ShowSpecial() { SetNewFlags(FlagCategory::Special); }
    void ShowNational() { SetNewFlags(FlagCategory::National); }
    void Purchase(int slot);
    void TurnPage(int direction);
    int ValidatePageIndex(int page) const;
    void SetUIText();
    void HandleButtons(int page);
    void GetCurrentFlag();
    std::shared_ptr<Database::Flag> GetDefault() const;
    void DeSerializeLocks();
    void Serialize();
    void SetNewFlags(FlagCategory category);

    bool IsUnlocked(const std::string& id) const;
    // The number of slots shown on that page.
    int ShownSlots(int page) const;

protected:
    void Start() override;
};

}  // namespace Quorvale::Hub
