#pragma once

// Thin owners of OpenGL objects, for drawing code inside the engine. Games never include this.

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/gl.h"
#include "engine/render/material.h"

namespace dawdle::gpu {

/// Changes whenever a display opens or closes: names made under another value are void.
unsigned Generation();
void NextGeneration();

enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

/// Owns one OpenGL name. It is made at first use, and may safely outlive the display.
class Name {
public:
    explicit Name(Kind kind) : kind(kind) {}
    Name(Name&& other) noexcept;
    Name& operator=(Name&& other) noexcept;
    ~Name() { Reset(); }

    /// False until the first Get under the present display: the time to fill the object.
    bool Exists() const { return name != 0 && generation == Generation(); }
    GLuint Get();
    void Reset();

private:
    Kind kind;
    GLuint name = 0;
    unsigned generation = 0;
};

/// A colour texture with premultiplied alpha.
class Image {
public:
    /// `pixels` may be empty.
    Image(int width, int height, std::span<const Pixel> pixels = {});

    void Upload(const PixelRect& block, std::span<const Pixel> pixels);
    /// From the pixels that the image was made with.
    void MakeMipmaps(std::vector<Pixel> pixels);
    void Bind(int unit, bool repeat = false);
    bool Exists() const { return name.Exists(); }
    GLuint Id() { return name.Get(); }

    const int width;
    const int height;

private:
    Name name{Kind::Texture};
    bool repeats = false;
};

/// Something to draw into: an image, or multisampled storage, with depth and stencil on request.
class Target {
public:
    Target(int width, int height, int samples = 1);

    void Bind();
    /// Binds it too. Drawing is faster without.
    void AttachDepth(bool attached);
    bool HasDepth() const { return hasDepth; }
    GLuint Id() { return framebuffer.Get(); }

    Image image; ///< one pixel only when multisampled
    const int width;
    const int height;
    const int samples;

private:
    Name framebuffer{Kind::Framebuffer};
    Name color{Kind::Renderbuffer};
    Name depth{Kind::Renderbuffer};
    bool hasDepth = false;
};

/// A linked shader. Setting a uniform that it lacks does nothing.
class Program {
public:
    Program(const std::string& vertex, const std::string& fragment);

    /// Empty when it compiled and linked.
    const std::string& Fault() const { return fault; }
    void Use();
    GLint Location(std::string_view uniform);
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, const Color& value);
    void Set(std::string_view uniform, const Mat4& value);
    /// Sets the named values of a material, then those of `overrides`; values that an earlier call set and these
    /// leave out go back to zero. Pictures take the texture units from `kFirstPropertyUnit` on.
    void SetProperties(const PropertyBlock& material, const PropertyBlock* overrides = nullptr);
    static constexpr int kFirstPropertyUnit = 3;

private:
    Name name{Kind::Program};
    std::string fault;
    std::map<std::string, GLint, std::less<>> locations;
    std::vector<GLint> setNumbers;
    std::vector<GLint> setVectors;
};

/// The cached program of a registered shader, with `keywords` defined. Null, after one logged error, if the
/// shader is unknown or does not compile.
Program* FindProgram(std::string_view shader, std::span<const std::string> keywords = {},
                     std::string_view fragment = {});
/// The same for a material; `usual` is the shader of a material that names none.
Program* FindProgram(const Material& material, std::string_view usual);

/// The shader of flat drawing: the picture times the tint.
inline constexpr std::string_view kFlatShader = "flat";

/// A whole picture as a texture of its own, with mipmaps if it is a baked one; plain white for null.
Image& WholeImage(const Picture* picture);

void SetBlend(Blend blend);
void SetDepth(bool test, bool write);

/// Call once for each glDraw*, with the triangles it draws (all copies together), so that the host can report them.
void CountDrawCall(long triangles);
int TakeDrawCalls();
long TakeTriangles();

} // namespace dawdle::gpu
