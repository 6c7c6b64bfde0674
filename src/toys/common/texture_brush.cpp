/*
 * Paints on a texture by stamping blocks of pixels along the finger's path. `OpenCanvas` has to
 * run first: it reads the stamps, makes the canvas and shows it on the sheet. Each frame then
 * casts a ray from the first touch, turns the hit's texture coordinates into pixels and fills the
 * gap since the previous hit with stamps. Sound and vibration are judged from the same touch, by
 * its speed and its changes of direction. The canvas can be plain paper or a fogged pane, which
 * also decides the stamp.
 */
#include "toys/common/texture_brush.h"

#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"

namespace dawdle {
namespace {

constexpr int kPixelsPerStamp = 3;
constexpr int kStrokeChannel = 1;
constexpr float kStrokePitchSpread = 0.25f;
constexpr int kStrokeVibration = 7;

void ShowOn(Ref<Renderer> renderer, const Asset<Picture>& picture) {
    // A sprite holds its picture itself; other renderers take it through their material.
    if (auto* sprite = dynamic_cast<Sprite*>(renderer.get())) {
        sprite->image = picture;
    } else if (renderer) {
        renderer->OwnMaterial().picture = picture;
    }
}

} // namespace

TextureBrush::Stamp TextureBrush::ReadStamp(const Asset<Picture>& picture) {
    if (!picture) return {};
    const auto texture = picture->CopyPixels();
    return {texture->Width(), texture->Height(), texture->GetPixels({0, 0, texture->Width(), texture->Height()})};
}

void TextureBrush::OpenCanvas(const std::vector<Asset<Picture>>& canvases, int index) {
    // `gesso` gets tinted, while `originalGesso` keeps the pixels as read for the next change of
    // colour.
    gesso = originalGesso = ReadStamp(pennelloGesso);
    cancellino = ReadStamp(pennelloCancellino);
    if (gommaAppannato) appanno = ReadStamp(pennelloAppannato);
    diagonaleSchermo = static_cast<int>(Length(Screen::Size()));

    canvasIndex = index;
    const bool given = index >= 0 && index < std::ssize(canvases) && canvases[index];
    // Works on a copy, so painting leaves the given picture as it was; without one, `resX` and
    // `resY` set the size.
    canvas = given ? canvases[index]->CopyPixels() : std::make_shared<Texture>(resX, resY);
    // From here on the sizes are those of the real canvas, which the bounds checks and the pixel
    // conversion rely on.
    resX = canvas->Width();
    resY = canvas->Height();
    ShowOn(materialeFoglio, Picture::Of(canvas));
    if (gommaAppannato) {
        if (materialeSfondo) ShowOn(materialeSfondo, sfondoVetro.at(index));
        DisegnaSfondo();
    } else {
        CancellaCanvas();
    }
}

void TextureBrush::CancellaCanvas() {
    if (canvas) canvas->Fill(coloreFoglio);
}

void TextureBrush::DisegnaSfondo() {
    if (!canvas) return;
    const auto pane = riferimentoVetro.at(canvasIndex)->CopyPixels();
    // The pixels are copied straight across in order, which only works for equal sizes; otherwise
    // the canvas keeps what it has.
    if (pane->Width() != resX || pane->Height() != resY) {
        Log::Error("the fogged pane is not the size of the canvas");
        return;
    }
    std::ranges::copy(pane->Pixels(), canvas->Edit({0, 0, resX, resY}).begin());
}

void TextureBrush::CambiaColore(int num) {
    // `at` throws on a bad number before anything else has changed.
    colore = colori.at(num);
    numColore = num;
    gomma = false;
    // Starts from the untinted stamp, or the colours would multiply: red and then blue would come
    // out black.
    gesso = originalGesso;
    if (num == 0) return;
    for (Color& pixel : gesso.pixels) pixel = pixel * colore;
}

void TextureBrush::OnFrame() {
    if (Input::TouchCount() == 0) {
        hitPrima.reset();
        mosso = false;
        return;
    }
    const Touch touch = Input::TouchAt(0);
    // Keeps a new stroke from being joined to the end of the last one.
    if (touch.phase == TouchPhase::Began) hitPrima.reset();

    const Camera* camera = Camera::Main();
    const auto point = PaintingPoint(touch.position);
    if (!canvas || !camera || !point) return;
    const auto hit = Physics3D::Raycast(camera->ScreenRay(*point));
    if (!hit) return;

    if (touch.phase == TouchPhase::Began) OnTouchDown();
    SoundStroke(touch);
    const Vec2 from = hitPrima.value_or(*hit).uv;
    // Screen travel sets the number of stamps: a delta of 32 pixels gives 10, at 0/10 to 9/10 of
    // the way from the last hit. Below 3 pixels only the stamp at the hit itself is made.
    precisione = static_cast<int>(Length(touch.delta)) / kPixelsPerStamp;
    PaintAt(hit->uv);
    for (int i = 0; i < precisione; ++i) {
        PaintAt(Lerp(from, hit->uv, static_cast<float>(i) / static_cast<float>(precisione)));
    }
    hitPrima = touch.Lifted() ? std::nullopt : hit;
}

void TextureBrush::SoundStroke(const Touch& touch) {
    // Compared with the screen's diagonal, so the threshold scales with the resolution.
    const bool fast = Length(touch.delta) > magnitudeStriscia * static_cast<float>(diagonaleSchermo);
    // A rest or a lift re-arms the start sound; until then only a sharp turn sounds again.
    if (touch.phase == TouchPhase::Stationary || touch.Lifted()) mosso = false;
    const bool starts = touch.phase == TouchPhase::Moved && !mosso && fast;
    // A zero delta has no direction to measure an angle from.
    const bool turns = mosso && fast && oldDelta != Vec2(0) && Angle(oldDelta, touch.delta) > sogliaCambioDirezione;
    if (starts || turns) {
        GestoreSuoni::Instance()->Play(gomma ? suonoCancellino : suonoStriscia, 1, kStrokePitchSpread, 1,
                                       kStrokeChannel, true);
        mosso = true;
    }
    if (starts && !gomma && vibrazione) Box::Vibrate(kStrokeVibration);
    oldDelta = touch.delta;
}

void TextureBrush::PaintAt(Vec2 uv) {
    // The fraction is cut off: 0.5 on a canvas 512 wide gives pixel 256, where the stamp's block
    // begins rather than centres.
    const glm::ivec2 pixelUV(uv * Vec2(resX, resY));
    Paint(pixelUV.x, pixelUV.y);
}

void TextureBrush::Paint(int x, int y) {
    if (!canvas || (gommaAppannato && (x <= 0 || y <= 0))) return;
    // The eraser takes precedence over the fogged pane's stamp, and that over the coloured one.
    const Stamp& stamp = gomma ? cancellino : gommaAppannato ? appanno : gesso;
    const PixelRect block{x, y, stamp.width, stamp.height};
    // A stamp is painted whole or not at all: 16 pixels wide at x = 500 on a canvas of 512, it
    // would end at 516 and is skipped.
    if (!block.Empty() && block.Intersection({0, 0, resX, resY}) == block) canvas->SetPixels(block, stamp.pixels);
}

REGISTER_COMPONENT(TextureBrush, resX, resY, materialeFoglio, materialeSfondo, riferimentoVetro, sfondoVetro,
                   coloreFoglio, pennelloGesso, pennelloCancellino, pennelloAppannato, gomma, gommaAppannato,
                   vibrazione, colori, numColore, colore, suonoStriscia, suonoCancellino, magnitudeStriscia,
                   sogliaCambioDirezione, precisione, CambiaColore, Cancellino, CancellaCanvas, DisegnaSfondo);

} // namespace dawdle
