/*
 * Stands between the engine's GL calls and GL itself: the functions at the end bear GL's names and
 * pass through Recorder, which runs a call at once outside a frame and otherwise appends it as
 * bytes to the active FrameRecord. Between Start and Stop a frame is thus only written down. It
 * can then be compared with the last one, by calls or by the shapes noted for its batches, and run
 * whole, within boxes or from a kept picture, or dropped. Recorder's static fields follow the
 * bindings, scissor and colour mask, so they hold only if such calls come through here.
 */
#include "engine/render/frame_record.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <tuple>

namespace dawdle::gpu {

/// The recording in progress, and what the calls made outside frames changed.
struct Recorder {
    using Sort = FrameRecord::Sort;
    using Runner = void (*)(const std::byte*);

    // Null outside frames and during a RunAhead; calls then go straight to GL.
    static inline FrameRecord* active = nullptr;
    /// Counts the calls outside frames that change what a frame draws with: objects' contents, or pixels of
    /// anything but the window.
    static inline unsigned changes = 0;
    static inline GLuint drawing = 0, reading = 0; ///< the framebuffers bound, as the calls so far leave them
    // An index into the active record's notes, or -1. NoteShapes sets it, glBufferData looks at it
    // and the next draw call takes it.
    static inline int note = -1;                   ///< the shapes for the next buffers and draw call
    /// What limits the writing of colours, as the calls so far leave it.
    static inline bool scissorOn = false, allColours = true;
    static inline PixelRect scissor;

    template <class... Values>
    static void Append(std::vector<std::byte>& bytes, const Values&... values) {
        // Each value is copied by itself with no padding between, so equal calls give equal bytes
        // and records can be compared with memcmp. The pointer is taken after the resize, which
        // may move the bytes.
        const std::size_t start = bytes.size();
        bytes.resize(start + (sizeof(Values) + ... + 0));
        std::byte* at = bytes.data() + start;
        ((std::memcpy(at, &values, sizeof values), at += sizeof values), ...);
    }

    template <class... Values>
    static std::tuple<Values...> Read(const std::byte* at) {
        // A call may start at any offset, so its values are copied out and not read through a cast
        // pointer, which could be misaligned.
        std::tuple<Values...> values;
        std::apply([&](auto&... value) { ((std::memcpy(&value, at, sizeof value), at += sizeof value), ...); }, values);
        return values;
    }

    // There is one of these for each GL function and its argument types. Its address stands at the
    // head of the recorded call, so comparing bytes also compares which function is called.
    template <auto Function, class... Values>
    static void RunPlain(const std::byte* at) {
        std::apply(Function, Read<Values...>(at));
    }

    /// `Function` takes the data first, then the values.
    template <auto Function, class... Values>
    static void RunWithData(const std::byte* at) {
        // The layout is the values, eight bytes of size, then the data. A size of 0 gives a null
        // pointer, with which glBufferData still reserves the room its own size argument asks for.
        constexpr std::size_t kValueBytes = (sizeof(Values) + ... + 0);
        std::uint64_t size = 0;
        std::memcpy(&size, at + kValueBytes, sizeof size);
        const std::byte* data = size ? at + kValueBytes + sizeof size : nullptr;
        std::apply([&](auto... value) { Function(data, value...); }, Read<Values...>(at));
    }

    // A texture uploaded between two frames raises the count, so the next frame's `changesBefore`
    // no longer equals the last one's `changesAfter` and the two are not taken as alike, even if
    // their calls are.
    static void Outside(Sort sort) {
        if (sort == Sort::Content || (sort == Sort::Drawing && drawing != 0)) ++changes;
    }

    static void Keep(Sort sort, Runner runner, auto write) {
        FrameRecord& record = *active;
        // The first drawing call of any kind after NoteShapes takes the note, so no clear or blit
        // may come between a batch's note and its draw.
        if (sort == Sort::Drawing && note >= 0) sort = Sort::ShapeDraw;
        FrameRecord::Call call{static_cast<std::uint32_t>(record.bytes.size()), 0, sort};
        Append(record.bytes, runner);
        write(record.bytes);
        call.size = static_cast<std::uint32_t>(record.bytes.size()) - call.offset;
        // Taking the note resets it, so that the next draw does not claim the same shapes.
        if (sort == Sort::ShapeDraw) call.note = std::exchange(note, -1);
        if (sort == Sort::Drawing && drawing != record.screen && !record.drawsElsewhere)
            record.drawsElsewhere = record.calls.size();
        record.calls.push_back(call);
    }

    template <auto Function, class... Values>
    static void Call(Sort sort, Values... values) {
        // While recording, nothing reaches GL: a call's effects, and any GL error it raises, come
        // only when the record is run.
        if (!active) {
            Outside(sort);
            return Function(values...);
        }
        Keep(sort, &RunPlain<Function, Values...>, [&](auto& bytes) { Append(bytes, values...); });
    }

