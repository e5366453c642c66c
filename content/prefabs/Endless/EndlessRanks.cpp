/*
 * Puts a rank box and a sign-in button on the menu and wires both to one LeaderboardHighscore
 * component, which receives the rank texts to fill and an object for each sign-in state.
 */
#include "content/prefabs/Endless/EndlessRanks.h"

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/servicescreens/PlatformButtons.h"

namespace content {

void EndlessRanks::Place(engine::GameObject& menu) {
    constexpr engine::Color kWood{0.45f, 0.3f, 0.12f, 1.0f};
    constexpr engine::Vector2 kAt{-510, -280};
    constexpr engine::Vector2 kSize{220, 100};
    auto* ranks = menu.AddComponent<LeaderboardHighscore>();
    ranks->LeaderboardID = kLeaderboard;

    // Created without a caption, because the four labels below fill the face: captions on the
    // left, ranks on the right.
    Quorvale::UI::UIButton* shown =
        ui::LabelledButton("EndlessRanks", menu.transform(), kAt, kSize, "", kWood, 24);
    engine::Transform* box = shown->transform();
    ui::Label("WorldLabel", box, {-45, 22}, {120, 40}, 24, "World");
    // The dash stands until the component writes a rank.
    ranks->WorldRank = ui::Label("WorldRank", box, {60, 22}, {80, 40}, 24, "-");
    ui::Label("FriendsLabel", box, {-45, -22}, {120, 40}, 24, "Friends");
    ranks->SocialRank = ui::Label("FriendsRank", box, {60, -22}, {80, 40}, 24, "-");
    shown->onClick.AddListener(ranks, &LeaderboardHighscore::ShowLeaderboard);
    ranks->LoggedInState = engine::Ref<engine::GameObject>(shown->gameObject());

    // Shares place and size with the rank box, so the two overlap exactly and only one should be
    // showing at a time.
    Quorvale::UI::UIButton* signIn = ui::LabelledButton("EndlessRanksSignIn", menu.transform(), kAt,
                                                        kSize, "Sign in for ranks", kWood, 22);
    signIn->onClick.AddListener(ranks, &LeaderboardHighscore::LogIn);
    ranks->NotLoggedInState = engine::Ref<engine::GameObject>(signIn->gameObject());
}

}  // namespace content
