/*
 * Bakes small asset folders written on the spot and inspects the files that come out. The
 * fixture's tests write sources with put(), run bake(), then read the output through sprite(),
 * pixel(), resource() and content(). Several bake more than once in the same scratch folder,
 * because what the cache remembers between runs is part of what they check. The tests without the
 * fixture cover the PNG writers alone, comparing decoded pixels, since the packed bytes may differ
 * while the picture is the same.
 */
#include "bake/baker.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstring>

#include "bake/bitmap.h"

namespace quillo::bake {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The body starts on line 2.
std::string svg(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "</svg>";
}

std::string square(const std::string& id, const std::string& fill, int size = 8) {
    // The viewBox and the rectangle have the same size, so the colour fills the sprite to its
    // edges and nothing can be trimmed.
    return fmt::format("<symbol id='{0}' viewBox='0 0 {2} {2}'><rect width='{2}' height='{2}' fill='{1}'/></symbol>",
                       id, fill, size);
}

std::string paint(const std::string& color) {
    // A gradient with a single stop paints one flat colour, so a test can compare exact pixels and
    // still depend on a definition from another file.
    return svg("<defs><linearGradient id='paint'><stop stop-color='" + color + "'/></linearGradient></defs>");
}

struct Baker : testing::Test {
    ScratchFolder scratch;

    void put(const std::string& name, const std::string& text) { writeFile(scratch / "assets" / name, text); }
    // Reads the folders afresh at each call but keeps the same output and cache, so a second call
    // in a test is an incremental bake.
    BakeReport bake() { return bakeAssets({{scratch / "assets"}, scratch / "out", scratch / "cache"}); }
    fs::path resource(const std::string& name) { return scratch / "out/resources" / name; }
    std::string content(const std::string& name) { return readFile(scratch / "out/content/Pondavel" / name); }
    json sprite(const std::string& name) {
        return json::parse(readFile(resource("ui/atlas.json")))["sprites"].at(name);
    }

