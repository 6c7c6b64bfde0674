/*
 * Draws SVG text with librsvg onto a cairo surface and passes the result on, either as pixels with
 * the rows turned over or as a PNG address for a repeating tile. Both ways go through the same
 * drawing step, which throws the library's message on failure. A tile is drawn larger than asked,
 * its surplus is blended into the opposite edges, and its address is kept for the rest of the run
 * under its SVG text.
 */
#include "bake/pictures/rasteriser.h"

#include <librsvg/rsvg.h>

#include <mutex>

namespace dawdle::bake::svg {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface Draw(const std::string& svg, glm::ivec2 size) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), cairo_surface_destroy);
    if (handle) {
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
        const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
        // Parsing and rendering report through the same error pointer. Without a handle this step
        // is skipped and the parse error is thrown below.
        rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    }
    if (const std::unique_ptr<GError, decltype(&g_error_free)> fault(error, g_error_free); fault) {
        throw std::runtime_error(fault->message);
    }
    // Cairo must finish pending drawing before its memory is read directly.
    cairo_surface_flush(surface.get());
    return surface;
}

/// The library's own stitching of noise leaves a seam.
Surface Seamless(const Surface& drawn, glm::ivec2 size) {
    constexpr int kChannels = 4;
    unsigned char* data = cairo_image_surface_get_data(drawn.get());
    const int stride = cairo_image_surface_get_stride(drawn.get());
    const auto fade = [data](int at, int beyond, int distance) {
        // At distance 0 the pixel is replaced by the one a whole tile further on, which continues
        // the opposite edge; halfway, at 32, the two mix equally.
        const float share = SmoothStep(0, 1, static_cast<float>(distance) / kTileOverlap);
        data[at] = RoundToInt(Lerp(data[at + beyond], data[at], share));
    };
    // The surplus rows are faded sideways too, because the next loop blends them into the top and
    // would otherwise bring the seam back in the corners.
    for (int y = 0; y < size.y + kTileOverlap; ++y) {
        for (int i = 0; i < kTileOverlap * kChannels; ++i) fade(y * stride + i, size.x * kChannels, i / kChannels);
    }
    for (int i = 0; i < kTileOverlap * stride; ++i) fade(i, size.y * stride, i / stride);
    // This surface borrows the memory of the drawn one and keeps its wider stride, so the drawn
    // surface must outlive it.
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, size.x, size.y, stride),
            cairo_surface_destroy};
}

std::string PngAddress(const Surface& surface) {
    std::vector<guchar> png;
    // Cairo hands over the PNG in pieces, with the vector passed through its untyped pointer.
    const auto append = [](void* to, const unsigned char* data, unsigned size) {
        std::copy_n(data, size, std::back_inserter(*static_cast<std::vector<guchar>*>(to)));
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    const std::unique_ptr<gchar, decltype(&g_free)> encoded(g_base64_encode(png.data(), png.size()), g_free);
    return std::string("data:image/png;base64,") + encoded.get();
}

} // namespace

std::vector<Pixel> Rasterise(const std::string& svg, glm::ivec2 size) {
    const Surface surface = Draw(svg, size);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<Pixel> pixels(size.x * size.y);
    for (int y = 0; y < size.y; ++y) {
        // Cairo's first row is the top one, so output row 0 reads the last row.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + (size.y - 1 - y) * stride);
        std::transform(row, row + size.x, &pixels[y * size.x], [](std::uint32_t argb) {
            // A pixel is one 32-bit word with alpha in the top byte: 0x80402010 gives red 0x40,
            // green 0x20, blue 0x10 and alpha 0x80.
            const auto byte = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
            return Pixel{byte(16), byte(8), byte(0), byte(24)};
        });
    }
    return pixels;
}

const std::string& RasteriseTile(const std::string& svg, glm::ivec2 size) {
    struct Drawn {
        std::mutex drawing;
        std::string address;
    };
    static std::mutex looking;
    static std::map<std::string, Drawn> cache;
    std::unique_lock lookup(looking);
    // The SVG text alone is the key, so it must imply the size, as the composer's viewBox does.
    // References into a map survive later insertions, so the entry can be used once the map is
    // unlocked.
    Drawn& drawn = cache[svg];
    lookup.unlock();
    // Each entry has its own lock, so different tiles are drawn side by side while equal requests
    // wait for the first. If drawing throws, the address stays empty and the next request tries
    // again.
    const std::scoped_lock lock(drawn.drawing);
    if (drawn.address.empty()) drawn.address = PngAddress(Seamless(Draw(svg, size + kTileOverlap), size));
    return drawn.address;
}

} // namespace dawdle::bake::svg
