#include "engine/core/GameObject.h"
#include "game/liveops/houseads/moregames/MoreGamesButtonQVUI.h"
#include "game/liveops/houseads/moregames/MoreGamesManager.h"
#include "game/liveops/houseads/moregames/MoreGamesUIButton.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::MoreGames {

void MoreGamesButtonQVUI::Awake() {
    button_ =
        engine::Ref<Quorvale::UI::UIButton>(gameObject()->GetComponent<Quorvale::UI::UIButton>());
    if (auto* button = button_.Get())
        button->onClick.AddListener(this, &MoreGamesButtonQVUI::OnClick);
}

void MoreGamesButtonQVUI::OnDestroy() {
    if (auto* button = button_.Get()) button->onClick.RemoveAllListeners();
}

void MoreGamesButtonQVUI::OnClick() {
    MoreGamesManager::Instance()->Show();
}

void MoreGamesUIButton::Awake() {
    if (!UIButton)
        UIButton = engine::Ref<engine::Button>(gameObject()->GetComponent<engine::Button>());
    if (auto* button = UIButton.Get())
        button->onClick.AddListener(this, &MoreGamesUIButton::OnClick);
}

void MoreGamesUIButton::OnClick() {
    MoreGamesManager::Instance()->Show();
}

}  // namespace Quorvale::MoreGames