    /// Counted from the sprite's top left in its page.
    std::uint32_t pixel(const std::string& name, int x, int y) {
        // The atlas's JSON is parsed again at each call, so the answer follows the latest bake.
        // Negative coordinates reach into the border around the sprite.
        const json entry = sprite(name);
        const auto page = Bitmap::fromPng(readFile(resource(fmt::format("ui/atlas-{}.png", entry["page"].get<int>()))));
        return page.at(entry["rect"][0].get<int>() + x, entry["rect"][1].get<int>() + y);
    }
};

TEST_F(Baker, TrimsPadsAndPremultipliesSprites) {
    put("ui/a.svg", svg(square("solid", "#0f0") + R"(
        <symbol id="dot-{name}" data-each="name fill: red,#f00 blue,#00f" viewBox="-20 -10 40 20" data-scale="2">
          <rect width="4" height="2" fill="{fill}" opacity=".5"/></symbol>
        <symbol id="frame" viewBox="0 0 30 30" data-slice="1 2 3 4"><rect width="4" height="4"/></symbol>)"));
    ASSERT_THAT(bake().errors, IsEmpty());

    // The rectangle starts 20 right of and 10 below the viewBox's corner. At scale 2 a border of
    // one pixel is half a unit, so the trim starts at 20 - 0.5 = 19.5 and is 4 + 2 * 0.5 = 5 wide.
    EXPECT_EQ(sprite("dot-red")["trim"], json({19.5, 9.5, 5, 3}));
    // Where the drawing's own zero point lies, measured from the viewBox's corner at (-20, -10).
    EXPECT_EQ(sprite("dot-red")["origin"], json({20, 10}));
    EXPECT_EQ(sprite("dot-red")["opaque"], false);
    // Half opacity gives alpha 0x80, and the full red is multiplied by it to 0x80 as well. The
    // point (2, 2) is past the border and inside the shape.
    EXPECT_EQ(pixel("dot-red", 2, 2), 0x80800000);
    EXPECT_EQ(pixel("dot-blue", 2, 2), 0x80000080);
    // A sliced sprite keeps its whole viewBox although only a 4 by 4 corner is painted, since its
    // slice margins count from the untrimmed edges.
    EXPECT_EQ(sprite("frame")["trim"], json({0, 0, 30, 30}));
    EXPECT_EQ(sprite("frame")["slice"], json({1, 2, 3, 4}));
    EXPECT_EQ(sprite("solid")["opaque"], true);
    // Outside an opaque sprite the page repeats the edge colour, so that smooth scaling does not
    // mix in a transparent rim.
    EXPECT_EQ(pixel("solid", -2, -2), 0xff00ff00);
}

TEST_F(Baker, SpillsOntoAnotherPage) {
    // Two squares of 2100 need 4200 pixels side by side, more than one page takes.
    put("ui/a.svg", svg(square("a", "#f00", 2100) + square("b", "#00f", 2100)));
    ASSERT_THAT(bake().errors, IsEmpty());
    EXPECT_NE(sprite("a")["page"], sprite("b")["page"]);
    // The last pixel of the square, which shows that the second page was painted to its far
    // corner.
    EXPECT_EQ(pixel("b", 2099, 2099), 0xff0000ff);
}

TEST_F(Baker, ASpriteMayBeNamedAfterItsPaint) {
    put("defs.svg", paint("#f00"));
    // The sprite "paint" shares its id with the gradient in defs.svg, and its fill must still find
    // the gradient. "copy" refers to "b" before "b" is defined, so the order within the file must
    // not matter either.
    put("ui/a.svg", svg(square("paint", "url(#paint)") +
                        "<symbol id='copy' viewBox='0 0 8 8'><use href='#b'/></symbol>" + square("b", "url(#paint)")));
    ASSERT_THAT(bake().errors, IsEmpty());
    for (const char* name : {"paint", "b", "copy"}) EXPECT_EQ(pixel(name, 4, 4), 0xffff0000) << name;
}

TEST_F(Baker, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    put("defs.svg", paint("#f00"));
    put("ui/a.svg", svg(square("a", "url(#paint)")));
    // Source JSON may contain comments; the bake must accept this one without an error.
    put("levels/1.json", "{} // a comment");
    ASSERT_THAT(bake().errors, IsEmpty());
    // Nothing changed since the bake above, so nothing is redone.
    EXPECT_THAT(bake().baked, IsEmpty());

    put("defs.svg", paint("#00f"));
    // The sprites use a paint from the changed file, so their atlas is redone under the one name
    // for the folder. The level does not depend on it and is left alone.
    EXPECT_THAT(bake().baked, ElementsAre("ui/*.svg"));
    EXPECT_EQ(pixel("a", 0, 0), 0xff0000ff);

    fs::remove(resource("ui/atlas-0.png"));
    // Cuts each cache file to half its length, as a broken-off write might. The next bake has to
    // notice this and the missing page, and make the atlas anew instead of failing or using the
    // torn data.
    for (const auto& entry : fs::recursive_directory_iterator(scratch / "cache")) {
        if (entry.is_regular_file()) fs::resize_file(entry, entry.file_size() / 2);
    }
    fs::remove(scratch / "assets/levels/1.json");
    EXPECT_THAT(bake().baked, ElementsAre("ui/*.svg"));
    EXPECT_EQ(pixel("a", 0, 0), 0xff0000ff);
    // The folder's only source is gone, so its output folder goes too.
    EXPECT_FALSE(fs::exists(resource("levels")));
}

TEST_F(Baker, BundlesAreRepeatableAndTheirVersionRisesWithAChange) {
    const auto version = [&] {
        // The text after the label starts with the number; stol skips leading blanks and stops at
        // the first character that is not a digit.
        return std::stol(content("AssetBundles.manifest").substr(std::strlen("ManifestFileVersion:")));
    };
    put("bundles/set/room.json", "[1]");
    put("bundles/set/room/a.svg", svg(square("a", "#f00")));
    ASSERT_THAT(bake().errors, IsEmpty());
    const std::string first = content("set");
    const long firstVersion = version();
    const json manifest = {{"bundles", {{"set", {{"hash", md5(first)}, {"dependencies", json::array()}}}}}};
    // The index is compared byte for byte with an archive made here, at another moment, so the
    // packing may not depend on the time it runs. The hash is taken over the bundle's finished
    // bytes.
    EXPECT_EQ(content("AssetBundles"), zip({{"AssetBundleManifest.json", manifest.dump()}}));
    // An archive stores the names of its entries as plain text, so they can be searched for
    // without unpacking.
    EXPECT_THAT(first, HasSubstr("room/atlas-0.png"));
    // What goes into a bundle is not put among the ordinary resources as well.
    EXPECT_FALSE(fs::exists(resource("bundles")));

    bake();
    EXPECT_EQ(version(), firstVersion);
    put("bundles/set/room.json", "[2]");
    bake();
    EXPECT_GT(version(), firstVersion);
    put("bundles/set/room.json", "[1]");
    bake();
    // The old content gives the old bytes again, whatever was baked in between.
    EXPECT_EQ(content("set"), first);
}

TEST(PngPacking, ADownloadedPictureIsSmallerYetTheSame) {
    // Soft shading over a pattern, as room walls have.
    Bitmap bitmap(300, 200);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // The largest shade is 120 + (299 + 398) / 8 + 20 = 227, so it fits one byte and
            // cannot spill into the next channel.
            const std::uint32_t shade = 120 + (x + 2 * y) / 8 + ((x / 12 + y / 6) % 2) * 20;
            const std::uint32_t alpha = x < 10 ? 0x80 : 0xff;
            // Colours are premultiplied. The blue of 40 is not scaled, but it stays below the
            // smaller alpha of 0x80, so the pixel is still valid.
            bitmap.at(x, y) = alpha << 24 | (shade * alpha / 255) << 16 | (shade / 2 * alpha / 255) << 8 | 40;
        }
    }
    const std::string quick = bitmap.toPng(PngPacking::Quick);
    const std::string small = bitmap.toPng(PngPacking::Small);
    EXPECT_EQ(Bitmap::fromPng(small).pixels, bitmap.pixels);
    EXPECT_EQ(Bitmap::fromPng(quick).pixels, bitmap.pixels);
    // The slower packing has to save more than a tenth to be worth its time.
    EXPECT_LT(small.size(), quick.size() * 9 / 10);
}

