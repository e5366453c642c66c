// The dash button's cooldown, the owned-count labels and the buy buttons of the battle screen,
// on the catalogue's stand-in profile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/api/PowerUpData.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/PowerUpItemUI.h"
#include "game/ships/damage/PurchaseSpecialPower.h"
#include "game/ships/damage/SpecialPowers.h"
#include "game/ships/damage/SpecialTypes.h"

namespace special_powers_test {
namespace {

// Exercises the battle screen's special-power widgets against a profile the tests can read and
// change. The fixture and ShipProfile share one CatalogueShipProfile, so gold set through
// `profile` is what a buy button spends, and a purchase made by the button can be read back here.
// Most screens are spawned from content templates, then driven by pressing buttons and stepping
// the clock. The profile is installed before anything is spawned and, like the event listeners, is
// static state that has to be cleared after each test.
class SpecialPowersTest : public ::testing::Test {
protected:
    SpecialPowersTest() {
        profile = std::make_shared<CatalogueShipProfile>();
        ShipProfile::Set(profile);
    }
    ~SpecialPowersTest() override {
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        ShipProfile::Set(nullptr);
    }

    static engine::GameObject* Spawn(const char* path) {
        return engine::Object::Instantiate(engine::Templates::Find(path), {},
                                           engine::Quaternion::Identity());
    }

