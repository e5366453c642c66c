#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/presentation/api/IScreens.h"

// The screens for a test of a library below them: every request is recorded, message windows
// answer the id "message-<n>", the back-key table keeps its handlers by priority, and texts are
// left to the caller's fallback (no localisation tables).
class RecordingScreens : public IScreens {
public:
    // Installs a fresh recorder; the reset before the next test takes it away.
    static RecordingScreens& Install() {
        auto screens = std::make_unique<RecordingScreens>();
        RecordingScreens& installed = *screens;
        providers::Provider<IScreens>::Install(std::move(screens));
        return installed;
    }

    void RegisterBackKey(int priority, std::function<void()> handler, const void*) override {
        registered.push_back(priority);
        backKeys[priority] = std::move(handler);
    }
    void UnregisterBackKey(int priority, const void*) override {
        released.push_back(priority);
        backKeys.erase(priority);
    }
    void ShowLoadingScreen() override { loading.emplace_back("show"); }
    void HideLoadingScreen() override { loading.emplace_back("hide"); }
    std::string MessageBox(const std::string& text, const std::string& title) override {
        messages.emplace_back(title, text);
        return "message-" + std::to_string(messages.size());
    }
    void OpenMenu(const std::string& menuId) override { opened.push_back(menuId); }
    void CloseMenu(const std::string& menuId) override { closed.push_back(menuId); }
    bool OpenMessageMenu(const std::string& menuId, CurrencyType currency, int amount) override {
        opened.push_back(menuId + " " + std::to_string(static_cast<int>(currency)) + " " +
                         std::to_string(amount));
        return true;
    }
    std::string Localize(const std::string&) override { return {}; }
    void PlayInterfaceSound(const std::shared_ptr<engine::AudioClip>&) override { ++sounds; }

    // The message windows' texts, in order.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& [title, text] : messages) texts.push_back(text);
        return texts;
    }

    std::vector<int> registered, released;
    std::map<int, std::function<void()>> backKeys;
    std::vector<std::string> loading;
    std::vector<std::pair<std::string, std::string>> messages;  // (title, text)
    std::vector<std::string> opened, closed;
    int sounds = 0;
};
