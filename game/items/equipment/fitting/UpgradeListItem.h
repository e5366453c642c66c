#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/items/equipment/fitting/BuySelectListPage.h"
#include "game/items/harbourtown/api/Boost.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Quorvale::Hub {

// The hub's upgrade row (the ammunition and the gun and sail upgrade shops): icon, name,
// description, a second column with its title and text (the effect lines, or what is owned).
// A language change writes the remembered name and effect lines again.
class UpgradeListItem : public BuySelectListItem {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> DescriptionText;
    engine::Ref<engine::Text> ColumnTitle;  // the second column's heading
    engine::Ref<engine::Text> ItemText;     // the second column's text
    std::string itemName;                   // the name key last set
    std::vector<::Boost> boost;             // the boosts last shown

    // Shows the localised "Hub/" + name and remembers the key.
    void SetName(const std::string& name);
    void SetDescription(const std::string& text);
    void SetItemDescription(const std::string& text);
    // One line per boost whose value is not 0: the localised "Header/" + stat name, ": + " and
    // round(value x the balance's SailsUpgradeStrength). Nothing without boosts.
    void SetItemDescription(const std::vector<::Boost>& boosts);
    void Column2Title(const std::string& text);
    void SetIcon(const std::shared_ptr<engine::Sprite>& sprite);
    void OnLanguageChanged() override;

    // The effect lines of those boosts at that strength.
    static std::string EffectLines(const std::vector<::Boost>& boosts, float strength);
};

}  // namespace Quorvale::Hub