    /// `Function` takes the data first, then the values.
    template <auto Function, class... Values>
    static void CallWithData(Sort sort, std::span<const std::byte> data, Values... values) {
        // The data is copied into the record, so the caller may change or free it as soon as this
        // returns, in a frame or outside one.
        if (!active) {
            Outside(sort);
            return Function(data.empty() ? nullptr : data.data(), values...);
        }
        Keep(sort, &RunWithData<Function, Values...>, [&](auto& bytes) {
            Append(bytes, values..., std::uint64_t{data.size()});
            bytes.insert(bytes.end(), data.begin(), data.end());
        });
    }

    static void Delete(int kind, GLsizei count, const GLuint* names) {
        for (GLsizei i = 0; i < count; ++i) {
            // Recorded calls that have yet to run may still use the object, so in a frame its name
            // is only put on a list, which is worked through after the calls have run.
            if (active) {
                active->deletions.emplace_back(kind, names[i]);
            } else {
                DeleteNow(kind, names[i]);
            }
        }
    }

    static void DeleteNow(int kind, GLuint name) {
        // GL may give a freed name to a new object, so the same bytes need not mean the same
        // drawing after this.
        ++changes;
        // clang-format off
        switch (kind) {
            case 0: return ::glDeleteBuffers(1, &name);
            case 1: return ::glDeleteFramebuffers(1, &name);
            case 2: return ::glDeleteProgram(name);
            case 3: return ::glDeleteRenderbuffers(1, &name);
            case 4: return ::glDeleteTextures(1, &name);
            default: return ::glDeleteVertexArrays(1, &name);
        }
        // clang-format on
    }

    static void NoteShapes(std::span<const std::byte> bytes, std::span<const Shape> shapes) {
        FrameRecord* record = active;
        // Shapes' boxes are compared in screen pixels, so a batch drawn to any other framebuffer
        // gets no note and is kept as a plain drawing call.
        if (!record || drawing != record->screen) return;
        note = static_cast<int>(record->notes.size());
        record->notes.push_back({{bytes.begin(), bytes.end()}, {shapes.begin(), shapes.end()}});
    }

    static void NoteMeshDraw() {
        // Must run before the draw is kept, since Keep takes the note that tells a batch of flat
        // shapes from a mesh.
        if (active && note < 0) active->drawsMeshes = true;
    }

    static void NoteFeedback() {
        if (active) active->feedback = true;
    }

    /// The screen's pixels within `box`, or all of them, that the next call writes over whatever they held.
    static std::optional<PixelRect> Overwritten(std::optional<PixelRect> box) {
        // With a colour channel masked off, part of the old pixel stays, so nothing counts as
        // overwritten.
        if (!active || drawing != active->screen || !allColours) return std::nullopt;
        // Stands for no limit: from -16777216 to 16777216 each way, whose width of 33554432 still
        // fits an int.
        constexpr int kFar = 1 << 24;
        const PixelRect all = box.value_or(PixelRect{-kFar, -kFar, 2 * kFar, 2 * kFar});
        return scissorOn ? all.Intersection(scissor) : all;
    }

    static void NoteClear(GLbitfield mask) {
        if (!(mask & GL_COLOR_BUFFER_BIT)) return;
        // A clear heeds the scissor but not the viewport, hence no box of its own.
        if (const auto box = Overwritten(std::nullopt)) active->fresh.push_back(*box);
    }

    /// A copy from the screen reads what the frame drew before it there: if the frame had cleared or covered those
    /// pixels first, that is what its calls made; else it is also what the frame before left.
    static void NoteBlit(const PixelRect& from, const PixelRect& to, GLbitfield mask) {
        if (!active) return;
        if (reading == active->screen) {
            // One box must hold the whole source. Two that cover it only between them do not
            // count, and the read is then taken to reach the frame before.
            const bool fresh = std::ranges::any_of(
                active->fresh, [&](const PixelRect& box) { return box.Intersection(from) == from; });
            if (fresh) {
                // The blit is noted before it is kept, so the count of calls so far is the index
                // it will get.
                active->lastRead = active->calls.size();
            } else {
                active->readsScreen = true;
            }
        }
        // Comes after the check of the source, so that a blit cannot pass off its own result as
        // pixels written before it.
        if (mask & GL_COLOR_BUFFER_BIT) {
            if (const auto box = Overwritten(to)) active->fresh.push_back(*box);
        }
    }

