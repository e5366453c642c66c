#include "game/ships/core/Sail.h"

#include "game/ships/core/IAIShip.h"

void Sail::SetFlag() {
    if (!characterShip || IsAIShip(characterShip.Get())) return;
    const std::string id = characterShip->GetSailId();
    if (!mat) return;
    if (id.empty() || id == "Default") {
        mat->SetMainTexture(Default);
    } else {
        Database* db = Database::Instance();
        Database::Flag* entry = db ? db->GetFlag(id) : nullptr;
        if (entry && entry->Texture) mat->SetMainTexture(entry->Texture->Texture());
    }
    if (rend) rend->SetMaterial(mat);
}