    std::shared_ptr<CatalogueShipProfile> profile;
    engine::EngineTestHarness engine;
};

TEST_F(SpecialPowersTest, DashAnnouncesOncePerCooldown) {
    engine::GameObject* screen = Spawn(content::Essentials::kSpecialTypes);
    auto* specials = screen->GetComponent<SpecialTypes>();
    ASSERT_EQ(specials->Specials.size(), 1u);
    // A reference into the vector, so the writes to `cooldown` below reach the live slot. It holds
    // only while Specials is not resized.
    SpecialTypes::Special& dash = specials->Specials[0];
    std::vector<SpecialType> used;
    EventManager::OnSpecialUsed.Add([&](SpecialType t) { used.push_back(t); });
    engine.Step();

    dash.Button->Press();
    EXPECT_EQ(used, std::vector<SpecialType>{SpecialType::Dash}) << "ready at once";
    EXPECT_FLOAT_EQ(dash.Cooldown->fillAmount(), 1.0f);
    engine.StepSeconds(7.5f);
    // The ring starts full and drains over 15 seconds: 1 - 7.5 / 15 = 0.5.
    EXPECT_NEAR(dash.Cooldown->fillAmount(), 0.5f, 0.01f) << "the ring empties on game time";
    dash.Button->Press();
    EXPECT_EQ(used.size(), 1u) << "ignored during the cooldown";

    // The boundary: exactly SPECIAL_COOLDOWN seconds after the last use it is ready.
    const float now = engine::Time::time();
    // `cooldown` holds the time of the last use, not the seconds remaining, so moving it back ages
    // that use without stepping the engine.
    dash.cooldown = now - 14.99f;
    EXPECT_FALSE(dash.CanUse());
    dash.cooldown = now - 15.0f;
    EXPECT_TRUE(dash.CanUse());
    dash.Button->Press();
    EXPECT_EQ(used.size(), 2u);
    // No step has run since `now` was read, so the press stamps exactly that time and a new
    // cooldown begins.
    EXPECT_FLOAT_EQ(dash.cooldown, now);
    // The count was 0 all along, so owning none does not block the dash either.
    EXPECT_EQ(profile->SpecialPowerAmount(SpecialType::Dash), 0) << "using costs no count";

    specials->OnClick(3);  // no such slot: logged, nothing announced
    EXPECT_EQ(used.size(), 2u);
}

TEST_F(SpecialPowersTest, BuyingRaisesTheCountPaidInGold) {
    engine::GameObject* screen = Spawn(content::Essentials::kSpecialPowers);
    auto* counters = screen->GetComponent<SpecialPowers>();
    ASSERT_EQ(counters->Specials.size(), 1u);
    engine::Text* label = counters->Specials[0].Label.Get();
    auto* badge = engine::GameObject::Create("Badge")->AddComponent<SpecialPowerNotification>();
    badge->NotificationText = engine::GameObject::Create("BadgeText")->AddComponent<engine::Text>();
    // Called by hand for the first drawing; the later change to "1" has to arrive through the
    // purchase alone.
    badge->OnChanged();
    engine.Step();
    EXPECT_EQ(label->text(), "0") << "a fresh profile owns none";
    EXPECT_EQ(label->color(), engine::Color::Red());
    EXPECT_EQ(badge->NotificationText->text(), "0");
    EXPECT_EQ(badge->NotificationText->color(), engine::Color::Red());

    auto* buy = engine::GameObject::Create("Buy");
    // The Button goes on first, because the purchase component picks up its UIButton from this
    // object when added; the test never assigns it.
    buy->AddComponent<engine::Button>();
    auto* purchase = buy->AddComponent<PurchaseSpecialPower>();
    // Price and currency are set after the button is bound, so they have to be read at the press
    // and not stored at binding time.
    purchase->Price = 500;
    purchase->currencyType = CurrencyType::HardCurrency;

    // One short of the price, so the purchase must be refused whole: no gold taken and no count
    // added.
    profile->HardCurrency = 499;
    purchase->UIButton->Press();
    EXPECT_EQ(profile->HardCurrency, 499) << "too little gold changes nothing";
    EXPECT_EQ(label->text(), "0");

    profile->HardCurrency = 700;
    purchase->UIButton->Press();
    // 700 - 500 = 200: the price is taken once, and one press adds one to the count.
    EXPECT_EQ(profile->HardCurrency, 200);
    EXPECT_EQ(profile->SpecialPowerAmount(SpecialType::Dash), 1);
    EXPECT_EQ(label->text(), "1");
    EXPECT_EQ(label->color(), engine::Color::White());
    EXPECT_EQ(badge->NotificationText->text(), "1");

    // The slot stores the 4 it is told, but the label is drawn from the profile, which still owns
    // 1. The two can therefore differ.
    counters->OnSpecialAmountReceived(SpecialType::Dash, 4);
    EXPECT_EQ(counters->Specials[0].Amount, 4);
    EXPECT_EQ(label->text(), "1") << "the profile's count is redrawn";
}

// The battle screen's buy buttons name a currency that buys something; a SoftCurrency button
// is reported.
TEST_F(SpecialPowersTest, ContentBuyButtonsPayInGoldOrGems) {
    for (const char* path :
         {content::Essentials::kSpecialPowers, content::Essentials::kSpecialTypes,
          content::Essentials::kTargetting, content::Essentials::kGameCamera}) {
        engine::GameObject* root = Spawn(path);
        ASSERT_NE(root, nullptr) << path;
        // An empty list means no complaints; each offending button would add one line of text.
        EXPECT_EQ(PurchaseSpecialPower::CheckCurrencies(*root, path), std::vector<std::string>{});
    }
    // A fresh copy of the screen, so that changing the currency spoils only this instance.
    engine::GameObject* screen = Spawn(content::Essentials::kSpecialPowers);
    auto* buy = screen->GetComponentInChildren<PurchaseSpecialPower>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->PriceText->text(), "5");
    buy->currencyType = CurrencyType::SoftCurrency;
    // The path argument merely prefixes the message; the button is identified by its object's
    // name.
    EXPECT_EQ(PurchaseSpecialPower::CheckCurrencies(*screen, "Essentials/SpecialPowers"),
              std::vector<std::string>{"Essentials/SpecialPowers: buy button \"BuyDash\" pays in "
                                       "SoftCurrency, which buys nothing"});
}

TEST_F(SpecialPowersTest, PowerUpsAreFoundByIdAndShowTheirShareOfTheMaximum) {
    using namespace Quorvale::PowerUp;
    PowerUpData data;
    auto reload = std::make_shared<ReloadPowerUp>();
    reload->SaveId = "reload";
    auto mortar = std::make_shared<MortarPowerUp>();
    mortar->SaveId = "mortar";
    // The leading null entry checks that the lookup steps over empty slots. The pointer returned
    // is the one these shared pointers own, so it lives no longer than they do.
    data.PowerUpItem = {nullptr, reload, mortar};
    EXPECT_EQ(data.GetPowerUp("mortar"), mortar.get());
    // An id that no entry carries gives null, so callers have to check the result.
    EXPECT_EQ(data.GetPowerUp("damage"), nullptr);
    EXPECT_EQ(mortar->MaxAmount, 3);
    EXPECT_EQ(mortar->GemsCost, 5);
    EXPECT_EQ(mortar->MoneyCost, 500);

    engine::GameObject* slot = engine::GameObject::Create("Slot");
    slot->SetActive(false);  // the slot binds its button when it wakes
    auto* ui = slot->AddComponent<PowerUpItemUI>();
    ui->_button = slot->AddComponent<engine::Button>();
    ui->_amountImage = engine::GameObject::Create("Fill")->AddComponent<engine::Image>();
    ui->_amountText = engine::GameObject::Create("Count")->AddComponent<engine::Text>();
    slot->SetActive(true);
    int clicks = 0;
    ui->OnClick.Add([&] { ++clicks; });
    ui->_button->Press();
    EXPECT_EQ(clicks, 1);
    ui->SetAmount(2, 3);
    // The share has to be computed as a fraction, since whole-number division of 2 by 3 would
    // leave the image empty. The text shows the bare count, without the maximum.
    EXPECT_FLOAT_EQ(ui->_amountImage->fillAmount(), 2.0f / 3.0f);
    EXPECT_EQ(ui->_amountText->text(), "2");
}

}  // namespace
}  // namespace special_powers_test
