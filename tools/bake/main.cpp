/*
 * Sets up two subcommands, build to bake folders of sources and sheet to draw sprites into one
 * picture, and hands the parsed options to the code that does the work. Parsing fills the option
 * structs in place, so they are read only after it. The exit status is 1 when baking reports
 * errors or an exception gets this far.
 */
#include <CLI/CLI.hpp>

#include "bake/baker.h"
#include "bake/contact_sheet.h"

int main(int argc, char** argv) try {
    using namespace quillo::bake;
    CLI::App app("Turns Quillo's asset sources into what the game loads.");
    // Required by hand after parsing, so that a stray option before the subcommand is named as such.
    app.require_subcommand(0, 1);

    BakeOptions bake;
    CLI::App* build = app.add_subcommand("build", "Bake whatever has changed");
    build->add_option("roots", bake.roots, "Folders of sources")->required();
    build->add_option("--out", bake.out, "Where resources/ and content/ go")->required();
    // The command line wins over the variable, and the variable over the default.
    build->add_option("--cache", bake.cache, "Where results are kept; by default cache/ in the output")
        ->envname("QUILLO_BAKE_CACHE");

    ContactSheetOptions contact;
    fs::path picture;
    CLI::App* sheet = app.add_subcommand("sheet", "Draw sprites side by side, with their names");
    sheet->add_option("picture", picture, "The PNG file to write")->required();
    sheet->add_option("inputs", contact.inputs, "SVG files or folders")->required();
    sheet->add_option("--scale", contact.scale, "Pixels for each unit")->check(CLI::Range(0.01, 8.0));
    sheet->add_option("--background", contact.background, "A colour, as #rrggbb");

    // Returns from main by itself on a bad option or a request for help.
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty()) return app.exit(CLI::RequiredError("A subcommand"));

    if (sheet->parsed()) {
        if (picture.extension() != ".png") fail("{}: the picture to write must be a .png file", picture.string());
        writeFile(picture, drawContactSheet(contact));
        return 0;
    }
    // Filled in after parsing, since it depends on --out: with --out dist it is dist/cache.
    if (bake.cache.empty()) bake.cache = bake.out / "cache";
    const BakeReport report = bakeAssets(bake);
    for (const auto& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    if (!report.baked.empty()) fmt::print("Baked {} asset(s).\n", report.baked.size());
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
