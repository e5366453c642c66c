// The treasure room, loaded on top of the running scene by its gateway (TreasureSceneLoaderUI):
// the director with its camera and its canvas (tagged "TreasureCanvas", so the gateway leaves it
// alone), the dimming layer, the open-all and close buttons, the default chest model and the
// cards. Cards are drawn as images on the room's canvas, each framed by its glow, a mesh drawn
// in the interface (MeshUI) with the card's glow material.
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
#include "game/presentation/widgets/MeshCanvasRender.h"
#include "game/presentation/widgets/MeshUI.h"

namespace content {
namespace {

// Each name is used twice, to register the template and to look it up for the director, and the
// constant keeps the two equal.
constexpr const char* kChest = "TreasureRoom/Chest";
constexpr const char* kCard = "TreasureRoom/Card";

using Quorvale::MiniGames::Treasury::Cardfx;

// Stretches the shared cube by its local scale, so `size` is the full extent of the box and
// `position` its centre. Returns the renderer, from which callers reach the object.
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
    // Two materials dress the whole chest: this one the body and lid, `glow` the gold and both
    // glows. TreasureFX is given the same two pointers at the end, so a part given a material of
    // its own would fall outside the effects.
    auto fx = std::make_shared<engine::Material>("Treasure/ChestFx");
    fx->SetColor("_Color", engine::Color::White());
    fx->SetFloat("_BlackAndWhite", 0.0f);
    auto glow = std::make_shared<engine::Material>("Treasure/ChestGlow");
    glow->SetColor("_Color", {1, 0.85f, 0.3f, 1});
    glow->SetColor("_Glow", {1, 0.85f, 0.3f, 0});
    // The body stands on the ground, from height 0 to 1, and the lid lies on it from 1 to 1.2.
    engine::MeshRenderer* body = Block("Body", root.transform(), {0, 0.5f, 0}, {2, 1, 1.2f}, fx);
    engine::MeshRenderer* lid = Block("Lid", root.transform(), {0, 1.1f, 0}, {2, 0.2f, 1.2f}, fx);
    // The gold fills heights 0.9 to 1, right under the lid, and keeps 0.1 clear of the body's edge
    // on each side. It starts switched off, unlike the two glows, which are left on here.
    engine::MeshRenderer* gold =
        Block("Gold", root.transform(), {0, 0.95f, 0}, {1.8f, 0.1f, 1.0f}, glow);
    gold->gameObject()->SetActive(false);
    // A thin sheet at the height of the lid's top, standing out 0.1 on each side.
    engine::MeshRenderer* openGlow =
        Block("OpenGlow", root.transform(), {0, 1.2f, 0}, {2.2f, 0.05f, 1.4f}, glow);
    // Encloses the closed chest: from -0.05 to 1.25 in height, and 0.15 further out than the body
    // on each side.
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

// The glow around a card: a frame `thickness` wide just outside a `w` x `h` card, with a
// pointed ray out of the middle of each side, as a triangle list.
std::shared_ptr<engine::Mesh> CardGlowMesh(float w, float h, float thickness) {
    // Index 0 marks the half sizes of the card, index 1 those of the frame around it. For 220 x
    // 320 with thickness 12 they are 110 and 160, then 122 and 172.
    const float x0 = w / 2, y0 = h / 2, x1 = x0 + thickness, y1 = y0 + thickness;
    // How far a ray's tip stands out from the frame. With thickness 12 that is 30, so the tips lie
    // at 152 to the sides and 202 above and below.
    const float ray = 2.5f * thickness;
    std::vector<engine::Vector3> at = {
        {-x1, -y1, 0},     {x1, -y1, 0},     {x1, y1, 0},      {-x1, y1, 0},      // outer 0-3
        {-x0, -y0, 0},     {x0, -y0, 0},     {x0, y0, 0},      {-x0, y0, 0},      // inner 4-7
        {0, -y1 - ray, 0}, {x1 + ray, 0, 0}, {0, y1 + ray, 0}, {-x1 - ray, 0, 0}  // rays 8-11
    };
    // Eight triangles for the frame and four for the rays, 36 indices in all. No triangle joins
    // the inner corners across the middle, so the card's place stays open. Seen with x to the
    // right and y up, every triangle runs counter-clockwise; a new one must too, or its normal
    // will point the other way.
    std::vector<int> triangles = {
        0, 1, 5, 5, 4, 0,                     // bottom
        1, 2, 6, 6, 5, 1,                     // right
        2, 3, 7, 7, 6, 2,                     // top
        3, 0, 4, 4, 7, 3,                     // left
        1, 0, 8, 2, 1, 9, 3, 2, 10, 0, 3, 11  // rays
    };
    // Texture coordinates go from 0 to 1 across the frame's outer edge, and the rays run past
    // that. In the example the right-hand tip gets 152 / 244 + 0.5, about 1.12, and the left-hand
    // one about -0.12. This loop reads `at`, so it must come before the vertices are moved into
    // the mesh.
    std::vector<engine::Vector2> uv;
    for (const engine::Vector3& v : at)
        uv.push_back({v.x / (2 * x1) + 0.5f, v.y / (2 * y1) + 0.5f});
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName("CardGlow");
    mesh->SetVertices(std::move(at));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    // Comes last because normals are worked out from the vertices and triangles set just before.
    mesh->RecalculateNormals();
    return mesh;
}

// The card's glow: the mesh drawn through a MeshUI with the card's glow material.
Quorvale::UI::MeshUI* CardGlow(engine::Transform* parent) {
    engine::GameObject* go = ui::Box("GlowMesh", parent, {0, 0}, {250, 350});
    // 220 x 320 is the size of the card made in CardTemplate; if the card changes, this must
    // follow or the frame no longer sits on its edge.
    auto mesh = CardGlowMesh(220, 320, 12);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = go->AddComponent<Quorvale::UI::MeshCanvasRender>();
    renderer->mesh = mesh;
    // Taken from the mesh rather than written as a number, so it follows a change of shape; for
    // this mesh it is 36.
    renderer->hoi = static_cast<int>(mesh->triangles().size());
    // The glow is decoration and must not take the taps meant for the card.
    renderer->SetRaycastTarget(false);
    auto glow = std::make_shared<engine::Material>("Treasure/CardGlow");
    glow->SetColor("_Color", {1.0f, 0.85f, 0.4f, 1.0f});
    glow->SetFloat("_scale", 0.0f);
    auto* meshUi = go->AddComponent<Quorvale::UI::MeshUI>();
    meshUi->SetMaterials({glow});
    return meshUi;
}

// One content card: the card face with its glow, icon, title and amount; a tap flips it.
template <class Card>
void CardTemplate(engine::GameObject& root) {
    // The root is what the row's layout group places, while the animator and the card component
    // sit on the child "Card". Animation can then move the child without disturbing the layout. It
    // also means that the card component is found on the child, not on the root of a new copy.
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({220, 320});
    engine::GameObject* body = engine::GameObject::Create("Card", root.transform());
    body->AddComponent<engine::RectTransform>()->SetSizeDelta({220, 320});
    // The pieces are made from back to front: the glow mesh, the rarity glow if there is one, then
    // the face.
    Quorvale::UI::MeshUI* glowMesh = CardGlow(body->transform());
    // The equipment card's rarity glow, behind the face.
    engine::Image* glow = nullptr;
    // The test is for exactly this type; a class derived from it would get no rarity glow. The
    // panel is 8 units larger than the face on each side.
    if constexpr (std::is_same_v<Card, EquipmentCardFx>)
        glow = ui::Panel("Glow", body->transform(), {0, 0}, {236, 336}, {1, 1, 1, 0.7f});
    engine::Image* face =
        ui::Panel("Face", body->transform(), {0, 0}, {220, 320}, {0.85f, 0.75f, 0.55f, 1});
    // The button is on the face, so the whole card front takes the tap.
    auto* button = face->gameObject()->AddComponent<Quorvale::UI::UIButton>();
    button->rect = face->gameObject()->GetComponent<engine::RectTransform>();
    // Down the face, whose half height is 160: the icon takes 90 to -30, the title -40 to -100 and
    // the amount -105 to -145, so none overlaps another.
    engine::Image* icon = ui::Panel("Icon", face->transform(), {0, 30}, {120, 120}, {1, 1, 1, 1});
    engine::Text* title = ui::TextBox("Title", face->transform(), {0, -70}, {200, 60}, 24);
    title->SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::Text* amount = ui::TextBox("Amount", face->transform(), {0, -125}, {200, 40}, 26);
    amount->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Dark ink on the light card face.
    for (engine::Text* text : {title, amount}) text->SetColor({0.16f, 0.11f, 0.06f, 1.0f});
    // Must run before the card's fields are filled, since the Animator is fetched from this object
    // there.
    chests::Animator(*body, "TreasureCard");
    auto* card = body->AddComponent<Card>();
    card->TitleText = title;
    card->AmountText = amount;
    card->IconImage = icon;
    card->CardImage = face;
    card->GlowMeshUI = glowMesh;
    card->CardButton = button;
    card->Animator = body->GetComponent<engine::Animator>();
    card->CardMaterial = std::make_shared<engine::Material>("Treasure/Card");
    // For the other card type this branch is discarded when the template is compiled, so that type
    // needs no Glow member.
    if constexpr (std::is_same_v<Card, EquipmentCardFx>) card->Glow = glow;
}

const engine::RegisterTemplate kChestTemplate(kChest, ChestTemplate);
const engine::RegisterTemplate kCardTemplate(kCard, CardTemplate<Cardfx>);
// Registered under the name that EquipmentTreasure itself declares, so there is no second spelling
// to keep in step.
const engine::RegisterTemplate kEquipmentCard(
    Quorvale::MiniGames::Treasury::EquipmentTreasure::kCardPrefab, CardTemplate<EquipmentCardFx>);

// Camera, spawn point and canvas hang under one root, which stays off until the director holds all
// its references. The templates are looked up here, when the scene is built, and by then static
// registration is done.
void BuildTreasureRoom(engine::Scene) {
    engine::GameObject* root = engine::GameObject::Create("OpenTreasureAnimation");
    root->SetActive(false);
    engine::GameObject* eye = engine::GameObject::Create("TreasureCamera", root->transform());
    // From 8 units back and 3 up, tilted down by 15 degrees, the view meets the spawn point's
    // depth at a height of about 0.86, in the upper part of the chest.
    eye->transform()->SetLocalPosition({0, 3, -8});
    eye->transform()->SetLocalEulerAngles({15, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    chests::Animator(*eye, "TreasureRoomCamera");
    // Left at the root's origin, which the camera's placing relies on.
    engine::GameObject* spawn = engine::GameObject::Create("TreasureSpawnPoint", root->transform());

    engine::GameObject* canvasRoot =
        engine::GameObject::Create("TreasureCanvas", root->transform());
    canvasRoot->SetTag(TreasureSceneLoaderUI::kTreasureCanvasTag);
    BattleCanvas::Make(*canvasRoot, 50);
    // Covers the whole canvas and starts fully transparent. It is made before the cards and
    // buttons so that it lies behind them.
    engine::Image* dim = ui::Panel("CardBackGround", canvasRoot->transform(), {0, 0},
                                   {BattleCanvas::kWidth, BattleCanvas::kHeight}, {0, 0, 0, 0});
    // Cards are 220 wide with 20 between them: six take 1420 of the 1600, seven would need 1660.
    engine::GameObject* cards = ui::Box("Cards", canvasRoot->transform(), {0, -60}, {1600, 360});
    cards->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(20);
    // Both buttons have the same place and size, so if both are shown, one covers the other.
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
    // Present because the animator was put on the camera's object above.
    director->CameraAnim = eye->GetComponent<engine::Animator>();
    root->SetActive(true);
}

const engine::RegisterScene kTreasureRoom(TreasureSceneLoaderUI::kSceneName, BuildTreasureRoom);

}  // namespace
}  // namespace content
