/*
 * Lays out the active children line by line, treating a row or column as a grid with one item to a
 * line. Nested layouts that fit their content are arranged first, because their new size feeds
 * into the sums here. This happens on enabling and in every late update, and `Rebuild` does it on
 * demand from the root down.
 */
#include "platform/widgets/Layout.h"

#include <algorithm>
#include <span>

namespace scrapline {

void Layout::Rebuild(SceneObject& root) {
    if (auto* layout = root.Find<Layout>()) {
        layout->Arrange();
    }
    for (const auto& child : root.Children()) {
        if (child->IsActive()) {
            Rebuild(*child);
        }
    }
}

void Layout::OnEnable() {
    Arrange();
}

void Layout::LateUpdate() {
    Arrange();
}

void Layout::Arrange() {
    SceneObject& object = Object();
    std::vector<SceneObject*> items;
    for (const auto& child : object.Children()) {
        if (child->IsActive()) {
            items.push_back(child.get());
            if (auto* inner = child->Find<Layout>(); inner != nullptr && inner->_style.fits) {
                inner->Arrange();
            }
        }
    }

    // These index a vector, 0 for x and 1 for y; a grid runs along y like a column.
    const int along = _style.flow == Flow::Row ? 0 : 1;
    const int across = 1 - along;
    const std::size_t perLine = _style.flow == Flow::Grid ? std::max(_style.columns, 1) : 1;
    float length = _style.padding;
    for (std::size_t first = 0; first < items.size(); first += perLine) {
        const std::span line(items.data() + first, std::min(perLine, items.size() - first));
        // Starts one spacing short because every item adds one: widths 10 and 20 with spacing 5
        // give -5 + 15 + 25 = 35.
        float breadth = -_style.spacing;
        float depth = 0.0F;
        for (const SceneObject* item : line) {
            breadth += item->size[across] + _style.spacing;
            depth = std::max(depth, item->size[along]);
        }
        length += first > 0 ? _style.spacing : 0.0F;
        float side = (object.size[across] - breadth) / 2.0F;
        for (SceneObject* item : line) {
            item->anchor = Anchor::TopLeft;
            item->position = item->pivot * item->size;
            item->position[along] += length;
            item->position[across] += side;
            side += item->size[across] + _style.spacing;
        }
        length += depth;
    }
    length += _style.padding;

    if (_style.fits) {
        // Without active children the length is 0, and even the padding is dropped.
        object.size[along] = items.empty() ? 0.0F : length;
        return;
    }
    for (SceneObject* item : items) {
        // With 100 to spare and `justify` at 0.5, every item moves on by 50.
        item->position[along] += (object.size[along] - length) * _style.justify;
    }
}

}  // namespace scrapline
