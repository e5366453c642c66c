/*
 * Writes the version label once, in Start; with VersionText unset there is nothing to write.
 */
#include "game/startup/app/BuildVersionUI.h"

#include "engine/core/Application.h"

void BuildVersionUI::Start() {
    if (auto* text = VersionText.Get()) text->SetText("Version: " + engine::Application::version());
}
