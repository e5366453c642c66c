// The endless mode's and the fort defence's scenes (see Endless.h).
#include "content/scenes/Endless.h"

#include <string>

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Endless/EndlessMenus.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "content/prefabs/Structures/Structures.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/missions/endless/EndlessEventsHandler.h"
#include "game/missions/endless/SettlementFortDefence.h"
#include "game/missions/kinds/NodeNetwork.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"

namespace content {
namespace {

// Puts the endless menus into the battle's menu manager as soon as that is loaded.
class EndlessMenuInstaller : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override {
        Quorvale::UI::MenuManager* menus = Quorvale::UI::MenuManager::Instance();
        if (!menus) return;
        EndlessMenus::AddTo(*menus);
        SetEnabled(false);
    }
};

// Hands a wave banner's animation end, which reaches the components of the animated object,
// to the scene's wave events handler on its parent.
class WaveBannerRelay : public engine::Behaviour {
public:
    void WaveClearedAnimationFinished() {
        if (auto* events = Events()) events->WaveClearedAnimationFinished();
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override {
        engine::Messages::Register<WaveBannerRelay>("WaveClearedAnimationFinished",
                                                    &WaveBannerRelay::WaveClearedAnimationFinished);
    }

private:
    EndlessEventsHandler* Events() const {
        return transform()->GetComponentInParent<EndlessEventsHandler>();
    }
};

// A banner across the top of the screen with `caption`, hidden until its wave event; its
// animation (on real time, as the end sequences run) ends by calling its relay.
engine::GameObject* WaveBanner(engine::Transform* parent, const char* name, const char* caption,
                               const char* animation, engine::Color colour) {
    engine::Image* band = ui::Panel(name, parent, {0, 330}, {900, 110}, colour);
    band->SetRaycastTarget(false);
    ui::Label("Caption", band->transform(), {0, 0}, {880, 100}, 60, caption);
    auto* animator = band->gameObject()->AddComponent<engine::Animator>();
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>(animation));
    band->gameObject()->AddComponent<WaveBannerRelay>();
    band->gameObject()->SetActive(false);
    return band->gameObject();
}

// The wave banner "WaveCleared", shown by the EndlessEventsHandler "WaveEvents" when a wave
// is cleared and hidden again when its animation ends, as the end screen opens.
void AddWaveBanners() {
    engine::GameObject* root = engine::GameObject::Create(EndlessScenes::kWaveEvents);
    // Over the battle's controls (-10), under its menus (0 and up).
    BattleCanvas::Make(*root, -5);
    auto* events = root->AddComponent<EndlessEventsHandler>();
    const engine::Ref<engine::GameObject> cleared(
        WaveBanner(root->transform(), EndlessScenes::kWaveCleared, "WAVE CLEARED",
                   "anim/WaveCleared", {0.08f, 0.3f, 0.12f, 0.9f}));
    events->EnableOnWaveEnd.push_back(cleared);
    events->DisableOnWaveClearAnimationFinished.push_back(cleared);
}

// The spawn graph: nodes on a 3 x 3 grid, 200 units apart, ahead of the player's start.
void AddSpawnGrid(engine::GameObject& holder) {
    auto* network = holder.AddComponent<NodeNetwork>();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            engine::GameObject* point = engine::GameObject::Create(
                "Node" + std::to_string(row * 3 + column), holder.transform());
            point->transform()->SetPosition({200.0f * static_cast<float>(column - 1), 0.0f,
                                             60.0f + 100.0f * static_cast<float>(row)});
            NodeNetwork::Node node;
            node.myTransform = point->transform();
            network->Nodes.push_back(node);
        }
    }
}

// Hulls by cost and first wave: the light hull from the start, the heavier ones later.
void FillTable(EndlessManager& mode) {
    mode.Enemies = {{ShipType::El_Gigante, 1, 1, 0},
                    {ShipType::Grimjaw, 2, 1, 3},
                    {ShipType::RisingSun, 4, 1, 8}};
    mode.StartWeight = 2.0f;
    mode.WeightIncreasePerLevel = 0.5f;
    mode.ExponentialWeightIncrease = 0.1f;
    mode.StatsIncreasePerLevel = 1;
}

