#pragma once

#include "platform/engine/Component.h"

namespace scrapline {

class Image;
class Label;

// A plain bar of an enemy's hit points, with the figures written on it.
class EnemyHPController : public Component {
public:
    // How any bar shows an enemy's hit points.
    static void Draw(Image& bar, Label& text, double cur, double max);

    void UpdateData(double cur, double max);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    Required<Image> progressBar{this, "progressBar"};
    Required<Label> progressText{this, "progressText"};
};

}  // namespace scrapline
