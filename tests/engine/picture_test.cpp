/*
 * Checks the quick PNG decoder against libpng and the window's use of decoded pictures. Test
 * pictures are made in memory, and both decoders must agree byte for byte. What the quick decoder
 * does not take, it declines with null, and decodePng then returns libpng's pixels or throws. The
 * window tests serve files from a map through a counting reader, which shows when, how often and
 * how many at once the pages are read; the last one compares the pixels on screen.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>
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

/// A picture of random pixels, stored with the given filter on every row (or libpng's choice) and colour type. A
/// palette picture has 256 entries, of which the first `alphas` are given an alpha.
std::string encode(int filters, int colorType = PNG_COLOR_TYPE_RGBA, int chunkBytes = 100, int alphas = 0) {
    // Libpng writes through the callback below, which appends to this string, so no file on disk
    // is involved.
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
        // The 256 entries all differ, so a wrong index shows up as a wrong colour.
        for (int i = 0; i < 256; ++i) palette[i] = {png_byte(i), png_byte(255 - i), png_byte(i / 2)};
        png_set_PLTE(png, info, palette.data(), 256);
        std::vector<png_byte> alpha(alphas);
        // The product wraps at 256, so alphas beyond the 37th entry start again from low values:
        // entry 37 gets 259 - 256 = 3.
        for (int i = 0; i < alphas; ++i) alpha[i] = png_byte(i * 7);
        if (alphas > 0) png_set_tRNS(png, info, alpha.data(), alphas, nullptr);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    // The buffer's size limits each chunk of pixel data. With 100 bytes the stream is split over
    // many chunks, whereas 1 << 16 holds this whole picture in one.
    png_set_compression_buffer_size(png, chunkBytes);
    png_write_info(png, info);
    const int channels = colorType == PNG_COLOR_TYPE_RGBA ? 4 : colorType == PNG_COLOR_TYPE_RGB ? 3 : 1;
    // Seeded with the filter value, so the same picture comes out on each run.
    std::mt19937 random(filters);
    std::vector<png_byte> row(static_cast<std::size_t>(kWidth) * channels);
    for (int y = 0; y < kHeight; ++y) {
        // Runs of one colour as well as noise, so that every filter has something to predict.
        for (std::size_t i = 0; i < row.size(); ++i) row[i] = y % 3 == 0 ? png_byte(i / 8 * 9) : png_byte(random());
        // Every third row has runs of eight equal bytes, 0 for the first eight and 9 for the next.
        // The others are noise.
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// The palette picture with its palette cut to `colours` entries, so that its pixels name entries past the end, which
/// the encoder will not write.
std::string withPaletteCut(std::string file, int colours) {
    // A PNG chunk is a four-byte length, a four-byte type, the data and a four-byte checksum, so
    // the length ends just before the type found here. The file must contain a palette.
    const std::size_t type = file.find("PLTE");
    const std::size_t length = static_cast<std::size_t>(colours) * 3;
    // Only the two low bytes of the length are needed, as a full palette is 768 bytes. Cut to 200
    // colours it is 600, stored as 2 * 256 + 88, and 168 bytes are erased.
    const std::size_t oldLength = (std::uint8_t(file[type - 2]) << 8) | std::uint8_t(file[type - 1]);
    file.erase(type + 4 + length, oldLength - length);
    file[type - 2] = char(length >> 8);
    file[type - 1] = char(length);
    // The checksum covers the type and the data, both in their new length. Left stale, it would
    // have the file refused for that reason, and the short palette would never be tested.
    std::uint32_t crc = ~0u;
    for (std::size_t i = type; i < type + 4 + length; ++i) {
        crc ^= std::uint8_t(file[i]);
        // One step of CRC-32 for each bit. The subtraction gives all ones if the lowest bit is set
        // and zero if not, so the polynomial is applied only when a one is shifted out.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xedb88320u & (0u - (crc & 1)));
    }
    crc = ~crc;
    // Stored with the highest byte first, as PNG requires: the shifts are 24, 16, 8 and 0.
    for (int i = 0; i < 4; ++i) file[type + 4 + length + i] = char(crc >> (24 - 8 * i));
    return file;
}

Pixmap::Bytes decodeByLibpng(const std::string& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    // Must come after reading the header, which fills in the file's own format, and before the
    // size is computed. It makes libpng expand palette, grey and RGB pictures to four bytes a
    // pixel.
    image.format = PNG_FORMAT_RGBA;
    Pixmap::Bytes pixels(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    png_image_free(&image);
    return pixels;
}

TEST(Picture, TheBakersPicturesDecodeAsLibpngDecodesThem) {
    constexpr int kRgba = PNG_COLOR_TYPE_RGBA;
    constexpr int kPalette = PNG_COLOR_TYPE_PALETTE;
    // Each filter is tried alone for both colour types, so a failure points to one of them. The
    // mixed cases use one large chunk or many small ones, and the palette cases cover full,
    // missing and partial alpha, where entries from 37 on must come out opaque.
    const struct {
        const char* name;
        int filters;
        int colorType;
        int chunkBytes;
        int alphas;
    } kCases[] = {
        {"none", PNG_FILTER_NONE, kRgba, 100, 0},
        {"sub", PNG_FILTER_SUB, kRgba, 100, 0},
        {"up", PNG_FILTER_UP, kRgba, 100, 0},
        {"average", PNG_FILTER_AVG, kRgba, 100, 0},
        {"paeth", PNG_FILTER_PAETH, kRgba, 100, 0},
        {"mixed, one chunk", PNG_ALL_FILTERS, kRgba, 1 << 16, 0},
        {"palette, none", PNG_FILTER_NONE, kPalette, 100, 256},
        {"palette, sub", PNG_FILTER_SUB, kPalette, 100, 256},
        {"palette, up", PNG_FILTER_UP, kPalette, 100, 256},
        {"palette, average", PNG_FILTER_AVG, kPalette, 100, 256},
        {"palette, paeth", PNG_FILTER_PAETH, kPalette, 100, 256},
        {"palette, opaque", PNG_ALL_FILTERS, kPalette, 1 << 16, 0},
        {"palette, alpha for its first entries", PNG_ALL_FILTERS, kPalette, 100, 37},
    };
    for (const auto& each : kCases) {
        const std::string file = encode(each.filters, each.colorType, each.chunkBytes, each.alphas);
        const auto plain = decodePlainPng(file);
        // A null here would mean that the picture was left to libpng, so the comparison below
        // would have nothing to test.
        ASSERT_NE(plain, nullptr) << each.name;
        EXPECT_EQ(plain->width, kWidth);
        EXPECT_EQ(plain->height, kHeight);
        EXPECT_EQ(plain->bytes, decodeByLibpng(file)) << each.name;
    }
}

TEST(Picture, OtherAndDamagedPicturesGoToLibpng) {
    // Other kinds of colour, and a palette picture whose pixels name entries past the end of its palette.
    const std::string others[] = {encode(PNG_ALL_FILTERS, PNG_COLOR_TYPE_RGB),
                                  encode(PNG_ALL_FILTERS, PNG_COLOR_TYPE_GRAY),
                                  withPaletteCut(encode(PNG_ALL_FILTERS, PNG_COLOR_TYPE_PALETTE), 200)};
    for (const auto& file : others) {
        // Declining is not an error: the same bytes passed to decodePng must still give libpng's
        // pixels.
        EXPECT_EQ(decodePlainPng(file), nullptr);
        EXPECT_EQ(decodePng(file, "other.png")->bytes, decodeByLibpng(file));
    }

    std::vector<std::string> cases{"not a picture"};
    for (const auto& whole : {encode(PNG_FILTER_PAETH), encode(PNG_FILTER_PAETH, PNG_COLOR_TYPE_PALETTE, 100, 40)}) {
        std::string damaged = whole;
        // XOR with a nonzero value is certain to change the byte, whatever it was.
        damaged[damaged.size() / 2] ^= 0x5a;
        // Three kinds of damage for each picture. Losing 30 bytes removes the 12-byte end chunk
        // and the tail of the pixel data. The first 20 bytes are the 8-byte signature, a chunk's
        // length and type, and just 4 bytes of its data.
        cases.insert(cases.end(), {damaged, whole.substr(0, whole.size() - 30), whole.substr(0, 20)});
    }
    for (const auto& file : cases) {
        // The quick decoder must return null for broken input and not throw; the error is left to
        // decodePng, which can name the file.
        EXPECT_EQ(decodePlainPng(file), nullptr) << file.size();
        EXPECT_THROW(decodePng(file, "broken.png"), LoadError) << file.size();
    }
}

struct WindowDecoding : EngineTest {};

TEST_F(WindowDecoding, TheWindowDrawsThePixelsDecodedBeforeItOpened) {
    // Atomic because the reader below may run on a decoding thread while the test polls the count.
    std::atomic<int> reads = 0;
    const std::map<std::string, std::string> files{
        {"scene.json", R"({"Image": {"sprite": "art/sofa"}, "children": [{"Label": {"text": "Sofa"}}]})"},
        {"art/atlas.json", R"({"pages": [{"file": "atlas-0.png", "size": [37, 23]}],
                              "sprites": {"sofa": {"page": 0, "rect": [0, 0, 37, 23], "size": [370, 230]}}})"},
        {"art/atlas-0.png", encode(PNG_ALL_FILTERS)},
    };
    const auto art = std::make_shared<Resources>(
        [&](const std::string& file) -> std::optional<std::string> {
            // Counts the page alone, since the JSON files pass through the same reader.
            if (file == "art/atlas-0.png") ++reads;
            const auto found = files.find(file);
            return found == files.end() ? std::nullopt : std::optional(found->second);
        },
        resources().shared_from_this());
    instantiate(*art->loadTemplate("scene"));

    Window::decodeAhead();
    const auto start = std::chrono::steady_clock::now();
    // Waits for the background read to begin, but gives up after 10 s, so a decoder that never
    // starts fails the check below and does not hang the run.
    while (reads == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(reads, 1) << "begun before there is a window";
    Window window("test", {128, 72}, Window::Kind::Offscreen);
    EXPECT_TRUE(window.present());
    // Still one read after the window has drawn, so it used the pixels already decoded.
    EXPECT_EQ(reads, 1) << "decoded again";
}

TEST_F(WindowDecoding, AWindowDecodesAFewNewPicturesAtOnce) {
    constexpr int kPictures = 12;
    constexpr int kMostAtOnce = 4;
    std::map<std::string, std::string> files;
    std::string children;
    for (int i = 0; i < kPictures; ++i) {
        // A folder for each picture gives each its own atlas and page. Sprites on one shared page
        // would need a single read and show nothing about decoding side by side.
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
                // Raised on entry and lowered on leaving, so the value is the number of reads
                // under way. The largest one seen is kept.
                mostReading = std::max(mostReading.load(), ++reading);
                // Holds each read open long enough for others to overlap it. One after another,
                // twelve reads would take 360 ms; four at a time, about 90.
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
    // Presenting a single frame must have read all the pages, so the first picture shown is
    // complete.
    EXPECT_EQ(read, kPictures);
    EXPECT_LE(mostReading, kMostAtOnce);
    EXPECT_GT(mostReading, 1) << "still side by side";
}

TEST_F(WindowDecoding, APictureTallerThanABandArrivesWholeThoughItsMemoryGoesBackAsItIsUploaded) {
    // Three bands of a megabyte, each row a colour of its own, shown over the whole window.
    constexpr int kWide = 600, kTall = 1200;
    // 600 * 1200 * 4 = 2,880,000 bytes, about 2.75 MiB, which is why the picture needs three
    // bands.
    std::vector<std::uint8_t> pixels(std::size_t{kWide} * kTall * 4);
    // Going down, red climbs from 0 to 254 and green falls from 255 to 1, so the colour tells
    // which part of the picture a row came from. A band that is lost or misplaced cannot go
    // unnoticed.
    const auto colourOf = [](int row) { return std::array<int, 3>{row * 255 / kTall, 255 - row * 255 / kTall, 128}; };
    for (int y = 0; y < kTall; ++y) {
        for (int x = 0; x < kWide; ++x) {
            const auto [red, green, blue] = colourOf(y);
            std::uint8_t* pixel = &pixels[(std::size_t{kWide} * y + x) * 4];
            pixel[0] = std::uint8_t(red), pixel[1] = std::uint8_t(green), pixel[2] = std::uint8_t(blue), pixel[3] = 255;
        }
    }
    png_image image{.version = PNG_IMAGE_VERSION, .width = kWide, .height = kTall, .format = PNG_FORMAT_RGBA};
    png_alloc_size_t size = 0;
    // With no memory given, this call only reports the size needed; the second one writes the
    // file.
    ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    std::string file(size, '\0');
    ASSERT_TRUE(png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr));
    const auto art = Resources::fromFiles({
        {"scene.json", R"({"Canvas": {}, "children": [{"anchor": "stretch", "Image": {"sprite": "art/wall"}}]})"},
        {"art/atlas.json", R"({"pages": [{"file": "atlas-0.png", "size": [600, 1200]}],
                              "sprites": {"wall": {"page": 0, "rect": [0, 0, 600, 1200], "size": [2560, 1440],
                                                   "opaque": true}}})"},
        {"art/atlas-0.png", file},
    });
    instantiate(*art->loadTemplate("scene"));

    Window window("test", {160, 90}, Window::Kind::Offscreen);
    ASSERT_TRUE(window.present());
    const std::optional<RgbPicture> shown = window.snapshot();
    ASSERT_TRUE(shown);
    // The first and last rows are left out, as they lie at the picture's edges.
    for (int y = 1; y + 1 < shown->height; ++y) {
        // The picture row under the middle of screen row y. With 90 rows on screen, y = 1 gives 3
        // * 1200 / 180 = 20, whose colour is 4, 251, 128.
        const auto expected = colourOf((2 * y + 1) * kTall / (2 * shown->height));
        // Column 80 is the middle of the 160 pixels, and the snapshot has three bytes for each.
        const std::uint8_t* pixel = &shown->bytes[(std::size_t{80} + std::size_t(y) * shown->width) * 3];
        for (int channel = 0; channel < 3; ++channel) {
            // One screen row covers about 13 picture rows, across which the colour shifts by
            // nearly 3, so a tolerance of 6 allows for the scaling.
            EXPECT_NEAR(pixel[channel], expected[channel], 6) << "row " << y << ", channel " << channel;
        }
    }
}

}  // namespace
}  // namespace quillo::engine