/// Premultiplied, as cairo paints: a colour never exceeds its alpha.
std::uint32_t pixelOf(std::uint32_t alpha, std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    // For example, blue 200 at alpha 0x60 is stored as 200 * 96 / 255 = 75. The division rounds
    // down, so no channel can rise above the alpha.
    return alpha << 24 | (red * alpha / 255) << 16 | (green * alpha / 255) << 8 | blue * alpha / 255;
}

/// The largest difference of one channel between two pictures of the same size.
int largestError(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            // The channels become signed before the subtraction; an unsigned difference would wrap
            // round when the second is larger. Alpha is compared like the colours.
            largest = std::max(largest, std::abs(int(a.pixels[i] >> shift & 0xff) - int(b.pixels[i] >> shift & 0xff)));
        }
    }
    return largest;
}

TEST(PaletteFile, KeepsFlatArtExactShadesSoftArtCloselyAndRefusesNoise) {
    const auto picture = [](auto colourAt) {
        Bitmap bitmap(160, 100);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y) = colourAt(x, y);
        }
        return bitmap;
    };
    // Few colours, some translucent and a clear margin, as a flat sprite has.
    const Bitmap flat = picture([](int x, int y) {
        // Five rows of steps by six columns make 30 opaque colours. The translucent strip adds
        // five and the clear margin one, so 36 in all fit a palette of 256 and nothing needs
        // rounding.
        if (x < 8) return 0u;
        return pixelOf(x < 20 ? 0x60 : 0xff, (x / 30) * 36, (y / 20) * 30, 200);
    });
    // A wall: lit softly over a pattern, with a shadow that fades out.
    const Bitmap soft = picture([](int x, int y) {
        const std::uint32_t shade = 120 + (x + 2 * y) / 8 + ((x / 12 + y / 6) % 2) * 20;
        // The alpha falls by 25 a row from 255 at y = 90 to 30 at y = 99, so it does not drop
        // below zero.
        return pixelOf(y < 90 ? 0xff : 0xff - (y - 90) * 25, shade, shade / 2, 40 + x / 6);
    });
    // A fixed start makes the same noise in each run. The lambda below holds it by reference, so
    // that each pixel carries on from the last.
    std::uint32_t seed = 1;
    const Bitmap noise = picture([&](int, int) {
        seed = seed * 1664525 + 1013904223;
        // Takes the upper three bytes, as the low bits of such a generator repeat after a short
        // cycle.
        return pixelOf(0xff, seed >> 24, seed >> 16 & 0xff, seed >> 8 & 0xff);
    });

    const auto flatFile = flat.toPalettePng(90);
    ASSERT_TRUE(flatFile);
    // With room for each colour the palette must lose nothing.
    EXPECT_EQ(Bitmap::fromPng(*flatFile).pixels, flat.pixels);

    const auto softFile = soft.toPalettePng(90);
    ASSERT_TRUE(softFile);
    const Bitmap softRead = Bitmap::fromPng(*softFile);
    // Soft art has more shades than a palette holds, so each channel may be off by up to 12 of
    // 255.
    EXPECT_LE(largestError(softRead, soft), 12);
    for (const std::uint32_t pixel : softRead.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // Rounding to a palette colour must keep the premultiplied rule, or blending would make
        // the pixel too bright.
        ASSERT_TRUE((pixel >> 16 & 0xff) <= alpha && (pixel >> 8 & 0xff) <= alpha && (pixel & 0xff) <= alpha);
    }

    // 16000 scattered colours cannot be matched closely by 256, so the result is empty and the
    // caller has to test it before use.
    EXPECT_FALSE(noise.toPalettePng(90));
}

