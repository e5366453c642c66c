#pragma once

#include "game/startup/Initialization.h"
#include "game/startup/StartFlow.h"

// The controller of the start-up scene the boot controller loads: after the logo and the
// consent gate it passes the house-advert gate, records that a save exists and loads the first
// place through the scene loader: the first story battle when the current story quest is the
// first one, otherwise the harbour hub. That loading routine neither shows adverts nor raises
// the scene-load event.
class InitializeGame : public Initialization {
public:
    InitializeGame();

    HouseAdGate HouseAds{this};

    void Awake() override;
    void LoadSceneByIndex() override;
    virtual void LoadData() {}
    void OnDestroy() override;

private:
    void LoadGameAfterHouseAd();
    Quorvale::RemoteConfig::RemoteConfigObject GetSocialEnabled;
};
