/*
 * Puts a catalogue texture on the emblem's material and hands that material to the renderer;
 * SetFlag looks up the ship's own id and passes it to ShowSail.
 */
#include "game/ships/core/Sail.h"

#include "game/ships/core/IAIShip.h"

void Sail::SetFlag() {
    if (!characterShip || IsAIShip(characterShip.Get())) return;
    ShowSail(characterShip->GetSailId());
}

void Sail::ShowSail(const std::string& id) {
    if (!mat) return;
    if (id.empty() || id == "Default") {
        mat->SetMainTexture(Default);
    } else {
        // The sail's own catalogue entry (a flag's id still finds its flag, as before).
        Database* db = Database::Instance();
        // Holding the shared pointer here keeps the entry alive while the raw pointer below is
        // used.
        const std::shared_ptr<Database::Flag> sail = db ? db->GetSail(id) : nullptr;
        Database::Flag* entry = sail ? sail.get() : (db ? db->GetFlag(id) : nullptr);
        if (entry && entry->Texture) mat->SetMainTexture(entry->Texture->Texture());
    }
    if (rend) rend->SetMaterial(mat);
}
