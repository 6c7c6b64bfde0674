/*
 * Reads a material's drawing mode from its shader's name, and writes a chosen mode into a material
 * as numbers, keywords and a blend. Writing fills one Setting first and then copies it out, so a
 * mode is applied whole or not at all. It leaves the shader's name alone, and that name is the
 * only thing that reading looks at.
 */
#include "squid/race/rendering_mode.h"

#include <stdexcept>

namespace dawdle {
namespace {

using Mode = StreetKuPao_Tool_Static::RenderingMode;

/// What a mode writes into a material.
struct Setting {
    float srcBlend, dstBlend, zWrite;
    bool alphaTest, alphaBlend, alphaPremultiply;
    float renderQueue; ///< -1 for the shader's own
};

constexpr float kBlendOne = 1, kBlendZero = 0, kSourceAlpha = 5, kOneMinusSourceAlpha = 10;

void Require(const Material* material) {
    if (!material) throw std::invalid_argument("material");
}

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

} // namespace

StreetKuPao_Tool_Static::RenderingMode StreetKuPao_Tool_Static::GetRenderingMode(const Material* material) {
    Require(material);
    const std::string& shader = material->shader;
    // The first match wins, so a name with both "Transparent" and "Cutout" in it counts as
    // Transparent. The search heeds case, and a name with none of the three words is Opaque.
    if (Has(shader, "Transparent")) return Mode::Transparent;
    if (Has(shader, "Fade")) return Mode::Fade;
    if (Has(shader, "Cutout")) return Mode::Cutout;
    return Mode::Opaque;
}

void StreetKuPao_Tool_Static::SetRenderingMode(Material* material, RenderingMode renderingMode) {
    Require(material);
    Setting setting{};
    switch (renderingMode) {
        case Mode::Opaque:
            setting = {kBlendOne, kBlendZero, 1, false, false, false, -1};
            break;
        case Mode::Cutout:
            setting = {kBlendOne, kBlendZero, 1, true, false, false, 2450};
            break;
        case Mode::Fade:
            setting = {kSourceAlpha, kOneMinusSourceAlpha, 0, false, true, false, 3000};
            break;
        case Mode::Transparent:
            // The source factor is one because a premultiplied colour already carries its alpha;
            // Fade instead multiplies by alpha while blending.
            setting = {kBlendOne, kOneMinusSourceAlpha, 0, false, false, true, 3000};
            break;
        default:
            // Nothing has been written yet, so the material keeps its former mode.
            return;
    }
    material->numbers["_Mode"] = static_cast<float>(renderingMode);
    material->numbers["_SrcBlend"] = setting.srcBlend;
    material->numbers["_DstBlend"] = setting.dstBlend;
    material->numbers["_ZWrite"] = setting.zWrite;
    material->numbers["renderQueue"] = setting.renderQueue;
    material->SetKeyword("_ALPHATEST_ON", setting.alphaTest);
    material->SetKeyword("_ALPHABLEND_ON", setting.alphaBlend);
    material->SetKeyword("_ALPHAPREMULTIPLY_ON", setting.alphaPremultiply);
    // Our renderer blends by this rather than by the factors.
    material->blend = setting.alphaBlend || setting.alphaPremultiply ? Blend::Alpha : Blend::Opaque;
}

} // namespace dawdle