    /// Before a call that reads what the calls before it made.
    static void RunSoFar() {
        if (!active) return;
        // With 40 calls kept, this runs 0 to 39 and later runs start at 40. The early ones cannot
        // be taken back, which is why SameAs and ChangesSince turn such a frame down.
        active->RunCalls(active->ranEarly, nullptr);
        active->ranEarly = active->calls.size();
    }
};

namespace {

using Sort = Recorder::Sort;

std::span<const std::byte> BytesOf(const void* data, std::size_t size) {
    // A null pointer gives no bytes whatever the size, as for a buffer or texture that is only
    // being reserved.
    return data ? std::span(static_cast<const std::byte*>(data), size) : std::span<const std::byte>();
}

bool SameBytes(std::span<const std::byte> a, std::span<const std::byte> b) {
    // Bit for bit: 0.0 and -0.0 count as different, which costs a redraw but never misses a
    // change.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

void AddBox(std::vector<PixelRect>& boxes, const PixelRect& box, const PixelRect& screen) {
    // A pixel more all round, for rounding.
    const PixelRect grown = PixelRect{box.x - 1, box.y - 1, box.width + 2, box.height + 2}.Intersection(screen);
    if (!grown.Empty()) boxes.push_back(grown);
}

long Area(const PixelRect& box) {
    return static_cast<long>(box.width) * box.height;
}

bool Touch(const PixelRect& a, const PixelRect& b) {
    // A shared edge counts: boxes over columns 0 to 10 and 10 to 20 touch.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

/// Few boxes, none touching another: each pass over the frame costs its setting up of every triangle again. Its time
/// grows with the cube of the boxes' count, which the caller keeps small.
std::vector<PixelRect> Merge(std::vector<PixelRect> boxes) {
    constexpr std::size_t kMostBoxes = 3;
    while (true) {
        // Two that touch, or else the two that grow least together.
        std::size_t first = 0, second = 0;
        long least = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                // Boxes that do not touch never grow by less than 0, so -1 puts touching pairs
                // first. Two of 10 by 10 with a gap of 10 between them join into 30 by 10, a
                // growth of 300 - 200 = 100.
                const long growth =
                    Touch(boxes[i], boxes[j]) ? -1 : Area(boxes[i].Union(boxes[j])) - Area(boxes[i]) - Area(boxes[j]);
                if (growth < least) std::tie(least, first, second) = std::tuple(growth, i, j);
            }
        }
        // No pair touches when the least is 0 or more. With one box or none there is no pair, and
        // the least stays at its maximum.
        if (least >= 0 && boxes.size() <= kMostBoxes) return boxes;
        // The joined box may now touch others, so all pairs are looked at again. The second index
        // is the larger, so erasing it leaves the first in place.
        boxes[first] = boxes[first].Union(boxes[second]);
        boxes.erase(boxes.begin() + static_cast<long>(second));
    }
}

} // namespace

std::vector<PixelRect> GrownForKeeping(std::span<const PixelRect> boxes, const PixelRect& screen) {
    // A square that turns grows by a fifth of its side each way at 45 degrees.
    constexpr int kShare = 5, kLeast = 2;
    std::vector<PixelRect> grown;
    for (const PixelRect& box : boxes) {
        // The longer side sets the margin both ways: a box of 100 by 40 gets 100 / 5 + 2 = 22 on
        // each side and becomes 144 by 84.
        const int margin = std::max(box.width, box.height) / kShare + kLeast;
        const PixelRect part =
            PixelRect{box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin}.Intersection(
                screen);
        if (!part.Empty()) grown.push_back(part);
    }
    return Merge(std::move(grown));
}

void FrameRecord::Start(GLuint screenFramebuffer) {
    bytes.clear();
    calls.clear();
    notes.clear();
    // Names still waiting here would never be deleted, so a record must have ended with Run,
    // RunKeeping, RunFromKept or Drop before it starts again.
    deletions.clear();
    screen = screenFramebuffer;
    // Matches the last record's `changesAfter` only if no counted call or deletion came between
    // the two frames.
    changesBefore = Recorder::changes;
    ranEarly = 0;
    readsScreen = feedback = drawsMeshes = ranAhead = false;
    settled = 0;
    drawsElsewhere.reset();
    fresh.clear();
    lastRead.reset();
    Recorder::note = -1;
    Recorder::active = this;
}

void FrameRecord::Stop() {
    Recorder::active = nullptr;
    Recorder::note = -1;
    if (!drawsMeshes) return;
    const auto last = std::ranges::find(calls | std::views::reverse, Sort::Drawing, &Call::sort);
    // The number of calls up to and with the last plain drawing call: for State, Drawing, State,
    // ShapeDraw it is 2. It is 0 if there is none.
    settled = static_cast<std::size_t>(calls.rend() - last);
    // Only where flat shapes follow is there anything to gain.
    if (settled == calls.size() || lastRead >= settled) settled = 0;
}

std::size_t FrameRecord::SameUpTo(const FrameRecord& last) const {
    // Ends as the number of leading calls that are alike in sort and bytes. If calls 0 to 3 agree,
    // and 3 only sets state for a batch whose data differs at 4, the step back below makes it 3.
    std::size_t i = 0;
    for (const std::size_t common = std::min(calls.size(), last.calls.size()); i < common; ++i) {
        const Call &now = calls[i], &before = last.calls[i];
        if (now.sort != before.sort || !SameBytes(std::span(bytes).subspan(now.offset, now.size),
                                                  std::span(last.bytes).subspan(before.offset, before.size)))
            break;
    }
    // The calls before the batch's draw that upload its vertices or set its uniforms must run with it.
    while (i > 0 && calls[i - 1].sort != Sort::Drawing && calls[i - 1].sort != Sort::ShapeDraw) --i;
    // What it drew elsewhere before may be read after: only past its meshes is it known that only flat shapes on
    // the screen follow.
    if (drawsElsewhere && *drawsElsewhere < i && !(settled && i >= settled)) return 0;
    return i;
}

bool FrameRecord::SameAs(const FrameRecord& last) const {
    // Equal bytes mean the same functions, arguments and uploaded data in the same order. The
    // other conditions rule out what the bytes do not show: changes made between the frames, calls
    // already run, calls run ahead, and effects fed by their own last picture.
    return changesBefore == last.changesAfter && ranEarly == 0 && !feedback && !ranAhead && screen == last.screen &&
           bytes == last.bytes;
}

// No value means that the frame must be drawn whole. An empty list means that no shape differs,
// which is not the same to the caller: Run takes an empty list as the whole frame.
std::optional<std::vector<PixelRect>> FrameRecord::ChangesSince(const FrameRecord& last,
                                                                const PixelRect& screenBox) const {
    if (changesBefore != last.changesAfter || ranEarly > 0 || readsScreen || feedback || ranAhead ||
        screen != last.screen) {
        return std::nullopt;
    }
    const auto bytesOf = [](const FrameRecord& record, const Call& call) {
        return std::span(record.bytes).subspan(call.offset, call.size);
    };
    // Past a few dozen boxes, joining them would cost more than drawing the frame whole: so many are not kept.
    constexpr std::size_t kMostChanged = 32;
    bool tooMany = false;
    const auto addAll = [&](std::vector<PixelRect>& boxes, const Note& note, std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && !tooMany; ++k) {
            AddBox(boxes, note.shapes[k].box, screenBox);
            // 32 boxes still pass; the 33rd sets the flag, which stops the loops here and below.
            tooMany = boxes.size() > kMostChanged;
        }
    };
    std::vector<PixelRect> boxes;
    std::size_t i = 0;
    // A copy of the screen is the same as the last frame's if every call up to it is: then the box's pixels of it are
    // made again as they were, and the others kept from before.
    std::optional<std::size_t> firstChange;
    for (; i < std::min(calls.size(), last.calls.size()); ++i) {
        const Call &now = calls[i], &before = last.calls[i];
        // Two shape draws are compared by their notes even if their own bytes agree, as those hold
        // counts and offsets but not the vertices.
        const bool shapes = now.sort == Sort::ShapeDraw && before.sort == Sort::ShapeDraw;
        if (!shapes && now.sort == before.sort && SameBytes(bytesOf(*this, now), bytesOf(last, before))) continue;
        if (now.sort == Sort::ShapeData && before.sort == Sort::ShapeData) continue; // the draw's shapes tell
        if (!shapes) break;
        const std::size_t boxesBefore = boxes.size();
        // The shapes that differ are drawn anew, where they were and where they are. Of as many shapes as before,
        // those that differ in their place; else all but those alike at the start and at the end.
        const Note &a = last.notes[before.note], &b = notes[now.note];
        const auto same = [&](const Shape& x, const Shape& y) {
            return SameBytes(std::span(a.bytes).subspan(x.first, x.size), std::span(b.bytes).subspan(y.first, y.size));
        };
        if (a.shapes.size() == b.shapes.size()) {
            // From A B C to A X C, only the boxes of B and X are added.
            for (std::size_t k = 0; k < a.shapes.size() && !tooMany; ++k) {
                if (same(a.shapes[k], b.shapes[k])) continue;
                addAll(boxes, a, k, k + 1);
                addAll(boxes, b, k, k + 1);
            }
        } else {
            // From A B C D to A C D, the head is 1 and the tail 2, so only B's old box is added.
            const std::size_t fewer = std::min(a.shapes.size(), b.shapes.size());
            std::size_t head = 0, tail = 0;
            while (head < fewer && same(a.shapes[head], b.shapes[head])) ++head;
            // The limit keeps head and tail from overlapping: from A A to A A A the head is
            // already 2, the tail stays 0, and only the third A is added.
            while (tail < fewer - head &&
                   same(a.shapes[a.shapes.size() - 1 - tail], b.shapes[b.shapes.size() - 1 - tail]))
                ++tail;
            for (const Note* note : {&a, &b}) addAll(boxes, *note, head, note->shapes.size() - tail);
        }
        if (tooMany) return std::nullopt;
        if (boxes.size() > boxesBefore && !firstChange) firstChange = i;
    }
    // One record ran out first or the calls parted: that place is the first change, unless a batch
    // before it already differed.
    if (i < std::max(calls.size(), last.calls.size()) && !firstChange) firstChange = i;
    for (const FrameRecord* record : {this, &last}) {
        // A copy made at or after the first change, in either frame, may hold other pixels than
        // last time, and what is drawn with it could then differ outside the boxes too.
        if (record->lastRead && firstChange && *firstChange <= *record->lastRead) return std::nullopt;
    }
    // From the first call that differs otherwise, both frames go their own ways to the end, as when a batch comes or
    // goes at the top: what either draws from there, if it draws only flat shapes, is drawn anew where it was and
    // where it is. What the calls before drew is the same; nothing after them reads their pixels, and what they
    // set is set again by any later call that needs it, as it would be for a frame drawn whole.
    for (const FrameRecord* record : {this, &last}) {
        for (std::size_t k = i; k < record->calls.size(); ++k) {
            const Call& call = record->calls[k];
            // A mesh, clear or blit has no note to say which pixels it touches, so none can be
            // left out.
            if (call.sort == Sort::Drawing) return std::nullopt;
            if (call.sort == Sort::ShapeDraw) {
                const Note& note = record->notes[call.note];
                addAll(boxes, note, 0, note.shapes.size());
                if (tooMany) return std::nullopt;
            }
        }
    }
    boxes = Merge(std::move(boxes));
    // Past half the screen, the boxes would cost as much as the whole.
    long area = 0;
    // Merge leaves no two boxes overlapping, so no pixel is counted twice.
    for (const PixelRect& box : boxes) area += Area(box);
    if (area * 2 > Area(screenBox)) return std::nullopt;
    return boxes;
}

