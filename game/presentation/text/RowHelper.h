#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/presentation/text/RowItem.h"

namespace Quorvale::UI {

// Simple fixed-height tables in a scroll view: copies of a row template stacked under the
// view's content, row centres one row height apart starting half a row below the top edge,
// with alternating background colours. T is the row's component (a RowItem) on the copy's
// root; the row height is the height of the template's root rectangle.
template <class T>
requires std::is_base_of_v<RowItem, T>
class RowHelper {
public:
    using RowList = std::vector<engine::Ref<T>>;

    // `totalRows` rows; the content becomes exactly that tall. Rows are shown or hidden by
    // setActive.
    static RowList CreateRows(const engine::Template& rowObject, int totalRows,
                              engine::ScrollRect* scrollView,
                              const std::vector<engine::Color>& rowBackGroundColors,
                              bool setActive) {
        RowList rows;
        if (!Usable(rowObject, scrollView)) return rows;
        float height = 0.0f;
        for (int i = 0; i < totalRows; ++i) {
            engine::GameObject* copy = engine::Object::Instantiate(rowObject);
            if (i == 0) {
                height = HeightOf(copy);
                scrollView->content()->SetSizeDelta({0.0f, height * static_cast<float>(totalRows)});
            }
            T* row = Place(copy, height, i, scrollView, rowBackGroundColors);
            if (row) row->gameObject()->SetActive(setActive);
            rows.push_back(engine::Ref<T>(row));
        }
        return rows;
    }

    static T* CreateRow(const engine::Template& rowObject, float offset, int index,
                        engine::ScrollRect* scrollView,
                        const std::vector<engine::Color>& rowBackGroundColors) {
        if (!Usable(rowObject, scrollView)) return nullptr;
        return Place(engine::Object::Instantiate(rowObject), offset, index, scrollView,
                     rowBackGroundColors);
    }

    // The row at `index`, shown; missing rows up to it are made first (the content grows to
    // index + 1 rows). A missing list is made.
    static T* CreateRowsIfNotExist(const engine::Template& rowObject,
                                   std::shared_ptr<RowList>& rowlist, int index,
                                   engine::ScrollRect* scrollView,
                                   const std::vector<engine::Color>& rowBackGroundColors) {
        if (!rowlist) rowlist = std::make_shared<RowList>();
        if (index < 0) return nullptr;
        const auto at = static_cast<std::size_t>(index);
        if (at < rowlist->size()) {
            T* row = (*rowlist)[at].Get();
            if (row) row->gameObject()->SetActive(true);
            return row;
        }
        if (!Usable(rowObject, scrollView)) return nullptr;
        float height = 0.0f;
        for (int i = static_cast<int>(rowlist->size()); i <= index; ++i) {
            engine::GameObject* copy = engine::Object::Instantiate(rowObject);
            if (height == 0.0f) {
                height = HeightOf(copy);
                scrollView->content()->SetSizeDelta({0.0f, height * static_cast<float>(index + 1)});
            }
            rowlist->push_back(
                engine::Ref<T>(Place(copy, height, i, scrollView, rowBackGroundColors)));
        }
        return (*rowlist)[at].Get();
    }

    static void SetRowsActive(const RowList* rowlist, bool value) {
        if (!rowlist) return;
        for (const engine::Ref<T>& row : *rowlist)
            if (row) row->gameObject()->SetActive(value);
    }

private:
    static bool Usable(const engine::Template& rowObject, engine::ScrollRect* scrollView) {
        return rowObject.IsValid() && scrollView && scrollView->content();
    }

    // The height of a fresh copy, before it is placed under the content.
    static float HeightOf(const engine::GameObject* copy) {
        auto* rect = copy ? dynamic_cast<const engine::RectTransform*>(copy->transform()) : nullptr;
        return rect ? rect->rect().height : 0.0f;
    }

    static T* Place(engine::GameObject* copy, float offset, int index,
                    engine::ScrollRect* scrollView,
                    const std::vector<engine::Color>& rowBackGroundColors) {
        if (!copy) return nullptr;
        copy->transform()->SetParent(scrollView->content(), true);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform()))
            rect->SetAnchoredPosition({0.0f, -0.5f * offset - static_cast<float>(index) * offset});
        copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        T* row = copy->GetComponent<T>();
        if (row && !rowBackGroundColors.empty() && row->BackGround) {
            const std::size_t n = rowBackGroundColors.size();
            row->BackGround->SetColor(rowBackGroundColors[static_cast<std::size_t>(index) % n]);
        }
        return row;
    }
};

}  // namespace Quorvale::UI
