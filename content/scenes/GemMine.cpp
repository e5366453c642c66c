// The harbour's gem mine: its building, its button and its menu page (see GemMine.h).
#include "content/scenes/GemMine.h"

#include <memory>
#include <string>

#include "content/prefabs/UI/ButtonLooks.h"
#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/HubParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/gemmine/GemItemUI.h"
#include "game/economy/gemmine/GemMineBuilding.h"
#include "game/economy/gemmine/GemMineCollectButton.h"
#include "game/economy/gemmine/GemMineNextRewardUI.h"
#include "game/economy/gemmine/GemMineRewards.h"
#include "game/economy/gemmine/GemMineUI.h"
#include "game/hub/api/ShopData.h"
#include "game/hub/menus/Building.h"
#include "game/hub/menus/HubMenuBase.h"
#include "game/hub/menus/HubMenuButton.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UISwitchMenu.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;
using hub::Block;
using hub::MakeButton;
using Quorvale::UI::UIButton;

// Where the mine stands on the quay, across from the shipyard.
const Vector3 kMineAt{24.0f, 0.0f, -2.0f};

// Loads the building record shared by the building and its button. The gem mine's kinds are
// registered first, so that they are known when the asset is read. A missing record is logged and
// null is returned, which the callers store or pass on as it is.
std::shared_ptr<Quorvale::Hub::ShopData> Record() {
    Quorvale::GemMine::RegisterGemMineKinds();
    auto data = engine::Resources::Load<Quorvale::Hub::ShopData>(GemMineScenes::kGemMine);
    if (!data)
        engine::Log::Error(std::string("The gem mine's building record is missing: ") +
                           GemMineScenes::kGemMine);
    return data;
}

