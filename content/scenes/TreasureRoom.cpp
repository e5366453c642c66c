// The treasure room, loaded on top of the running scene by its gateway (TreasureSceneLoaderUI):
// the director with its camera and its canvas (tagged "TreasureCanvas", so the gateway leaves it
// alone), the dimming layer, the open-all and close buttons, the default chest model and the
// cards. Cards are drawn as images on the room's canvas.
#include <memory>
#include <type_traits>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Chests/ChestParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/Cardfx.h"
#include "game/economy/chests/EquipmentCardFx.h"
#include "game/economy/chests/OpenTreasureAnimation.h"
#include "game/economy/chests/TreasureFX.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"

namespace content {
namespace {

constexpr const char* kChest = "TreasureRoom/Chest";
constexpr const char* kCard = "TreasureRoom/Card";

using Quorvale::MiniGames::Treasury::Cardfx;

engine::MeshRenderer* Block(const char* name, engine::Transform* parent, engine::Vector3 position,
                            engine::Vector3 size, const std::shared_ptr<engine::Material>& mat) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(size);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(mat);
    return renderer;
}

// The default chest: a box with its lid, the gold inside and the two glows.
void ChestTemplate(engine::GameObject& root) {
    auto fx = std::make_shared<engine::Material>("Treasure/ChestFx");
    fx->SetColor("_Color", engine::Color::White());
    fx->SetFloat("_BlackAndWhite", 0.0f);
    auto glow = std::make_shared<engine::Material>("Treasure/ChestGlow");
    glow->SetColor("_Color", {1, 0.85f, 0.3f, 1});
    glow->SetColor("_Glow", {1, 0.85f, 0.3f, 0});
    engine::MeshRenderer* body = Block("Body", root.transform(), {0, 0.5f, 0}, {2, 1, 1.2f}, fx);
    engine::MeshRenderer* lid = Block("Lid", root.transform(), {0, 1.1f, 0}, {2, 0.2f, 1.2f}, fx);
    engine::MeshRenderer* gold =
        Block("Gold", root.transform(), {0, 0.95f, 0}, {1.8f, 0.1f, 1.0f}, glow);
    gold->gameObject()->SetActive(false);
    engine::MeshRenderer* openGlow =
        Block("OpenGlow", root.transform(), {0, 1.2f, 0}, {2.2f, 0.05f, 1.4f}, glow);
    engine::MeshRenderer* unlockGlow =
        Block("UnlockGlow", root.transform(), {0, 0.6f, 0}, {2.3f, 1.3f, 1.5f}, glow);
    chests::Animator(root, "TreasureChest");
    auto* effects = root.AddComponent<Quorvane::MiniGames::Treasury::TreasureFX>();
    effects->TreasureMesh = {body, lid};
    effects->GoldMesh = {gold->gameObject()};
    effects->OpenGlow = openGlow->gameObject();
    effects->UnlockGlow = unlockGlow->gameObject();
    effects->FxMaterial = fx;
    effects->GlowMaterial = glow;
}

// One content card: the card face with its glow, icon, title and amount; a tap flips it.
template <class Card>
void CardTemplate(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({220, 320});
    engine::GameObject* body = engine::GameObject::Create("Card", root.transform());
    body->AddComponent<engine::RectTransform>()->SetSizeDelta({220, 320});
    engine::Image* glow = ui::Panel("Glow", body->transform(), {0, 0}, {250, 350}, {1, 1, 1, 0.7f});
    engine::Image* face =
        ui::Panel("Face", body->transform(), {0, 0}, {220, 320}, {0.85f, 0.75f, 0.55f, 1});
    auto* button = face->gameObject()->AddComponent<Quorvale::UI::UIButton>();
    button->rect = face->gameObject()->GetComponent<engine::RectTransform>();
    engine::Image* icon = ui::Panel("Icon", face->transform(), {0, 30}, {120, 120}, {1, 1, 1, 1});
    engine::Text* title = ui::TextBox("Title", face->transform(), {0, -70}, {200, 60}, 24);
    title->SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::Text* amount = ui::TextBox("Amount", face->transform(), {0, -125}, {200, 40}, 26);
    amount->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Dark ink on the light card face.
    for (engine::Text* text : {title, amount}) text->SetColor({0.16f, 0.11f, 0.06f, 1.0f});
    chests::Animator(*body, "TreasureCard");
    auto* card = body->AddComponent<Card>();
    card->TitleText = title;
    card->AmountText = amount;
    card->IconImage = icon;
    card->CardImage = face;
    card->GlowImage = glow;
    card->CardButton = button;
    card->Animator = body->GetComponent<engine::Animator>();
    card->CardMaterial = std::make_shared<engine::Material>("Treasure/Card");
    card->GlowMaterial = std::make_shared<engine::Material>("Treasure/CardGlow");
    if constexpr (std::is_same_v<Card, EquipmentCardFx>) card->Glow = glow;
}

const engine::RegisterTemplate kChestTemplate(kChest, ChestTemplate);
const engine::RegisterTemplate kCardTemplate(kCard, CardTemplate<Cardfx>);
const engine::RegisterTemplate kEquipmentCard(
    Quorvale::MiniGames::Treasury::EquipmentTreasure::kCardPrefab, CardTemplate<EquipmentCardFx>);

void BuildTreasureRoom(engine::Scene) {
    engine::GameObject* root = engine::GameObject::Create("OpenTreasureAnimation");
    root->SetActive(false);
    engine::GameObject* eye = engine::GameObject::Create("TreasureCamera", root->transform());
    eye->transform()->SetLocalPosition({0, 3, -8});
    eye->transform()->SetLocalEulerAngles({15, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    chests::Animator(*eye, "TreasureRoomCamera");
    engine::GameObject* spawn = engine::GameObject::Create("TreasureSpawnPoint", root->transform());

    engine::GameObject* canvasRoot =
        engine::GameObject::Create("TreasureCanvas", root->transform());
    canvasRoot->SetTag(TreasureSceneLoaderUI::kTreasureCanvasTag);
    BattleCanvas::Make(*canvasRoot, 50);
    engine::Image* dim = ui::Panel("CardBackGround", canvasRoot->transform(), {0, 0},
                                   {BattleCanvas::kWidth, BattleCanvas::kHeight}, {0, 0, 0, 0});
    engine::GameObject* cards = ui::Box("Cards", canvasRoot->transform(), {0, -60}, {1600, 360});
    cards->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(20);
    auto* openAll =
        chests::Button("OpenAllCards", canvasRoot->transform(), {0, -420}, {300, 80}, "OPEN ALL");
    auto* close =
        chests::Button("CloseTreasure", canvasRoot->transform(), {0, -420}, {300, 80}, "CLOSE");

    auto* director = root->AddComponent<OpenTreasureAnimation>();
    director->Camera = camera;
    director->Canvas = canvasRoot;
    director->TreasureSpawnPoint = spawn->transform();
    director->DefaultChestPrefab = engine::Templates::Find(kChest);
    director->DefaultCardTemplate = engine::Templates::Find(kCard);
    director->CardSpawnParent = cards->transform();
    director->CardBackGround = dim;
    director->OpenAllCardsButton = openAll;
    director->CloseButton = close;
    director->CameraAnim = eye->GetComponent<engine::Animator>();
    root->SetActive(true);
}

const engine::RegisterScene kTreasureRoom(TreasureSceneLoaderUI::kSceneName, BuildTreasureRoom);

}  // namespace
}  // namespace content
