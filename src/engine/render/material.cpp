/*
 * Maps names to shaders that add themselves on construction, and answers lookups in that map; the
 * number lookup and keyword switching of materials are here too.
 */
#include "engine/render/material.h"

namespace dawdle {
namespace {

std::map<std::string, const Shader*, std::less<>>& Shaders() {
    // Built on the first call, so it is ready for static Shader constants whatever order their
    // modules start up in.
    static std::map<std::string, const Shader*, std::less<>> shaders;
    return shaders;
}

} // namespace

float Material::Number(const std::string& name, float otherwise) const {
    const auto found = numbers.find(name);
    return found == numbers.end() ? otherwise : found->second;
}

void Material::SetKeyword(const std::string& keyword, bool on) {
    const bool present = std::ranges::find(keywords, keyword) != keywords.end();
    if (on && !present) keywords.push_back(keyword);
    if (!on) std::erase(keywords, keyword);
}

Shader::Shader(std::string name, std::string vertex, std::string fragment)
    : name(std::move(name)), vertex(std::move(vertex)), fragment(std::move(fragment)) {
    // The parameter `name` has been moved from by now. The map keeps this address, and a later
    // shader of the same name takes over the entry.
    Shaders()[this->name] = this;
}

const Shader* Shader::Find(std::string_view name) {
    const auto found = Shaders().find(name);
    return found == Shaders().end() ? nullptr : found->second;
}

REGISTER_ASSET(Material);

} // namespace dawdle
