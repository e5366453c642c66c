/*
 * Starts sign-ins, loads and saves of a test text and logs their outcomes: CloudDatabase reports
 * through the two events subscribed in Awake, the sign-in through its own callback.
 */
#include "game/net/match/testpages/CloudTestScript.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/social/SocialManager.h"

using Quorvale::Cloud::CloudDatabase;

void CloudTestScript::RemapReferences(const engine::CloneMap& map) {
    TextUI = map.Remap(TextUI);
}

// Both handlers are filed under this, the key that OnDestroy passes to RemoveAll; under another
// key they would stay subscribed.
void CloudTestScript::Awake() {
    CloudDatabase::OnDataLoaded.Add(
        this, [] { engine::Log::Info(CloudDatabase::GetString(kKey, "No data")); });
    CloudDatabase::DataSaved.Add(this, [](bool saved) {
        engine::Log::Info(std::string("Save succesful: ") + (saved ? "True" : "False"));
    });
}

// The page stops listening when it goes, so no answer reaches a page that is gone.
void CloudTestScript::OnDestroy() {
    CloudDatabase::OnDataLoaded.RemoveAll(this);
    CloudDatabase::DataSaved.RemoveAll(this);
}

void CloudTestScript::Login() {
    Quorvale::SocialPlatforms::SocialManager::SignIn(false, [](bool success) {
        engine::Log::Info(std::string("Authenticate susceeded: ") + (success ? "True" : "False"));
    });
}

void CloudTestScript::Load() {
    CloudDatabase::Load();
}

// The text is set before Save is called, so that this save includes it.
void CloudTestScript::Save(const char* text) {
    CloudDatabase::SetString(kKey, text);
    CloudDatabase::Save();
}
