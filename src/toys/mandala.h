#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace dawdle {

/// A colouring page of three rings, each put together from one of its variants: a segment takes the colour of the
/// chosen swatch, or turns white again if it has it already, and the last change can be undone.
class Mandala : public Component {
public:
    Color coloreAttivo{1, 1, 1, 1};
    Ref<Object> content; ///< its scale is the zoom
    std::vector<Ref<Object>> primoGirone, secondoGirone, terzoGirone;
    Ref<UiRect> selettoreColore; ///< sits on the chosen swatch
    Ref<Object> pulsanteUndo;
    Ref<Image> lastImage;
    Color lastColor{1, 1, 1, 1};

    void OnEnable() override;
    void Colora(Ref<Image> image);
    void SendColor(Ref<Image> image);
    void Undo();
    void Scala(float scala);

private:
    bool shown = false;
};

} // namespace dawdle