namespace {

/// Copies the pixels of `part` from one framebuffer to another, leaving the calls' own bindings and scissor as they
/// were.
void CopyPixels(GLuint from, GLuint to, const PixelRect& part) {
    // Asks GL and not Recorder, whose fields stand where the recording ended, not at the call now
    // being run.
    GLint drawn = 0, read = 0;
    ::glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    ::glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    const bool scissored = ::glIsEnabled(GL_SCISSOR_TEST);
    ::glDisable(GL_SCISSOR_TEST);
    ::glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    ::glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // The same corners serve for source and destination, so each pixel keeps its place. The
    // scissor is off because it would cut the destination of a blit.
    const GLint right = part.x + part.width, top = part.y + part.height;
    ::glBlitFramebuffer(part.x, part.y, right, top, part.x, part.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    ::glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    ::glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
    if (scissored) ::glEnable(GL_SCISSOR_TEST);
}

} // namespace

bool FrameRecord::RunKeeping(GLuint keep, const PixelRect& whole) {
    keptPart = whole;
    // The copy is made on the way past the settled point, so it is left out if there is none or if
    // its calls have already run. The result tells the caller whether `keep` now holds this frame.
    const bool keeps = settled > ranEarly;
    RunCalls(ranEarly, nullptr, keeps ? keep : 0, settled);
    Delete();
    return keeps;
}

void FrameRecord::RunKeeping(std::span<const PixelRect> boxes, std::size_t at, GLuint keep) {
    // Each box plays the record again from the first call not yet run. Deletions wait until the
    // last box, as every pass uses the same objects.
    for (const PixelRect& box : boxes) RunCalls(ranEarly, &box, at > ranEarly ? keep : 0, at);
    Delete();
}

void FrameRecord::RunFromKept(std::span<const PixelRect> boxes, std::size_t at, GLuint kept) {
    // `at` must not be below `ranEarly`, or the loop in RunCalls starts past it and the kept
    // pixels are never copied in.
    for (const PixelRect& box : boxes) RunCalls(ranEarly, &box, kept, at, true);
    Delete();
}

void FrameRecord::RunCalls(std::size_t first, const PixelRect* box, GLuint keep, std::size_t at, bool fromKept) {
    // Within a box, the frame's own scissor is kept to the box.
    bool scissored = false;
    PixelRect scissor;
    const auto confine = [&] {
        const PixelRect part = scissored ? scissor.Intersection(*box) : *box;
        ::glEnable(GL_SCISSOR_TEST);
        ::glScissor(part.x, part.y, std::max(part.width, 0), std::max(part.height, 0));
    };
    // A batch of shapes that all miss the box is left out, with its vertices.
    std::vector<bool> missing;
    if (box) {
        confine();
        missing.resize(calls.size());
        bool batchMisses = false;
        // Goes backwards because a batch's uploads come before its draw: the draw settles whether
        // the batch misses the box, and the uploads met next take over that answer.
        for (std::size_t i = calls.size(); i-- > first;) {
            const Call& call = calls[i];
            if (call.sort == Sort::ShapeDraw) {
                batchMisses = std::ranges::none_of(
                    notes[call.note].shapes, [&](const Shape& shape) { return !shape.box.Intersection(*box).Empty(); });
            }
            missing[i] = (call.sort == Sort::ShapeDraw || call.sort == Sort::ShapeData) && batchMisses;
        }
    }
    // Takes one turn more than there are calls, so that an `at` equal to their number still gets
    // its copy after the last one.
    for (std::size_t i = first; i <= calls.size(); ++i) {
        if (keep && i == at) {
            const PixelRect part = box ? *box : keptPart;
            if (fromKept) {
                CopyPixels(keep, screen, part);
            } else {
                CopyPixels(screen, keep, part);
            }
        }
        if (i == calls.size()) break;
        const Call& call = calls[i];
        // The kept picture already holds what these drew. State and content calls still run, as
        // later calls may rely on the bindings, uniforms and textures they set.
        if (fromKept && i < at &&
            (call.sort == Sort::Drawing || call.sort == Sort::ShapeDraw || call.sort == Sort::ShapeData))
            continue;
        if (box && missing[i]) continue;
        // From here `at` is the call's place in the bytes, not the parameter.
        const std::byte* at = bytes.data() + call.offset;
        Recorder::Runner runner;
        std::memcpy(&runner, at, sizeof runner);
        // Run as they are, these would let drawing out of the box or lift its limit. They are only
        // remembered, and GL gets their overlap with the box.
        if (box && (call.sort == Sort::ScissorOn || call.sort == Sort::ScissorOff || call.sort == Sort::ScissorBox)) {
            if (call.sort == Sort::ScissorBox) {
                // The types must match the arguments that glScissor below records, in number and
                // order.
                const auto [x, y, width, height] = Recorder::Read<GLint, GLint, GLsizei, GLsizei>(at + sizeof runner);
                scissor = {x, y, width, height};
            } else {
                scissored = call.sort == Sort::ScissorOn;
            }
            confine();
            continue;
        }
        runner(at + sizeof runner);
    }
    if (!box) return;
    // As the frame left it.
    (scissored ? ::glEnable : ::glDisable)(GL_SCISSOR_TEST);
    ::glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
}

void FrameRecord::Run(std::span<const PixelRect> boxes) {
    // An empty list runs the whole frame, not nothing; a frame that needs no drawing goes to Drop.
    if (boxes.empty()) {
        RunCalls(ranEarly, nullptr);
    } else {
        for (const PixelRect& box : boxes) RunCalls(ranEarly, &box);
    }
    Delete();
}

void FrameRecord::Drop() {
    // The calls are never run, but the names the frame gave up still have to go, and
    // `changesAfter` must be set for the next comparison.
    Delete();
}

void FrameRecord::Delete() {
    for (const auto& [kind, name] : deletions) Recorder::DeleteNow(kind, name);
    deletions.clear();
    // Read after the deletions, which raise the count themselves, so that a frame's own clearing
    // up does not pass for a change between frames.
    changesAfter = Recorder::changes;
}

void NoteShapes(std::span<const std::byte> bytes, std::span<const Shape> shapes) {
    Recorder::NoteShapes(bytes, shapes);
}

void NoteFeedback() {
    Recorder::NoteFeedback();
}

bool Recording() {
    return Recorder::active != nullptr;
}

// While this lives, calls go to GL at once, ahead of those already recorded. It restores what it
// found, so one may stand inside another.
RunAhead::RunAhead() : held(std::exchange(Recorder::active, nullptr)) {
    // The record does not show these calls, so the frame can no longer be judged by its bytes.
    if (held) held->ranAhead = true;
}

RunAhead::~RunAhead() {
    Recorder::active = held;
}

} // namespace dawdle::gpu

