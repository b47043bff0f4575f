/*
 * Turns a folder's atlas.json into named sprites, each pointing at a page and holding its
 * rectangle there as fractions. The constructor does the whole parse through Value and Fields,
 * pages before sprites, since a sprite names its page by index. No picture is opened at that
 * point; a page reads and decodes its PNG when `pixmap` is called.
 */
#include "engine/resources/atlas.h"

#include <nlohmann/json.hpp>

#include "engine/render/texture.h"
#include "engine/resources/fields.h"

namespace quillo::engine {
namespace {

/// A page of an atlas, read from its PNG file.
class PageTexture final : public Texture {
public:
    PageTexture(std::string file, Resources::Reader reader) : file_(std::move(file)), reader_(std::move(reader)) {}
    PageTexture(const PageTexture&) = delete;
    // Waits while `file_` and `reader_` still exist, because a decode on another thread may be
    // using them through `pixmap`. In the base destructor it would be too late.
    ~PageTexture() override { awaitDecoding(); }

    std::shared_ptr<const Pixmap> pixmap() const override {
        const auto bytes = reader_(file_);
        if (!bytes) throw LoadError(file_, "", "the picture is missing");
        return decodePng(*bytes, file_);
    }

protected:
    bool fromFile() const override { return true; }

private:
    std::string file_;
    Resources::Reader reader_;
};

// The size stands in the index so that rectangles can become fractions without decoding the page.
struct PageRecord {
    std::string file;
    Vec2 size{1};

    void describe(Fields& fields) {
        fields.required("file", file);
        fields.required("size", size);
    }
};

std::array<float, 4> readFour(const Value& value) {
    const auto numbers = value.as<std::vector<float>>();
    if (numbers.size() != 4) value.fail("expected four numbers");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

/// Turns [left, top, width, height] into fractions of `whole`, with `min` at the bottom left and y still downwards.
Rect readBox(const Value& value, Vec2 whole) {
    // [10, 20, 30, 40] in a whole of 100 by 200 gives min (0.1, 0.3) and max (0.4, 0.1), so min.y
    // is the larger.
    const auto [left, top, width, height] = readFour(value);
    if (whole.x <= 0 || whole.y <= 0) value.fail("the size must be above 0");
    return {Vec2(left, top + height) / whole, Vec2(left + width, top) / whole};
}

}  // namespace

Atlas::Atlas(const std::string& folder, const std::string& index, const Resources::Reader& reader) {
    const Value::Scope scope{folder + "atlas.json"};
    const Json json = parseJson(index, scope.file);
    Value(json, scope, "").readFields([&](Fields& atlas) {
        std::vector<PageRecord> pages;
        atlas.required("pages", pages);
        for (const auto& page : pages) pages_.push_back(std::make_unique<PageTexture>(folder + page.file, reader));

        for (const auto& entry : atlas.take("sprites", true)->members()) {
            Sprite& sprite = sprites_[entry.first];
            sprite.path = folder + entry.first;
            entry.second.readFields([&](Fields& fields) {
                // A negative index turns into a huge unsigned number, so the check below refuses
                // it too.
                const auto page = static_cast<std::size_t>(fields.take("page", true)->as<int>());
                if (page >= pages.size()) entry.second.fail("unknown page");
                sprite.texture = pages_[page].get();
                sprite.uv = readBox(*fields.take("rect", true), pages[page].size);
                fields.required("size", sprite.size);
                if (const auto trim = fields.take("trim")) {
                    const Rect box = readBox(*trim, sprite.size);
                    // Here y counts upwards: 0.3 becomes 0.7 and 0.1 becomes 0.9. The box was
                    // divided by the sprite's size, which therefore has to be read first.
                    sprite.content = {{box.min.x, 1 - box.min.y}, {box.max.x, 1 - box.max.y}};
                }
                fields.field("origin", sprite.origin);
                // Measures the origin from the bottom edge instead of the top: 10 in a height of
                // 40 becomes 30.
                sprite.origin.y = sprite.size.y - sprite.origin.y;
                if (const auto slice = fields.take("slice")) sprite.slice = readFour(*slice);
                fields.field("opaque", sprite.opaque);
            });
        }
    });
}

Atlas::~Atlas() = default;

const Sprite* Atlas::find(const std::string& name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

std::vector<std::string> Atlas::names() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& [name, sprite] : sprites_) names.push_back(name);
    return names;
}

}  // namespace quillo::engine
