#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/items/equipment/fitting/BuySelectListPage.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Hub {

// What the flag, sail and skin browsers share: while enabled they step with the previous and
// next buttons through the entries owned for the ship the shipyard shows, put each on the
// ship's record at once (the model shows it), and store it only on Equip; disabling puts the
// equipped entry back. They make no rows. When the shipyard shows another ship, the preview
// on the previous ship is undone and the entries and positions are taken afresh for the new
// one, so that no position of the previous ship is used on the new ship's entries.
template <class T>
class CustomiseBrowser : public BuySelectListPage<T> {
public:
    engine::Template ListItem;  // not used: the page makes no rows
    engine::Ref<Quorvale::Garage::GarageMenu> GarageMenu;
    engine::Ref<Quorvale::UI::UIButton> NextButton;
    engine::Ref<Quorvale::UI::UIButton> PreviousButton;
    engine::Ref<Quorvale::UI::UIButton> EquipButton;
    engine::Ref<engine::GameObject> NoItems;  // shown when there is nothing to step through
    int index = -1;                           // the entry shown
    int equippedItem = -1;                    // the entry equipped
    std::string item;                         // the label of Equip's analytics event (empty)

    engine::Template ListItemTemplate() override { return ListItem; }
    BuySelectListItem* GetListItem(int, int) override { return nullptr; }
    void SetListdata(BuySelectListItem&, const T&, int) override {}

    void ShowNextItem() {
        const int count = EntryCount();
        if (count == 0 || !Model()) return;
        index = index + 1 >= count ? 0 : index + 1;
        Show();
    }
    void ShowPreviousItem() {
        const int count = EntryCount();
        if (count == 0 || !Model()) return;
        index = index - 1 < 0 ? count - 1 : index - 1;
        Show();
    }
    void EquipItem() {
        Quorvale::Garage::GaragePlayer* model = Model();
        if (!model || index < 0 || index >= EntryCount()) return;
        SetID(EntryId(index));
        model->Save();
        equippedItem = index;
        if (EquipButton) EquipButton->gameObject()->SetActive(false);
        AnalyticsEvent(item);
    }

    virtual void AnalyticsEvent(const std::string& label) = 0;
    // Writes the id into the shown ship's record (a preview until saved).
    virtual void SetID(const std::string& id) {
        if (Quorvale::Garage::GaragePlayer* model = Model()) SetIDOn(*model, id);
    }
    // The position of the ship's entry (-1 when absent; see each browser).
    virtual int GetIndex() = 0;

protected:
    // Takes the entries (the owned list) for the shown ship.
    virtual void BuildEntries() = 0;
    virtual int EntryCount() const = 0;
    virtual std::string EntryId(int position) const = 0;
    // After the entries are taken: the notices of an empty list.
    virtual void ShowNotices() {
        if (NoItems) NoItems->SetActive(EntryCount() < 2);
    }

    Quorvale::Garage::GaragePlayer* Model() {
        auto* menu = GarageMenu.Get();
        return menu ? menu->CurrentItem() : nullptr;
    }

    void OnEnable() override {
        PageBase::OnEnable();
        if (auto* next = NextButton.Get())
            next->onClick.AddListener(this, &CustomiseBrowser::ShowNextItem);
        if (auto* previous = PreviousButton.Get())
            previous->onClick.AddListener(this, &CustomiseBrowser::ShowPreviousItem);
        if (auto* equip = EquipButton.Get())
            equip->onClick.AddListener(this, &CustomiseBrowser::EquipItem);
        if (!GarageMenu) GarageMenu = Quorvale::Garage::GarageMenu::Shop();
        if (auto* menu = GarageMenu.Get()) {
            menu->OnItemChanged.Add(this, &CustomiseBrowser::OnItemChanged);
            subscribedTo_ = menu;
        }
        TakeShip();
    }

    void OnDisable() override {
        PageBase::OnDisable();
        if (auto* next = NextButton.Get())
            next->onClick.RemoveListener(this, &CustomiseBrowser::ShowNextItem);
        if (auto* previous = PreviousButton.Get())
            previous->onClick.RemoveListener(this, &CustomiseBrowser::ShowPreviousItem);
        if (auto* equip = EquipButton.Get())
            equip->onClick.RemoveListener(this, &CustomiseBrowser::EquipItem);
        if (auto* menu = subscribedTo_.Get())
            menu->OnItemChanged.Remove(this, &CustomiseBrowser::OnItemChanged);
        subscribedTo_ = nullptr;
        UndoPreview();
    }

private:
    // The positions for the shown ship, or nothing without one.
    void TakeShip() {
        shownModel_ = Model();
        if (!shownModel_) return;
        BuildEntries();
        equippedItem = GetIndex();
        index = equippedItem;
        const bool steps = EntryCount() > 1;
        if (PreviousButton) PreviousButton->gameObject()->SetActive(steps);
        if (NextButton) NextButton->gameObject()->SetActive(steps);
        if (EquipButton) EquipButton->gameObject()->SetActive(false);
        ShowNotices();
    }

    // Puts the equipped entry back into the ship that was previewed, and shows it again.
    void UndoPreview() {
        Quorvale::Garage::GaragePlayer* previewed = shownModel_.Get();
        if (!previewed || EntryCount() == 0 || equippedItem < 0 || equippedItem >= EntryCount())
            return;
        // The shipyard may show another ship already: the id goes to the previewed one.
        SetIDOn(*previewed, EntryId(equippedItem));
        // The model shows it again while it is shown; a model going with its scene is left be.
        if (index != equippedItem && previewed->isActiveAndEnabled()) previewed->ShipStatsChanged();
        index = equippedItem;
    }

    void OnItemChanged() {
        if (Model() == shownModel_.Get()) return;
        UndoPreview();
        TakeShip();
    }

    void Show() {
        SetID(EntryId(index));
        if (Quorvale::Garage::GaragePlayer* model = Model()) model->ShipStatsChanged();
        if (EquipButton) EquipButton->gameObject()->SetActive(index != equippedItem);
    }

protected:
    // Writes the id into that ship's record.
    virtual void SetIDOn(Quorvale::Garage::GaragePlayer& model, const std::string& id) = 0;

private:
    engine::Ref<Quorvale::Garage::GaragePlayer> shownModel_;
    engine::Ref<Quorvale::Garage::GarageMenu> subscribedTo_;
};

}  // namespace Quorvale::Hub
