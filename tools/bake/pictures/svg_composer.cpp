/*
 * Rewrites a picture definition as one plain SVG document, with variables filled in and copies,
 * uses, paints, filters and tiles spelled out. Elements go into the body by recursion, while
 * whatever they refer to is built under defs, where equal definitions are merged and named. Add
 * comes first, Bounds may then measure the body, and Finish fits the filter regions to the
 * complete drawing before writing the text. Errors are thrown from wherever they are met, leaving
 * the document half built.
 */
#include "bake/pictures/svg_composer.h"

#include <sstream>

#include "bake/pictures/rasteriser.h"
#include "bake/pictures/svg_bounds.h"
#include "engine/core/strings.h"

namespace dawdle::bake::svg {
namespace {

// Counts nested AddCopy calls, including those inside definitions, so deep but finite nesting is
// refused too.
constexpr int kDeepest = 60;
using Names = std::set<std::string_view>;

// AddChildren passes over these; they are built when a reference reaches them through Instantiate
// or AddUse.
const Names kOnlyWhenNamed{"defs",     "linearGradient", "radialGradient", "pattern", "filter",
                           "clipPath", "mask",           "symbol",         "title",   "desc"};
const Names kDrawn{"g",       "use",      "rect", "circle", "ellipse", "line", "path",
                   "polygon", "polyline", "text", "tspan",  "stop",    "tile", "image"};
const Names kGroups{"picture", "svg", "symbol", "use"};
// Left out when attributes are copied, because other steps read them or, like id, they must not
// reach the result: Keep gives out the ids.
const Names kHandledApart{"id", "params", "filter", "transform", "at", "turn", "size", "xmlns", "xmlns:xlink"};
const Names kOfPictures{"box", "viewBox", "width", "height", "pivot", "border", "units", "density", "resource"};
// Fill is missing here because it may list several paints, which AddPaintLayers splits up.
const Names kColored{"stroke", "stop-color", "flood-color", "lighting-color", "color"};
const Names kPlainPaints{"none", "currentColor", "inherit", "transparent", "rgb", "rgba", "hsl", "hsla"};
/// Where each kind of gradient runs to.
const std::map<std::string_view, Vec2> kGradients{
    {"linear", {0, 1}}, {"across", {1, 0}}, {"diagonal", {1, 1}}, {"radial", {}}};

void Set(pugi::xml_node element, const char* name, const std::string& value) {
    pugi::xml_attribute existing = element.attribute(name);
    (existing ? existing : element.append_attribute(name)).set_value(value.c_str());
}

void SetRect(pugi::xml_node element, const Rect& rect) {
    Set(element, "x", Written(rect.x));
    Set(element, "y", Written(rect.y));
    Set(element, "width", Written(rect.width));
    Set(element, "height", Written(rect.height));
}

/// Puts a new group in the element's place, with the element inside.
pugi::xml_node Wrap(pugi::xml_node element) {
    // Moving keeps the element's handle valid, so callers can go on using it after it is wrapped.
    pugi::xml_node group = element.parent().insert_child_after("g", element);
    group.append_move(element);
    return group;
}

/// "url(#id)" as "#id"; anything else as it is.
std::string_view WithoutUrl(std::string_view text) {
    // For "url(#a)", 7 characters long, this takes 2 from position 4, which is "#a".
    return text.starts_with("url(") && text.ends_with(')') ? text.substr(4, text.size() - 5) : text;
}

std::string Url(const std::string& id) {
    return fmt::format("url(#{})", id);
}

std::string TextOf(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// A clip path may hold only shapes, so groups hand their transforms down and go.
void Ungroup(pugi::xml_node clip) {
    // A group within the group moves up and is met by a later round, so the loop ends with no
    // groups left at any depth. The outer transform is written first, as it applies last.
    while (pugi::xml_node group = clip.child("g")) {
        while (pugi::xml_node child = group.first_child()) {
            Set(child, "transform",
                fmt::format("{} {}", group.attribute("transform").value(), child.attribute("transform").value()));
            clip.append_move(child);
        }
        clip.remove_child(group);
    }
}

bool IsPicture(pugi::xml_node element) {
    return std::string_view(element.name()) == "picture" || std::string_view(element.name()) == "svg";
}

const char* HrefName(pugi::xml_node element) {
    return element.attribute("xlink:href") ? "xlink:href" : "href";
}

} // namespace

Composer::Composer(Library& library, std::string_view seed) : library(library), dice(seed) {
    // The picture's box is stretched over the whole surface whatever its proportions, since the
    // aspect ratio is not kept. The other attributes are defaults that elements inherit.
    document.load_string(R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none"
        color-interpolation-filters="sRGB" stroke-linecap="round" stroke-linejoin="round" fill="#3D3550"
        font-family="Quicksand,WenQuanYi Micro Hei" font-weight="bold" text-anchor="middle"><defs/><g/></svg>)");
    definitions = document.first_child().child("defs");
    body = document.first_child().child("g");
}

void Composer::Add(const Definition& picture, const Scope& scope) {
    AddCopy({*picture.file, picture.element, scope}, {}, true, body);
}

std::optional<Rect> Composer::Bounds() const {
    return ContentBounds(body);
}

std::string Composer::Finish(const Rect& box) {
    // This must wait for the whole drawing, since each region depends on what its group ended up
    // holding.
    FitFilters();
    Set(document.first_child(), "viewBox", fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height));
    return TextOf(document);
}

/// A filter's usual region, a share of the shape's size, would cut the shadow of a small or thin shape off.
void Composer::FitFilters() {
    for (const auto& found : document.select_nodes(fmt::format("//g[@{}]", kReach).c_str())) {
        const pugi::xml_node group = found.node();
        const std::string id(WithoutUrl(group.attribute("filter").value()).substr(1));
        // Several groups may share one filter but need different regions, so each fits a copy. The
        // id is removed because Keep compares text, and it merges the copies that turn out equal.
        pugi::xml_node filter = definitions.append_copy(definitions.find_child_by_attribute("id", id.c_str()));
        filter.remove_attribute("id");
        const Rect content = ContentBounds(group).value_or(Rect{});
        // The 2 is spare room: content from -10 to 10 with a reach of 6 gives a region from -18 to
        // 18.
        const float reach = group.attribute(kReach).as_float() + 2;
        Set(filter, "filterUnits", "userSpaceOnUse");
        SetRect(filter, Rect::FromCorners(content.Min() - reach, content.Max() + reach));
        Set(group, "filter", Url(Keep(filter)));
    }
}

std::string Composer::Read(const Source& source, const char* attribute) {
    return Substitute(source.element.attribute(attribute).value(), source.scope, dice);
}

void Composer::AddChildren(const Source& source, pugi::xml_node parent) {
    for (const pugi::xml_node child : source.element.children()) {
        if (child.type() == pugi::node_pcdata) {
            parent.append_child(pugi::node_pcdata).set_value(Substitute(child.value(), source.scope, dice).c_str());
        } else if (!kOnlyWhenNamed.contains(child.name())) {
            source.file.At(child, [&] {
                const std::string_view tag = child.name();
                if (!kDrawn.contains(tag) && !tag.starts_with("fe"))
                    throw std::invalid_argument(fmt::format("<{}> cannot be drawn here", tag));
                // Each child gets its own copy of the scope, so variables it binds do not reach
                // its siblings.
                Scope scope = source.scope;
                BindParams(child, scope, dice);
                AddElement({source.file, child, scope}, parent);
            });
        }
    }
}

void Composer::AddElement(const Source& source, pugi::xml_node parent) {
    const pugi::xml_node element = source.element;
    if (IsPicture(element)) return AddCopy(source, {}, true, parent);
    // Where it can, a filter takes all the copies at once and after their turns: that is fast, and keeps one light.
    const std::string_view filter = element.attribute("filter").value();
    // A filter with a variable may differ between copies, so it stays with each one. So does one
    // beside a clip or mask, because SVG filters first and clips after; a filter around the group
    // would spread over the clipped edge.
    const bool together = !filter.empty() && !Contains(filter, "$") && !Contains(filter, "url(") &&
                          !element.attribute("clip-path") && !element.attribute("mask");
    if (together) parent = parent.append_child("g");
    for (const Copy& copy : CopiesOf(element, source.scope, dice)) {
        AddCopy({source.file, element, copy.scope}, copy, !together, parent);
    }
    if (together) AddFilters(source, parent);
}

// Builds one copy from the inside out: the element and its content, its paint layers, its filters,
// then opacity, clip, mask and transform on whichever node ends up outermost.
void Composer::AddCopy(const Source& source, const Copy& placement, bool filtered, pugi::xml_node parent) {
    if (++depth > kDeepest) throw std::invalid_argument("a drawing uses itself");
    pugi::xml_node made = parent.append_child(kGroups.contains(source.element.name()) ? "g" : source.element.name());
    CopyAttributes(source, made);
    AddContent(source, made);
    std::vector<std::pair<const char*, std::string>> outermost;
    // Taken off before the layers are made, which copy the element with its attributes. On each
    // layer, opacity would let the lower paints show through; on the outermost node it fades the
    // result as one.
    for (const char* name : {"opacity", "clip-path", "mask"}) {
        if (made.attribute(name)) outermost.emplace_back(name, made.attribute(name).value());
        made.remove_attribute(name);
    }
    pugi::xml_node outer = AddPaintLayers(source, made);
    if (filtered) outer = AddFilters(source, outer);
    for (const auto& [name, value] : outermost) Set(outer, name, value);
    if (const auto transform = TransformOf(source, placement); !transform.empty()) Set(outer, "transform", transform);
    --depth;
}

void Composer::AddContent(const Source& source, pugi::xml_node made) {
    const std::string_view tag = source.element.name();
    if (tag == "use") return AddUse(source, made);
    if (tag == "tile") return AddTile(source, made);
    if (tag == "rect" && source.element.attribute("size")) {
        const auto size = Numbers(Read(source, "size"), 1, 2);
        // The rectangle is centred on its origin: a size of 10 4 gives x -5, y -2, width 10 and
        // height 4.
        SetRect(made, {-size.front() / 2, -size.back() / 2, size.front(), size.back()});
    }
    AddChildren(source, made);
    if (tag == "clipPath") Ungroup(made);
    // Checked on the copy, whose variables are already filled in.
    if (tag == "path") CheckPath(made.attribute("d").value());
}

void Composer::AddUse(const Source& source, pugi::xml_node made) {
    Call call = Call::Parse(Read(source, HrefName(source.element)));
    const Definition& used = Find(source, call.name);
    for (const pugi::xml_attribute attribute : source.element.attributes()) {
        // An attribute named like a parameter of the used drawing is passed as an argument and
        // taken off the group, where it would otherwise also act as plain SVG.
        if (!HasParam(used.element, attribute.name())) continue;
        call.arguments.push_back(fmt::format("{}={}", attribute.name(), Read(source, attribute.name())));
        made.remove_attribute(attribute.name());
    }
    const Scope scope = ScopeFor(used, source, call.arguments);
    // The use has become a group, on which x and y mean nothing, so they turn into a shift. It
    // sits on an inner group because the outer one receives the use's own transform later. An x
    // that was a parameter is already gone and shifts nothing.
    if (made.attribute("x") || made.attribute("y")) {
        const auto shift =
            fmt::format("translate({} {})", made.attribute("x").as_float(), made.attribute("y").as_float());
        made = made.append_child("g");
        Set(made, "transform", shift);
    }
    used.file->At(used.element, [&] { AddElement({*used.file, used.element, scope}, made); });
}

void Composer::AddTile(const Source& source, pugi::xml_node made) {
    const auto size = Numbers(Read(source, "size"), 1, 2);
    const Rect box{0, 0, size.front(), size.back()};
    // The fade at each edge is kTileOverlap wide and must fit within the tile.
    if (std::ranges::min(size) < kTileOverlap) throw std::invalid_argument("the tile is too small");
    // A composer of its own makes the tile a complete document with its own definitions, whose
    // text can serve as the cache key.
    Composer apart(library, {});
    // The opacity goes into the pixels: as a layer of the pattern, the library would cut it to the picture's size.
    const pugi::xml_node content = apart.body.append_child("g");
    if (const pugi::xml_attribute opacity = made.attribute("opacity")) Set(content, "opacity", opacity.value());
    // AddCopy would otherwise find the opacity here and apply it a second time.
    made.remove_attribute("opacity");
    apart.AddChildren(source, content);
    made.set_name("image");
    SetRect(made, box);
    // The box includes the overlap that RasteriseTile adds to the pixels, so one unit stays one
    // pixel: a tile of 128 is drawn from 0 to 192.
    Set(made, "href", RasteriseTile(apart.Finish(Rect::FromCorners({}, box.Size() + float{kTileOverlap})), box.Size()));
}

void Composer::CopyAttributes(const Source& source, pugi::xml_node made) {
    const std::string_view tag = source.element.name();
    for (const pugi::xml_attribute attribute : source.element.attributes()) {
        const std::string_view name = attribute.name();
        if (kHandledApart.contains(name) || IsCopyingAttribute(name)) continue;
        // On a filter step, scale is a setting of its own and is copied; elsewhere it is a
        // transform.
        if ((name == "scale" && !tag.starts_with("fe")) || (IsPicture(source.element) && kOfPictures.contains(name)))
            continue;
        if (name.ends_with("href") && tag == "use") continue;
        std::string value = Read(source, attribute.name());
        if (kColored.contains(name)) value = Paint(source, value);
        if (name == "clip-path") value = Clip(source, value);
        if (name == "mask") value = Url(Keep(Instantiate(source, value)));
        // A model link is left as it is for InlinePortraits to replace. Other links build their
        // definition and point to its new id.
        if (name.ends_with("href") && !value.starts_with("model:")) value = "#" + Keep(Instantiate(source, value));
        Set(made, name.ends_with("href") ? "href" : attribute.name(), value);
    }
}

std::string Composer::TransformOf(const Source& source, const Copy& placement) {
    const auto step = [&](const char* attribute, std::string_view function, std::size_t fewest, std::size_t most) {
        if (!source.element.attribute(attribute) || std::string_view(source.element.name()).starts_with("fe"))
            return std::string();
        const std::string numbers = Read(source, attribute);
        // Called only to throw on a wrong count of numbers; the text itself is what gets written.
        Numbers(numbers, fewest, most);
        return fmt::format("{}({}) ", function, numbers);
    };
    // SVG applies the rightmost part first: the element's own transform, then scale, turn, the
    // copy's placement, at, and the mirror. With at="10 0" and turn="90", the point 1 0 turns to 0
    // 1 and then moves to 10 1.
    std::string transform = placement.mirror + step("at", "translate", 2, 2) + placement.transform;
    transform += step("turn", "rotate", 1, 3);
    transform += step("scale", "scale", 1, 2);
    return transform + Read(source, "transform");
}

pugi::xml_node Composer::AddPaintLayers(const Source& source, pugi::xml_node made) {
    const auto paints = Words(made.attribute("fill").value());
    if (paints.empty()) return made;
    pugi::xml_node outer = paints.size() > 1 ? Wrap(made) : made;
    for (const auto& paint : std::span(paints).first(paints.size() - 1)) {
        // Each layer goes in just before the element, so the paints stack in the order written and
        // the last one, which keeps the stroke, is on top. Content must be in place by now, as the
        // layers copy it.
        const pugi::xml_node layer = outer.insert_copy_before(made, made);
        Set(layer, "fill", Paint(source, paint));
        Set(layer, "stroke", "none");
    }
    Set(made, "fill", Paint(source, paints.back()));
    return outer;
}

pugi::xml_node Composer::AddFilters(const Source& source, pugi::xml_node made) {
    for (const auto& call : Words(Read(source, "filter"))) {
        if (call == "none") continue;
        const pugi::xml_node filter = Instantiate(source, call);
        if (std::string_view(filter.name()) != "filter") throw std::invalid_argument(call + " is not a filter");
        // Each filter gets a group around the one before, so the first in the list acts first.
        made = Wrap(made);
        if (filter.attribute("reach")) Set(made, kReach, filter.attribute("reach").value());
        Set(made, "filter", Url(Keep(filter)));
    }
    return made;
}

const Definition& Composer::Find(const Source& source, const std::string& reference) {
    const Definition* found = library.Find(reference, source.file, source.element);
    if (!found) throw std::invalid_argument(fmt::format("nothing is called \"{}\"", reference));
    return *found;
}

Scope Composer::ScopeFor(const Definition& definition, const Source& user, const std::vector<std::string>& arguments) {
    Scope scope = definition.scope;
    // A definition in the user's file sees the user's variables; one from another file sees only
    // that file's parameters. Names the definition already holds are kept, as inserting does not
    // overwrite.
    const Scope& outer = definition.file == &user.file ? user.scope : definition.file->Params();
    scope.insert(outer.begin(), outer.end());
    BindParams(definition.element, scope, dice, arguments);
    return scope;
}

// Builds a definition under defs and returns it without an id; the caller passes it to Keep to get
// one.
pugi::xml_node Composer::Instantiate(const Source& user, std::string_view text) {
    const Call call = Call::Parse(WithoutUrl(text));
    const Definition& definition = Find(user, call.name);
    const Scope scope = ScopeFor(definition, user, call.arguments);
    pugi::xml_node holder = definitions.append_child("g");
    definition.file->At(definition.element, [&] { AddElement({*definition.file, definition.element, scope}, holder); });
    // Several copies or layers stay together in their group. A single element moves out first,
    // since removing the group would destroy it, and then stands directly under defs, where Keep
    // and FitFilters look.
    if (holder.first_child() != holder.last_child()) return holder;
    const pugi::xml_node made = definitions.append_move(holder.first_child());
    definitions.remove_child(holder);
    return made;
}

pugi::xml_node Composer::Gradient(const Call& call) {
    pugi::xml_node gradient = definitions.append_child(call.name == "radial" ? "radialGradient" : "linearGradient");
    Set(gradient, "x2", Written(kGradients.at(call.name).x));
    Set(gradient, "y2", Written(kGradients.at(call.name).y));
    const std::size_t count = call.arguments.size();
    // Besides being no gradient, a single colour would make the spacing below divide by zero.
    if (count < 2) throw std::invalid_argument(call.name + " needs two colours or more");
    for (std::size_t i = 0; i < count; ++i) {
        const auto words = Words(call.arguments[i]);
        const auto color = ReadColor(words[0]);
        if (!color) throw std::invalid_argument(words[0] + " is not a colour");
        const pugi::xml_node stop = gradient.append_child("stop");
        // A colour without a position is spaced evenly by its index: three colours fall at 0, 0.5
        // and 1.
        Set(stop, "offset", words.size() > 1 ? words[1] : Written(i / (count - 1.0)));
        Set(stop, "stop-color", Written(*color));
    }
    return gradient;
}

std::string Composer::Paint(const Source& source, const std::string& paint) {
    if (const auto color = ReadColor(paint)) return Written(*color);
    const Call call = Call::Parse(paint);
    if (kPlainPaints.contains(call.name)) return paint;
    const pugi::xml_node made = kGradients.contains(call.name) ? Gradient(call) : Instantiate(source, paint);
    const std::string_view tag = made.name();
    if (tag != "pattern" && !tag.ends_with("Gradient")) throw std::invalid_argument(paint + " is not a paint");
    return Url(Keep(made));
}

std::string Composer::Clip(const Source& source, std::string_view call) {
    pugi::xml_node clip = Instantiate(source, call);
    if (std::string_view(clip.name()) != "clipPath") {
        // Any drawing can clip: it is put into a new group, which becomes the clip path, and
        // groups inside are then dissolved.
        clip = Wrap(clip);
        clip.set_name("clipPath");
        Ungroup(clip);
    }
    return Url(Keep(clip));
}

// Names a finished definition, or drops it for an equal one kept earlier. It must stand directly
// under defs and have no id yet, as its text is the key. Afterwards, use only the returned id,
// because the node may be gone.
std::string Composer::Keep(pugi::xml_node definition) {
    // The id is formed before the entry is added, so the first is d0. Definitions inside were kept
    // earlier and carry shared ids, so equal outer ones have equal text.
    const auto [entry, isNew] = kept.try_emplace(TextOf(definition), fmt::format("d{}", kept.size()));
    if (isNew) {
        Set(definition, "id", entry->second);
    } else {
        definitions.remove_child(definition);
    }
    return entry->second;
}

} // namespace dawdle::bake::svg
