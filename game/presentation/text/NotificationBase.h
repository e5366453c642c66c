#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "game/foundation/core/CloneBaseObject.h"

namespace Quorvale::UI {

// One notification of the log: what its row and pop-up show and what its action does. Shared:
// the log's store, the row and whoever announced it hold the same record, so a change of the
// action (the what's-new entry, a map location) reaches the row.
class NotificationBase : public Quorvale::Tools::CloneBaseObject {
public:
    std::shared_ptr<engine::Sprite> Icon;
    float IconScale = 1;               // 0 draws at scale 1
    std::string Title;                 // localisation key
    std::function<void()> OnActivate;  // the row's action; none hides the action button
    std::string FoldOutText;           // localisation key; empty: the row does not fold out
    std::string ButtonText;            // localisation key of the action button's label
    engine::Template NotificationWindowTemplate;  // the detail window's content, may be none

    NotificationBase() = default;
    NotificationBase(std::string title, std::string foldOutText,
                     std::shared_ptr<engine::Sprite> icon, std::function<void()> action,
                     std::string buttonText, engine::Template windowTemplate)
        : Icon(std::move(icon)),
          Title(std::move(title)),
          OnActivate(std::move(action)),
          FoldOutText(std::move(foldOutText)),
          ButtonText(std::move(buttonText)),
          NotificationWindowTemplate(std::move(windowTemplate)) {}

    // A copy of every field; the icon, the action and the template are shared with the copy.
    std::shared_ptr<CloneBaseObject> Clone() const override {
        return std::make_shared<NotificationBase>(*this);
    }
};

}  // namespace Quorvale::UI
