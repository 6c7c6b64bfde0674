/*
 * Builds GL programs from named shaders and hands out one for each mix of shader, keywords and
 * replacement fragment. FindProgram looks in its cache and calls Build on a miss; Build joins the
 * source text, and the Program constructor compiles and links it, leaving any complaint in
 * `fault`. Call Use before Set or SetProperties, as glUniform calls act on the program in use.
 */
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/gpu.h"

namespace dawdle::gpu {
namespace {

// GLSL wants `#version` before anything else, so this goes ahead of the keywords.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

constexpr std::string_view kFlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 coordinate;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 tint;
void main() {
    uv = coordinate;
    tint = color;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

// The names and types of `uv` and `tint` must match the outputs of kFlatVertex, or linking fails.
constexpr std::string_view kFlatInputs = "in vec2 uv; in vec4 tint; uniform sampler2D picture; out vec4 result;\n";

const Shader flat{std::string(kFlatShader), {}, "void main() { result = texture(picture, uv) * tint; }"};

/// Gives the compiler's complaint, if any.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    // Starts as zeros, so a stage that compiles gives an empty string, which the constructor takes
    // as success.
    std::array<char, 2048> log{};
    if (!compiled) glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
    glAttachShader(program, stage);
    // GL only marks an attached stage for deletion and frees it along with the program, so no
    // handle has to be kept.
    glDeleteShader(stage);
    return log.data();
}

std::unique_ptr<Program> Build(std::string_view name, std::span<const std::string> keywords,
                               std::string_view fragment) {
    const Shader* shader = Shader::Find(name);
    if (!shader) {
        Log::Error("There is no shader named {}", name);
        return nullptr;
    }
    // Both stages get the same head, so a keyword can switch code in either.
    std::string head(kPreamble);
    for (const auto& keyword : keywords) head += fmt::format("#define {}\n", keyword);
    const bool isFlat = shader->vertex.empty();
    // A replacement fragment takes the place of the shader's own, while the vertex stage stays. A
    // shader without a vertex stage gets the flat one, along with the matching inputs.
    auto program = std::make_unique<Program>(
        fmt::format("{}{}", head, isFlat ? kFlatVertex : shader->vertex),
        fmt::format("{}{}{}", head, isFlat ? kFlatInputs : "", fragment.empty() ? shader->fragment : fragment));
    if (program->Fault().empty()) return program;
    Log::Error("The shader {} does not compile: {}", name, program->Fault());
    return nullptr;
}

} // namespace

Program::Program(const std::string& vertex, const std::string& fragment) {
    // Both stages are compiled before the check, so that one attempt reports the errors of both.
    fault = AttachStage(name.Get(), GL_VERTEX_SHADER, vertex) + AttachStage(name.Get(), GL_FRAGMENT_SHADER, fragment);
    if (!fault.empty()) return;
    glLinkProgram(name.Get());
    GLint linked = 0;
    glGetProgramiv(name.Get(), GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 2048> log{};
    glGetProgramInfoLog(name.Get(), log.size(), nullptr, log.data());
    fault = fmt::format("linking failed. {}", log.data());
}

void Program::Use() {
    glUseProgram(name.Get());
}

GLint Program::Location(std::string_view uniform) {
    if (const auto found = locations.find(uniform); found != locations.end()) return found->second;
    // GL needs a terminated string, which a string_view does not promise. A location of -1 is
    // remembered too, so a missing uniform is looked up only once.
    const std::string key(uniform);
    return locations[key] = glGetUniformLocation(name.Get(), key.c_str());
}

// A uniform that the program lacks is not set at all, so that a frame's calls stay the same where nothing that the
// program reads changes, such as the time for a shader that does not move.
void Program::Set(std::string_view uniform, int value) {
    if (const GLint location = Location(uniform); location >= 0) glUniform1i(location, value);
}

void Program::Set(std::string_view uniform, float value) {
    if (const GLint location = Location(uniform); location >= 0) glUniform1f(location, value);
}

void Program::Set(std::string_view uniform, Vec2 value) {
    if (const GLint location = Location(uniform); location >= 0) glUniform2fv(location, 1, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, Vec3 value) {
    if (const GLint location = Location(uniform); location >= 0) glUniform3fv(location, 1, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, Vec4 value) {
    if (const GLint location = Location(uniform); location >= 0) glUniform4fv(location, 1, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, const Color& value) {
    Set(uniform, value.ToVec4());
}

void Program::Set(std::string_view uniform, const Mat4& value) {
    if (const GLint location = Location(uniform); location >= 0) {
        // glm stores matrices by column as GL expects, so nothing is transposed.
        glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
    }
}

void Program::SetProperties(const PropertyBlock& material, const PropertyBlock* overrides) {
    // A program keeps its uniforms from one draw to the next. Without this reset, a number or
    // vector that the last material set and this one lacks would carry over.
    for (const GLint location : setNumbers) glUniform1f(location, 0);
    for (const GLint location : setVectors) glUniform4f(location, 0, 0, 0, 0);
    setNumbers.clear();
    setVectors.clear();
    int unit = kFirstPropertyUnit;
    const auto setAll = [this](const auto& values, std::vector<GLint>& set) {
        for (const auto& [uniform, value] : values) {
            if (Location(uniform) < 0) continue;
            Set(uniform, value);
            set.push_back(Location(uniform));
        }
    };
    // The overrides come second, so they win: a number of 0.5 in the material and 0.8 in the
    // overrides ends as 0.8.
    for (const PropertyBlock* block : {&material, overrides}) {
        if (!block) continue;
        setAll(block->numbers, setNumbers);
        setAll(block->colors, setVectors);
        setAll(block->vectors, setVectors);
        for (const auto& [uniform, picture] : block->pictures) {
            if (Location(uniform) < 0) continue;
            WholeImage(picture.get()).Bind(unit, picture.get() && !picture->Source());
            // Only pictures that the program reads use up a unit. The count runs on through both
            // blocks, so an overriding picture gets a unit of its own and the sampler is pointed
            // there.
            Set(uniform, unit++);
        }
    }
}

Program* FindProgram(std::string_view shader, std::span<const std::string> keywords, std::string_view fragment) {
    static std::unordered_map<std::string, std::unique_ptr<Program>> programs;
    static unsigned generation = 0;
    // A new generation destroys every cached program, so a pointer from an earlier call must not
    // be kept across it.
    if (std::exchange(generation, Generation()) != Generation()) programs.clear();

    std::string key(shader);
    // The order of the keywords counts: the same two swapged make a second key and a second
    // program.
    for (const auto& keyword : keywords) (key += ' ') += keyword;
    if (!fragment.empty()) (key += '\n') += fragment;
    const auto [entry, isNew] = programs.try_emplace(std::move(key));
    // A failed build leaves its null entry in the map, so the error is logged once per generation
    // instead of at each call.
    if (isNew) entry->second = Build(shader, keywords, fragment);
    return entry->second.get();
}

// `usual` stands in only for a missing shader name; the material's keywords and fragment apply
// either way.
Program* FindProgram(const Material& material, std::string_view usual) {
    return FindProgram(material.shader.empty() ? usual : material.shader, material.keywords, material.fragment);
}

} // namespace dawdle::gpu
