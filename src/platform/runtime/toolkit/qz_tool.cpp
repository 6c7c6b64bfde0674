/*
 * Gathers helpers for random draws, screen measures, colours and textures. Random draws share one
 * seed: once it is set, Rand follows a repeatable sequence in which each draw moves the seed on,
 * and until then it uses the engine's generator. The length conversions chain through pixels, from
 * millimetres by the screen's density and to world units by the camera's height.
 */
#include "platform/runtime/toolkit/qz_tool.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/time/ms_random.h"

namespace dawdle::QZCommon::QZTool {
namespace {

constexpr float kMillimetresPerInch = 25.4f;

int seed = 0;

// Without a camera the conversions answer -1. One that is not orthographic still yields true, so
// its orthographicSize is used all the same.
bool HasCamera(Ref<Camera> camera) {
    if (!Debugger::Assert(camera, "Camera is null")) return false;
    Debugger::Assert(camera->orthographic, "Camera is not orthographic");
    return true;
}

float PixelsPerMillimetre() {
    return GetScreenDPI() / kMillimetresPerInch;
}

float WorldLengthOfPixel(const Camera& camera) {
    // orthographicSize is half the visible height: 5 on a screen 1000 pixels high gives 0.01 a
    // pixel.
    return 2 * camera.orthographicSize / camera.ScreenRect().height;
}

PixelRect WholeOf(const Texture& texture) {
    return {0, 0, texture.Width(), texture.Height()};
}

} // namespace

int Seed() {
    return seed;
}

void SetSeed(int value) {
    seed = value;
    UseSeed = true;
}

int MS_Rand(int& state) {
    Quillora::MSRandom generator(state);
    const int value = generator.Next();
    // Cutting the state to 32 bits does not alter the sequence, because a draw uses bits 16 to 30
    // and higher bits never carry down into them.
    state = static_cast<int>(generator.seed);
    return value;
}

int Rand(int min, int max) {
    if (!UseSeed) return RandomInt(min, max);
    Debugger::Assert(max >= min, "QZTool.Rand - Min can not be larger than the Max.");
    // Avoids a remainder by 0, and leaves the seed where it was.
    if (max == min) return max;
    // `max` itself is never drawn: a draw of 38 for 10 to 15 gives 10 + 38 % 5 = 13.
    return static_cast<int>(min + MS_Rand(seed) % (std::int64_t{max} - min));
}

void ExecuteForEachRandomIndex(int beginIndex, int endIndex, const std::function<bool(int)>& action) {
    Debugger::Assert(endIndex >= beginIndex && beginIndex >= 0,
                     "ExecuteOfEachRandomIndex - Index bigger than zero. Begin index bigger than end index.");
    // `endIndex` is included, so 2 to 4 visits 2, 3 and 4. The lower limit of 0 keeps a negative
    // count from turning into a huge size.
    std::vector<int> left(std::max(0, endIndex - beginIndex + 1));
    std::iota(left.begin(), left.end(), beginIndex);
    while (!left.empty()) {
        const int place = RandomIndex(left);
        // Returning false ends the visits; otherwise the index is removed, so none comes up twice.
        if (!action(left[place])) return;
        left.erase(left.begin() + place);
    }
}

// Adds up the id's characters, so one id keeps its number but different ids may share it: "AB" and
// "BA" both give 131. A `max` of 0 returns the sum itself.
int GetUniqueIndex(int max) {
    const auto& profileId = Quillora::Platform::Hooks().advertisingId;
    int sum = 0;
    for (const unsigned char byte : profileId ? profileId() : Quillora::NativeInterface::StaticAdvertiserIdentifier()) {
        // A character outside ASCII counts once, by its first byte.
        sum += byte < 0x80 ? byte : byte >= 0xc0 ? '?' : 0;
    }
    return max == 0 ? sum : sum % max;
}

JavaRef DisplayMetrics() {
    // Filled on the first call and kept, so later changes of the display do not show.
    static const JavaRef displayMetrics = [] {
        const JavaRef metrics = Java::New("android.util.DisplayMetrics");
        const JavaRef windowManager = Java::Activity()->Call("getWindowManager").AsObject();
        windowManager->Call("getDefaultDisplay").AsObject()->Call("getMetrics", metrics);
        return metrics;
    }();
    return displayMetrics;
}

float GetScreenDPI() {
    const float reported = Quillora::NativeInterface::GetScreenDPI();
    return Device::Is(DevicePlatform::Android) ? DisplayMetrics()->Field("ydpi").AsFloat() : reported;
}

Vec2 GetScreenPixelSize() {
    return Screen::Size();
}

float ConvertPixelToMillimeter(Ref<Camera> camera, float pixel) {
    return HasCamera(camera) ? pixel / PixelsPerMillimetre() : -1;
}

float ConvertPixelToWorldLength(Ref<Camera> camera, float pixel) {
    return HasCamera(camera) ? WorldLengthOfPixel(*camera) * pixel : -1;
}

float ConvertMillimeterToWorldLength(Ref<Camera> camera, float millimeter) {
    return HasCamera(camera) ? WorldLengthOfPixel(*camera) * PixelsPerMillimetre() * millimeter : -1;
}

float GetRateEGUICanvasPixel(Ref<Canvas> canvas) {
    if (!Debugger::Assert(canvas, "QZTool.GetRateEGUICanvasPixel : canvas scaler value is null")) return -1;
    Debugger::Assert(canvas->match == 1, "QZTool.GetRateEGUICanvasPixel : canvas.matchWidthOrHeight is not 1f.");
    const Vec2 rates = Screen::Size() / canvas->referenceSize;
    // Height decides in portrait and width in landscape: 2400 pixels over a reference height of
    // 1920 give 1.25.
    return Screen::Height() >= Screen::Width() ? rates.y : rates.x;
}

Pixel UIntToColor(std::uint32_t color) {
    // The top byte is alpha: 0x80FF0000 is red 255 with alpha 128.
    const auto channel = [color](int shift) { return static_cast<std::uint8_t>(color >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

std::uint32_t ColorToUInt(Pixel color) {
    // Alpha is widened first, since 128 or more shifted by 24 does not fit a signed int.
    return std::uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
}

std::shared_ptr<Texture> CreateDummyTexture(int width, int height, Color color) {
    return std::make_shared<Texture>(width, height, color);
}

void ConvertToNonTransparent(Texture* texture) {
    if (!Debugger::Assert(texture != nullptr)) return;
    for (Pixel& pixel : texture->Edit(WholeOf(*texture))) pixel.a = 255;
}

void MergeTexture2D(Texture* target, std::span<const std::shared_ptr<Texture>> textures, int xCount, int yCount) {
    if (!Debugger::Assert(target != nullptr)) return;
    // Collected apart from the target, which can therefore be one of the sources. Pixels that no
    // cell covers keep the default value.
    std::vector<Pixel> merged(target->Pixels().size());
    const int cells = xCount > 0 && yCount > 0 ? xCount * yCount : 0;
    for (int cell = 0; cell < cells && cell < std::ssize(textures); ++cell) {
        const auto& source = textures[cell];
        if (!source || source->Pixels().empty()) continue;
        const int width = target->Width() / xCount, height = target->Height() / yCount;
        // Rows of pixels run upwards but cells are filled from the top: in a 2 x 2 layout cell 0
        // starts one cell height up.
        const int left = width * (cell % xCount), bottom = height * (yCount - 1 - cell / xCount);
        for (int y = 0; y < height; ++y) {
            // The division must precede the multiplication by the width, so that the offset lands
            // on the start of a row.
            const auto row = source->Pixels().subspan(source->Height() * y / height * source->Width());
            for (int x = 0; x < width; ++x) {
                merged[(bottom + y) * target->Width() + left + x] = row[x * source->Width() / width];
            }
        }
    }
    std::ranges::copy(merged, target->Edit(WholeOf(*target)).begin());
}

Ref<RawImage> MakeGUITexture(std::shared_ptr<Texture> tex, float screenScaleHeight) {
    if (!tex) return {};
    const Ref<Object> overlay = Object::Create("GUITexture");
    KeepAcrossScenes(overlay);
    overlay->Add<Canvas>([](Canvas& canvas) { canvas.touchable = false; });

    const float aspect = static_cast<float>(tex->Width()) / tex->Height();
    const Ref<Object> picture = Object::Create("texture", overlay);
    picture->Add<UiRect>([&](UiRect& rect) {
        // Dividing by the screen's aspect keeps the picture's proportions: a square at height 0.5
        // on a 2:1 screen takes 0.25 of the width.
        rect.anchors = Vec4(0, 0, aspect * screenScaleHeight / Screen::Aspect(), screenScaleHeight);
    });
    const Ref<RawImage> image = picture->Add<RawImage>();
    image->SetTexture(std::move(tex));
    return image;
}

} // namespace dawdle::QZCommon::QZTool
