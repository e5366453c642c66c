#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// A developers' page for the cloud copy: signs the platform's local user in, loads, and stores
// one of three test texts under "Test"; it logs what the cloud copy reports.
class CloudTestScript : public engine::Behaviour {
public:
    static constexpr const char* kKey = "Test";
    engine::Ref<engine::Text> TextUI;  // kept for the page's layout; nothing writes it

    void Login();
    void Load();
    void SaveButton1() { Save("Hallo 1"); }
    void SaveButton2() { Save("Hallo 2"); }
    void SaveButton3() { Save("Hallo 3"); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Save(const char* text);
};
