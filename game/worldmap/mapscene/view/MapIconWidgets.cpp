/*
 * Fills and refreshes two kinds of map icon, a translated title and a settlement window, and wires
 * the button that toggles the windows. The settlement icons read one shared flag,
 * SettlementToggle::Active, and listen to OnToggle while enabled, so one press can switch them
 * together. UpdateMapIcon does the full refill and needs ShopData set beforehand. After that,
 * language, relation, toggle and upgrade events each refresh only their own part of the window.
 */
#include "game/worldmap/mapscene/view/MapIconWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/StaticState.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/MarketBuyTab.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/api/ShopData.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/factions/NationsManager.h"
#include "game/worldmap/mapscene/locations/MapLocationTitle.h"

// ---- the title ----

void MapIconTitle::RemapReferences(const engine::CloneMap& map) {
    MapIconUI::RemapReferences(map);
    Text = map.Remap(Text);
}

void MapIconTitle::Awake() {
    MapIconUI::Awake();
    if (!Text)
        if (MapIconLook* built = look()) Text = built->Name;
}

void MapIconTitle::OnEnable() {
    // Registered under this object as the key, so that OnDisable can take the handler off again;
    // the lambda holds a bare pointer to the icon.
    engine::LocalizationManager::OnLocalizeEvent.Add(this, [this] { UpdateText(); });
}

void MapIconTitle::OnDisable() {
    engine::LocalizationManager::OnLocalizeEvent.RemoveAll(this);
}

// Leaves the text as it is while there is no target, or when the target's object carries no
// MapLocationTitle.
void MapIconTitle::UpdateText() {
    engine::Transform* place = Target.Get();
    const auto* titled = place ? place->gameObject()->GetComponent<MapLocationTitle>() : nullptr;
    if (!titled || !Text) return;
    Text->SetText(engine::LocalizationManager::GetTranslation(titled->Title));
}

