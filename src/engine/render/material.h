#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace dawdle {

/// How a colour meets what is already drawn. Shaders put out premultiplied alpha.
enum class Blend { Auto, Opaque, Alpha, Additive, Multiply };

/// Named values for a shader: each goes to the uniform of the same name, if there is one.
struct PropertyBlock {
    std::map<std::string, float> numbers;
    std::map<std::string, Color> colors;
    std::map<std::string, Vec4> vectors;
    std::map<std::string, Asset<Picture>> pictures;

    bool Empty() const { return numbers.empty() && colors.empty() && vectors.empty() && pictures.empty(); }
    FIELDS(numbers, colors, vectors, pictures);
};

/// A shader and the values it is drawn with; written in `materials.yaml` or inline in a template.
struct Material : PropertyBlock {
    static constexpr std::string_view kExtension = "material";

    std::string shader;                ///< a registered Shader; empty means the renderer's usual one
    std::string fragment;              ///< GLSL that takes the place of the shader's fragment stage
    std::vector<std::string> keywords; ///< each is #defined in both stages
    Color color{1, 1, 1, 1};           ///< tint
    Asset<Picture> picture;            ///< the main texture
    Vec2 tiling{1, 1};                 ///< scales the main texture's coordinates
    Vec2 offset{0, 0};                 ///< and then shifts them
    Blend blend = Blend::Auto;         ///< Auto leaves it to the renderer
    bool twoSided = false;             ///< meshes only: flat drawing is always two-sided

    float Number(const std::string& name, float otherwise = 0) const;
    void SetKeyword(const std::string& keyword, bool on);

    FIELDS(shader, fragment, keywords, color, picture, tiling, offset, blend, twoSided, numbers, colors, vectors,
           pictures);
};

/// GLSL ES 3.00 under a name, added by a static constant in any module: `const Shader glow{"glow", {}, kGlow};`.
/// The version and precision lines are supplied. An empty vertex stage means the flat one, which serves
/// DrawList and full-screen passes; the fragment stage then starts with `in vec2 uv; in vec4 tint;
/// uniform sampler2D picture; out vec4 result;` already declared.
struct Shader {
    Shader(std::string name, std::string vertex, std::string fragment);
    static const Shader* Find(std::string_view name);

    std::string name;
    std::string vertex;
    std::string fragment;
};

} // namespace dawdle
