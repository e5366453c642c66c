// Special powers bought through the ships' buy buttons: the live profile pays, counts and
// saves the count with the spent currency at once.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/PurchaseSpecialPower.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace account_test::special_power_purchase_test {
namespace {

using Quorvale::Serialize::SerializeToString;

// Builds a working buy button for the dash power. The Button is added before the purchase
// component, whose UIButton the tests press; it is not assigned here.
PurchaseSpecialPower* BuyButton(int price, CurrencyType currency, int amount = 1) {
    engine::GameObject* go = engine::GameObject::Create("BuyDash");
    go->AddComponent<engine::Button>();
    auto* buy = go->AddComponent<PurchaseSpecialPower>();
    buy->SpecialType = SpecialType::Dash;
    buy->Price = price;
    buy->PowerUpAmount = amount;
    buy->currencyType = currency;
    return buy;
}

// Find gives null for a power that was never bought, which counts as 0.
int Dashes(Account* account) {
    const int* held = account->SpecialPowerAmounts.HardSetProperty().Find(SpecialType::Dash);
    return held ? *held : 0;
}

TEST_F(AccountTest, ABoughtSpecialPowerIsSavedWithItsPriceAndSurvivesARestart) {
    Account* a = Profile();
    a->SetIAPCurrency(50);
    int changed = 0;
    a->OnChanged.Add(this, [&] { ++changed; });

    PurchaseSpecialPower* buy = BuyButton(30, CurrencyType::IAPCurrency, 2);
    // The price is for the whole pack, not for each piece: 50 - 30 = 20 gems left for two dashes.
    buy->UIButton->Press();
    EXPECT_EQ(a->IAPCurrency(), 20);
    EXPECT_EQ(Dashes(a), 2);
    EXPECT_EQ(ShipProfile::Get().SpecialPowerAmount(SpecialType::Dash), 2);
    EXPECT_GE(changed, 1) << "the counters redraw";
    // In the file already, before any save trigger: a game killed now keeps both.
    const auto file = FileRecord();
    EXPECT_EQ(file->IntValues.at("IAPCurrency"), 20);
    // Compared with the serialized live amounts, so price and count must have reached the file
    // together.
    EXPECT_EQ(file->StringValues.at(Account::SpecialPowerAmountsKey),
              SerializeToString::JsonSerializeToString(a->SpecialPowerAmounts.HardSetProperty()));

    // Too few gems left: nothing changes.
    buy->UIButton->Press();
    // 20 gems do not cover the price of 30, so neither the balance nor the count moves.
    EXPECT_EQ(a->IAPCurrency(), 20);
    EXPECT_EQ(Dashes(a), 2);

    Account* b = Restart();
    EXPECT_EQ(b->IAPCurrency(), 20);
    EXPECT_EQ(Dashes(b), 2);
    EXPECT_EQ(ShipProfile::Get().SpecialPowerAmount(SpecialType::Dash), 2);
}

TEST_F(AccountTest, GoldBuysSpecialPowersAndTheSoftCurrencyBuysNothing) {
    Account* a = Profile();
    a->SetHardCurrency(800);
    // Remembered to show that paying with gold leaves the gems alone.
    const int gems = a->IAPCurrency();

    // The 800 gold would cover this price, so the refusal is due to the currency and not to a lack
    // of money.
    BuyButton(500, CurrencyType::SoftCurrency)->UIButton->Press();
    EXPECT_EQ(Dashes(a), 0);
    EXPECT_EQ(a->HardCurrency(), 800);

    BuyButton(500, CurrencyType::HardCurrency)->UIButton->Press();
    // The default amount of 1 applies, and 800 - 500 leaves 300 gold.
    EXPECT_EQ(Dashes(a), 1);
    EXPECT_EQ(a->HardCurrency(), 300);
    EXPECT_EQ(a->IAPCurrency(), gems);
    EXPECT_EQ(FileRecord()->IntValues.at("HardCurrency"), 300);
}

}  // namespace
}  // namespace account_test::special_power_purchase_test
