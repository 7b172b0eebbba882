/*
 * Builds one row that shows a value before and after a change, and returns the two value labels
 * for the caller to fill.
 */
#include "scene/dialogs/BeforeAfter.h"

namespace scrapline {

using namespace kit;

BeforeAfter AddBeforeAfter(SceneObject& parent, std::string name, float y, std::string_view icon, std::string caption) {
    constexpr Vec2 valueSize{158.0F, 60.0F};
    SceneObject& row =
        AddImage(parent, std::move(name), "ui/well", FromTop({0.0F, y}, {576.0F, BeforeAfter::Height})).Object();
    AddImage(row, "Icon", icon, FromLeft({12.0F, 0.0F}, Vec2{52.0F}));
    AddCaption(row, "Caption", std::move(caption), FromLeft({72.0F, 0.0F}, {136.0F, 60.0F}),
               {.size = 22.0F, .color = Muted, .align = Align::Left, .wrap = true});
    // In the row's 576 units the caption ends at 208, where the old value begins. That ends at
    // 366, the arrow takes 370 to 404, and the new value 408 to 566.
    AddImage(row, "Arrow", "icons/arrow", FromRight({-valueSize.x - 14.0F, 0.0F}, Vec2{34.0F}));
    return {AddLabel(row, "Before", FromRight({-valueSize.x - 52.0F, 0.0F}, valueSize), {.size = 28.0F, .wrap = true}),
            AddLabel(row, "After", FromRight({-10.0F, 0.0F}, valueSize), {.size = 28.0F, .color = Good, .wrap = true})};
}

}  // namespace scrapline
