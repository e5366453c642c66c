/*
 * Connects a page of buttons, a text field and a console to the network game handler. Awake binds
 * the buttons, and Start subscribes to the handler's log and to the match-found event; OnDestroy
 * undoes both subscriptions. Sign-in results and log lines both end in Print, while a found match
 * leads to a networked object being made.
 */
#include "game/net/testpages/GameSparkNetWorkTest.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkGameHandler.h"

namespace Tindrel::Networking {

void GameSparkNetWorkTest::RemapReferences(const engine::CloneMap& map) {
    AuthButton = map.Remap(AuthButton);
    FindMatch = map.Remap(FindMatch);
    broadcastButton = map.Remap(broadcastButton);
    console = map.Remap(console);
    inputText = map.Remap(inputText);
}

void GameSparkNetWorkTest::Awake() {
    // Each widget is optional: a button that isn't set is skipped and the rest still work.
    if (auto* b = AuthButton.Get())
        b->onClick.AddListener(this, &GameSparkNetWorkTest::Authenticate);
    if (auto* b = FindMatch.Get()) b->onClick.AddListener(this, &GameSparkNetWorkTest::FindAMatch);
    if (auto* b = broadcastButton.Get()) {
        b->onClick.AddListener(this, &GameSparkNetWorkTest::Broadcast);
    }
}

void GameSparkNetWorkTest::Start() {
    // The log lines reach the page only while it exists: it stops listening when destroyed.
    NetworkGameHandler::Instance()->OnNetworkLogEvent(
        this, [page = engine::Ref<GameSparkNetWorkTest>(this)](const std::string& line) {
            if (auto* p = page.Get()) p->Print(line);
        });
    listening_ = true;
    // This handler holds a bare `this`, unlike the log listener above, so the RemoveAll in
    // OnDestroy is what stops it running on a destroyed page.
    NetworkEvents::OnMatchFound.Add(
        this, [this](const std::shared_ptr<NetworkPlayer>& self) { OnMatchFound(self); });
}

void GameSparkNetWorkTest::OnDestroy() {
    NetworkEvents::OnMatchFound.RemoveAll(this);
    // The flag is set only in Start, so a page destroyed before that leaves the handler alone. The
    // handler may also be gone already, hence the null test.
    if (listening_) {
        if (auto* handler = NetworkGameHandler::UnSafeInstance()) handler->RemoveNetworkLog(this);
    }
}

void GameSparkNetWorkTest::Print(const std::string& line) {
    if (auto* text = console.Get()) text->SetText(text->text() + "\n" + line);
}

void GameSparkNetWorkTest::Authenticate() {
    // The answer can arrive after the page is destroyed, so the callback holds a Ref and tests it
    // instead of capturing `this`.
    const engine::Ref<GameSparkNetWorkTest> page(this);
    NetworkGameHandler::Instance()->Authorize(
        true,
        [page](bool success) {
            if (auto* p = page.Get()) p->Print(success ? "Auth was successfull" : "Auth failed");
        },
        "", AuthType::Device);
}

void GameSparkNetWorkTest::FindAMatch() {
    NetworkGameHandler::Instance()->CreateQuickGame(TWO_PLAYER_MATCH, 0, 0);
}

void GameSparkNetWorkTest::Broadcast() {
    engine::InputField* field = inputText.Get();
    if (!field || field->text().empty()) return;
    std::vector<std::uint8_t> bytes;
    for (const char c : field->text()) {
        // ASCII: anything outside it goes as a question mark.
        const auto code = static_cast<unsigned char>(c);
        // The test is per byte, not per character: a two-byte UTF-8 letter such as é goes out as
        // two question marks.
        bytes.push_back(code < 0x80 ? code : static_cast<std::uint8_t>('?'));
    }
    NetworkGameHandler::SendMessageToAll(true, bytes);
    field->SetText("");
}

void GameSparkNetWorkTest::OnMatchFound(const std::shared_ptr<NetworkPlayer>&) {
    matchFound = true;
    NetworkEntities* registry = NetworkEntities::Instance();
    // Without a registry or a template nothing is made, but matchFound is already true by then.
    if (!registry || registry->networkPrefabs.empty()) return;
    const engine::Vector3 at{0.0f, engine::Random::Range(-7.0f, 0.0f), 0.0f};
    engine::GameObject* made = NetworkEntities::NetworkInstantiate(
        registry->networkPrefabs.front(), at, engine::Quaternion::Identity());
    if (!made) return;
    if (auto* look = made->GetComponentInChildren<engine::MeshRenderer>()) {
        look->material()->SetColor(engine::Color::Red());
    }
}

}  // namespace Tindrel::Networking
