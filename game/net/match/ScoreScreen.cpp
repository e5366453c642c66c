/*
 * Keeps the match's score records, shows them as one row per player, and applies the local
 * player's result when a round ends. Each handler for an added or removed player or a server
 * message changes the record list first and then runs the same refresh, which matches the rows to
 * the list. The page shown follows the game state when the screen is enabled, while the event
 * subscriptions last from Awake to OnDestroy, so scores are still collected while the screen is
 * closed. A round's end leads through the rating check to the account, the gold reward and three
 * static result values; the restart message clears the way for the next result.
 */
#include "game/net/match/ScoreScreen.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/net/api/DivisionsData.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/LobbyMatchHandler.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkAccount.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/NetworkRewardManager.h"
#include "game/net/match/VictoryScreen.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/profile/account/Account.h"

namespace Tindrel::Networking {

// Tier index of the rating the local player had before the last applied result, not of the new
// rating. It is static, so it outlives the screen that set it. The decltype keeps this
// definition's type in step with the class declaration.
decltype(ScoreScreen::CurrentRank) ScoreScreen::CurrentRank = 0;
SALTREIGN_RESET_STATIC(ScoreScreen::CurrentRank, ScoreScreen::ResetForTests());
decltype(ScoreScreen::CurrentPlacement) ScoreScreen::CurrentPlacement = 0;
SALTREIGN_RESET_STATIC(ScoreScreen::CurrentPlacement, ScoreScreen::ResetForTests());
// CheckNewRank raises this after it has set CurrentRank and CurrentPlacement, so whoever sees the
// count change finds both values already up to date.
decltype(ScoreScreen::ResultsApplied) ScoreScreen::ResultsApplied = 0;
SALTREIGN_RESET_STATIC(ScoreScreen::ResultsApplied, ScoreScreen::ResetForTests());

namespace {

// Null while there is no Database or it holds no table. SetRank and CheckNewRank both go on
// without a table, so a new caller has to check as well.
std::shared_ptr<Quorvale::Divisions::DivisionsData> Divisions() {
    Database* db = Database::UnSafeInstance();
    return db ? db->DivisionsData : nullptr;
}

// to_string writes the minus sign itself, so only the plus is added: 12 gives "+12", 0 gives "+0"
// and -7 gives "-7".
std::string Signed(int change) {
    return (change < 0 ? "" : "+") + std::to_string(change);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

// More kills come first, and equal kills are decided by fewer deaths: 5 kills and 2 deaths stand
// above 5 and 4, which stand above 3 and 0. Assists and steals do not count. Records equal in both
// may end up in either order, since std::sort is not stable.
void SortScores::NetworkSort(std::vector<NetworkScores>& scores) {
    std::sort(scores.begin(), scores.end(), [](const NetworkScores& a, const NetworkScores& b) {
        if (a.Kills != b.Kills) return a.Kills > b.Kills;
        return a.Deaths < b.Deaths;
    });
}

// ---- a row ----

void ScoreEntry::SetValues(const NetworkScores& score) {
    if (engine::Text* name = DisplayName.Get()) {
        name->SetSupportRichText(false);  // player names are plain text
        name->SetText(score.DisplayName);
    }
    SetText(Kills, std::to_string(score.Kills));
    SetText(Assists, std::to_string(score.Assists));
    SetText(Deaths, std::to_string(score.Deaths));
    // A cleared change (-500) leaves the row showing the change it showed last.
    if (score.RankChange != -500) {
        // The change object is switched on only once there is a real change to show, and nothing
        // in this method switches it off again.
        if (engine::GameObject* change = RankChangeObject.Get()) change->SetActive(true);
        SetText(RankChange, Signed(score.RankChange));
    }
    // The row keeps the rating and icon it first showed.
    if (!rankSet) {
        engine::Image* icon = RankIcon.Get();
        // Needs both a sprite and an image to put it in; if either is missing, the icon's holder
        // is hidden. As rankSet is set just below, a later call does not bring the icon back.
        if (score.RankIcon && icon) {
            icon->SetSprite(score.RankIcon);
        } else if (engine::GameObject* holder = RankIconObject.Get()) {
            holder->SetActive(false);
        }
        SetText(RankText, std::to_string(score.Elo));
        rankSet = true;
    }
    if (engine::Image* logo = PlayerLogo.Get()) {
        Database* db = Database::UnSafeInstance();
        const Database::Flag* flag = db ? db->GetFlag(score.FlagID) : nullptr;
        if (flag && flag->Icon) logo->SetSprite(flag->Icon->Sprite());
    }
    // The answer may come after this row is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<ScoreEntry> self(this);
    NetworkEventManager::RequestPlayerByNetworkID(score.PlayerID, [self](NetworkPlayerShip* ship) {
        if (ScoreEntry* row = self.Get()) row->ReceivePlayer(ship);
    });
}

void ScoreEntry::PlayerDisconnected() {
    if (engine::CanvasGroup* group = Group.Get()) group->SetAlpha(DisconnectedAlpha);
}

// SetValues asks for the ship at each refresh, so this runs repeatedly for the same row. Dropping
// the old subscription first keeps the row from being subscribed twice. A null ship leaves the row
// following nobody.
void ScoreEntry::ReceivePlayer(NetworkPlayerShip* ship) {
    StopFollowing();
    if (!ship) return;
    player = engine::Ref<NetworkPlayerShip>(ship);
    ship->OnPlayerStateChanged.Add(this, &ScoreEntry::OnPlayerStateChanged);
    subscribed = true;
}

void ScoreEntry::OnPlayerStateChanged(PlayerState state) {
    engine::GameObject* marker = StatusIcon.Get();
    if (!marker) return;
    switch (state) {
        case PlayerState::Spectator:
        case PlayerState::Dead:
            marker->SetActive(true);
            break;
        case PlayerState::Alive:
            marker->SetActive(false);
            break;
        // Neither state moves the marker: a ship going from Alive through Dying to Dead gets it
        // only at Dead.
        case PlayerState::None:
        case PlayerState::Dying:
            break;
    }
}

// The handler is removed only if the ship still exists and was really subscribed to. Both fields
// are then cleared, so a second call does nothing.
void ScoreEntry::StopFollowing() {
    if (NetworkPlayerShip* ship = player.Get(); ship && subscribed)
        ship->OnPlayerStateChanged.Remove(this, &ScoreEntry::OnPlayerStateChanged);
    player = {};
    subscribed = false;
}

void ScoreEntry::OnDestroy() {
    StopFollowing();
}

// ---- the screen ----

void ScoreScreen::ResetForTests() {
    CurrentRank = 0;
    CurrentPlacement = 0;
    ResultsApplied = 0;
}

void ScoreScreen::Awake() {
    scoreObjects.clear();
    // Each subscription made here has its counterpart in OnDestroy; a new one must be added in
    // both places, or the event keeps a pointer to a destroyed screen.
    NetworkEventManager::OnAddNetworkScore.Add(this, &ScoreScreen::AddScore);
    NetworkEventManager::OnRemoveNetworkScore.Add(this, &ScoreScreen::OnRemoveScore);
    NetworkEventManager::OnRequestNetworkScore.Add(this, &ScoreScreen::OnRequestScore);
    NetworkEventManager::OnNetworkPlayerLeft.Add(this, &ScoreScreen::OnPlayerLeft);
    MessageHandler::SubscribeToServerMessages(MessageConstants::SCORESUPDATE, this,
                                              &ScoreScreen::OnScoresUpdate);
    MessageHandler::SubscribeToServerMessages(MessageConstants::ENDTIMER, this,
                                              &ScoreScreen::OnRoundEnded);
    MessageHandler::SubscribeToServerMessages(MessageConstants::RESTARTGAME, this,
                                              &ScoreScreen::OnRestart);
    subscribed_ = true;
    // The records the match handler collected from the match's data; it forgets them after.
    NetworkEventManager::RequestNetworkScores(
        [this](std::vector<NetworkScores>& cached) {
            // The list is replaced, not merged. The rank icons and tier ids are then filled in
            // before the refresh, because a new row takes its icon only once.
            playerScores = cached;
            for (auto& score : playerScores) SetRank(score);
            changedData = true;
            OnScoresUpdated();
        },
        true);
}

// Sorts the records if they changed since the last opening, then picks the page from the game
// state. Sorting happens here and not in the message handlers, so score updates that arrive while
// the screen is open do not reorder the list. Without a game handler the state counts as None,
// which gives the in-play page.
void ScoreScreen::OnEnable() {
    if (!switchMenu)
        switchMenu =
            engine::Ref<Quorvale::UI::UISwitchMenu>(GetComponent<Quorvale::UI::UISwitchMenu>());
    // The rows follow the new order at the next refresh.
    if (std::exchange(changedData, false)) SortScores::NetworkSort(playerScores);
    auto* handler = NetworkGameHandler::UnSafeInstance();
    const auto state = handler ? handler->gameState() : NetworkGameHandler::GameState::None;
    int page = PlayingPage;
    if (state == NetworkGameHandler::GameState::Finished) {
        page = FinalPage;
        // The flag keeps the back key from being registered again if the screen is enabled twice
        // without a release between. The action is empty, so the key does nothing when this
        // registration handles it.
        if (!backKeyLocked_) {
            if (auto* keys = EscapeHandler::Instance()) {
                keys->Register(
                    BackKeyPriority, [] {}, this);
                backKeyLocked_ = true;
            }
        }
    } else if (state == NetworkGameHandler::GameState::Spectator) {
        page = SpectatorPage;
    }
    if (auto* pages = switchMenu.Get()) pages->SetSelection(page);
}

void ScoreScreen::OnDisable() {
    ReleaseBackKey();
}

void ScoreScreen::OnDestroy() {
    // Must come before the early return: the back key has its own flag and has to be given back
    // whether or not Awake subscribed to anything.
    ReleaseBackKey();
    if (!std::exchange(subscribed_, false)) return;
    NetworkEventManager::OnAddNetworkScore.Remove(this, &ScoreScreen::AddScore);
    NetworkEventManager::OnRemoveNetworkScore.Remove(this, &ScoreScreen::OnRemoveScore);
    NetworkEventManager::OnRequestNetworkScore.Remove(this, &ScoreScreen::OnRequestScore);
    NetworkEventManager::OnNetworkPlayerLeft.Remove(this, &ScoreScreen::OnPlayerLeft);
    MessageHandler::UnsubscribeFromServerMessages(MessageConstants::SCORESUPDATE, this,
                                                  &ScoreScreen::OnScoresUpdate);
    MessageHandler::UnsubscribeFromServerMessages(MessageConstants::ENDTIMER, this,
                                                  &ScoreScreen::OnRoundEnded);
    MessageHandler::UnsubscribeFromServerMessages(MessageConstants::RESTARTGAME, this,
                                                  &ScoreScreen::OnRestart);
}

// Called from both OnDisable and OnDestroy; the flag is cleared by the first call, so the
// registration is removed only once.
void ScoreScreen::ReleaseBackKey() {
    if (!std::exchange(backKeyLocked_, false)) return;
    if (auto* keys = EscapeHandler::UnSafeInstance()) keys->UnRegister(BackKeyPriority, this, true);
}

void ScoreScreen::Respawn() {
    NetworkEventManager::NetworkPlayerRequestRespawn();
}

void ScoreScreen::OpenSpectatorPage(Quorvale::UI::MenuManager& menus) {
    // Opening comes before the page selection, because OnEnable picks a page from the game state
    // and would otherwise replace the spectators' page.
    menus.OpenMenu("ScoreScreen", true, true);
    // The match goes on, so the screen shows its in-play page: the sunk captain gets the
    // spectators' page.
    const auto menu = menus.GetMenuInfo("ScoreScreen", false, false);
    engine::GameObject* page = menu ? menu->MenuRect.Get() : nullptr;
    if (auto* pages = page ? page->GetComponent<Quorvale::UI::UISwitchMenu>() : nullptr)
        pages->SetSelection(SpectatorPage);
}

// If the next round is already being played, the requested menu is ignored and the player goes
// back to the round. Otherwise the menu is opened; an empty name opens nothing.
void ScoreScreen::LeaveResult(const std::string& menu, bool saveInHistory) {
    auto* handler = NetworkGameHandler::UnSafeInstance();
    if (handler && handler->gameState() == NetworkGameHandler::GameState::Playing) {
        BackToTheRound();
        return;
    }
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (menus && !menu.empty()) menus->OpenMenu(menu, true, saveInHistory);
}

void ScoreScreen::BackToTheRound() {
    if (auto* victory = engine::Object::FindObjectOfType<VictoryScreen>(true))
        victory->EndSequence();
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus) return;
    // localPlayer is reached through LobbyMatchHandler, so with no handler, or one of another
    // type, the ship is null and the player is treated as having no ship afloat.
    auto* match = dynamic_cast<LobbyMatchHandler*>(NetworkGameHandler::UnSafeInstance());
    const NetworkPlayerShip* ship = match ? match->localPlayer.Get() : nullptr;
    // Closing has to come first, since it would also close the spectator page opened on the next
    // line.
    menus->CloseAllMenus(true);
    if (!ship || !ship->alive) OpenSpectatorPage(*menus);
}

// One index serves both lookups: it finds the division, then the tier within it. A division that
// is not found gives a null icon and a missing tier an empty id, while without a table the record
// keeps what it had.
void ScoreScreen::SetRank(NetworkScores& item) {
    const auto table = Divisions();
    if (!table) return;
    const auto* division = table->GetCurrentDivisionByIndex(item.Division);
    const auto* tier =
        Quorvale::Divisions::DivisionsData::GetCurrentTierByIndex(item.Division, division);
    item.SetRank(division ? division->Icon.Load() : nullptr, tier ? tier->ID : std::string());
}

// Keeps one record per PlayerID: a known id has its whole record overwritten in place, a new one
// is appended. Overwriting also replaces the rank data, so SetRank has to run in both cases.
void ScoreScreen::AddScore(const NetworkScores& score) {
    changedData = true;
    auto same = std::find_if(playerScores.begin(), playerScores.end(),
                             [&](const NetworkScores& s) { return s.PlayerID == score.PlayerID; });
    NetworkScores& record =
        same != playerScores.end() ? (*same = score) : playerScores.emplace_back(score);
    SetRank(record);
    OnScoresUpdated();
}

// Only the record is erased here. The refresh then finds a row without a record and destroys it.
void ScoreScreen::OnRemoveScore(const std::string& id) {
    std::erase_if(playerScores, [&](const NetworkScores& s) { return s.PlayerID == id; });
    changedData = true;
    OnScoresUpdated();
}

// The callback receives a copy, so changing it does not affect the screen. For an unknown id the
// callback is not called at all, so a caller must not wait for it.
void ScoreScreen::OnRequestScore(const std::string& id,
                                 const std::function<void(NetworkScores)>& callback) {
    for (const auto& s : playerScores) {
        if (s.PlayerID != id) continue;
        if (callback) callback(s);
        return;
    }
    engine::Log::Error("Could not find Score");
}

// A player who leaves keeps both record and row; the row is only faded. Removing them is the job
// of OnRemoveScore.
void ScoreScreen::OnPlayerLeft(const std::string& id, NetworkPlayerShip*) {
    auto row = scoreObjects.find(id);
    if (row == scoreObjects.end()) return;
    if (ScoreEntry* entry = row->second.Get()) entry->PlayerDisconnected();
}

// Brings the rows in line with playerScores: reuses the row of each known id, makes missing ones,
// puts them in list order, fills in the values and destroys rows whose record is gone.
void ScoreScreen::OnScoresUpdated() {
    engine::RectTransform* container = Container.Get();
    // One leading child that is no row (a header) stays first.
    const auto isRow = [](engine::Transform* child) {
        return child && child->gameObject()->GetComponent<ScoreEntry>() != nullptr;
    };
    // Starts as a copy of all rows; each id met in the list is taken out, and what remains has no
    // record. Being a copy, it can be walked at the end while entries are erased from
    // scoreObjects.
    auto stale = scoreObjects;
    for (std::size_t i = 0; i < playerScores.size(); ++i) {
        const NetworkScores& record = playerScores[i];
        ScoreEntry* row = nullptr;
        if (auto kept = scoreObjects.find(record.PlayerID); kept != scoreObjects.end()) {
            row = kept->second.Get();
            stale.erase(record.PlayerID);
        }
        // Also true for a known id whose row object no longer exists; the new row then takes over
        // its entry in the map.
        if (!row) {
            if (!container || !EntryTemplate.IsValid()) continue;
            engine::GameObject* made =
                engine::Object::Instantiate(EntryTemplate, container->transform(), false);
            row = made ? made->GetComponent<ScoreEntry>() : nullptr;
            if (!row) {
                engine::Log::Error("Score screen: the row template has no ScoreEntry");
                if (made) engine::Object::Destroy(made);
                continue;
            }
            scoreObjects[record.PlayerID] = engine::Ref<ScoreEntry>(row);
        }
        engine::Transform* place = row->transform();
        if (container && place->parent() == container->transform()) {
            // Worked out anew for each row, as the container may have been empty before. With a
            // header, record 0 goes to child 1 and record 2 to child 3; without one, the first
            // child is a row and the offset is 0.
            const int header = container->transform()->childCount() > 0 &&
                                       !isRow(container->transform()->GetChild(0))
                                   ? 1
                                   : 0;
            const int at = static_cast<int>(i) + header;
            // Going through the list in ascending order settles each position before the next, and
            // pushes rows without a record to the end. A row already in place is not moved.
            if (place->GetSiblingIndex() != at) place->SetSiblingIndex(at);
        }
        row->SetValues(record);
    }
    for (const auto& [id, row] : stale) {
        if (ScoreEntry* entry = row.Get()) engine::Object::Destroy(entry->gameObject());
        scoreObjects.erase(id);
    }
}

// Key 1 holds the number of players, followed by five keys each from key 2: id, kills, deaths,
// steals, assists. The second player (i = 1) has the id at 7 and the counts at 8 to 11. The counts
// are totals that replace the old ones, a missing count becomes 0, and an id without a record is
// passed over.
void ScoreScreen::OnScoresUpdate(const ServerMessageData& data) {
    const int count = data.GetInt(1).value_or(0);
    for (int i = 0; i < count; ++i) {
        const unsigned k = 2 + 5 * static_cast<unsigned>(i);
        const std::string id = data.GetString(k).value_or("");
        for (auto& s : playerScores) {
            if (s.PlayerID != id) continue;
            s.Kills = data.GetInt(k + 1).value_or(0);
            s.Deaths = data.GetInt(k + 2).value_or(0);
            s.Steals = data.GetInt(k + 3).value_or(0);
            s.Assists = data.GetInt(k + 4).value_or(0);
        }
    }
    changedData = true;
    OnScoresUpdated();
}

// Key 1 holds the number of results, followed by three keys each from key 2: id, rating change,
// placement. The third result (i = 2) is at keys 8, 9 and 10. Without a count the loop does not
// run, but the rows are still refreshed.
void ScoreScreen::OnRoundEnded(const ServerMessageData& data) {
    auto* handler = NetworkGameHandler::UnSafeInstance();
    const std::string self = handler ? handler->LocalPlayersID() : std::string();
    const int count = data.GetInt(1).value_or(0);
    for (int i = 0; i < count; ++i) {
        const unsigned k = 2 + 3 * static_cast<unsigned>(i);
        const std::string id = data.GetString(k).value_or("");
        const int change = data.GetInt(k + 1).value_or(0);
        const int placement = data.GetInt(k + 2).value_or(0);
        auto record = std::find_if(playerScores.begin(), playerScores.end(),
                                   [&](const NetworkScores& s) { return s.PlayerID == id; });
        // The local player's own result goes on even without a record, because the account and the
        // gold do not depend on the score list.
        if (record == playerScores.end() && id != self) {
            engine::Log::Info("Score screen: a result for " + id + ", who is not in the match");
            continue;
        }
        // A change of exactly MaxRatingChange still counts. A larger one is skipped before
        // resultApplied_ is touched, so it does not use up the round's one result.
        if (std::abs(change) > MaxRatingChange) {
            engine::Log::Warning("Score screen: ignored a rating change of " +
                                 std::to_string(change) + " for " + id);
            continue;
        }
        // The exchange stands last, so only the local player's result sets the flag. It stays set
        // until OnRestart, which keeps a repeated message from paying the gold twice. An empty
        // local id matches nobody.
        if (!self.empty() && id == self && !std::exchange(resultApplied_, true))
            CheckNewRank(change, placement);
        if (record != playerScores.end()) {
            record->RankChange = change;
            record->Placement = placement;
            // Changes the record only: an existing row goes on showing its first rating and shows
            // the change beside it.
            record->Elo += change;
        }
    }
    changedData = true;
    OnScoresUpdated();
}

void ScoreScreen::OnRestart(const ServerMessageData&) {
    for (auto& s : playerScores) s.RankChange = -500;
    // Without this, the next round's result would be taken for a repeat and neither rating nor
    // gold would change.
    resultApplied_ = false;
    changedData = true;
    OnScoresUpdated();
    // The victory sequence and the chest lead into the round when they are done.
    const auto* pages = switchMenu.Get();
    // Returns to the round only if the final page is actually in view.
    if (gameObject()->activeInHierarchy() && pages && pages->SelectedIndex() == FinalPage)
        BackToTheRound();
}

// Applies the local player's result: stores the new rating, shows and stores a tier change, then
// pays gold by tier and placement. The caller has to make sure it runs once per round, since each
// call changes the rating and pays again.
void ScoreScreen::CheckNewRank(int eloChange, int placement) {
    using Quorvale::Divisions::DivisionsTierData;
    using Quorvale::Divisions::DivisionsTierEntry;
    NetworkAccount& account = NetworkAccount::Instance();
    // A stored rating below 0 counts as 0: with -15 stored and a change of 25, the new rating is
    // 25, not 10.
    const int old = std::max(account.Elo, 0);
    const int now = old + eloChange;
    account.Elo = now;
    const auto table = Divisions();
    if (table && now != 0 && eloChange != 0) {
        const DivisionsTierData* division = nullptr;
        const DivisionsTierEntry* tier = nullptr;
        // The check fills in division and tier through its arguments; the tier is tested too, as
        // it is dereferenced right after.
        if (eloChange > 0 && table->CheckNewTier(old, now, division, tier) && tier) {
            SetRankChangeUI(division, *tier,
                            engine::LocalizationManager::GetTranslation("Multiplayer/NewRank"));
            account.CurrentDivision = tier->Index;
            // Rises only with a promotion. The demotion branch below lowers CurrentDivision and
            // leaves the highest one alone.
            account.HighestDivision = std::max(account.HighestDivision, tier->Index);
        } else if (eloChange < 0 && table->CheckLoseTier(old, now, division, tier) && tier) {
            SetRankChangeUI(division, *tier,
                            engine::LocalizationManager::GetTranslation("Multiplayer/LoseRank"));
            account.CurrentDivision = tier->Index;
        }
    }
    // The reward goes by the rating before this result, so a promotion raises the gold only from
    // the next round on. Without a table or a matching tier, index 0 is used.
    const DivisionsTierEntry* before = table ? table->GetCurrentTier(old) : nullptr;
    const int tierIndex =
        std::clamp(before ? before->Index : 0, 0, NetworkRewardManager::Tiers - 1);
    // Both indexes are clamped to the reward table's size, because the placement comes from a
    // server message: below 0 becomes 0, and anything too large becomes the last place.
    const int place = std::clamp(placement, 0, NetworkRewardManager::Placements - 1);
    const int gold = NetworkRewardManager::GetGoldReward(tierIndex, place);
    if (auto* text = GoldAmount.Get())
        text->SetText("+ " + Quorvale::Utility::UtilityFunctions::AbbreviateMoney(gold));
    if (Account* profile = Account::UnSafeInstance())
        profile->HardCurrencyProperty.AddCurrency(gold);
    CurrentRank = tierIndex;
    CurrentPlacement = place;
    ++ResultsApplied;
    // Comes last, so that whoever reacts to it sees the new rating, division, gold and result
    // values together.
    account.NetworkAccountChanged();
}

// Each widget is optional and skipped if absent. Without a sprite the icon keeps its previous
// picture. The panel is switched on last, when its contents are ready.
void ScoreScreen::SetRankChangeUI(const Quorvale::Divisions::DivisionsTierData* division,
                                  const Quorvale::Divisions::DivisionsTierEntry& tier,
                                  const std::string& text) {
    if (auto* icon = RankIcon.Get()) {
        if (auto sprite = division ? division->Icon.Load() : nullptr) icon->SetSprite(sprite);
    }
    if (auto* t = RankText.Get())
        t->SetText(engine::LocalizationManager::GetTranslation("Multiplayer/Tier") +
                   tier.TitleAppendix);
    if (auto* t = RankDescription.Get()) t->SetText(text);
    if (auto* panel = NewRankContainer.Get()) panel->SetActive(true);
}

}  // namespace Tindrel::Networking
