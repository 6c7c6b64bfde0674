/*
 * Estimates the box that plain SVG covers by gathering points of its shapes and taking their
 * extremes. Groups and shapes call each other down the tree: a shape yields points in its own
 * space, a stroke or filter reach widens them, and the element's transform carries them into its
 * parent's space. Curves and arcs are sampled. The path parser behind this also serves as the
 * check on path data, since it throws on what it cannot read.
 */
#include "bake/pictures/svg_bounds.h"

#include "bake/pictures/svg_values.h"
#include "engine/core/strings.h"

namespace dawdle::bake::svg {
namespace {

constexpr int kCurveSteps = 12;
using Points = std::vector<Vec2>;

/// The nearest value of an attribute that children inherit.
pugi::xml_attribute Inherited(pugi::xml_node element, const char* name) {
    while (element && !element.attribute(name)) element = element.parent();
    return element.attribute(name);
}

Vec2 Transformed(Vec2 point, const Call& step) {
    std::vector<float> n;
    for (const auto& argument : step.arguments) std::ranges::copy(Numbers(argument, 1, 6), std::back_inserter(n));
    // The count is taken before the missing numbers are filled with zeros, so that scale(2) can
    // use 2 for both axes, while translate(5) leaves y alone and rotate(90) turns about the
    // origin.
    const std::size_t given = n.size();
    n.resize(6);
    if (step.name == "translate") return point + Vec2(n[0], n[1]);
    if (step.name == "scale") return point * Vec2(n[0], given > 1 ? n[1] : n[0]);
    if (step.name == "rotate") return Rotated(point - Vec2(n[1], n[2]), n[0]) + Vec2(n[1], n[2]);
    if (step.name == "skewX") return {point.x + point.y * std::tan(n[0] * kDegToRad), point.y};
    if (step.name == "skewY") return {point.x, point.y + point.x * std::tan(n[0] * kDegToRad)};
    if (step.name == "matrix") return Vec2(n[0], n[1]) * point.x + Vec2(n[2], n[3]) * point.y + Vec2(n[4], n[5]);
    throw std::invalid_argument("there is no transform called " + step.name);
}

// Repeatedly blends neighbouring control points until one is left, which lies on the curve; this
// serves quadratic and cubic curves alike. Steps start at 1 because the curve's start is the pen,
// which the command before has added. The last step gives the end itself.
void AddCurve(Points& points, std::vector<Vec2> controls) {
    for (int step = 1; step <= kCurveSteps; ++step) {
        auto level = controls;
        for (std::size_t left = level.size() - 1; left > 0; --left) {
            for (std::size_t i = 0; i < left; ++i) level[i] = Lerp(level[i], level[i + 1], float(step) / kCurveSteps);
        }
        points.push_back(level[0]);
    }
}

/// Worked out where the ellipse is a unit circle.
void AddArc(Points& points, Vec2 from, Vec2 to, Vec2 radii, float tilt, bool large, bool sweep) {
    // Such an arc is a straight line or nothing, and the pen that the caller adds covers its end.
    if (radii.x == 0 || radii.y == 0 || from == to) return;
    Vec2 half = Rotated((to - from) / 2.f, -tilt) / radii;
    // Radii too small to span the two ends grow until they just do. From 0,0 to 20,0 with radii of
    // 5, half the chord is 2 radii long, so the radii become 10 and the arc a half circle.
    if (const float excess = Length(half); excess > 1) std::tie(radii, half) = std::pair(radii * excess, half / excess);
    const float height = std::sqrt(std::max(0.f, 1 - Dot(half, half)));
    // The centre lies on the chord's perpendicular at this height; the two flags choose the side.
    const Vec2 center = Rotated(Normalized(half), 90) * (large == sweep ? -height : height);
    // Repeat gives the turn with rising angles, 0 to 360; without sweep the arc goes the other way
    // round, so 90 becomes -270.
    const float turn = Repeat(Heading(half - center) - Heading(-half - center), 360) - (sweep ? 0 : 360);
    for (int step = 0; step <= kCurveSteps * 4; ++step) {
        const Vec2 onCircle = center + Rotated(-half - center, turn * step / (kCurveSteps * 4));
        points.push_back((from + to) / 2.f + Rotated(onCircle * radii, tilt));
    }
}

// Reads the path data from the front, consuming it, and adds the pen after each command. A letter
// sets the command, and numbers without a new letter repeat it.
Points PathPoints(std::string_view data) {
    Points points;
    Vec2 pen{0}, start{0}, control{0};
    const auto number = [&] {
        if (const auto taken = TakeNumber(data)) return *taken;
        throw std::invalid_argument(fmt::format("the path lacks a number before \"{}\"", data.substr(0, 20)));
    };
    const auto skipSpace = [&] { data.remove_prefix(std::min(data.size(), data.find_first_not_of(" \t\r\n,"))); };
    // A flag is a single character and may touch what follows: in "a5 5 0 0110 10" the flags are 0
    // and 1 and the end is 10 10, which reading whole numbers would miss.
    const auto flag = [&] {
        skipSpace();
        const bool set = data.starts_with('1');
        data.remove_prefix(!data.empty());
        return set;
    };
    char command = 0;
    for (skipSpace(); !data.empty(); skipSpace()) {
        if (std::isalpha(static_cast<unsigned char>(data[0]))) {
            command = data[0];
            data.remove_prefix(1);
        }
        // These are taken before the pen moves, because every point of a relative command counts
        // from where that command began. Commands other than curves set control to the pen, so a
        // smooth curve after them has its first control at the pen.
        const Vec2 from = pen, base = std::islower(command) ? pen : Vec2(0), mirrored = pen * 2.f - control;
        // Braces make the two reads run from left to right, which function arguments would not
        // promise. The curve calls below rely on the same order.
        const auto point = [&] { return base + Vec2{number(), number()}; };
        const int kind = std::toupper(command);
        if (kind == 'C' || kind == 'S') {
            const Vec2 first = kind == 'C' ? point() : mirrored;
            AddCurve(points, {from, first, control = point(), pen = point()});
        } else if (kind == 'Q' || kind == 'T') {
            AddCurve(points, {from, control = kind == 'Q' ? point() : mirrored, pen = point()});
        } else if (kind == 'A') {
            const Vec2 radii{number(), number()};
            const float tilt = number();
            const bool large = flag(), sweep = flag();
            AddArc(points, from, control = pen = point(), glm::abs(radii), tilt, large, sweep);
        } else if (kind == 'H' || kind == 'V') {
            pen[kind == 'V'] = base[kind == 'V'] + number();
            control = pen;
        } else if (kind == 'M' || kind == 'L') {
            control = pen = point();
            // Further pairs after a move are lines, so "M0 0 5 5" draws a line to 5 5.
            if (kind == 'M') std::tie(start, command) = std::pair(pen, command == 'M' ? 'L' : 'l');
        } else if (kind == 'Z') {
            control = pen = start;
            // Nothing may repeat a close, so a number straight after it ends in the error below.
            command = 0;
        } else {
            throw std::invalid_argument(fmt::format("the path cannot be read at \"{}\"", data.substr(0, 20)));
        }
        points.push_back(pen);
    }
    return points;
}

Points Corners(const Rect& rect) {
    return {rect.Min(), rect.Max(), {rect.x, rect.Max().y}, {rect.Max().x, rect.y}};
}

Points ShapePoints(pugi::xml_node shape) {
    const std::string_view tag = shape.name();
    const auto pair = [&](const char* x, const char* y) {
        return Vec2(shape.attribute(x).as_float(), shape.attribute(y).as_float());
    };
    if (tag == "path") return PathPoints(shape.attribute("d").value());
    // With a move in front, a list of points reads as a path.
    if (tag == "polygon" || tag == "polyline") return PathPoints(fmt::format("M{}", shape.attribute("points").value()));
    if (tag == "line") return {pair("x1", "y1"), pair("x2", "y2")};
    if (tag == "rect" || tag == "image")
        return Corners(Rect::FromCorners(pair("x", "y"), pair("x", "y") + pair("width", "height")));
    if (tag == "text") {
        const float em = Inherited(shape, "font-size").as_float(16);
        // The text's real width and anchor are not worked out. It is allowed one em per byte to
        // each side, so four letters at size 10 reach 40 left and right and 10 up and down.
        const Vec2 reach{em * std::string_view(shape.text().get()).size(), em};
        return Corners(Rect::FromCorners(pair("x", "y") - reach, pair("x", "y") + reach));
    }
    Points points;
    if (tag != "circle" && tag != "ellipse") return points;
    const Vec2 radii = tag == "circle" ? pair("r", "r") : pair("rx", "ry");
    for (int degrees = 0; degrees < 360; degrees += 10)
        points.push_back(pair("cx", "cy") + Rotated({1, 0}, degrees) * radii);
    return points;
}

std::optional<Rect> Around(const Points& points, float margin = 0) {
    if (points.empty()) return std::nullopt;
    Vec2 low = points[0], high = points[0];
    for (const Vec2& point : points) std::tie(low, high) = std::pair(glm::min(low, point), glm::max(high, point));
    return Rect::FromCorners(low - margin, high + margin);
}

Points OuterPoints(pugi::xml_node element);

Points ContentPoints(pugi::xml_node group) {
    Points points;
    for (const pugi::xml_node child : group.children())
        std::ranges::copy(OuterPoints(child), std::back_inserter(points));
    return points;
}

/// In the parent's space.
Points OuterPoints(pugi::xml_node element) {
    const bool isGroup = std::string_view(element.name()) == "g";
    Points points = isGroup ? ContentPoints(element) : ShapePoints(element);
    const bool stroked = !isGroup && Inherited(element, "stroke").as_string("none") != std::string_view("none");
    // Half the stroke's width lies outside the shape; 0.75 leaves some to spare, so a stroke of 4
    // adds 3 on each side. A group has no margin unless it carries a filter's reach.
    const float margin =
        stroked ? Inherited(element, "stroke-width").as_float(1) * 0.75f : element.attribute(kReach).as_float();
    // The margin is added before the transform, which scales and turns strokes and filters too.
    if (margin > 0 && !points.empty()) points = Corners(*Around(points, margin));

    std::array<Vec2, 3> frame{Vec2(0), Vec2(1, 0), Vec2(0, 1)};
    // The space added after each bracket parts transforms written without one between them.
    const auto steps = Words(ReplaceAll(ReplaceAll(element.attribute("transform").value(), ",", " "), ")", ") "));
    // The last transform in the list is the innermost, so it is applied first. Moving only the
    // origin and the two unit points gives the whole mapping: for "translate(10 0) scale(2)" they
    // show that x = 3 lands at 10 + 2 * 3 = 16.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        for (Vec2& point : frame) point = Transformed(point, Call::Parse(*step));
    }
    for (Vec2& point : points) point = frame[0] + (frame[1] - frame[0]) * point.x + (frame[2] - frame[0]) * point.y;
    return points;
}

} // namespace

void CheckPath(std::string_view data) {
    // Parsing is done only for its exceptions.
    PathPoints(data);
}

std::optional<Rect> ContentBounds(pugi::xml_node element) {
    return Around(ContentPoints(element));
}

} // namespace dawdle::bake::svg
