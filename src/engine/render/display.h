#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace dawdle {

class Camera;

/// A picture of the screen, rows from the top.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// The bytes of a PNG file.
    std::string Png() const;
    /// Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;
    static Snapshot LoadPng(const std::filesystem::path& path);
};

struct LabelledSnapshot {
    std::string label;
    Snapshot picture;
};

/// A grid of pictures, each shrunk to at most `cellWidth` with its label beneath. Needs no display.
Snapshot ContactSheet(std::span<const LabelledSnapshot> pictures, int columns, int cellWidth);

/// Why a display could not open, in words for the player.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    std::string title = "Dawdle";
    int width = 0; ///< 0 means 540 x 960 offscreen, and a window that fits the desktop otherwise
    int height = 0;
    bool offscreen = false; ///< needs no desktop
    bool vsync = true;
    bool drawsWhole = false; ///< every frame from scratch, as for timing; else only what changed
};

/// The window, or an offscreen stand-in, with the logical screen letter-boxed in it. One at a time.
class Display {
public:
    /// Throws DisplayError.
    explicit Display(const DisplayOptions& options = {});
    ~Display();

    /// The open display, or null.
    static Display* Current();
    /// Starts loading the libraries of the desktop's drawing driver on a thread of its own, so that the window
    /// opened after other start-up work finds them loaded. Only where a window will open.
    static void LoadDriverAhead();

    /// Draws every camera and overlay: as a rule only where the frame differs from the last one drawn, which it
    /// leaves as it was elsewhere. Returns false when there is nothing new to show: while minimised, or when the
    /// frame is the same as the last.
    bool Draw();
    /// The next frame is drawn and shown whole, for a window whose pixels the desktop may have lost.
    void ShowAgain();
    /// Draws three full-screen layers and 200 sprites in bare OpenGL: the yardstick for frame times.
    void DrawFloor();
    /// Shows what was drawn.
    void Present();
    /// Waits until the drawing is really done, for timing.
    void Finish();
    /// The logical screen as last drawn, with the room kept under it if any, and without the window's bars.
    Snapshot Capture();
    /// Draws one camera now, enabled or not, into the pixels of a texture.
    void Photograph(Camera& camera, Texture& into);
    /// Of the last Draw.
    int DrawCalls() const;
    /// Of the last Draw, shadow maps and all.
    long Triangles() const;
    /// How many times Draw has drawn since the display opened, whole or in part.
    long FramesDrawn() const;
    /// Of them, those drawn in part.
    long FramesDrawnInPart() const;
    /// Of those, the ones drawn from a copy of the screen as the first batches of the last left it, without them.
    long FramesDrawnOverKept() const;
    /// Of the frames shown in a window, those of which only the changed parts were copied to it, where the platform
    /// lets the rest of the window keep what it showed.
    long FramesShownInPart() const;

    /// How many of the frame's pixels one logical pixel covers across: 0.5 in a window 540 wide.
    float PixelsPerLogical() const;
    bool Minimised() const;
    /// Minimised, and the game has heard so.
    bool Away() const;
    void Resize(int width, int height);
    /// In the units of mouse events.
    Vec2 WindowSize() const;
    /// From a mouse position (origin top left) to logical pixels (origin bottom left), and back.
    Vec2 WindowToLogical(Vec2 point) const;
    Vec2 LogicalToWindow(Vec2 point) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace dawdle
