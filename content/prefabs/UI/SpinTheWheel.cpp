// The prize-wheel screen (see SpinTheWheel.h).
#include "content/prefabs/UI/SpinTheWheel.h"

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "content/prefabs/UI/CurrencyIcons.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/core/WaveFx.h"
#include "game/economy/wheel/ChangeSpinType.h"
#include "game/economy/wheel/DailySpin.h"
#include "game/economy/wheel/PaidSpin.h"
#include "game/economy/wheel/VideoAdFreeSpinButton.h"
#include "game/economy/wheel/WheelItems.h"
#include "game/foundation/content/MaterialAsset.h"
#include "game/presentation/effects/TextShakeEffect.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"

namespace content {
namespace {

using engine::GameObject;
using Quorvale::SpinTheWheel::WheelItemBase;
using Quorvale::UI::UIButton;

constexpr float kWheelSize = 620.0f;
// A button 320 wide centred here covers 540 to 860, clear of the wheel, whose right edge is at
// 310.
constexpr float kShownX = 700.0f;    // the sliding buttons' column
constexpr float kHiddenX = 1400.0f;  // off the right edge, on phones up to 2.3 : 1 too

// When `text` is given it receives the label, so that the caller can pass it on to whatever
// changes the wording later.
UIButton* Button(const char* name, engine::Transform* parent, engine::Vector2 at,
                 engine::Vector2 size, const char* label, engine::Color colour,
                 engine::Text** text = nullptr) {
    GameObject* go = ui::Box(name, parent, at, size);
    go->AddComponent<engine::Image>()->SetColor(colour);
    auto* button = go->AddComponent<UIButton>();
    button->rect = go->GetComponent<engine::RectTransform>();
    engine::Text* t = ui::TextBox("Label", go->transform(), {0, 0}, size, 38, label);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label covers the whole button, so it gives up raycasts and leaves taps to the button's
    // own image.
    t->SetRaycastTarget(false);
    button->SetTextComponent(t);
    if (text) *text = t;
    return button;
}

// The picture of what a segment of the kind pays; none for the blank.
template <class Kind>
const char* PictureOf() {
    using namespace Quorvale::SpinTheWheel;
    // The kind is compared at compile time. One that is not listed, such as NoLuckWheelItem, falls
    // through to null, and Segment then hides its icon, so a new paying kind needs its own line
    // here.
    if constexpr (std::is_same_v<Kind, HardCurrencyWheelItem>) return "ui/rewards/RewardGold";
    if constexpr (std::is_same_v<Kind, IAPCurrencyWheelItem>) return "ui/rewards/RewardGems";
    if constexpr (std::is_same_v<Kind, FreeSpinWheelItem>) return "ui/rewards/RewardSpin";
    if constexpr (std::is_same_v<Kind, IAPObjectWheelItem>) return "ui/shop/ProductChest";
    return nullptr;
}

// One segment: its label on the wheel, the picture of what it pays and its highlight.
template <class Kind>
Kind* Segment(GameObject& wheel, int index, int count, const char* name) {
    // Each segment's share of the circle; the half step added below puts the label in its middle.
    // With 8 segments s is 45: segment 0 is centred at 90 - 22.5 = 67.5 degrees, just right of the
    // top, and segment 7 at -247.5, which is 112.5, just left of it. The indices therefore run
    // clockwise.
    const float s = 360.0f / static_cast<float>(count);
    // Segment i spans the wheel's angles s x i to s x (i + 1) counted from the pointer at the
    // top, against the wheel's turn.
    const float angle = (90.0f - s * (static_cast<float>(index) + 0.5f)) * 3.14159265f / 180.0f;
    // About two thirds of the way out: 204.6 of the radius of 310. Segment 0 of 8 thus lands near
    // x 78, y 189.
    const float r = kWheelSize * 0.33f;
    GameObject* go =
        ui::Box(name, wheel.transform(), {r * std::cos(angle), r * std::sin(angle)}, {180, 70});
    auto* overlay = go->AddComponent<engine::Image>();
    overlay->SetColor({1.0f, 0.9f, 0.4f, 0.6f});
    overlay->SetRaycastTarget(false);
    engine::Image* icon = ui::Panel("Icon", go->transform(), {0, 40}, {40, 40}, {1, 1, 1, 1});
    icon->SetRaycastTarget(false);
    // Without a picture the icon's image is disabled, because it would otherwise draw as a plain
    // white square.
    if (const char* picture = PictureOf<Kind>())
        icon->SetSprite(ui::SpriteAt(picture));
    else
        icon->SetEnabled(false);
    engine::Text* label = ui::TextBox("Label", go->transform(), {0, 0}, {180, 70}, 30);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    auto* item = go->AddComponent<Kind>();
    item->itemNameText = label;
    item->Overlay = overlay;
    item->WinningItem = icon;
    return item;
}

template <class Kind>
Kind* Gold(GameObject& wheel, int i, int n, int amount, int max, float modifier,
           std::uint32_t weight) {
    // Despite its name this serves gems as well: the text key follows the kind, with gems for
    // IAPCurrencyWheelItem and gold for any other. The object is called "Gold" in both cases, so
    // it cannot be told apart by name.
    auto* item = Segment<Kind>(wheel, i, n, "Gold");
    item->LocalisedID = std::is_same_v<Kind, Quorvale::SpinTheWheel::IAPCurrencyWheelItem>
                            ? "Daily Spins/Gems"
                            : "Daily Spins/Gold";
    item->Amount = amount;
    item->MaxAmount = max;
    item->Modifier = modifier;
    item->ChancesOfWinning = weight;
    return item;
}

// A wheel face: the disc that turns, with its segments, the pointer and its counter.
GameObject* Face(engine::Transform* parent, const char* name, engine::Color colour,
                 engine::Text** counter, GameObject** disc) {
    // The pointer and the counter hang on the face and not on the disc, so they stand still while
    // the disc turns. The face is what gets shown or hidden, the disc what gets turned, which is
    // why the caller receives both. `counter` and `disc` are written without a check and must not
    // be null.
    GameObject* face = ui::Box(name, parent, {0, 20}, {kWheelSize, kWheelSize});
    GameObject* wheel = ui::Box("PrizeWheel", face->transform(), {0, 0}, {kWheelSize, kWheelSize});
    wheel->AddComponent<engine::Image>()->SetColor(colour);
    ui::Panel("Pointer", face->transform(), {0, kWheelSize / 2.0f + 20.0f}, {40, 60},
              {0.9f, 0.2f, 0.15f, 1.0f})
        ->SetRaycastTarget(false);
    *counter = ui::TextBox("SpinCounterText", face->transform(), {0, -kWheelSize / 2.0f - 40.0f},
                           {300, 60}, 40, "0");
    (*counter)->SetAlignment(engine::TextAnchor::MiddleCenter);
    *disc = wheel;
    return face;
}

void Wire(Quorvale::SpinTheWheel::DailySpin& spin, GameObject* wheel, engine::Text* counter,
          UIButton* button, Quorvale::ShaderFx::WaveFx* waves,
          Quorvale::Effects::TextShakeEffect* message, GameObject* effect, float duration) {
    // Called once for each wheel. The disc and the counter differ, but the button, waves, message
    // and effect are the same objects both times, so just one of the two spins should be enabled
    // at a time.
    spin.Wheel = wheel;
    spin.WheelImage = wheel->GetComponent<engine::Image>();
    spin.SpinButton = button;
    spin.SpinCounterText = counter;
    spin.WaveFx = waves;
    spin.TextShakeEffect = message;
    spin.SpinEffect = effect;
    spin.duration = duration;
    spin.totalSpins = 8;
    // This curve starts fast and spends most of its time slowing down, so the wheel creeps to its
    // stop.
    spin.EaseType = engine::tween::Ease::OutQuint;
}

}  // namespace

GameObject* SpinTheWheelScreen::Place(engine::Transform* canvas) {
    using namespace Quorvale::SpinTheWheel;
    // The screen is switched off before it is filled, so nothing on it starts half wired. Place
    // does not switch it on again: the caller receives it hidden.
    GameObject* root = ui::Box(kMenu, canvas, {0, 0}, {1920, 1080});
    root->SetActive(false);
    root->AddComponent<engine::Image>()->SetColor({0.04f, 0.08f, 0.16f, 0.97f});

    // The waves behind the wheels.
    auto* waves = root->AddComponent<Quorvale::ShaderFx::WaveFx>();
    // The screen takes its own copy of the material, so changes to its waves do not reach the
    // loaded asset. The copy has to be made before the backdrop takes WaveMaterial below. If the
    // asset does not load, the field keeps its initial value.
    if (auto asset = engine::Resources::Load<MaterialAsset>(kWaveMaterial))
        waves->WaveMaterial = std::make_shared<engine::Material>(*asset->Material());
    waves->DefaultWaveColor = {0.3f, 0.55f, 0.8f};
    waves->DefaultBackground = {0.04f, 0.08f, 0.16f, 1.0f};
    // The screen's backdrop draws with the wave material.
    root->GetComponent<engine::Image>()->SetMaterial(waves->WaveMaterial);

    engine::Text* header =
        ui::TextBox("HeaderSpinText", root->transform(), {0, 470}, {900, 80}, 56);
    header->SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::Image* sign = ui::Panel("Sign", root->transform(), {-420, 470}, {80, 80}, {1, 1, 1, 1});

    // Made before the faces, so it draws behind them; at 700 against the wheel's 620 it shows as a
    // rim 40 wide.
    GameObject* overdrive = ui::Box("SpinEffect", root->transform(), {0, 20}, {700, 700});
    overdrive->AddComponent<engine::Image>()->SetColor({1.0f, 1.0f, 0.8f, 0.15f});
    overdrive->SetActive(false);

    engine::Text* freeCounter = nullptr;
    engine::Text* paidCounter = nullptr;
    GameObject* freeDisc = nullptr;
    GameObject* paidDisc = nullptr;
    GameObject* freeFace =
        Face(root->transform(), "FreeWheel", {0.55f, 0.4f, 0.2f, 1.0f}, &freeCounter, &freeDisc);
    GameObject* paidFace =
        Face(root->transform(), "IAPWheel", {0.35f, 0.2f, 0.5f, 1.0f}, &paidCounter, &paidDisc);
    // Both faces stand on the same spot, so one has to be hidden; the screen starts on the free
    // wheel.
    paidFace->SetActive(false);

    // One button serves both wheels. It gets no listener here and is handed to the two spins and
    // to the controller.
    UIButton* spinButton = Button("SpinButton", root->transform(), {0, -440}, {360, 110}, "SPIN",
                                  {0.75f, 0.25f, 0.1f, 1.0f});

    // The prize message over the wheel.
    GameObject* messageGo = ui::Box("PrizeMessage", root->transform(), {0, 20}, {800, 100});
    engine::Text* messageText = ui::TextBox("Text", messageGo->transform(), {0, 0}, {800, 100}, 60);
    messageText->SetAlignment(engine::TextAnchor::MiddleCenter);
    messageText->SetRaycastTarget(false);
    // The message object comes after the faces among the children, which is what draws it in front
    // of them.
    auto* message = messageGo->AddComponent<Quorvale::Effects::TextShakeEffect>();
    message->TextObjects.push_back(messageText);
    message->MaxScakeX = 3.0f;
    message->MaxScakeY = 3.0f;

    // The wheels' logic stays on objects that are always shown; the faces flip.
    GameObject* dailyGo = GameObject::Create("DailyWheel", root->transform());
    auto* daily = dailyGo->AddComponent<DailySpin>();
    Wire(*daily, freeDisc, freeCounter, spinButton, waves, message, overdrive, 6.0f);
    {
        // n sets the angle of each segment and has to equal the number of segments made below, or
        // they leave a gap or overlap. The chances are not percentages: they add up to 22 here.
        const int n = 8;
        int i = 0;
        Gold<HardCurrencyWheelItem>(*freeDisc, i++, n, 100, 1000, 0.01f, 4);
        Gold<IAPCurrencyWheelItem>(*freeDisc, i++, n, 2, 10, 0.02f, 2);
        auto* spins = Segment<FreeSpinWheelItem>(*freeDisc, i++, n, "FreeSpins");
        // A free-spin segment points back at the wheel it is on, here the daily one.
        spins->SpinTheWheelObject = daily;
        spins->ChancesOfWinning = 2;
        Gold<HardCurrencyWheelItem>(*freeDisc, i++, n, 50, 500, 0.01f, 5);
        auto* blank = Segment<NoLuckWheelItem>(*freeDisc, i++, n, "NoLuck");
        blank->LocalisedID = "Daily Spins/No Luck";
        blank->ChancesOfWinning = 3;
        Gold<IAPCurrencyWheelItem>(*freeDisc, i++, n, 5, 25, 0.02f, 1);
        Gold<HardCurrencyWheelItem>(*freeDisc, i++, n, 250, 2500, 0.01f, 2);
        auto* one = Segment<FreeSpinWheelItem>(*freeDisc, i++, n, "FreeSpin");
        one->SpinTheWheelObject = daily;
        // This segment is set to a fixed single spin, while "FreeSpins" above leaves its amount
        // settings as they are.
        one->UseRandomAmount = false;
        one->Amount = 1;
        one->ChancesOfWinning = 3;
    }
    // The screen is inactive at this point, so the search has to include inactive objects or it
    // would find nothing. Children come in the order they were made, so WheelItems[i] is the
    // segment drawn at index i; adding them in another order would part the item from its place on
    // the disc.
    for (auto* item : freeDisc->GetComponentsInChildren<WheelItemBase>(true))
        daily->WheelItems.emplace_back(item);

    GameObject* paidGo = GameObject::Create("PremiumWheel", root->transform());
    auto* paid = paidGo->AddComponent<PaidSpin>();
    Wire(*paid, paidDisc, paidCounter, spinButton, waves, message, overdrive, 6.0f);
    // The daily wheel is the one in use at first, and the two share a button, so this one waits
    // disabled.
    paid->SetEnabled(false);
    {
        // Six segments of 60 degrees, the first centred at 90 - 30 = 60 degrees; the chances add
        // up to 13.
        const int n = 6;
        int i = 0;
        Gold<IAPCurrencyWheelItem>(*paidDisc, i++, n, 25, 100, 0.02f, 3);
        Gold<HardCurrencyWheelItem>(*paidDisc, i++, n, 1000, 10000, 0.01f, 3);
        auto* chest = Segment<IAPObjectWheelItem>(*paidDisc, i++, n, "Chest");
        // The chest is named by its product id and has no amount of its own.
        chest->ProductId = "GoldenChest";
        chest->LocalisedID = "Daily Spins/Treasure Chest";
        chest->ChancesOfWinning = 1;
        auto* spins = Segment<FreeSpinWheelItem>(*paidDisc, i++, n, "FreeSpins");
        spins->SpinTheWheelObject = paid;
        spins->ChancesOfWinning = 2;
        Gold<IAPCurrencyWheelItem>(*paidDisc, i++, n, 50, 250, 0.02f, 2);
        Gold<HardCurrencyWheelItem>(*paidDisc, i++, n, 2500, 25000, 0.01f, 2);
    }
    for (auto* item : paidDisc->GetComponentsInChildren<WheelItemBase>(true))
        paid->WheelItems.emplace_back(item);

    // The sliding buttons' places, and the buttons: the packs with the premium wheel, the
    // video spin with the daily one.
    GameObject* start = ui::Box("TweenStartPos", root->transform(), {kHiddenX, 0}, {0, 0});
    GameObject* end = ui::Box("TweenEndPos", root->transform(), {kShownX, 0}, {0, 0});
    std::vector<engine::Ref<GameObject>> packs;
    const int amounts[] = {1, 3, 5};
    // The packs start in the hidden column, since they go with the premium wheel. They stand 150
    // apart, at y 200, 50 and -100.
    for (int k = 0; k < 3; ++k) {
        const std::string name = "SpinPack" + std::to_string(amounts[k]);
        const std::string label = "+" + std::to_string(amounts[k]) + " SPINS";
        UIButton* pack = Button(name.c_str(), root->transform(),
                                {kHiddenX, 200.0f - 150.0f * static_cast<float>(k)}, {320, 110},
                                label.c_str(), {0.3f, 0.2f, 0.5f, 1.0f});
        // Copied so that the handler holds its own number; the array is gone once Place returns.
        const int amount = amounts[k];
        const engine::Ref<PaidSpin> wheel(paid);
        pack->onClick.AddListener(pack, [wheel, amount] {
            if (PaidSpin* w = wheel.Get()) w->BuySpins(amount);
        });
        packs.emplace_back(pack->gameObject());
    }
    // This one starts in view, matching the daily wheel. At y -250 it is one step below the last
    // pack, so the two sets do not collide while they slide.
    UIButton* video = Button("VideoSpinButton", root->transform(), {kShownX + 20.0f, -250},
                             {320, 110}, "WATCH: +1 SPIN", {0.2f, 0.45f, 0.3f, 1.0f});
    video->gameObject()->AddComponent<VideoAdFreeSpinButton>()->SpinTheWheelObject = daily;

    engine::Text* switchLabel = nullptr;
    // The label is fetched through switchLabel because the controller, which gets it as
    // IAPSpinBtnText, is the one to word it.
    UIButton* change = Button("ChangeWheelButton", root->transform(), {-700, -440}, {380, 110}, "",
                              {0.3f, 0.25f, 0.45f, 1.0f}, &switchLabel);
    UIButton* back = Button("WheelBack", root->transform(), {-800, 470}, {240, 90}, "BACK",
                            {0.35f, 0.3f, 0.25f, 1.0f});
    // The paid wheel spins for gems: the purse across from the way back.
    ui::CurrencyCounters::PlacePurse(root->transform(), {780, 480});

    // Made last, because it needs both wheels and all the buttons. The state set up above has to
    // agree with its starting point: free face shown, paid face hidden and its spin disabled,
    // video button in, packs out.
    auto* controller = root->AddComponent<ChangeSpinType>();
    controller->FreeWheelScript = daily;
    controller->IAPWheelScript = paid;
    controller->FreeWheel = freeFace;
    controller->IAPWheel = paidFace;
    controller->BackBtn = back;
    controller->ChangeWheelBtn = change;
    controller->SpinBtn = spinButton;
    controller->FreeSpinBtn = video->gameObject();
    controller->Sign = sign;
    // Both wheels' sign is the spin's picture.
    controller->DailySpinSign = ui::SpriteAt("ui/rewards/RewardSpin");
    controller->IAPSpinSign = controller->DailySpinSign;
    // Set at once, so that the sign has its picture before the wheels are first switched.
    sign->SetSprite(controller->DailySpinSign);
    controller->IAPSpinBtnText = switchLabel;
    controller->HeaderSpinText = header;
    controller->IAPBuyButtons = packs;
    controller->TweenStartPos = start->transform();
    controller->TweenEndPos = end->transform();
    const engine::Ref<ChangeSpinType> flip(controller);
    change->onClick.AddListener(change, [flip] {
        if (ChangeSpinType* c = flip.Get()) c->OnChangeSpinType(true);
    });
    // This closes whichever menu is current, so it counts on this screen being the current one
    // when tapped. The manager is looked up at the tap, and without one nothing happens.
    back->onClick.AddListener(back, [] {
        if (auto* m = Quorvale::UI::MenuManager::Instance()) m->CloseCurrentMenu(false);
    });
    return root;
}

}  // namespace content
