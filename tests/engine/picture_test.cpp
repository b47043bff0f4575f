#include <gtest/gtest.h>
#include <png.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "engine/render/plain_png.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "support/engine/engine_test.h"

namespace quillo::engine {
namespace {

constexpr int kWidth = 37;
constexpr int kHeight = 23;

/// A picture of random pixels, stored with the given filter on every row (or libpng's choice) and colour type.
std::string encode(int filters, int colorType = PNG_COLOR_TYPE_RGBA, int chunkBytes = 100) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, kWidth, kHeight, 8, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(256);
        for (int i = 0; i < 256; ++i) palette[i] = {png_byte(i), png_byte(255 - i), png_byte(i / 2)};
        png_set_PLTE(png, info, palette.data(), 256);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_set_compression_buffer_size(png, chunkBytes);
    png_write_info(png, info);
    const int channels = colorType == PNG_COLOR_TYPE_RGBA ? 4 : 1;
    std::mt19937 random(filters);
    std::vector<png_byte> row(static_cast<std::size_t>(kWidth) * channels);
    for (int y = 0; y < kHeight; ++y) {
        // Runs of one colour as well as noise, so that every filter has something to predict.
        for (std::size_t i = 0; i < row.size(); ++i) row[i] = y % 3 == 0 ? png_byte(i / 8 * 9) : png_byte(random());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

Pixmap::Bytes decodeByLibpng(const std::string& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    image.format = PNG_FORMAT_RGBA;
    Pixmap::Bytes pixels(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    png_image_free(&image);
    return pixels;
}

TEST(Picture, TheBakersPicturesDecodeAsLibpngDecodesThem) {
    const struct {
        const char* name;
        int filters;
        int chunkBytes;
    } kCases[] = {
        {"none", PNG_FILTER_NONE, 100},   {"sub", PNG_FILTER_SUB, 100},
        {"up", PNG_FILTER_UP, 100},       {"average", PNG_FILTER_AVG, 100},
        {"paeth", PNG_FILTER_PAETH, 100}, {"mixed, one chunk", PNG_ALL_FILTERS, 1 << 16},
    };
    for (const auto& each : kCases) {
        const std::string file = encode(each.filters, PNG_COLOR_TYPE_RGBA, each.chunkBytes);
        const auto plain = decodePlainPng(file);
        ASSERT_NE(plain, nullptr) << each.name;
        EXPECT_EQ(plain->width, kWidth);
        EXPECT_EQ(plain->height, kHeight);
        EXPECT_EQ(plain->bytes, decodeByLibpng(file)) << each.name;
    }
}

TEST(Picture, OtherAndDamagedPicturesGoToLibpng) {
    const std::string palette = encode(PNG_ALL_FILTERS, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(decodePlainPng(palette), nullptr);
    EXPECT_EQ(decodePng(palette, "palette.png")->bytes, decodeByLibpng(palette));

    const std::string whole = encode(PNG_FILTER_PAETH);
    std::string damaged = whole;
    damaged[damaged.size() / 2] ^= 0x5a;
    const std::string cases[] = {damaged, whole.substr(0, whole.size() - 30), whole.substr(0, 20), "not a picture"};
    for (const auto& file : cases) {
        EXPECT_EQ(decodePlainPng(file), nullptr) << file.size();
        EXPECT_THROW(decodePng(file, "broken.png"), LoadError) << file.size();
    }
}

struct WindowDecoding : EngineTest {};

TEST_F(WindowDecoding, TheWindowDrawsThePixelsDecodedBeforeItOpened) {
    std::atomic<int> reads = 0;
    const std::map<std::string, std::string> files{
        {"scene.json", R"({"Image": {"sprite": "art/sofa"}, "children": [{"Label": {"text": "Sofa"}}]})"},
        {"art/atlas.json", R"({"pages": [{"file": "atlas-0.png", "size": [37, 23]}],
                              "sprites": {"sofa": {"page": 0, "rect": [0, 0, 37, 23], "size": [370, 230]}}})"},
        {"art/atlas-0.png", encode(PNG_ALL_FILTERS)},
    };
    const auto art = std::make_shared<Resources>(
        [&](const std::string& file) -> std::optional<std::string> {
            if (file == "art/atlas-0.png") ++reads;
            const auto found = files.find(file);
            return found == files.end() ? std::nullopt : std::optional(found->second);
        },
        resources().shared_from_this());
    instantiate(*art->loadTemplate("scene"));

    Window::decodeAhead();
    const auto start = std::chrono::steady_clock::now();
    while (reads == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(reads, 1) << "begun before there is a window";
    Window window("test", {128, 72}, Window::Kind::Offscreen);
    EXPECT_TRUE(window.present());
    EXPECT_EQ(reads, 1) << "decoded again";
}

TEST_F(WindowDecoding, AWindowDecodesAFewNewPicturesAtOnce) {
    constexpr int kPictures = 12;
    constexpr int kMostAtOnce = 4;
    std::map<std::string, std::string> files;
    std::string children;
    for (int i = 0; i < kPictures; ++i) {
        const std::string folder = "art" + std::to_string(i);
        files[folder + "/atlas.json"] = R"({"pages": [{"file": "atlas-0.png", "size": [37, 23]}],
                                            "sprites": {"sofa": {"page": 0, "rect": [0, 0, 37, 23], "size": [37, 23]}}})";
        files[folder + "/atlas-0.png"] = encode(PNG_FILTER_UP);
        children += std::string(i ? "," : "") + R"({"Image": {"sprite": ")" + folder + R"(/sofa"}})";
    }
    files["scene.json"] = R"({"children": [)" + children + "]}";
    std::atomic<int> reading = 0, mostReading = 0, read = 0;
    const auto art = std::make_shared<Resources>(
        [&](const std::string& file) -> std::optional<std::string> {
            if (file.ends_with(".png")) {
                mostReading = std::max(mostReading.load(), ++reading);
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                --reading;
                ++read;
            }
            const auto found = files.find(file);
            return found == files.end() ? std::nullopt : std::optional(found->second);
        },
        resources().shared_from_this());
    instantiate(*art->loadTemplate("scene"));

    Window window("test", {128, 72}, Window::Kind::Offscreen);
    EXPECT_TRUE(window.present());
    EXPECT_EQ(read, kPictures);
    EXPECT_LE(mostReading, kMostAtOnce);
    EXPECT_GT(mostReading, 1) << "still side by side";
}

}  // namespace
}  // namespace quillo::engine
