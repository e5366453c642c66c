#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/menus/PageBase.h"
#include "game/presentation/widgets/UIButton.h"

namespace engine {
class Image;
}

namespace Quorvale::Hub {

// The unlock lists' save form: an XML list of strings under `key` in the save store.
std::vector<std::string> ReadUnlocks(const std::string& key);
void WriteUnlocks(const std::string& key, const std::vector<std::string>& ids);

// Which of its three buttons a shop row shows.
enum class ActiveType : int { None = 0, Buy = 1, Select = 2, LevelRequired = 3 };

// One row of a shop list: at most one of a Buy button (with the price), a Select button, or a
// tier button with the building level the item needs.
class BuySelectListItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SelectImage;  // shown while selected
    engine::Ref<UI::UIButton> BuyButton;
    engine::Ref<UI::UIButton> SelectButton;
    engine::Ref<UI::UIButton> LevelRequiredButton;
    int price = 0;
    int level = -1;  // the level on the tier button; -1 none
    int index = -1;  // the row's list position
    std::shared_ptr<MenuBaseData> menuData;

    bool Select() const { return select_; }
    void SetSelect(bool value);
    virtual void SetItemInfo(int rowIndex, const std::shared_ptr<MenuBaseData>& data);
    // The tier button reads the localised "General/Tier", a space and the level.
    virtual void SetLevel(int value);
    virtual void SetPrice(int value);
    virtual void SetButtonState(ActiveType value);
    virtual void OnLanguageChanged();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool select_ = false;
};

// A page of a hub building that lists shop items of type T in reused rows. A concrete page gives
// the list, the row template and the save id, fills each row and acts on its buttons; the page
// keeps the unlocked IDs, saved as an XML list of strings under the save id.
template <class T>
class BuySelectListPage : public PageBase {
public:
    engine::Ref<engine::Transform> Content;  // parent of the rows
    std::vector<engine::Ref<BuySelectListItem>> listItems;
    std::vector<std::string> unlockedIDs;

    virtual std::vector<T> ShopList() = 0;
    virtual engine::Template ListItemTemplate() = 0;
    virtual std::string SaveID() = 0;

    virtual bool NullCheck() { return !ListItemTemplate().IsValid(); }

    // Fills a row per listed item, in list order; rows past the last one used stay as they are.
    virtual void UpdateList() {
        if (NullCheck()) return;
        const std::vector<T> list = ShopList();
        int row = 0;
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            const T& item = list[static_cast<std::size_t>(i)];
            if (IgnoreCondition(item, i)) continue;
            if (BuySelectListItem* listItem = GetListItem(row, i)) {
                SetListdata(*listItem, item, i);
                ++row;
            }
        }
        // The rows are laid out in their parent's layout at once.
        if (auto* parent =
                Content ? Content->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    }

    // The row at `rowIndex`, made from the template when needed; its buttons act on shop index
    // `shopIndex` from now on.
    virtual BuySelectListItem* GetListItem(int rowIndex, int shopIndex) {
        shopIndexOfRow_.resize(
            std::max<std::size_t>(shopIndexOfRow_.size(), static_cast<std::size_t>(rowIndex) + 1),
            -1);
        shopIndexOfRow_[static_cast<std::size_t>(rowIndex)] = shopIndex;
        if (rowIndex < static_cast<int>(listItems.size()))
            return listItems[static_cast<std::size_t>(rowIndex)].Get();
        engine::GameObject* go =
            engine::Object::Instantiate(ListItemTemplate(), Content.Get(), false);
        BuySelectListItem* row = go ? go->GetComponent<BuySelectListItem>() : nullptr;
        if (!row) {
            if (go) engine::Object::Destroy(go);
            return nullptr;
        }
        go->SetActive(true);
        row->SetItemInfo(rowIndex, _menuData);
        const engine::Ref<BuySelectListPage> self(this);
        const engine::Ref<BuySelectListItem> rowRef(row);
        auto act = [self, rowRef,
                    rowIndex](void (BuySelectListPage::*action)(int, BuySelectListItem&)) {
            BuySelectListPage* page = self.Get();
            BuySelectListItem* item = rowRef.Get();
            if (!page || !item) return;
            (page->*action)(page->shopIndexOfRow_[static_cast<std::size_t>(rowIndex)], *item);
        };
        if (row->SelectButton)
            row->SelectButton->onClick.AddListener(
                row, [act] { act(&BuySelectListPage::OnClickSelect); });
        if (row->BuyButton)
            row->BuyButton->onClick.AddListener(row,
                                                [act] { act(&BuySelectListPage::OnClickBuy); });
        if (row->LevelRequiredButton) {
            row->LevelRequiredButton->SetInteractable(true);
            row->LevelRequiredButton->onClick.AddListener(
                row, [act] { act(&BuySelectListPage::OnLevelRequired); });
        }
        listItems.emplace_back(row);
        return row;
    }

    virtual bool IgnoreCondition(const T& item, int index) { return false; }
    virtual void SetListdata(BuySelectListItem& row, const T& item, int index) {}
    virtual void OnClickSelect(int index, BuySelectListItem& row) {}
    virtual void OnClickBuy(int index, BuySelectListItem& row) {}
    virtual void OnLevelRequired(int index, BuySelectListItem& row) {}

    // The unlocked IDs stored under SaveID; an empty list when absent or unreadable.
    virtual void Load() { unlockedIDs = ReadUnlocks(SaveID()); }
    virtual void Save() { WriteUnlocks(SaveID(), unlockedIDs); }

    // The shop index the row's buttons act on (-1 for no such row).
    int ShopIndexOfRow(int rowIndex) const {
        return rowIndex >= 0 && rowIndex < static_cast<int>(shopIndexOfRow_.size())
                   ? shopIndexOfRow_[static_cast<std::size_t>(rowIndex)]
                   : -1;
    }

protected:
    void MenuUpdate() override { UpdateList(); }

private:
    std::vector<int> shopIndexOfRow_;
};

}  // namespace Quorvale::Hub