TEST_F(Baker, ABundlesFlatPictureComesInAPaletteThatReadsAsTheSame) {
    const std::string art = svg(square("a", "#f00", 40) + square("b", "#08c", 40));
    put("ui/a.svg", art);
    put("bundles/set/room/a.svg", art);
    ASSERT_THAT(bake().errors, IsEmpty());
    // A bundle stores its pictures as they are, and this one holds one.
    const std::string bundle = content("set");
    const std::string packed = bundle.substr(bundle.find("\x89PNG"));
    // The header of a PNG: 8 bytes of signature, 4 of length, 4 of chunk type, 4 each of width and
    // height and 1 of bit depth come first, which makes 25.
    constexpr std::size_t kColourType = 25;
    constexpr char kPalette = 3;
    EXPECT_EQ(packed.at(kColourType), kPalette);
    // The same art is baked on both ways, so the pages must agree pixel for pixel, layout
    // included.
    EXPECT_EQ(Bitmap::fromPng(packed).pixels, Bitmap::fromPng(readFile(resource("ui/atlas-0.png"))).pixels);
}

TEST_F(Baker, AnEffectStartsAtOnceAndMusicIsAsLongAsItsBars) {
    // The first bar has four beats at 120 a minute, which is 2 seconds; the second has four at 60,
    // which is 4. The score opens with a rest of two beats, one second long.
    const std::string score = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nz2 CD|[Q:1/4=60] EF z2|\n";
    put("ping.abc", score);
    put("music/loop.abc", score);
    ASSERT_THAT(bake().errors, IsEmpty());

    constexpr std::size_t kWavHeader = 44;
    const std::string wav = readFile(resource("ping.wav"));
    std::vector<std::int16_t> opening(4410);
    std::memcpy(opening.data(), wav.data() + kWavHeader, opening.size() * 2);
    // The opening rest would leave these samples silent, so a loud one shows that it was cut from
    // the effect.
    EXPECT_GT(std::ranges::max(opening), 3000);

    // The last Ogg page gives the number of frames.
    const std::string ogg = readFile(resource("music/loop.ogg"));
    std::int64_t frames = 0;
    // The count stands 6 bytes into a page, after the four letters, a version byte and a flag
    // byte. It is little-endian, so the plain copy relies on a machine of the same order.
    std::memcpy(&frames, ogg.data() + ogg.rfind("OggS") + 6, sizeof frames);
    // Music keeps its rests: 2 + 4 seconds at 44100 frames each, so that a loop stays in time.
    EXPECT_NEAR(frames, 6 * 44100, 50);  // abc2midi changes the tempo one tick late.
}