// The base version is not called, so the icon keeps its own scale; here ZoomScale gives the side
// of the text's square rectangle in layout units, not a scale factor.
void MapIconTitle::CameraZoom(float zoom) {
    const float size = ZoomScale.Lerp(zoom);
    if (auto* rect = Text ? Text->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetSizeDelta({size, size});
}

// ---- the settlement switch ----

Quorvale::UI::UIButton* SettlementToggleButton::button() const {
    return gameObject()->GetComponent<Quorvale::UI::UIButton>();
}

void SettlementToggleButton::OnEnable() {
    if (auto* b = button()) b->onClick.AddListener(this, [] { SettlementToggle::Toggle(); });
}

void SettlementToggleButton::OnDisable() {
    if (auto* b = button()) b->onClick.RemoveListener(this);
}

// ---- the settlement window ----

decltype(SettlementToggle::Active) SettlementToggle::Active = false;
SALTREIGN_RESET_STATIC(SettlementToggle::Active, SettlementToggle::Active = false);
decltype(SettlementToggle::OnToggle) SettlementToggle::OnToggle;
SALTREIGN_RESET_STATIC_IN(Events, SettlementToggle::OnToggle, SettlementToggle::OnToggle.Clear());

namespace {

// The window's parts, named alike on the look and on the window.
template <class Parts>
void RemapWindowParts(Parts& p, const engine::CloneMap& map) {
    // Works on any type with these member names, which lets the look and the window share one
    // list. A reference left out here would keep pointing into the object that was cloned.
    p.TextGroup = map.Remap(p.TextGroup);
    for (auto& t : p.TitleText) t = map.Remap(t);
    for (auto& i : p.NationImage) i = map.Remap(i);
    p.Open = map.Remap(p.Open);
    p.Close = map.Remap(p.Close);
    p.BuyItemsParent = map.Remap(p.BuyItemsParent);
    p.SellItemParent = map.Remap(p.SellItemParent);
    for (auto& a : p.Arrows) a = map.Remap(a);
    p.UpgradeFillImage = map.Remap(p.UpgradeFillImage);
}

}  // namespace

void SettlementIconLook::RemapReferences(const engine::CloneMap& map) {
    RemapWindowParts(*this, map);
    Badge = map.Remap(Badge);
}

void SettlementMapIconUI::RemapReferences(const engine::CloneMap& map) {
    MapIconUI::RemapReferences(map);
    RemapWindowParts(*this, map);
    currentStars = map.Remap(currentStars);
}

// The settlement parts must sit on the same object as the MapIconLook; the result is null when
// either component is missing.
const SettlementIconLook* SettlementMapIconUI::parts() const {
    MapIconLook* built = look();
    return built ? built->gameObject()->GetComponent<SettlementIconLook>() : nullptr;
}

void SettlementMapIconUI::Awake() {
    MapIconUI::Awake();
    const SettlementIconLook* parts = this->parts();
    if (!parts) return;
    // Each part is taken from the look only where nothing was assigned. Lists are taken whole or
    // not at all: a single assigned entry keeps the look's list out.
    if (!TextGroup) TextGroup = parts->TextGroup;
    if (TitleText.empty()) TitleText = parts->TitleText;
    if (NationImage.empty()) NationImage = parts->NationImage;
    if (!Open) Open = parts->Open;
    if (!Close) Close = parts->Close;
    if (!BuyItemsParent) BuyItemsParent = parts->BuyItemsParent;
    if (!SellItemParent) SellItemParent = parts->SellItemParent;
    if (Arrows.empty()) Arrows = parts->Arrows;
    if (!UpgradeFillImage) UpgradeFillImage = parts->UpgradeFillImage;
}

void SettlementMapIconUI::OnEnable() {
    engine::LocalizationManager::OnLocalizeEvent.Add(this, [this] { SetLocalizationText(); });
    SettlementToggle::OnToggle.Add(this, [this] { Event_Toggle(); });
    Quorvale::Quests::NationsManager::OnDataChanged.Add(this, [this] { UpdateArrow(); });
    // Toggles that happened while the icon was disabled were not heard, so the window catches up
    // with the shared flag here.
    Event_Toggle();
}

void SettlementMapIconUI::OnDisable() {
    engine::LocalizationManager::OnLocalizeEvent.RemoveAll(this);
    SettlementToggle::OnToggle.RemoveAll(this);
    Quorvale::Quests::NationsManager::OnDataChanged.RemoveAll(this);
}

void SettlementMapIconUI::OnDestroy() {
    // The upgrade subscription is not tied to enabling: it starts in UpdateMapIcon, outlasts
    // OnDisable and has to end here at the latest.
    StopWatchingUpgrades();
}

void SettlementMapIconUI::StopWatchingUpgrades() {
    // Goes by the shop that was subscribed to, not by ShopData, which is public and may have been
    // replaced since. Clearing watched_ afterwards makes a repeated call do nothing.
    if (watched_) Quorvale::Hub::BuildingProgress::Of(watched_).OnUpgrade.RemoveAll(this);
    watched_ = nullptr;
}

void SettlementMapIconUI::Event_Toggle() {
    if (Open) Open->SetActive(SettlementToggle::Active);
    if (Close) Close->SetActive(!SettlementToggle::Active);
}

// The look's parts are built under the icon, so these scales multiply with the icon's own: an icon
// at 0.8 with a window scale of 1.25 shows the open window at 1.0. The closed view gets the icon's
// scale alone.
void SettlementMapIconUI::CameraZoom(float zoom) {
    MapIconUI::CameraZoom(zoom);
    if (TextGroup) {
        const float s = TextGroupScale.Lerp(zoom);
        TextGroup->SetLocalScale({s, s, s});
    }
    if (Open) {
        const float s = WindowScale.Lerp(zoom);
        Open->transform()->SetLocalScale({s, s, s});
    }
}

void SettlementMapIconUI::UpdateMapIcon() {
    if (!ShopData) return;
    // Must come before watched_ changes, or the handler would stay on the old shop; it also keeps
    // repeated calls from adding a second handler to the same one.
    StopWatchingUpgrades();
    watched_ = ShopData;
    Quorvale::Hub::BuildingProgress::Of(watched_).OnUpgrade.Add(this,
                                                                [this] { UpdateFillUpgrade(); });
    const int level = Quorvale::Hub::BuildingProgress::Of(watched_).GetLevel();
    buyTab = ShopData->GetMenuTab<Quorvale::Hub::MarketBuyTab>(level);
    sellTab = ShopData->GetMenuTab<Quorvale::Hub::MarketSellTab>(level);
    // Set before the arrow and the stars are refreshed below, since both read the faction or
    // difficulty from it.
    settlementAddon = ShopData->GetAddon<Quorvale::Hub::SettlementAddon>();
    auto goodsOf = [](const std::shared_ptr<Quorvale::Hub::MarketBuyTab>& tab) {
        std::vector<::ItemType> goods;
        if (tab)
            for (const auto& entry : tab->ItemMultipliere) goods.push_back(entry.ItemType);
        return goods;
    };
    FillGoods(BuyItemsParent.Get(), buyImages, goodsOf(buyTab));
    FillGoods(SellItemParent.Get(), sellImages, goodsOf(sellTab));
    if (settlementAddon && settlementAddon->Faction != ::Factions::None) {
        Database* catalogue = Database::UnSafeInstance();
        if (DatabaseFields::Faction* faction =
                catalogue ? catalogue->GetFaction(settlementAddon->Faction) : nullptr) {
            const auto icon = faction->Icon.Value();
            // White tint and no rotation leave the faction's icon in its own colours and upright.
            SetImage(NationImage, icon, {1, 1, 1, 1}, 0.0f);
        }
    }
    SetLocalizationText();
    UpdateArrow();
    PlaceStars();
    UpdateFillUpgrade();
}

void SettlementMapIconUI::FillGoods(engine::Transform* parent,
                                    std::vector<engine::Ref<engine::Image>>& images,
                                    const std::vector<::ItemType>& goods) {
    for (const auto& made : images)
        if (made) engine::Object::Destroy(made->gameObject());
    images.clear();
    if (!parent) return;
    Database* catalogue = Database::UnSafeInstance();
    // A negative MaxItems is raised to 0 before the cast, because as an unsigned size it would
    // become huge and lift the limit. Seven goods with a MaxItems of 5 give 5; with -1 they give
    // none.
    const std::size_t count =
        std::min(goods.size(), static_cast<std::size_t>(std::max(0, MaxItems)));
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* item = engine::GameObject::Create("Item", parent);
        auto* rect = item->AddComponent<engine::RectTransform>();
        rect->SetLocalScale({1, 1, 1});
        rect->SetLocalRotation(engine::Quaternion::Identity());
        rect->SetSizeDelta({50.0f, 50.0f});
        auto* image = item->AddComponent<engine::Image>();
        // The goods' pictures take no pointer hits, so they don't block what lies behind them.
        image->SetRaycastTarget(false);
        DatabaseFields::Item* record = catalogue ? catalogue->GetItem(goods[i]) : nullptr;
        if (!record) continue;  // an empty slot
        image->SetSprite(record->Icon ? record->Icon->Sprite() : nullptr);
        images.emplace_back(image);
    }
}