namespace dawdle {
namespace {

using gpu::Recorder;
using Sort = Recorder::Sort;

Sort ScissorSort(GLenum capability, Sort sort) {
    // Only the scissor test has sorts of its own, by which RunCalls finds the calls it must fit to
    // a box.
    return capability == GL_SCISSOR_TEST ? sort : Sort::State;
}

std::size_t PixelBytes(GLsizei width, GLsizei height, GLenum format, GLenum type) {
    // Four bytes a pixel, so 16 by 8 gives 512. Such rows are always a multiple of four bytes
    // long, so GL's default row alignment adds no padding to count.
    if (format != GL_RGBA || type != GL_UNSIGNED_BYTE) throw std::invalid_argument("only RGBA bytes are uploaded");
    return static_cast<std::size_t>(width) * height * 4;
}

// The calls with data take it first.
void BufferDataWith(const void* data, GLenum target, GLsizeiptr size, GLenum usage) {
    ::glBufferData(target, size, data, usage);
}
void TexImage2DWith(const void* pixels, GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                    GLint border, GLenum format, GLenum type) {
    ::glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}
void TexSubImage2DWith(const void* pixels, GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                       GLenum format, GLenum type) {
    ::glTexSubImage2D(target, level, x, y, width, height, format, type, pixels);
}
void Uniform2fvWith(const void* values, GLint location, GLsizei count) {
    ::glUniform2fv(location, count, static_cast<const GLfloat*>(values));
}
void Uniform3fvWith(const void* values, GLint location, GLsizei count) {
    ::glUniform3fv(location, count, static_cast<const GLfloat*>(values));
}
void Uniform4fvWith(const void* values, GLint location, GLsizei count) {
    ::glUniform4fv(location, count, static_cast<const GLfloat*>(values));
}
void UniformMatrix4fvWith(const void* values, GLint location, GLsizei count, GLboolean transpose) {
    ::glUniformMatrix4fv(location, count, transpose, static_cast<const GLfloat*>(values));
}

std::span<const std::byte> Floats(const GLfloat* values, std::size_t count) {
    return gpu::BytesOf(values, count * sizeof(GLfloat));
}

} // namespace

// clang-format off
void glActiveTexture(GLenum texture) { Recorder::Call<::glActiveTexture>(Sort::State, texture); }
// Code in this namespace that calls a GL function by its bare name finds these wrappers first; the
// leading `::` reaches GL itself.
void glBindBuffer(GLenum target, GLuint buffer) { Recorder::Call<::glBindBuffer>(Sort::State, target, buffer); }
void glBindRenderbuffer(GLenum target, GLuint renderbuffer) {
    Recorder::Call<::glBindRenderbuffer>(Sort::State, target, renderbuffer);
}
void glBindTexture(GLenum target, GLuint texture) { Recorder::Call<::glBindTexture>(Sort::State, target, texture); }
void glBindVertexArray(GLuint array) { Recorder::Call<::glBindVertexArray>(Sort::State, array); }
void glBlendFunc(GLenum source, GLenum destination) {
    Recorder::Call<::glBlendFunc>(Sort::State, source, destination);
}
void glBlendFuncSeparate(GLenum sourceRgb, GLenum destinationRgb, GLenum sourceAlpha, GLenum destinationAlpha) {
    Recorder::Call<::glBlendFuncSeparate>(Sort::State, sourceRgb, destinationRgb, sourceAlpha, destinationAlpha);
}
void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    Recorder::Call<::glClearColor>(Sort::State, red, green, blue, alpha);
}
void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
    // Set when the call is made and not when it is run, as are the scissor and framebuffer fields,
    // because the notes are taken while recording.
    Recorder::allColours = red && green && blue && alpha;
    Recorder::Call<::glColorMask>(Sort::State, red, green, blue, alpha);
}
void glDepthFunc(GLenum function) { Recorder::Call<::glDepthFunc>(Sort::State, function); }
void glDepthMask(GLboolean flag) { Recorder::Call<::glDepthMask>(Sort::State, flag); }
void glDisable(GLenum capability) {
    if (capability == GL_SCISSOR_TEST) Recorder::scissorOn = false;
    Recorder::Call<::glDisable>(ScissorSort(capability, Sort::ScissorOff), capability);
}
void glEnable(GLenum capability) {
    if (capability == GL_SCISSOR_TEST) Recorder::scissorOn = true;
    Recorder::Call<::glEnable>(ScissorSort(capability, Sort::ScissorOn), capability);
}
void glFlush() { Recorder::Call<::glFlush>(Sort::State); }
void glFrontFace(GLenum mode) { Recorder::Call<::glFrontFace>(Sort::State, mode); }
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    Recorder::scissor = {x, y, width, height};
    Recorder::Call<::glScissor>(Sort::ScissorBox, x, y, width, height);
}
void glStencilFunc(GLenum function, GLint reference, GLuint mask) {
    Recorder::Call<::glStencilFunc>(Sort::State, function, reference, mask);
}
void glStencilMask(GLuint mask) { Recorder::Call<::glStencilMask>(Sort::State, mask); }
void glStencilOp(GLenum fail, GLenum depthFail, GLenum pass) {
    Recorder::Call<::glStencilOp>(Sort::State, fail, depthFail, pass);
}
void glUseProgram(GLuint program) { Recorder::Call<::glUseProgram>(Sort::State, program); }
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    Recorder::Call<::glViewport>(Sort::State, x, y, width, height);
}

