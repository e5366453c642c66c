#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/quests/tutorial/TutorialMenuManager.h"
#include "game/quests/tutorial/TutorialUI.h"

class InputManagerBase;
class MapLocation;
namespace MissionMap {
class MissionMap;
}

// The step-indexed tutorial: a tutorial menu manager whose menus are the tutorial's steps, in
// order. It keeps the player's step, 0 to 7 (7: finished), in the plain preference
// "TutorialIndex"; at its start it opens the menu of the saved step. The steps' authored lists
// call its preparations and completions; a completion stores the next step and loads the next
// scene set, whose own "Tutorial" scene brings the next manager. It also owns the
// next-chapter signal, to which the playing chapters listen. (Its operations live in the
// tutorial lessons' library, game/quests/tutorial/steptutorial, above the map and the AI.)
class TutorialManager : public TutorialMenuManager {
public:
    static constexpr const char* kIndexKey = "TutorialIndex";
    static constexpr int kFinished = 7;
    static constexpr int kDeliveryAmount = 5, kDeliveryReward = 160, kCargoTopUp = 9;
    // The harbour's set-sail control, shown again when the tutorial is finished (the harbour's
    // GUI input controller finds it by this name).
    static constexpr const char* kSetSailControl = "SetSail";

    static engine::Event<> OnNextChapter;

    // Raises OnNextChapter; nothing happens when no chapter listens.
    static void NextChapter() { OnNextChapter.Invoke(); }

    int curIndex = 0;

    void SaveTutorialIndex();
    void SetSpeedToZero();
    void AnalyticsStart(const std::string& id);
    void AnalyticsEnd(const std::string& id);
    void SetMapScreen();
    void InitializeHub();
    void GenerateEnemyData();
    void SetSettlements();
    void SetHub();
    void HideSettlements();
    void GiveChainShotAmmo();
    void ResetChainShotAmmo();
    void GiveCargo();
    void OpenFirstMates();

    void CompleteMapScreen();
    void CompleteGameplay();
    void CompleteAndLoadHub();
    void CompleteHub();
    void CompleteEngage();
    void CompleteSpecialAmmoAndLoadHub();
    void CompleteTutorial();

    // Removes the daily-rewards menu's panel, so that it never shows during the tutorial.
    static void DestroyDailyRewards();
    // Tops the ship's cargo up to `amount` lumber.
    static void TopUpLumber(int amount);
    // The tutorial's delivery to the settlement (location 9), unless a quest ends there already.
    static void EnsureDeliveryQuest();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Complete(int index);
    std::vector<MapLocation*> Locations();
    InputManagerBase* im_ = nullptr;
    MissionMap::MissionMap* missionMap_ = nullptr;
};