int SettlementMapIconUI::ArrowIndex(float affinity) {
    // Spreads affinity 0 to 1 over the levels and rounds to the nearest, halves to even. With five
    // levels, for instance, 0.6 gives 2.4 and so 2, while 0.875 gives 3.5 and so 4. The clamp
    // catches affinities outside the range.
    const int index = static_cast<int>(std::nearbyint(affinity * (kRelationLevels - 1)));
    return std::clamp(index, 0, kRelationLevels - 1);
}

void SettlementMapIconUI::UpdateArrow() {
    if (Arrows.empty() || !ShopData || ArrowIcons.empty()) return;
    const ::Factions faction = settlementAddon ? settlementAddon->Faction : ::Factions::None;
    const float affinity = Quorvale::Quests::NationsManager::GetAffinity(faction, 0.5f);
    // There may be fewer icons than relation levels; the last icon then stands for the levels
    // beyond it. With three icons, index 4 becomes 2. The check for an empty list above keeps this
    // from reaching -1.
    const int index = std::min(ArrowIndex(affinity), static_cast<int>(ArrowIcons.size()) - 1);
    const ArrowInfo& arrow = ArrowIcons[static_cast<std::size_t>(index)];
    // The colour follows the exact affinity, so it can shift while the arrow stays on the same
    // step.
    SetImage(Arrows, arrow.Sprite, Gradient.Evaluate(affinity), arrow.Rotation);
}

void SettlementMapIconUI::PlaceStars() {
    // The old stars go before the checks, so a settlement that no longer qualifies ends up with
    // none.
    if (currentStars) engine::Object::Destroy(currentStars.Get());
    currentStars = engine::Ref<engine::GameObject>();
    if (!ShopData || StarTemplates.empty() || !settlementAddon) return;
    // Difficulty counts from 1: a value of 1 picks the first template, while 0 or a value past the
    // last template shows no stars.
    const int index = settlementAddon->Difficulty - 1;
    if (index < 0 || index >= static_cast<int>(StarTemplates.size())) return;
    const engine::Template& star = StarTemplates[static_cast<std::size_t>(index)];
    if (!star) return;
    engine::GameObject* made = engine::Object::Instantiate(star, transform(), false);
    made->transform()->SetLocalPosition({0, 0, 0});
    made->SetActive(true);
    currentStars = made;
}

void SettlementMapIconUI::SetLocalizationText() {
    // A language change can arrive before the icon has its shop; UpdateMapIcon sets the title
    // later in that case.
    if (!ShopData) return;
    SetText(TitleText, engine::LocalizationManager::GetTranslation(ShopData->Name()));
}

void SettlementMapIconUI::SetText(const std::vector<engine::Ref<engine::Text>>& texts,
                                  const std::string& text) {
    for (const auto& t : texts)
        if (t) t->SetText(text);
}

void SettlementMapIconUI::UpdateFillUpgrade() {
    if (UpgradeFillImage && ShopData)
        UpgradeFillImage->SetFillAmount(Quorvale::Hub::BuildingProgress::Of(ShopData).GetLevel01());
}

void SettlementMapIconUI::SetImage(const std::vector<engine::Ref<engine::Image>>& images,
                                   const std::shared_ptr<engine::Sprite>& sprite,
                                   engine::Color colour, float rotation) {
    for (const auto& image : images) {
        if (!image) continue;
        image->SetSprite(sprite);
        image->SetColor(colour);
        // Sets an absolute turn about the z axis, in degrees, so repeated updates don't add up.
        image->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, rotation));
    }
}
