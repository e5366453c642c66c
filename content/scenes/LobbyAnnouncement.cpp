/*
 * Builds the lobby's news panel with two variants in the same place, a plain text and an English
 * one with a mail opt-in, and hands both to the MultiplayerAnnouncement on the panel. The checkbox
 * and the button only forward to that component, through a checked Ref. The panel stays off during
 * the wiring and is switched on last, so the component isn't active with empty fields.
 */
#include "content/scenes/LobbyAnnouncement.h"

#include "content/prefabs/UI/UiParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/arena/ui/MultiplayerAnnouncement.h"

namespace content {

void PlaceMultiplayerAnnouncement(engine::GameObject& page) {
    namespace net = Tindrel::Networking;
    engine::GameObject* panel = ui::Box("Announcement", page.transform(), {700, -430}, {420, 180});
    panel->SetActive(false);
    auto* announcement = panel->AddComponent<net::MultiplayerAnnouncement>();
    const engine::Ref<net::MultiplayerAnnouncement> self(announcement);

    engine::GameObject* plain = ui::Box("NonEnglish", panel->transform(), {0, 0}, {420, 180});
    ui::Label("News", plain->transform(), {0, 0}, {420, 80}, 28, "Fleet battles are here!");
    announcement->NonEnglish = engine::Ref<engine::GameObject>(plain);

    engine::GameObject* english = ui::Box("English", panel->transform(), {0, 0}, {420, 180});
    ui::Label("News", english->transform(), {0, 60}, {420, 60}, 28,
              "News of fleet battles by mail");
    engine::Image* box =
        ui::Panel("MailOptIn", english->transform(), {-150, -30}, {70, 70}, {0.2f, 0.3f, 0.5f, 1});
    engine::Image* tick =
        ui::Panel("Tick", box->transform(), {0, 0}, {44, 44}, {0.95f, 0.85f, 0.45f, 1.0f});
    tick->SetRaycastTarget(false);
    auto* checkbox = box->gameObject()->AddComponent<engine::Toggle>();
    // The box is the part that reacts to the pointer; the tick is the part shown while the toggle
    // is on.
    checkbox->SetTargetGraphic(box);
    checkbox->SetGraphic(tick);
    // Sets the starting state without raising onValueChanged, so building the panel never counts
    // as a choice by the player.
    checkbox->SetIsOnWithoutNotify(false);
    checkbox->onValueChanged.AddListener(panel, [self](bool on) {
        if (auto* a = self.Get()) a->OnCheckbox(on);
    });
    auto* send = ui::LabelledButton("SendMail", english->transform(), {60, -30}, {260, 70},
                                    "SIGN ME UP", {0.2f, 0.3f, 0.5f, 1}, 28);
    send->_interactable = false;  // until the box is ticked
    send->onClick.AddListener(panel, [self] {
        if (auto* a = self.Get()) a->Send();
    });
    announcement->English = engine::Ref<engine::GameObject>(english);
    announcement->SendButton = engine::Ref<Quorvale::UI::UIButton>(send);
    panel->SetActive(true);
}

}  // namespace content
