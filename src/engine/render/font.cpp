/*
 * Loads fonts from JSON resources and measures and renders their glyphs through SDL_ttf.
 * `Font::find` reads the list of faces, and `faceFor` opens them one at a time until one has the
 * character. Files, faces and fonts are kept in one library per run, so fonts that name the same
 * face share it. A typeface opens its file once for measuring at a fixed size and again, at the
 * first `render`, for drawing at changing sizes.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <charconv>

#include "engine/resources/fields.h"
#include "engine/resources/resources.h"

namespace quillo::engine {
namespace {

/// Large enough that whole pixels measure finely.
constexpr int kMetricsSize = 512;

// Callers hold plain pointers to the faces and fonts in here. They stay valid as more are added
// because a map does not move its entries.
struct FontLibrary {
    std::map<std::string, std::shared_ptr<const std::string>> files;
    std::map<std::string, Typeface> faces;
    std::map<std::string, Font> fonts;
};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface renderGlyph(TTF_Font* font, char32_t character, int outline) {
    // The outline setting stays on the font, so it is set before each glyph.
    TTF_SetFontOutline(font, outline);
    return {TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), &SDL_FreeSurface};
}

/// Adds a rendered glyph's coverage to the picture, `inset` pixels from its top left.
void cover(Typeface::Picture& picture, const SDL_Surface& glyph, int inset) {
    for (int y = 0; y < std::min(glyph.h, picture.height - inset); ++y) {
        // The pitch is in bytes and a pixel takes four. Its top byte is the alpha.
        const auto* row = static_cast<const Uint32*>(glyph.pixels) + static_cast<std::ptrdiff_t>(y) * glyph.pitch / 4;
        for (int x = 0; x < std::min(glyph.w, picture.width - inset); ++x) {
            std::uint8_t& alpha = picture.alpha[(y + inset) * picture.width + x + inset];
            // The body and its outline overlap at their soft edges, so the sum is capped: 200 and
            // 100 give 255.
            alpha = static_cast<std::uint8_t>(std::min<Uint32>(255, alpha + (row[x] >> 24)));
        }
    }
}

/// Splits "file#N" into the file and the index of a face in it.
std::pair<std::string, long> faceAddress(const std::string& name) {
    const auto hash = name.rfind('#');
    long index = 0;
    if (hash == name.npos) return {name, index};
    const char* end = name.data() + name.size();
    // Unless digits run to the end, the mark is part of the name: "a.ttc#2" gives "a.ttc" and 2,
    // while "a#b.ttf" stays whole with index 0.
    if (std::from_chars(name.data() + hash + 1, end, index).ptr != end || index < 0) return {name, 0};
    return {name.substr(0, hash), index};
}

std::shared_ptr<const std::string> readFontFile(const std::string& file) {
    auto& files = perRun<FontLibrary>().files;
    if (const auto known = files.find(file); known != files.end()) return known->second;
    auto bytes = std::make_shared<const std::string>(resources().read(file).value_or(""));
    // A file that could not be read is not remembered, so the next request tries again. The result
    // is then an empty string, not null.
    if (!bytes->empty()) files.emplace(file, bytes);
    return bytes;
}

}  // namespace

Typeface::Typeface(const std::string& file) : file_(file), metrics_(nullptr, nullptr), raster_(nullptr, nullptr) {
    const auto [path, index] = faceAddress(file);
    index_ = index;
    bytes_ = readFontFile(path);
    // `open` reads both `index_` and `bytes_`, so they must be set first.
    metrics_ = open();
}

Typeface::Opened Typeface::open() const {
    if (bytes_->empty()) throw LoadError(file_, "", "the font file is missing");
    if (!TTF_WasInit()) TTF_Init();
    // SDL reads straight from `bytes_` without copying. The fonts are declared after it in the
    // class and so are closed before it is released; keep that order.
    Opened font(TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes_->data(), static_cast<int>(bytes_->size())), 1,
                                    kMetricsSize, index_),
                &TTF_CloseFont);
    if (!font) throw LoadError(file_, "", TTF_GetError());
    // Hinting would snap widths to the pixels of one size, and measurements could not be scaled to
    // others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

std::string Typeface::family() const {
    const char* name = TTF_FontFaceFamilyName(metrics_.get());
    return name ? name : "";
}

bool Typeface::has(char32_t character) const {
    return TTF_GlyphIsProvided32(metrics_.get(), character) != 0;
}

float Typeface::advance(char32_t character) const {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(metrics_.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        // An advance of 256 pixels is stored as 0.5 font sizes. If the measuring fails, 0 is kept.
        entry->second = static_cast<float>(pixels) / kMetricsSize;
    }
    return entry->second;
}

float Typeface::kerning(char32_t before, char32_t character) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(metrics_.get(), before, character)) / kMetricsSize;
}

Typeface::Picture Typeface::render(char32_t character, int pixelSize, int stroke) {
    // Drawing changes the size and the outline of its font, so it has its own and `metrics_` stays
    // at `kMetricsSize`.
    if (!raster_) raster_ = open();
    TTF_Font* font = raster_.get();
    // The last call may have left an outline set, which would distort the measurements below.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = TTF_FontAscent(font);

    const Surface body = renderGlyph(font, character, 0);
    if (!body) return {};
    // The stroke needs room on both sides. A glyph that reaches 3 pixels left of the pen, with a
    // stroke of 2, puts the pen at 5.
    Picture picture{body->w + 2 * stroke, body->h + 2 * stroke, std::max(0, -left) + stroke,
                    std::max(ascent, top) + stroke};
    picture.alpha.resize(static_cast<std::size_t>(picture.width) * picture.height);
    cover(picture, *body, stroke);
    // An outline is rendered hollow.
    if (const Surface ring = stroke > 0 ? renderGlyph(font, character, stroke) : Surface(nullptr, nullptr)) {
        // The ring is already larger by the stroke on every side, so it starts at the corner while
        // the body is inset.
        cover(picture, *ring, 0);
    }
    return picture;
}

Font* Font::find(const std::string& path) {
    auto& fonts = perRun<FontLibrary>().fonts;
    if (const auto known = fonts.find(path); known != fonts.end()) return &known->second;

    const Value::Scope scope{path + ".json"};
    const auto text = resources().read(scope.file);
    if (!text) return nullptr;
    const Json json = parseJson(*text, scope.file);
    std::vector<std::string> files;
    Value(json, scope, "").readFields([&](Fields& fields) { fields.required("faces", files); });
    // Face files are named relative to the font's own folder. With no slash in `path`, `rfind`
    // gives `npos`, which wraps to 0 when 1 is added, so nothing is put in front.
    for (std::string& file : files) file.insert(0, path.substr(0, path.rfind('/') + 1));
    return &fonts.try_emplace(path, std::move(files)).first->second;
}

Typeface* Font::faceFor(char32_t character) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
        // `faces_` holds the opened start of `files_`, in the same order. If opening throws,
        // neither it nor the library grows, and a later call tries that file again.
        if (i == faces_.size())
            faces_.push_back(&perRun<FontLibrary>().faces.try_emplace(files_[i], files_[i]).first->second);
        if (faces_[i]->has(character)) return faces_[i];
    }
    return nullptr;
}

}  // namespace quillo::engine
