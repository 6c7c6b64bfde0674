#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/core/object.h"
#include "engine/device/java_bridge.h"
#include "engine/render/texture.h"

namespace dawdle {
class Camera;
class Canvas;
class RawImage;
} // namespace dawdle

/// Random numbers, screen measures, colours and textures. Outline meshes are in outline_meshes.h.
namespace dawdle::QZCommon::QZTool {

/// Whether `Rand` uses the toolkit's own generator rather than the engine's.
inline bool UseSeed = false;
int Seed();
/// Also turns `UseSeed` on.
void SetSeed(int seed);
/// One step of the generator: 0 to 32767.
int MS_Rand(int& seed);
/// From `min` up to but not including `max`.
int Rand(int min, int max);
/// Visits the indices, both ends included, in random order until the action answers false.
void ExecuteForEachRandomIndex(int beginIndex, int endIndex, const std::function<bool(int)>& action);
/// A number below `max` that is always the same on this device; a `max` of 0 is no limit.
int GetUniqueIndex(int max);

JavaRef DisplayMetrics();
float GetScreenDPI();
Vec2 GetScreenPixelSize();
// These want an orthographic camera, and give -1 without any.
float ConvertPixelToMillimeter(Ref<Camera> camera, float pixel);
float ConvertPixelToWorldLength(Ref<Camera> camera, float pixel);
float ConvertMillimeterToWorldLength(Ref<Camera> camera, float millimeter);
/// Screen pixels per reference pixel of a canvas that keeps its height; -1 without a canvas.
float GetRateEGUICanvasPixel(Ref<Canvas> canvas);

// The number is 0xAARRGGBB.
Pixel UIntToColor(std::uint32_t color);
std::uint32_t ColorToUInt(Pixel color);

std::shared_ptr<Texture> CreateDummyTexture(int width, int height, Color color);
void ConvertToNonTransparent(Texture* texture);
/// Replaces the target with the textures, scaled into a grid that is filled row by row from the top left.
void MergeTexture2D(Texture* target, std::span<const std::shared_ptr<Texture>> textures, int xCount, int yCount);
/// Shows the texture in the screen's lower left corner, that share of the screen high, through scene loads.
Ref<RawImage> MakeGUITexture(std::shared_ptr<Texture> tex, float screenScaleHeight);

} // namespace dawdle::QZCommon::QZTool
