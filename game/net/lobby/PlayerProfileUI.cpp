/*
 * Keeps the profile panel in step with the account through two events. Enabling subscribes to both
 * and redraws once; an account change then redraws the flag, rating, bar and rank, while the name
 * label is written only by the authentication handler. Disabling removes both subscriptions, but
 * the button's click listener stays.
 */
#include "game/net/lobby/PlayerProfileUI.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/net/account/NetworkAccount.h"
#include "game/net/api/DivisionsData.h"
#include "game/net/backend/GameSparksNetworkTransport.h"
#include "game/net/library/NetworkEvents.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"

namespace Tindrel::Networking {

void PlayerProfileUI::RemapReferences(const engine::CloneMap& map) {
    PlayerName = map.Remap(PlayerName);
    Rank = map.Remap(Rank);
    EloBar = map.Remap(EloBar);
    CurElo = map.Remap(CurElo);
    NextElo = map.Remap(NextElo);
    FlagButton = map.Remap(FlagButton);
    Flag = map.Remap(Flag);
}

void PlayerProfileUI::OnEnable() {
    NetworkAccount::Instance().OnChanged.Add(this, &PlayerProfileUI::OnNetworkAccountChanged);
    NetworkEvents::OnAuthenticated.Add(this, &PlayerProfileUI::OnAuthenticated);
    // OnDisable leaves the click listener in place, so adding it on each enable would stack
    // listeners and open the page several times per click. The mark is set even when FlagButton is
    // empty.
    if (!bound_) {
        bound_ = true;
        if (auto* button = FlagButton.Get())
            button->onClick.AddListener(this, [this] { OnClick(); });
    }
    // Changes raised while the panel was disabled were not heard, so the current account state is
    // drawn now.
    OnNetworkAccountChanged();
}

void PlayerProfileUI::OnDisable() {
    NetworkAccount::Instance().OnChanged.Remove(this, &PlayerProfileUI::OnNetworkAccountChanged);
    NetworkEvents::OnAuthenticated.Remove(this, &PlayerProfileUI::OnAuthenticated);
}

void PlayerProfileUI::OnNetworkAccountChanged() {
    NetworkAccount& account = NetworkAccount::Instance();
    Database* db = Database::Instance();
    if (auto* flag = Flag.Get(); flag && db) {
        for (const auto& record : db->Flags) {
            // Null records are passed over and the first matching id wins; with no match the flag
            // keeps its present sprite.
            if (!record || record->NetworkID != account.CurrentFlag.Value()) continue;
            db->InitFlag(*record);
            if (record->Icon) flag->SetSprite(record->Icon->Sprite());
            break;
        }
    }
    if (auto* elo = CurElo.Get()) elo->SetText(std::to_string(account.Elo));
    const Quorvale::Divisions::DivisionsData* table = db ? db->DivisionsData.get() : nullptr;
    // Without a divisions table the rating above is already updated, while the bar, next threshold
    // and rank keep what they showed.
    if (!table) return;
    std::string next;
    float slider = 0.0f;
    table->GetSliderValues(account.Elo, account.CurrentDivision, next, slider);
    if (auto* text = NextElo.Get()) text->SetText(next);
    if (auto* bar = EloBar.Get()) bar->SetFillAmount(slider);
    if (auto* rank = Rank.Get()) {
        const auto* tier = table->GetCurrentTierByIndex(account.CurrentDivision);
        rank->SetText(tier ? tier->ID : std::string());
    }
}

void PlayerProfileUI::OnAuthenticated(AuthType, bool) {
    engine::Text* name = PlayerName.Get();
    if (!name) return;
    // The name the backend knows the player by, the one the match and the community show.
    name->SetText(GameSparksNetworkTransport::KnownDisplayName("Unknown"));
}

void PlayerProfileUI::OnClick() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menus->OpenMenu(FlagSelect, true, true);
}

}  // namespace Tindrel::Networking