void BuildEndless(engine::Scene) {
    engine::GameObject* nodes = engine::GameObject::Create("EnemyNodeNetwork");
    nodes->SetTag("EnemyNodeNetwork");
    AddSpawnGrid(*nodes);

    engine::GameObject* go = engine::GameObject::Create(EndlessScenes::kEndless);
    go->SetActive(false);
    auto* mode = go->AddComponent<EndlessManager>();
    FillTable(*mode);
    mode->BossSpawnInterval = 10;
    mode->EnemyTemplate = engine::Templates::Find(Enemies::kWanderer);
    go->AddComponent<EndlessMenuInstaller>();
    go->SetActive(true);
    AddWaveBanners();
}

void BuildFortDefence(engine::Scene) {
    engine::GameObject::Create("EnemyNodeNetwork")->SetTag("EnemyNodeNetwork");
    const auto& at = EndlessScenes::kFortPosition;
    engine::GameObject* fort =
        engine::Object::Instantiate(engine::Templates::Find(Structures::kAlliedFort),
                                    {at[0], at[1], at[2]}, engine::Quaternion::Identity());

    engine::GameObject* canvas = engine::GameObject::Create("FortDefenceCanvas");
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
    auto* fortCanvas = canvas->AddComponent<engine::Canvas>();
    fortCanvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    // Drawn over the battle's controls (-10), under its menus and pages (0 and up); the
    // dialogue between the waves stands in the middle, clear of the controls round the edges.
    fortCanvas->SetSortingOrder(-5);
    // Laid out on 1280 x 720 and scaled to the screen.
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, 720});
    scaler->SetMatchWidthOrHeight(0.5f);
    engine::Text* waveNumber =
        ui::TextBox("WaveNumber", canvas->transform(), {0, 320}, {200, 50}, 32);
    engine::Image* dialogue = ui::Panel("Dialogue", canvas->transform(), {0, 40}, {900, 200},
                                        {0.1f, 0.08f, 0.06f, 0.92f});
    engine::Text* text = ui::TextBox("Text", dialogue->transform(), {0, 30}, {860, 120}, 26);
    engine::Image* next = ui::Panel("Continue", dialogue->transform(), {320, -60}, {200, 60},
                                    {0.45f, 0.3f, 0.12f, 1.0f});
    auto* button = next->gameObject()->AddComponent<Quorvale::UI::UIButton>();
    button->rect = next->gameObject()->GetComponent<engine::RectTransform>();
    button->SetTextComponent(ui::Label("Label", next->transform(), {0, 0}, {200, 60}, 24, "Go"));
    dialogue->gameObject()->SetActive(false);

    engine::GameObject* go = engine::GameObject::Create(EndlessScenes::kFortDefence);
    go->SetActive(false);
    auto* battle = go->AddComponent<SettlementFortDefence>();
    FillTable(*battle);
    battle->EnemyTemplate = engine::Templates::Find(EndlessScenes::kFortAttacker);
    battle->FortAlly = fort;
    battle->WaveNumber = waveNumber;
    battle->DialogueObject = dialogue->gameObject();
    battle->TextField = text;
    battle->StartText = "FortDefence/Start";
    battle->NewWaveText1 = "FortDefence/NewWave1";
    battle->NewWaveText2 = "FortDefence/NewWave2";
    battle->EndText = "FortDefence/End";
    button->onClick.AddListener(battle, &SettlementFortDefence::OnClickDialogue);
    go->SetActive(true);
}

// The common warship with the attackers' tree in place of its own.
const engine::RegisterTemplate kFortAttacker(
    EndlessScenes::kFortAttacker, [](engine::GameObject& root) {
        engine::Templates::Find(Enemies::kWanderer).builder()(root);
        if (auto* tree = root.GetComponent<engine::bt::BehaviorTree>()) {
            tree->SetExternalBehavior(engine::Resources::Load<engine::bt::ExternalBehavior>(
                EndlessScenes::kFortAttackerTree));
        }
    });

const engine::RegisterScene kEndlessScene(EndlessScenes::kEndless, BuildEndless);
const engine::RegisterScene kFortScene(EndlessScenes::kFortDefence, BuildFortDefence);

}  // namespace
}  // namespace content
