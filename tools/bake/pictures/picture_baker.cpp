/*
 * Composes each wanted picture of an SVG file into plain SVG, draws it and hands the encoded
 * pixels to the job. Composing comes first because a picture that gives no box takes it from what
 * was drawn. The box then fixes the picture's units, pivot, borders and pixel count, which are
 * checked before anything is emitted. Last, the SVG is finished for that box, its model links
 * become portraits, and it is rasterised.
 */
#include "bake/pictures/picture_baker.h"

#include "bake/models/portrait.h"
#include "bake/pictures/rasteriser.h"
#include "bake/pictures/svg_composer.h"
#include "engine/render/picture.h"

namespace dawdle::bake {
namespace {

constexpr int kLargestSide = 4096;

/// The attributes of a picture, with their variables filled in.
struct Attributes {
    pugi::xml_node element;
    svg::Scope scope;
    svg::Dice dice;

    // pugi's empty() tells whether the attribute is missing, so one written with an empty value
    // still counts as given.
    bool Has(const char* name) const { return !element.attribute(name).empty(); }
    std::string Text(const char* name) { return svg::Substitute(element.attribute(name).value(), scope, dice); }
    std::vector<float> Numbers(const char* name, int fewest, int most) {
        return svg::Numbers(Text(name), fewest, most);
    }
    float Number(const char* name, float usual) { return Has(name) ? Numbers(name, 1, 1)[0] : usual; }
};

/// The part of the drawing that the picture shows, y down.
Rect BoxOf(Attributes& attributes, const svg::Composer& composer) {
    for (const char* name : {"box", "viewBox"}) {
        if (!attributes.Has(name)) continue;
        const auto box = attributes.Numbers(name, 4, 4);
        return {box[0], box[1], box[2], box[3]};
    }
    Vec2 half;
    if (attributes.Has("size")) {
        const auto size = attributes.Numbers("size", 1, 2);
        half = Vec2(size.front(), size.back()) / 2.f;
    } else if (const auto drawn = composer.Bounds()) {
        // The box is centred on the origin. Its half side is the farthest reach from there,
        // rounded up to an even number, plus 2: a drawing from -10 to 13 gives 13, then 14, then
        // 16, so a side of 32.
        half = glm::ceil(glm::max(glm::abs(drawn->Min()), glm::abs(drawn->Max())) / 2.f) * 2.f + 2.f;
    }
    return Rect::FromCorners(-half, half);
}

PictureInfo InfoOf(Attributes& attributes, const Rect& box) {
    PictureInfo info{RoundToInt(box.width), RoundToInt(box.height)};
    info.pixelsPerUnit = attributes.Number("units", kPixelsPerUnit);
    if (attributes.Has("pivot")) {
        const auto pivot = attributes.Numbers("pivot", 2, 2);
        // The attribute is a point of the drawing, y down, while the stored pivot is a share of
        // the box from its lower left. In a box from -16 to 16, the point 0 16 becomes 0.5, 0.
        info.pivot = Vec2(pivot[0] - box.x, box.Max().y - pivot[1]) / box.Size();
    }
    if (attributes.Has("border")) {
        const auto border = attributes.Numbers("border", 1, 4);
        if (border.size() == 3)
            throw std::invalid_argument("border is one number, two (x y), or left bottom right top");
        // The sides run left, bottom, right, top, so the remainder spreads one number over all
        // four and two as x y x y.
        for (int side = 0; side < 4; ++side) info.border[side] = border[side % border.size()];
        if (info.border.x + info.border.z > box.width || info.border.y + info.border.w > box.height) {
            throw std::invalid_argument("the borders are wider than the picture");
        }
    }
    return info;
}

void BakePicture(BakeJob& job, svg::Library& library, const svg::Definition& picture) {
    Attributes attributes{picture.element, picture.scope, svg::Dice(picture.name)};
    // Inserting keeps names already in scope, so the picture's own variables win over the file's.
    attributes.scope.insert(picture.file->Params().begin(), picture.file->Params().end());
    svg::BindParams(picture.element, attributes.scope, attributes.dice);
    svg::Composer composer(library, picture.name);
    composer.Add(picture, attributes.scope);

    const Rect box = BoxOf(attributes, composer);
    const PictureInfo info = InfoOf(attributes, box);
    // Density adds pixels without changing the size in the info: a box of 100 x 50 at density 2
    // has 200 x 100 pixels and stays 100 x 50.
    const glm::ivec2 pixels = glm::round(box.Size() * attributes.Number("density", 1));
    const glm::ivec4 sides{pixels, info.width, info.height};
    // Clamping changes a vector only if one of its sides is out of range, so this one comparison
    // tests the pixel sides and the info's sides.
    if (glm::clamp(sides, 1, kLargestSide) != sides || info.pixelsPerUnit <= 0) {
        throw std::invalid_argument(fmt::format("{} is {} x {} pixels; a side must be 1 to {}", picture.name, pixels.x,
                                                pixels.y, kLargestSide));
    }
    job.Emit(picture.name, Picture::kExtension,
             Picture::Encode(info, svg::Rasterise(InlinePortraits(composer.Finish(box), job), pixels), pixels.x));
    if (attributes.Has("resource")) job.NameResource(attributes.Text("resource"), picture.name, Picture::kExtension);
}

// The lambda is needed because a default argument is not part of a function's type.
const Baker pictures{".svg", "pictures,models,src/engine/render/picture.cpp", [](BakeJob& job) { BakePictures(job); }};

} // namespace

void BakePictures(BakeJob& job, const std::function<bool(const std::string&)>& wanted) {
    svg::Library library(job);
    const svg::File& file = library.Own();
    for (const svg::Definition& picture : file.Pictures()) {
        if (!wanted || wanted(picture.name)) file.At(picture.element, [&] { BakePicture(job, library, picture); });
    }
}

} // namespace dawdle::bake