// Returns the text it was given, so a call can wrap the creation and still be assigned. Raycasts
// are turned off so that a label lying on a button leaves the click to the button.
engine::Text* Centred(engine::Text* text) {
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

// A mine level: a hill with its entrance (taller with the level), a cart rail, and the
// scaffolding.
void MineLevel(GameObject& root, int level) {
    auto* model = root.AddComponent<Quorvale::Hub::BuildingModel>();
    // Level 0 gives a hill 4 high and level 1 one of 6.
    const float height = 4.0f + 2.0f * static_cast<float>(level);
    // The outline narrows from 1 at the foot to 0.4 at the top, which makes the slopes of the
    // hill.
    Block(root, "MineHill", {}, {10.0f, height, 8.0f},
          engine::ShapeMeshes::Prism({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.2f, 0.5f}, {-0.2f, 0.5f}},
                                     1.0f));
    // Level 0 is the bare hill, with neither entrance nor rail.
    if (level > 0) {
        Block(root, "MineEntrance", {0.0f, 0.0f, -4.2f}, {3.0f, 3.0f, 0.5f},
              engine::ShapeMeshes::Prism(
                  {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, 1.0f));
        Block(root, "CartRail", {0.0f, -0.4f, -7.0f}, {1.5f, 0.2f, 6.0f},
              engine::ShapeMeshes::Prism(
                  {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, 1.0f));
    }
    GameObject* scaffolding = GameObject::Create("Scaffolding", root.transform());
    for (int corner = 0; corner < 4; ++corner) {
        // The lowest bit of the corner picks the side in x and the upper half the side in z: 0 is
        // (-5.5, -4.5), 1 is (5.5, -4.5), 2 is (-5.5, 4.5) and 3 is (5.5, 4.5). Each pole stands
        // half a unit outside the 10 by 8 hill.
        const float x = (corner % 2 == 0 ? -0.5f : 0.5f) * 11.0f;
        const float z = (corner < 2 ? -0.5f : 0.5f) * 9.0f;
        Block(*scaffolding, "Scaffold", {x, 0.0f, z}, {1.0f, 1.0f, 1.0f},
              engine::ShapeMeshes::Pole(height + 2.0f, 0.3f));
    }
    // Hidden by default and handed to the BuildingModel, which holds it as its construction
    // object.
    scaffolding->SetActive(false);
    model->construction = scaffolding;
}

const engine::RegisterTemplate kLevel0("Hub/GemMine_0", [](GameObject& r) { MineLevel(r, 0); });
const engine::RegisterTemplate kLevel1("Hub/GemMine_1", [](GameObject& r) { MineLevel(r, 1); });

// One milestone button: the gems it asks for, the reward's icon, name and amount, the gold,
// and the glow of a new batch.
const engine::RegisterTemplate kMilestoneButton(GemMineScenes::kButton, [](GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({180, 240});
    // This image is the surface that takes the press. The glow, the icon and the texts laid over
    // it all have raycasts off, so they cannot block it.
    root.AddComponent<engine::Image>()->SetColor({0.25f, 0.2f, 0.3f, 1.0f});
    auto* press = root.AddComponent<UIButton>();
    press->rect = rect;
    auto* button = root.AddComponent<Quorvale::GemMine::GemMineCollectButton>();
    button->Button = press;
    // As large as the button, white with zero alpha and inactive, so it shows nothing until it is
    // both switched on and given some alpha.
    engine::Image* glow = ui::Panel("Glow", root.transform(), {0, 0}, {180, 240}, {1, 1, 1, 0});
    glow->SetRaycastTarget(false);
    glow->gameObject()->SetActive(false);
    button->Glow = glow;
    // The rows run down the 240 high button, whose half height is 120: gems at 90, icon at 30,
    // name at -22, amount at -56 and gold at -94. The gold row is 36 high and ends at -112, so
    // there is room for no further row below it.
    button->GemAmountText =
        Centred(ui::TextBox("GemAmountText", root.transform(), {0, 90}, {170, 44}, 34));
    engine::Image* icon =
        ui::Panel("Icon", root.transform(), {0, 30}, {80, 60}, {0.85f, 0.75f, 0.4f, 1.0f});
    icon->SetRaycastTarget(false);
    button->Icon = icon;
    button->ItemNameText =
        Centred(ui::TextBox("ItemNameText", root.transform(), {0, -22}, {170, 36}, 24));
    button->ItemAmountText =
        Centred(ui::TextBox("ItemAmountText", root.transform(), {0, -56}, {170, 36}, 28));
    button->GoldAmountText =
        Centred(ui::TextBox("GoldAmountText", root.transform(), {0, -94}, {170, 36}, 28));
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>("anim/GemMineCollectButton"));
    // GemMineCollectButton gets the animator directly, as it does the texts and images, so a part
    // added here must also be assigned to its field.
    button->Animator = animator;
});

const engine::RegisterTemplate kMilestoneArrow(GemMineScenes::kArrow, [](GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({50, 50});
    Centred(ui::TextBox("Arrow", root.transform(), {0, 0}, {50, 50}, 40, ">"));
});

// A gem kind's widget: a coloured stone worth `value` gems.
void GemKind(GameObject& root, int value, engine::Color colour) {
    // Value is the number of gems one widget stands for, so the three kinds differ only in it and
    // in their colour.
    root.AddComponent<engine::RectTransform>();
    engine::Image* stone = ui::Panel("GemImage", root.transform(), {0, 0}, {50, 50}, colour);
    stone->SetRaycastTarget(false);
    auto* gem = root.AddComponent<Quorvale::Hub::GemItemUI>();
    gem->GemImage = stone;
    gem->Value = value;
    gem->BlinkSound = engine::Resources::Load<engine::AudioClip>("audio/UIClick");
}

// The one list of the kinds' template names. The registrations below take their names from it by
// index and MinePage adds every entry to GemItems, so the order here is the order there: values 1,
// 2 and 3.
const char* const kGemKinds[] = {"UI/GemMine/Emerald", "UI/GemMine/Sapphire", "UI/GemMine/Ruby"};
const engine::RegisterTemplate kEmerald(kGemKinds[0], [](GameObject& r) {
    GemKind(r, 1, {0.2f, 0.75f, 0.4f, 1.0f});
});
const engine::RegisterTemplate kSapphire(kGemKinds[1], [](GameObject& r) {
    GemKind(r, 2, {0.25f, 0.45f, 0.9f, 1.0f});
});
const engine::RegisterTemplate kRuby(kGemKinds[2], [](GameObject& r) {
    GemKind(r, 3, {0.85f, 0.2f, 0.3f, 1.0f});
});

// The mine's own page: the cycle's gems, the cart on its track, the texts and the collect
// button.
void MinePage(GameObject& page) {
    auto* mine = page.AddComponent<Quorvale::GemMine::GemMineUI>();
    GameObject* spawn = ui::Box("GemImageSpawn", page.transform(), {0, 170}, {740, 70});
    auto* row = spawn->AddComponent<engine::HorizontalLayoutGroup>();
    // With expanding and size control off, the group only places the gems and leaves their own
    // sizes alone. They stay together in the middle, 70 apart, instead of being spread over the
    // row.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetSpacing(70.0f);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    mine->GemImageSpawn = spawn->transform();
    for (const char* kind : kGemKinds) mine->GemItems.push_back(engine::Templates::Find(kind));

    ui::Panel("Track", page.transform(), {0, 50}, {760, 14}, {0.35f, 0.3f, 0.25f, 1.0f})
        ->SetRaycastTarget(false);
    // The two points are empty boxes without size that mark the ends of the cart's way, 660 units
    // apart.
    mine->StartPoint = ui::Box("StartPoint", page.transform(), {-330, 85}, {0, 0})
                           ->GetComponent<engine::RectTransform>();
    mine->EndPoint = ui::Box("EndPoint", page.transform(), {330, 85}, {0, 0})
                         ->GetComponent<engine::RectTransform>();
    // Placed exactly on StartPoint; move both together. At y = 85 and 60 high its lower edge is at
    // 55, just under the track's upper edge at 57, so it appears to stand on the track.
    engine::Image* cart =
        ui::Panel("Cart", page.transform(), {-330, 85}, {130, 60}, {0.45f, 0.35f, 0.25f, 1.0f});
    cart->SetRaycastTarget(false);
    mine->Cart = cart->GetComponent<engine::RectTransform>();
    for (int i = 0; i < 4; ++i) {
        const std::string name = "CartGem" + std::to_string(i);
        // Children of the cart, so they travel with it. Their x are -45, -15, 15 and 45, which
        // leaves 6 between stones 24 wide. They start hidden, and CartGems lists them from left to
        // right.
        engine::Image* gem =
            ui::Panel(name.c_str(), cart->transform(), {-45.0f + 30.0f * static_cast<float>(i), 22},
                      {24, 24}, {0.6f, 0.9f, 0.95f, 1.0f});
        gem->SetRaycastTarget(false);
        gem->gameObject()->SetActive(false);
        mine->CartGems.emplace_back(gem);
    }

    // The four texts form two columns, at x = -300 and 300, and two rows, at y = -10 and -70. Each
    // is 400 wide, so the columns end 200 apart.
    mine->InCardText =
        Centred(ui::TextBox("InCardText", page.transform(), {-300, -10}, {400, 50}, 36));
    mine->GemMineCurrentState =
        Centred(ui::TextBox("GemMineCurrentState", page.transform(), {300, -10}, {400, 50}, 36));
    mine->RemainingTimeText =
        Centred(ui::TextBox("RemainingTimeText", page.transform(), {-300, -70}, {400, 50}, 32));
    mine->NextGemTimeText =
        Centred(ui::TextBox("NextGemTimeText", page.transform(), {300, -70}, {400, 50}, 32));
    // Beside the middle of the bottom, which the harbour's advert slot covers.
    mine->CollectGemsButton = MakeButton("CollectGems", page.transform(), {400, -170}, {360, 90},
                                         "COLLECT", {0.3f, 0.55f, 0.3f, 1.0f});
    // Off until a gem is ready.
    ui::LooksOffWhenOff(*mine->CollectGemsButton);
}

// The milestone page: the row of milestone buttons and the line with the next milestone.
void MilestonePage(GameObject& page) {
    auto* rewards = page.AddComponent<Quorvale::GemMine::GemMineRewards>();
    rewards->GemMineRewardsData =
        engine::Resources::Load<Quorvale::GemMine::GemMineRewardsData>(GemMineScenes::kRewards);
    // A missing asset is only logged; the rest of the page is still built, with GemMineRewardsData
    // left null.
    if (!rewards->GemMineRewardsData)
        engine::Log::Error(std::string("The gem mine's milestone asset is missing: ") +
                           GemMineScenes::kRewards);
    // The button and arrow are handed over as templates; none is placed here. SpawnParent below is
    // the row meant to hold the copies.
    rewards->Button = engine::Templates::Find(GemMineScenes::kButton);
    rewards->CollectArrows = engine::Templates::Find(GemMineScenes::kArrow);
    GameObject* row = ui::Box("Milestones", page.transform(), {0, 80}, {960, 260});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    // Set as on the mine's page, so buttons and arrows keep the sizes of their templates. The row
    // is 960 wide: four buttons of 180, three arrows of 50 and six gaps of 10 take 930, while a
    // fifth button with its arrow would go past it.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetSpacing(10.0f);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    rewards->SpawnParent = row->transform();

    // Beside the middle of the bottom, which the harbour's advert slot covers.
    GameObject* next = ui::Box("NextReward", page.transform(), {380, -170}, {340, 60});
    auto* line = next->AddComponent<Quorvale::GemMine::GemMineNextRewardUI>();
    // The text ends at x = 100 and the icon begins at 110, so the two do not touch within the 340
    // wide box.
    line->NextRewardText =
        Centred(ui::TextBox("NextRewardText", next->transform(), {-30, 0}, {260, 60}, 30));
    engine::Image* icon =
        ui::Panel("Icon", next->transform(), {135, 0}, {50, 50}, {0.6f, 0.9f, 0.95f, 1.0f});
    icon->SetRaycastTarget(false);
    line->Icon = icon;
}

const engine::RegisterTemplate kPage(GemMineScenes::kPage, [](GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({1100, 620});
    root.AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.12f, 0.92f});
    // Switched off before the menu components and pages are added, so the page is complete before
    // it is first shown.
    root.SetActive(false);
    auto* menu = root.AddComponent<Quorvale::Hub::HubMenuBase>();
    menu->MenuName = Centred(ui::TextBox("MenuName", root.transform(), {-300, 270}, {460, 60}, 40));
    menu->MenuLevel =
        Centred(ui::TextBox("MenuLevel", root.transform(), {160, 270}, {160, 50}, 28));
    menu->MenuLevelNumber =
        Centred(ui::TextBox("MenuLevelNumber", root.transform(), {260, 270}, {60, 50}, 28));
    auto* pages = root.AddComponent<Quorvale::UI::UISwitchMenu>();
    menu->UISwitchMenu = pages;
    // Counts the passes, to place each tab's button.
    int tab = 0;
    // Each entry gives a page's object name, its tab's name and label, and the function that fills
    // it. The entries must all have one type, so a new page's function needs the same signature,
    // void(GameObject&).
    for (auto [name, tabName, label, build] :
         {std::tuple{"MinePage", "MineTab", "MINE", &MinePage},
          std::tuple{"MilestonePage", "MilestonesTab", "MILESTONES", &MilestonePage}}) {
        // The page covers y from -300 to 180. The tabs, 54 high at y = 215, begin at 188 and so
        // stay clear of it.
        GameObject* page = ui::Box(name, root.transform(), {0, -60}, {1100, 480});
        build(*page);
        // Both pages are left hidden; neither is chosen here.
        page->SetActive(false);
        // Menus and UIButtons grow in the same pass, so equal indices belong to the same tab.
        // Adding to one without the other would shift every pair after it.
        pages->Menus.emplace_back(page->GetComponent<engine::RectTransform>());
        // The two tabs are centred on x = -160 and 160, with 40 between them. A third would be
        // centred on 480 and reach 620, past the page's half width of 550, so the spacing would
        // have to change with it.
        pages->UIButtons.emplace_back(MakeButton(tabName, root.transform(),
                                                 {-160.0f + 320.0f * static_cast<float>(tab), 215},
                                                 {280, 54}, label, {0.4f, 0.3f, 0.45f, 1.0f}, 30));
        ++tab;
    }
});

}  // namespace

