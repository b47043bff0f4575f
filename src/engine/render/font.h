#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name for it

namespace quillo::engine {

/// One face of a font file. Lengths are in font sizes.
class Typeface {
public:
    /// A glyph's coverage, with its pen position at (`penX`, `penY`) from the top left.
    struct Picture {
        int width = 0;
        int height = 0;
        int penX = 0;
        int penY = 0;
        std::vector<std::uint8_t> alpha;
    };

    /// `file` may end in "#N" to take the face of index N from a collection. Throws LoadError.
    explicit Typeface(const std::string& file);

    /// The family name that the file gives the face.
    std::string family() const;
    bool has(char32_t character) const;
    float advance(char32_t character) const;
    float kerning(char32_t before, char32_t character) const;
    /// `stroke` pixels thicken the glyph on every side.
    Picture render(char32_t character, int pixelSize, int stroke);

private:
    using Opened = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;
    Opened open() const;

    std::string file_;
    long index_ = 0;
    /// Shared by the faces of one collection, which may be large.
    std::shared_ptr<const std::string> bytes_;
    Opened metrics_;
    Opened raster_;
    mutable std::map<char32_t, float> advances_;
};

/// Faces in order of preference: each character comes from the first that has it. A face is read when first needed.
class Font {
public:
    explicit Font(std::vector<std::string> files) : files_(std::move(files)) {}

    /// The font of the resource `path`, which lists its "faces"; none if there is no such resource.
    static Font* find(const std::string& path);

    /// None if no face has the character.
    Typeface* faceFor(char32_t character);

private:
    std::vector<std::string> files_;
    std::vector<Typeface*> faces_;
};

}  // namespace quillo::engine
