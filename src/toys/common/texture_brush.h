#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/game_kit.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/renderer.h"

namespace dawdle {

/// Stamps blocks of pixels into a canvas wherever the first finger's ray meets a mesh collider.
/// A stamp replaces what is there, alpha too, and its lower left corner is the painted point.
class TextureBrush : public Component {
public:
    int resX = 512, resY = 512;                                ///< the canvas in pixels
    Ref<Renderer> materialeFoglio;                             ///< shows the canvas
    Ref<Renderer> materialeSfondo;                             ///< in fog mode, shows the picture behind the glass
    std::vector<Asset<Picture>> riferimentoVetro, sfondoVetro; ///< for each canvas: the fogged pane, and that picture
    Color coloreFoglio;                                        ///< of a blank canvas
    Asset<Picture> pennelloGesso, pennelloCancellino, pennelloAppannato; ///< stamps: chalk, eraser, fog
    bool gomma = false;                                                  ///< erasing
    bool gommaAppannato = false;                                         ///< fog mode
    bool vibrazione = false;                                             ///< a chalk stroke starts with a vibration
    std::vector<Color> colori; ///< the palette; the first leaves the chalk as it is
    int numColore = 0;
    Color colore;
    SoundTakes suonoStriscia, suonoCancellino; ///< a stroke of the chalk, and of the eraser
    float magnitudeStriscia = 0;               ///< share of the screen's diagonal in a frame that makes a sound
    float sogliaCambioDirezione = 90;          ///< a sharper turn sounds again
    int precisione = 0;                        ///< stamps between the last point and this one

    virtual void CambiaColore(int num);
    virtual void Cancellino() { gomma = true; }
    void CancellaCanvas();
    /// Fogs the whole pane.
    void DisegnaSfondo();
    /// Stamps once, unless the block would stick out of the canvas.
    void Paint(int x, int y);
    /// Null before the start.
    const std::shared_ptr<Texture>& CanvasTexture() const { return canvas; }

    void OnFrame() override;

protected:
    /// Reads the stamps and shows a fresh canvas the size of `canvases[index]`, or of `resX` by `resY` without one.
    void OpenCanvas(const std::vector<Asset<Picture>>& canvases, int index);
    /// The screen point that a finger paints; none where it must not paint.
    virtual std::optional<Vec2> PaintingPoint(Vec2 finger) const { return finger; }
    /// A finger has come down on the surface.
    virtual void OnTouchDown() {}

private:
    struct Stamp {
        int width = 0, height = 0;
        std::vector<Color> pixels;
    };

    static Stamp ReadStamp(const Asset<Picture>& picture);
    void SoundStroke(const Touch& touch);
    void PaintAt(Vec2 uv);

    std::shared_ptr<Texture> canvas;
    int canvasIndex = 0;
    Stamp gesso, originalGesso, cancellino, appanno;
    int diagonaleSchermo = 0;
    std::optional<Hit3D> hitPrima; ///< the last hit of this stroke
    bool mosso = false;            ///< this movement has sounded
    Vec2 oldDelta{0};
};

} // namespace dawdle
