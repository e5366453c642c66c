// The profile, the statistics and the games service's stand-in screen (see ProfileMenus.h).
#include "content/prefabs/Global/ProfileMenus.h"

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/servicescreens/AvatarCard.h"
#include "game/profile/servicescreens/GamesServiceScreen.h"
#include "game/profile/servicescreens/PlatformButtons.h"
#include "game/profile/servicescreens/SocialButton.h"
#include "game/profile/social/GameStatsCanvas.h"
#include "game/profile/social/GameStatsDisplay.h"
#include "game/profile/social/PlayerStatsUpdater.h"
#include "game/startup/app/BuildVersionUI.h"

namespace content {

namespace {

using Quorvale::SocialPlatforms::UI::SocialButton;
using ui::Label;
using ui::LabelledButton;
using ui::Panel;

constexpr engine::Color kFace{0.20f, 0.31f, 0.50f, 1.0f};
constexpr engine::Color kLinkFace{0.25f, 0.25f, 0.3f, 1.0f};
constexpr engine::Color kCoin{0.85f, 0.68f, 0.18f, 1.0f};
constexpr engine::Vector2 kButtonSize{260, 70};
// In front of the shared menus' message windows, as the service's own screen would be.
constexpr int kServiceScreenSortingOrder = 30;

// A full-screen menu with a dark backdrop, a window and its title; answers the window.
engine::Transform* Window(engine::GameObject& root, engine::Vector2 size, const char* title) {
    // The window's transform is what every menu here hangs its contents on, while menu-wide
    // components go on the root or on the window's own object.
    engine::Image* window = ui::MenuWindow(root, "Window", size, {0.1f, 0.1f, 0.14f, 0.97f});
    // Offsets run from the window's centre, so the title sits just under the top edge. For the 640
    // high profile window its centre is at 320 - 50 = 270 and, being 70 high, it reaches 305,
    // which leaves 15 units of margin. The name "Title" matters too: the service screen looks this
    // label up by it.
    Label("Title", window->transform(), {0, size.y * 0.5f - 50}, {size.x - 40, 70}, 40, title);
    return window->transform();
}

// The button `name` at the window's foot that closes the current menu.
void CloseButton(engine::Transform* window, const char* name, float y) {
    // The button is moved only along y; x stays 0, so it is centred in a window of any width.
    ui::ClosesCurrentMenu(
        *LabelledButton(name, window, {0, y}, kButtonSize, "Back", kFace, 28)->gameObject());
}

// A social button of `kind` named `name`; with `coin`, the gold it pays once beside it.
SocialButton* Social(engine::Transform* parent, const char* name, const char* text,
                     SocialButton::SocalType kind, engine::Vector2 position, bool coin) {
    // The SocialButton goes on the same object as the pressable face.
    Quorvale::UI::UIButton* face =
        LabelledButton(name, parent, position, kButtonSize, text, kLinkFace, 26);
    auto* button = face->gameObject()->AddComponent<SocialButton>();
    button->socialType = kind;
    if (coin) {
        // The mark stands outside the button's right edge: its centre is at 260 / 2 + 45 = 175 and
        // it is 80 wide, so it spans 135 to 215 while the button ends at 130. A button with a coin
        // therefore needs 215 free units to the right of its centre; the links at x 330 reach 545,
        // inside the profile window's half width of 590.
        engine::Image* mark =
            Panel("Coin", face->transform(), {kButtonSize.x * 0.5f + 45, 0}, {80, 44}, kCoin);
        // The mark is only decoration and must not take pointer hits.
        mark->SetRaycastTarget(false);
        // The amount is read from the component itself, so the label follows a change of Reward.
        // This is why the component has to be added before the coin is made.
        Label("Amount", mark->transform(), {0, 0}, {80, 44}, 22,
              ("+" + std::to_string(button->Reward)).c_str());
        // Without a coin this reference keeps its default, as for the sign-in, sign-out and
        // website buttons.
        button->goldCoin = engine::Ref<engine::GameObject>(mark->gameObject());
    }
    return button;
}

// Builds the left column of the profile and hands its parts to the card component. That component
// sits on the window's object, not on the picture, so it is found from the window. This function
// has the same name as the component's type, which is why the type is written with its full
// namespace below.
void AvatarCard(engine::Transform* window) {
    engine::GameObject* picture = ui::Box("ProfileAvatar", window, {-380, 130}, {120, 120});
    auto* card = window->gameObject()->AddComponent<Quorvale::SocialPlatforms::UI::AvatarCard>();
    card->Avatar = picture->AddComponent<engine::RawImage>();
    // Each build of the profile makes its own texture object here, held by shared pointer, so its
    // lifetime does not hang on an asset loaded elsewhere.
    card->DefaultAvatar = std::make_shared<engine::Texture2D>("DefaultAvatar", 0, 0);
    card->UserNameTekst = Label("ProfileName", window, {-380, 40}, {340, 50}, 30);
    Label("ProfileLevelLabel", window, {-420, -10}, {120, 44}, 26, "Level");
    // Only the number is given to the card. The word "Level" beside it is a separate fixed label,
    // so writing the level never has to rebuild the caption.
    card->PlayerLevel = Label("ProfileLevel", window, {-320, -10}, {80, 44}, 26);
    // Only one of the two shows: signing in while signed out, signing out while signed in.
    Social(window, "ProfileSignInButton", "Sign in", SocialButton::SocalType::SignIn, {-380, -100},
           false);
    Social(window, "ProfileSignOutButton", "Sign out", SocialButton::SocalType::SignOut,
           {-380, -100}, false);
}

// The page is laid out in three columns around x -380 (avatar and signing in), 0 (service screens
// and statistics) and 330 (links).
const engine::RegisterTemplate kProfile("Global/Profile", [](engine::GameObject& root) {
    engine::Transform* window = Window(root, {1180, 640}, "Profile");
    AvatarCard(window);
    // The games service's own screens.
    LabelledButton("AchievementsScreenButton", window, {0, 130}, kButtonSize, "Achievements", kFace,
                   26)
        ->gameObject()
        ->AddComponent<ShowAchievementsUI>();
    LabelledButton("LeaderboardsScreenButton", window, {0, 40}, kButtonSize, "Leaderboards", kFace,
                   26)
        ->gameObject()
        ->AddComponent<ShowLeaderboardsUI>();
    // The statistics; the first look at them tells the games service of the captain's log.
    Quorvale::UI::UIButton* stats =
        LabelledButton("StatisticsButton", window, {0, -50}, kButtonSize, "Statistics", kFace, 26);
    // Over the profile, which stays open beneath (and its button's other listeners live).
    auto* open = stats->gameObject()->AddComponent<Quorvale::UI::MenuButton>();
    // The menu id is the name of the template without its "Global/" part: this one opens what is
    // registered below as "Global/Statistics". Renaming one means renaming the other.
    open->MenuId = "Statistics";
    open->CloseParentMenu = false;
    stats->gameObject()->AddComponent<engine::Button>();
    stats->gameObject()->AddComponent<ButtonReportProgress>()->_achievementEventId =
        "achievement_ships_log";
    // The game's pages; visiting the three social ones pays gold once.
    Social(window, "FacebookLink", "Facebook", SocialButton::SocalType::Facebook, {330, 130}, true);
    // The links step down by 90 units, which leaves 20 between buttons 70 high.
    Social(window, "TwitterLink", "Twitter", SocialButton::SocalType::Twitter, {330, 40}, true);
    Social(window, "InstagramLink", "Instagram", SocialButton::SocalType::Instagram, {330, -50},
           true);
    Social(window, "WebsiteLink", "Website", SocialButton::SocalType::Website, {330, -140}, false);
    CloseButton(window, "ProfileBack", -250);
    // The game's version, in the corner.
    engine::Text* version = Label("BuildVersion", window, {-420, -280}, {300, 36}, 20);
    // The component shares an object with the text it is given, so the two live and die together.
    version->gameObject()->AddComponent<BuildVersionUI>()->VersionText = version;
});

// One counter of the statistics: its title at the left, its value at the right.
const engine::RegisterTemplate kStatRow("UI/GameStatRow", [](engine::GameObject& root) {
    // The row's parts are placed from its centre: the title covers x -310 to 130 and the value 140
    // to 320, so they stay 10 units apart and the value ends exactly at the row's right edge.
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({640, 40});
    auto* row = root.AddComponent<GameStatsDisplay>();
    row->Title = ui::TextBox("Title", root.transform(), {-90, 0}, {440, 40}, 26);
    engine::Text* value = ui::TextBox("Stat", root.transform(), {230, 0}, {180, 40}, 26);
    // Values of different lengths line up at the right edge from row to row.
    value->SetAlignment(engine::TextAnchor::MiddleRight);
    row->Stat = value;
});

const engine::RegisterTemplate kStatistics("Global/Statistics", [](engine::GameObject& root) {
    using Quorvale::SocialPlatforms::PlayerStatsUpdater;
    using Type = GameStatInfo::GameStatsValueType;
    engine::Transform* window = Window(root, {760, 640}, "Statistics");
    engine::GameObject* view = ui::Box("StatsRows", window, {0, 0}, {680, 440});
    // This call has to come before the lookup of "Content" below, since the view is a bare box
    // until then.
    ui::VerticalScroll(*view, {680, 440}, 6);
    auto* screen = root.AddComponent<GameStatsCanvas>();
    // The row template is looked up by name while the menu is being built, not when it is
    // registered, so the order of the registrations in the program does not matter.
    screen->Tile = engine::Templates::Find("UI/GameStatRow");
    screen->ScrolableContent = view->transform()->Find("Content");
    // Each entry ties a row's name to the counter it shows. Eight are plain numbers; the time
    // played alone uses Type::Time. A new counter needs only a new entry here.
    const GameStatInfo rows[] = {
        {"ShipsSunk", PlayerStatsUpdater::Destroyed_Ship, nullptr, Type::Number},
        {"MissionsWon", PlayerStatsUpdater::Mission_Complete, nullptr, Type::Number},
        {"BoardingsWon", PlayerStatsUpdater::Boarding_Success, nullptr, Type::Number},
        {"BoardingsLost", PlayerStatsUpdater::Boarding_Failed, nullptr, Type::Number},
        {"QuestsCompleted", PlayerStatsUpdater::Quest_Completed, nullptr, Type::Number},
        {"LevelsGained", PlayerStatsUpdater::Leveled_Up, nullptr, Type::Number},
        {"ShotsFired", PlayerStatsUpdater::Cannon_Used, nullptr, Type::Number},
        {"MortarShots", PlayerStatsUpdater::Mortar_Used, nullptr, Type::Number},
        {"TimePlayed", PlayerStatsUpdater::Game_Time, nullptr, Type::Time},
    };
    // The entries are copied into the component, because the array ends with this builder.
    screen->StatDisplay.assign(std::begin(rows), std::end(rows));
    CloseButton(window, "StatisticsBack", -260);
});

// One line of the service's screen.
const engine::RegisterTemplate kServiceRow("UI/GamesServiceRow", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({700, 40});
    // The text sits on the row's root, unlike the statistics row, which keeps two texts in
    // children.
    root.AddComponent<engine::Text>()->SetFontSize(26);
});

const engine::RegisterTemplate kServiceScreen(
    "Global/GamesServiceScreen", [](engine::GameObject& root) {
        using Quorvale::SocialPlatforms::UI::GamesServiceScreen;
        // The root gets a canvas of its own so that this screen can be sorted apart from the menus
        // it covers.
        auto* front = root.AddComponent<engine::Canvas>();
        front->SetOverrideSorting(true);
        front->SetSortingOrder(kServiceScreenSortingOrder);
        engine::Transform* window = Window(root, {820, 600}, "Games service");
        auto* screen = root.AddComponent<GamesServiceScreen>();
        // The lookup must come before the renaming, as the label is still called "Title" when
        // Window returns. The new name sets it apart from the titles of the other menus.
        engine::Transform* title = window->Find("Title");
        title->gameObject()->SetName("ServiceTitle");
        screen->Title = title->GetComponent<engine::Text>();
        engine::GameObject* view = ui::Box("ServiceRows", window, {0, 0}, {740, 400});
        ui::VerticalScroll(*view, {740, 400}, 6);
        screen->Rows = view->transform()->Find("Content");
        screen->Row = engine::Templates::Find("UI/GamesServiceRow");
        // These are the service's own ids for the boards, so they have to match its names exactly.
        screen->Leaderboards = {"leaderboard_most_ships_sunk", "leaderboard_endless_waves"};
        CloseButton(window, "ServiceScreenClose", -240);
    });

}  // namespace

// The button is a child of `parent` and nothing is returned, so a caller that needs it later has
// to find it by name. It opens the menu registered above as "Global/Profile".
void ProfileMenus::PlaceButton(engine::Transform* parent, engine::Vector2 position) {
    LabelledButton("ProfileButton", parent, position, {220, 70}, "Profile", kFace, 28)
        ->gameObject()
        ->AddComponent<Quorvale::UI::MenuButton>()
        ->MenuId = "Profile";
}

}  // namespace content