// From here to the uniform uploads the calls are sorted as content: made outside a frame, each
// raises `changes`, which the state calls above do not.
void glEnableVertexAttribArray(GLuint index) { Recorder::Call<::glEnableVertexAttribArray>(Sort::Content, index); }
void glFramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbufferTarget, GLuint renderbuffer) {
    Recorder::Call<::glFramebufferRenderbuffer>(Sort::Content, target, attachment, renderbufferTarget, renderbuffer);
}
void glFramebufferTexture2D(GLenum target, GLenum attachment, GLenum textureTarget, GLuint texture, GLint level) {
    Recorder::Call<::glFramebufferTexture2D>(Sort::Content, target, attachment, textureTarget, texture, level);
}
void glRenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum format, GLsizei width, GLsizei height) {
    Recorder::Call<::glRenderbufferStorageMultisample>(Sort::Content, target, samples, format, width, height);
}
void glTexParameteri(GLenum target, GLenum name, GLint value) {
    Recorder::Call<::glTexParameteri>(Sort::Content, target, name, value);
}
void glTexStorage2D(GLenum target, GLsizei levels, GLenum format, GLsizei width, GLsizei height) {
    Recorder::Call<::glTexStorage2D>(Sort::Content, target, levels, format, width, height);
}
void glUniform1f(GLint location, GLfloat value) { Recorder::Call<::glUniform1f>(Sort::Content, location, value); }
void glUniform1i(GLint location, GLint value) { Recorder::Call<::glUniform1i>(Sort::Content, location, value); }
void glUniform4f(GLint location, GLfloat x, GLfloat y, GLfloat z, GLfloat w) {
    Recorder::Call<::glUniform4f>(Sort::Content, location, x, y, z, w);
}
void glVertexAttrib4f(GLuint index, GLfloat x, GLfloat y, GLfloat z, GLfloat w) {
    Recorder::Call<::glVertexAttrib4f>(Sort::Content, index, x, y, z, w);
}
void glVertexAttribDivisor(GLuint index, GLuint divisor) {
    Recorder::Call<::glVertexAttribDivisor>(Sort::Content, index, divisor);
}
void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                           const void* pointer) {
    Recorder::Call<::glVertexAttribPointer>(Sort::Content, index, size, type, normalized, stride, pointer);
}
// NoteShapes has to come before a batch's uploads. Otherwise they are plain content, and the first
// changed byte ends the call by call comparison in ChangesSince.
void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    // A batch's vertices and indices are compared shape by shape, as its draw call's note gives them.
    const Sort sort = Recorder::active && Recorder::note >= 0 ? Sort::ShapeData : Sort::Content;
    Recorder::CallWithData<BufferDataWith>(sort, gpu::BytesOf(data, static_cast<std::size_t>(size)), target,
                                           size, usage);
}
void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels) {
    Recorder::CallWithData<TexImage2DWith>(Sort::Content, gpu::BytesOf(pixels, PixelBytes(width, height, format, type)),
                                           target, level, internalFormat, width, height, border, format, type);
}
void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const void* pixels) {
    Recorder::CallWithData<TexSubImage2DWith>(Sort::Content,
                                              gpu::BytesOf(pixels, PixelBytes(width, height, format, type)), target,
                                              level, x, y, width, height, format, type);
}
void glUniform2fv(GLint location, GLsizei count, const GLfloat* values) {
    // The count is in vectors of two floats, so 3 of them copy 6 floats; the calls below do the
    // same with 3, 4 and 16.
    Recorder::CallWithData<Uniform2fvWith>(Sort::Content, Floats(values, 2 * count), location, count);
}
void glUniform3fv(GLint location, GLsizei count, const GLfloat* values) {
    Recorder::CallWithData<Uniform3fvWith>(Sort::Content, Floats(values, 3 * count), location, count);
}
void glUniform4fv(GLint location, GLsizei count, const GLfloat* values) {
    Recorder::CallWithData<Uniform4fvWith>(Sort::Content, Floats(values, 4 * count), location, count);
}
void glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* values) {
    Recorder::CallWithData<UniformMatrix4fvWith>(Sort::Content, Floats(values, 16 * count), location, count,
                                                 transpose);
}

