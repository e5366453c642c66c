/*
 * Passes profile reads and changes on to the account singleton, while experience thresholds and
 * statistics go to their own managers. Two calls gather several account values into one plain
 * struct, a copy taken at the time of the call that does not follow later changes. Those two and
 * the gender query also accept a missing account, each with its own fallback.
 */
#include "game/profile/ProfileProvider.h"

#include "game/items/api/SkillNames.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/XpManager.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "game/ships/api/PlayerShipData.h"

int ProfileProvider::Level() {
    return Account::Instance()->Level();
}

void ProfileProvider::SetLevel(int level) {
    Account::Instance()->SetLevel(level);
}

int ProfileProvider::HardCurrency() {
    return Account::Instance()->HardCurrency();
}

void ProfileProvider::SetHardCurrency(int gold) {
    Account::Instance()->SetHardCurrency(gold);
}

void ProfileProvider::AddGold(int gold) {
    Account::Instance()->HardCurrencyProperty.AddCurrency(gold);
}

int ProfileProvider::XpRequiredForLevelUp(int level) {
    return Quorvale::Saltreign::XP::XpManager::GetXpRequiredForLevelUp(level);
}

void ProfileProvider::GainExperience(int amount) {
    Account::Instance()->GainExperience(amount, false, false);
}

void ProfileProvider::IncrementStat(const std::string& name, int amount) {
    // The statistics only count up: a level the cheats take away is not counted back.
    if (amount <= 0) return;
    Quorvale::SocialPlatforms::PlayerStatsManager::CountStat(name, amount);
}

bool ProfileProvider::HardMode() {
    return Account::Instance()->HardMode;
}

void ProfileProvider::SetHardMode(bool value) {
    Account::Instance()->HardMode = value;
}

int ProfileProvider::QuartermasterGender() {
    // Only a live profile has chosen one.
    Account* account = Account::UnSafeInstance();
    // Without an account the answer is -1, and otherwise the stored choice as a number.
    return account ? static_cast<int>(account->QuartermasterGender.HardSetProperty()) : -1;
}

MatchMultipliers ProfileProvider::NetworkMultipliers(SkillNames first, SkillNames second) {
    // The struct's own defaults are the answer when there is no account, and its first three
    // values also stand when the account has no network modifiers.
    MatchMultipliers now;
    Account* account = Account::Instance();
    if (!account) return now;
    if (auto stats = account->GetNetworkStatsModifiers()) {
        now.damage = stats->DamageMultiplier();
        now.speed = stats->SpeedMultiplier();
        now.health = stats->HealthMultiplier();
    }
    // Runs whether or not network modifiers were found; the two skill slots are passed as the
    // places for the results, in the order of the two names.
    account->GetSkillModifiers(first, second, now.skills[0], now.skills[1]);
    return now;
}

std::optional<ProfileSummary> ProfileProvider::Summary() {
    Account* account = Account::Instance();
    // An empty optional lets the caller tell a missing account from one whose level and currencies
    // are zero.
    if (!account) return std::nullopt;
    ProfileSummary profile;
    profile.level = account->Level();
    // Without a current ship the name keeps its default and the rest of the summary is still
    // filled in.
    if (PlayerShipData* ship = account->CurrentPlayerShipData())
        profile.shipName = ship->UIFriendlyName;
    profile.gold = account->HardCurrency();
    profile.gems = account->IAPCurrency();
    return profile;
}
