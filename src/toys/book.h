#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/ui/page_book.h"

namespace dawdle {

/// A thick book, bound anew at each opening with an even number of pages from 100 to 200, about one in five left
/// blank. A finger turns its leaves; the page number and the stacks of pages under each half follow the reading.
class Libro : public Component {
public:
    Ref<PageBook> book;
    Ref<Text> testo; ///< the page number
    SoundTakes suoni;
    Ref<UiRect> posSotto, posSopra;         ///< the stacks' low and high places
    Ref<UiRect> sottoSinistra, sottoDestra; ///< the stacks under the left and the right half
    Asset<Picture> copertina, pagSinistraVuota, pagDestraVuota, pagSinistra, pagDestra, copertinaBack;

    void OnStart() override;
    void CreaLibro();
    /// After each turn, and once at the opening.
    void AA();
};

} // namespace dawdle