void glClear(GLbitfield mask) {
    // A clear is a plain drawing call but not a mesh draw, so a frame of one clear and flat shapes
    // gets no settled point.
    Recorder::NoteClear(mask);
    Recorder::Call<::glClear>(Sort::Drawing, mask);
}
void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    Recorder::NoteMeshDraw();
    Recorder::Call<::glDrawArrays>(Sort::Drawing, mode, first, count);
}
// Only the value of `indices` is recorded, not what it points to, so it has to be an offset into
// the bound index buffer. The same goes for the pointer of glVertexAttribPointer.
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    Recorder::NoteMeshDraw();
    Recorder::Call<::glDrawElements>(Sort::Drawing, mode, count, type, indices);
}
void glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances) {
    Recorder::NoteMeshDraw();
    Recorder::Call<::glDrawElementsInstanced>(Sort::Drawing, mode, count, type, indices, instances);
}
// clang-format on

void glBindFramebuffer(GLenum target, GLuint framebuffer) {
    // GL_FRAMEBUFFER passes both tests, as it binds for drawing and reading at once.
    if (target != GL_READ_FRAMEBUFFER) Recorder::drawing = framebuffer;
    if (target != GL_DRAW_FRAMEBUFFER) Recorder::reading = framebuffer;
    Recorder::Call<::glBindFramebuffer>(Sort::State, target, framebuffer);
}