void GemMineScenes::PlaceBuilding() {
    GameObject* place = GameObject::Create("GemMine");
    // Kept inactive while the record and the level models are filled in, so that the building does
    // not start without them.
    place->SetActive(false);
    place->transform()->SetPosition(kMineAt);
    auto* building = place->AddComponent<Quorvale::Hub::GemMineBuilding>();
    building->menuData = Record();
    // The position in the list is the level, so GemMine_0 must come first and a new level goes at
    // the end.
    for (const char* path : {"Hub/GemMine_0", "Hub/GemMine_1"})
        building->buildings.push_back(engine::Templates::Find(path));
    place->SetActive(true);
}

// Between the market's button and the harbour's advert slot in the upper right.
void GemMineScenes::PlaceButton(engine::Transform* buttons) {
    // Calls Record again, so the button gets its record by the same path as the building, with the
    // same error logged if it is missing.
    auto* button = hub::BuildingButton("GemMineButton", buttons, {325, 190},
                                       {0.4f, 0.25f, 0.45f, 1.0f}, "ShopMenu", Record(), 30.0f);
    GameObject* holder = button->gameObject();
    button->NameText = Centred(ui::TextBox("NameText", holder->transform(), {0, 0}, {300, 60}, 34));
    // Switched on last, once the name text is in place.
    holder->SetActive(true);
}

}  // namespace content
