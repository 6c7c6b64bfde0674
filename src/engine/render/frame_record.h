#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/texture.h"

namespace dawdle::gpu {

/// One flat shape of a batch: where its bytes lie in those given with it, and the pixels that it may touch.
struct Shape {
    std::size_t first = 0, size = 0;
    PixelRect box;
};

/// The OpenGL calls of one frame, kept back while it is drawn. A frame that makes the same calls as the last, with
/// the same values, and with nothing changed on the GPU in between, draws the same pixels: it need not run at all.
/// One that differs only in the flat shapes of some batches changes only the pixels that those shapes covered or
/// cover, and runs whole within a few boxes round them, over the picture that the last one left.
class FrameRecord {
public:
    /// Keeps every call from now on. `screen` is the framebuffer that the frame ends in.
    void Start(GLuint screen);
    void Stop();
    /// The same calls as `last`, the frame last run, and nothing changed since.
    bool SameAs(const FrameRecord& last) const;
    /// The boxes of `screen` outside which this frame leaves the pixels of `last` as they are; none when it must
    /// be run whole. An empty list means that it changes nothing.
    std::optional<std::vector<PixelRect>> ChangesSince(const FrameRecord& last, const PixelRect& screen) const;
    /// Runs the calls, within each of the boxes in turn or, without boxes, as they are; then the deletions that
    /// the frame put off.
    void Run(std::span<const PixelRect> boxes = {});
    /// Whether it draws meshes, after which it draws only flat shapes on the screen: then the screen as its meshes
    /// left it may be kept, and a frame drawn in part that starts with the same calls starts from it.
    bool Settles() const { return settled > 0; }
    /// Where it settles: the call from which only flat shapes follow, or 0.
    std::size_t SettlesAt() const { return settled; }
    /// The first call of the first batch that it draws otherwise than `last`, the frame last run, with only calls
    /// that set what that batch uses between them: the screen up to there is the same as `last` left it there.
    /// 0 where nothing drawn before it could be kept, as when it draws elsewhere first and may read that later.
    std::size_t SameUpTo(const FrameRecord& last) const;
    /// Runs it whole, copying the screen, `whole`, into `keep` (a framebuffer of its size) where only flat shapes
    /// follow; false if it had run past there before the end, and so copied nothing.
    bool RunKeeping(GLuint keep, const PixelRect& whole);
    /// Runs it within each of the boxes, copying the screen there into `keep` as it stands before call `at`.
    void RunKeeping(std::span<const PixelRect> boxes, std::size_t at, GLuint keep);
    /// Runs it within each of the boxes, from the screen that `kept` holds as a frame whose calls before `at` are
    /// this one's left it: of those calls only the ones that set what the later ones use are run, and none draws.
    void RunFromKept(std::span<const PixelRect> boxes, std::size_t at, GLuint kept);
    /// Runs only the deletions.
    void Drop();

private:
    friend struct Recorder;
    enum class Sort : std::uint8_t { State, Content, Drawing, ScissorOn, ScissorOff, ScissorBox, ShapeData, ShapeDraw };
    struct Call {
        std::uint32_t offset = 0, size = 0; ///< of its bytes: how to run it, then its values
        Sort sort = Sort::State;
        int note = -1; ///< the shapes that a draw of flat shapes draws
    };
    struct Note {
        std::vector<std::byte> bytes;
        std::vector<Shape> shapes;
    };

    /// With `keep`, the screen is copied to it, or from it with `fromKept`, before call `at`.
    void RunCalls(std::size_t first, const PixelRect* box, GLuint keep = 0, std::size_t at = 0, bool fromKept = false);
    void Delete();

    std::vector<std::byte> bytes;
    std::vector<Call> calls;
    std::vector<Note> notes;
    std::vector<std::pair<int, GLuint>> deletions;
    GLuint screen = 0;
    unsigned changesBefore = 0; ///< outside frames, when it started
    unsigned changesAfter = 0;  ///< once it ran
    std::size_t ranEarly = 0;   ///< calls run before the end, for a call that reads what they made
    /// Copies pixels of the screen that it had not itself cleared or covered before: only a whole run gives that.
    bool readsScreen = false;
    /// The screen's parts that it has cleared or covered with a copy so far; a copy from within them reads what the
    /// calls before it made, whatever the frame before left.
    std::vector<PixelRect> fresh;
    std::optional<std::size_t> lastRead; ///< the last call that copies from the screen's fresh parts
    bool feedback = false;
    bool drawsMeshes = false;
    std::optional<std::size_t> drawsElsewhere; ///< its first call that draws into another framebuffer
    std::size_t settled = 0;                   ///< past its last call that draws, or 0 when it draws no meshes
    PixelRect keptPart;                        ///< what a whole run copies where it settles
    bool ranAhead = false;                     ///< some of its calls ran at once, outside the record

    friend class RunAhead;
};

/// Boxes round `boxes`, within `screen`, wide enough that a shape within one that turns or sways a little in the
/// next frames stays within it too: for a copy of the screen kept within them.
std::vector<PixelRect> GrownForKeeping(std::span<const PixelRect> boxes, const PixelRect& screen);

/// For the drawing code. The flat shapes of the batch that the next draw call draws, from the next uploads of
/// buffers: each shape's vertices and its indices counted from its first vertex, with the box of pixels that it
/// covers on the target bound.
void NoteShapes(std::span<const std::byte> bytes, std::span<const Shape> shapes);
/// The frame reads its own last output: the same calls do not draw the same.
void NoteFeedback();
bool Recording();

/// While it lives, the calls made run at once, ahead of the frame being recorded, which is then drawn whole. For
/// uploads into parts of a texture that no call of the frame reads before them: on a software rasteriser, changing a
/// texture that the frame has already drawn from waits for all of the frame's drawing so far.
class RunAhead {
public:
    RunAhead();
    ~RunAhead();
    RunAhead(const RunAhead&) = delete;
    RunAhead& operator=(const RunAhead&) = delete;

private:
    FrameRecord* held;
};

} // namespace dawdle::gpu
