/*
 * Builds upgrade screens in code, on top of the account test profile, and plays the pointer on
 * them. Screen makes an inactive object, adds the menu, lets Parts fill its fields and then
 * activates it, so code that runs on activation finds its buttons and labels in place. Own and
 * Owned write and read the card counts, indexed by tier, while Down, Up and Frame press, release
 * and let game time pass. The time scale is global state, so it is set to 1 on both sides of a
 * test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/items/upgrades/upgrademenus/UpgradeMenuBase.h"
#include "game/presentation/widgets/UIButton.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace upgrade_test {

// The profile over the small test catalogue, the owned cards forgotten, and the parts of an
// upgrade screen.
class UpgradeScreenTest : public account_test::AccountTest {
protected:
    void SetUp() override {
        account_test::AccountTest::SetUp();
        engine::Time::SetTimeScale(1.0f);
        account = Profile();
    }
    void TearDown() override {
        // A test may leave the clock at scale 0, which would otherwise carry over into the next
        // one.
        engine::Time::SetTimeScale(1.0f);
        account_test::AccountTest::TearDown();
    }

    static engine::GameObject* Node(const std::string& name, engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
    static engine::Text* Label(const std::string& name, engine::Transform* parent) {
        return Node(name, parent)->AddComponent<engine::Text>();
    }
    static Quorvale::UI::UIButton* Button(const std::string& name, engine::Transform* parent) {
        engine::GameObject* go = Node(name, parent);
        go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<Quorvale::UI::UIButton>();
        // The caption is a child object, "SlotLabel" for "Slot", and has to be handed to the
        // button for Text() to reach it.
        button->SetTextComponent(Label(name + "Label", go->transform()));
        return button;
    }

    // Fills the base screen's parts under its (inactive) object.
    static void Parts(Quorvale::Prototyping::UpgradeMenuBase& menu, int stars = 5) {
        engine::Transform* root = menu.transform();
        menu.CurrentItemSlot = Button("Slot", root);
        menu.LevelProgressText = Label("Progress", root);
        menu.LevelProgressBar = Node("Bar", root)->AddComponent<engine::Image>();
        menu.UpgradeCostText = Label("Cost", root);
        // Stars are appended, so a second call on the same menu would double them.
        for (int i = 0; i < stars; ++i)
            menu.Stars.emplace_back(
                Node("Star" + std::to_string(i), root)->AddComponent<engine::Image>());
        menu.CurrentTierText = Label("TierText", root);
        menu.CurrentTierObject = Node("Ascension", root);
        menu.ForgeButton = Button("Forge", root);
        menu.CancelButton = Button("Cancel", root);
        for (int tier = 0; tier < 4; ++tier) {
            auto& display = menu.UpgradeMaterialButtons[static_cast<std::size_t>(tier)];
            display.ApplyButton = Button("Material" + std::to_string(tier), root);
            display.RemainingAmount = Label("Remaining" + std::to_string(tier), root);
        }
    }

    // A screen of type T built inactive, its parts set, then shown.
    template <class T>
    T* Screen(int stars = 5) {
        engine::GameObject* go = Node("Screen", nullptr);
        go->SetActive(false);
        T* menu = go->AddComponent<T>();
        Parts(*menu, stars);
        go->SetActive(true);
        return menu;
    }

    // Replaces the whole list and saves it, so memory and prefs agree. The index is the tier: {0,
    // 0, 0, 1} is one card of tier 3.
    static void Own(std::vector<int> cards) {
        UpgradeMaterials::OwnedUpgradeMaterials() = std::move(cards);
        UpgradeMaterials::SaveOwnedUpgradeMaterials();
    }
    static std::vector<int> Owned() { return UpgradeMaterials::OwnedUpgradeMaterials(); }

    // Presses and releases a material button as the pointer would.
    static void Down(Quorvale::Prototyping::UpgradeMenuBase& menu, int tier) {
        // The tier must be 0 to 3, the range in which Parts sets an ApplyButton.
        menu.UpgradeMaterialButtons[static_cast<std::size_t>(tier)].ApplyButton->onDown.Invoke();
    }
    static void Up(Quorvale::Prototyping::UpgradeMenuBase& menu, int tier) {
        menu.UpgradeMaterialButtons[static_cast<std::size_t>(tier)].ApplyButton->onUp.Invoke();
    }

    void Frame(float seconds = 1.0f / 60.0f) { engine::Engine::Frame(seconds); }

    Account* account = nullptr;
};

}  // namespace upgrade_test