void glBlitFramebuffer(GLint sourceX0, GLint sourceY0, GLint sourceX1, GLint sourceY1, GLint x0, GLint y0, GLint x1,
                       GLint y1, GLbitfield mask, GLenum filter) {
    const auto box = [](GLint x0, GLint y0, GLint x1, GLint y1) {
        // Corners may come in either order, for a mirrored copy: x from 10 to 4 gives a box at 4,
        // 6 wide.
        return PixelRect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    };
    Recorder::NoteBlit(box(sourceX0, sourceY0, sourceX1, sourceY1), box(x0, y0, x1, y1), mask);
    Recorder::Call<::glBlitFramebuffer>(Sort::Drawing, sourceX0, sourceY0, sourceX1, sourceY1, x0, y0, x1, y1, mask,
                                        filter);
}

void glDeleteBuffers(GLsizei count, const GLuint* names) {
    // The kind is the case number in DeleteNow, here and in the calls below, so the two must
    // change together.
    Recorder::Delete(0, count, names);
}
void glDeleteFramebuffers(GLsizei count, const GLuint* names) {
    Recorder::Delete(1, count, names);
}
void glDeleteProgram(GLuint program) {
    Recorder::Delete(2, 1, &program);
}
void glDeleteRenderbuffers(GLsizei count, const GLuint* names) {
    Recorder::Delete(3, count, names);
}
void glDeleteTextures(GLsizei count, const GLuint* names) {
    Recorder::Delete(4, count, names);
}
void glDeleteVertexArrays(GLsizei count, const GLuint* names) {
    Recorder::Delete(5, count, names);
}

GLenum glCheckFramebufferStatus(GLenum target) {
    // The answer depends on calls that are only recorded so far, so they have to run first. This
    // gives up reuse of the last picture for the frame.
    Recorder::RunSoFar();
    return ::glCheckFramebufferStatus(target);
}

void glFinish() {
    Recorder::RunSoFar();
    ::glFinish();
}

void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels) {
    // Without this the pixels would be those from before the frame's recorded calls.
    Recorder::RunSoFar();
    ::glReadPixels(x, y, width, height, format, type, pixels);
}

} // namespace dawdle