TEST_F(Baker, AFontCarriesTheFileOfEachFaceOnce) {
    // Both entries name the same file, once with a face number, so it must be copied a single
    // time.
    put("Fonts/a.json", R"({"faces": ["Comfortaa-Bold.ttf#0", "Comfortaa-Bold.ttf"]})");
    ASSERT_THAT(bake().errors, IsEmpty());
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(resource("Fonts"))) files.push_back(entry.path().filename());
    // A folder is listed in no fixed order.
    std::ranges::sort(files);
    EXPECT_THAT(files, ElementsAre("Comfortaa-Bold.ttf", "a.json"));
}

TEST_F(Baker, AnErrorNamesItsPlaceAndHoldsUpNothingElse) {
    const struct {
        std::string file, text, error;
    } cases[] = {
        {"a.svg", svg("\n<g></symbol>"), "a.svg:3: Opening and ending tag mismatch"},
        {"a.svg", svg(square("a", "url(#gone)")), "a.svg:2: nothing has the id \"gone\""},
        {"a.svg", svg("<symbol id='{n}' data-each='n: x' viewBox='0 0 1 1'>\n<use href='#{n}-part'/></symbol>"),
         "a.svg:3: nothing has the id \"x-part\""},
        {"a.svg", svg(square("a", "red") + "\n" + square("a", "red")), "a.svg:3: the sprite \"a\" is already defined"},
        {"a.svg", svg("<symbol id='a'/>"), "a.svg:2: \"a\" needs a viewBox"},
        {"a.svg", svg("<symbol id='a' data-each='a b: 1,2 3'/>"), "a.svg:2: data-each"},
        {"a.svg", svg(square("a", "red", 5000)), "a.svg:2: \"a\" is too large"},
        {"a.json", "{\n\"a\": }", "a.json: parse error at line 2"},
        {"a.abc", "X:1\nK:C\nC ? D|\n", "a.abc: Error in line-char 3"},
        {"a.abc", "X:1\nK:C\nz4|\n", "a.abc: the score is silent"},
        {"a.abc", "X:1\nK:C\n%%mix loud\nC|\n", "a.abc: line 3: \"loud\" is not a mix"},
        {"Fonts/a.json", R"({"faces": ["none.ttf"]})", "a.json: the font \"none.ttf\" is not installed"},
        {"bundles/set/a.txt", "", "a.txt: a bundle holds only"},
    };
    for (const auto& [file, text, error] : cases) {
        put(file, text);
        // A sound file beside the broken one, with new text in each case, so that it needs baking
        // each time.
        put("good.txt", error);
        // The second run must report the error again: a failure may not be remembered as finished
        // work.
        for (int run = 0; run < 2; ++run) EXPECT_THAT(bake().errors, ElementsAre(HasSubstr(error)));
        EXPECT_EQ(readFile(resource("good.txt")), error);
        // Later cases use other file names too, so a broken file left behind would add a second
        // error to theirs.
        fs::remove(scratch / "assets" / file);
    }
}

}  // namespace
}  // namespace quillo::bake
