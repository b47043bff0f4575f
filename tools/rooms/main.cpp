/*
 * Command line front end that loads the furniture kit and then writes the rooms' files, checks the
 * rooms or draws previews of them into a PNG. The options are bound to one Options struct, and the
 * callback of the chosen subcommand runs during parsing, once its options are filled in, and
 * builds a Catalogue of its own. The work functions report failure by throwing; main prints the
 * message to stderr and returns 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <future>

#include "rooms/catalogue.h"
#include "rooms/contact_sheet.h"
#include "rooms/hud.h"
#include "rooms/room_check.h"

using namespace quillo::roomtool;

namespace {

// These names are both what --report-only accepts and what checkAll looks up with at(), which
// throws for a missing key, so a new RoomRule needs an entry here.
const std::map<RoomRule, std::string> kRuleNames{{RoomRule::Pieces, "pieces"},   {RoomRule::Shells, "shells"},
                                                 {RoomRule::Corners, "corners"}, {RoomRule::Markers, "markers"},
                                                 {RoomRule::Window, "window"},   {RoomRule::Names, "names"}};

// Shared by all subcommands, of which one runs at most: output is a folder for build and a picture
// for the previews, and names holds room names or piece ids.
struct Options {
    std::string kit = "assets/rooms-kit";
    std::string output;
    std::vector<std::string> names;
    std::vector<int> variants;
    int columns = 2;
    // 0 means not given, and widthOr then takes the preview's usual width; --width itself starts
    // at 64.
    int width = 0;
    bool marked = false;
    std::string shipped;
    std::vector<std::string> reportOnly;
    std::string window = "16:9";
    bool printNames = false;

    double widthOr(int usual) const { return width > 0 ? width : usual; }
};

void previewRooms(const Catalogue& catalogue, const Options& options) {
    // The result is dereferenced without a test for the end, which relies on --window admitting
    // only shapes that kWindowShapes lists after "at ". A new shape has to be added in both
    // places.
    const double windowWidth = std::ranges::find(kWindowShapes, "at " + options.window, [](const WindowShape& shape) {
                                   return shape.name;
                               })->width;
    const double width = options.widthOr(960);
    // Each cell keeps the shape of the window: 960 pixels across for a window 2560 wide and 1440
    // high gives 540 down.
    ContactSheet sheet(options.columns, {width, std::round(width * kCanvas.high.y / windowWidth)});
    std::vector<std::string> names = options.names;
    if (names.empty()) std::ranges::transform(catalogue.designs, std::back_inserter(names), &RoomDesign::name);
    for (const std::string& name : names) {
        const Room room(catalogue.design(name), catalogue.kit);
        if (options.variants.empty()) sheet.add(room, room.design.showcase(), options.marked, windowWidth);
        for (const int variant : options.variants) {
            sheet.add(room, variant > 0 ? std::optional(variant - 1) : std::nullopt, options.marked, windowWidth);
        }
    }
    sheet.savePng(options.output);
}

void previewPieces(const Catalogue& catalogue, const Options& options) {
    // The --columns option counts pieces, not cells, so the default of 2 makes six cells across.
    ContactSheet sheet(options.columns * kVariants, Point(options.widthOr(300)));
    for (const std::string& id : options.names)
        sheet.add(catalogue.kit.piece(id), catalogue.design("1"), catalogue.kit);
    sheet.savePng(options.output);
}

void previewClients(const Catalogue& catalogue, const Options& options) {
    ContactSheet sheet(options.columns * 2, Point(options.widthOr(160)));
    for (const RoomDesign& design : catalogue.designs) {
        const Room room(design, catalogue.kit);
        for (const Picture* picture : {&room.portrait, &room.house})
            sheet.add(*picture, Box::around(kCanvas.centre(), Point(256)));
    }
    sheet.savePng(options.output);
}

/// Prints what keeps the rooms from passing; fails if anything does but what the options only report.
void checkAll(const Catalogue& catalogue, const Options& options) {
    // The rooms are built in parallel and share the catalogue, which they only read. Futures from
    // std::async wait in their destructors, so if one room throws, the others still finish before
    // the catalogue goes.
    std::vector<std::future<Room>> jobs;
    for (const RoomDesign& design : catalogue.designs) {
        jobs.push_back(std::async(std::launch::async, [&] { return Room(design, catalogue.kit); }));
    }
    std::vector<Room> rooms;
    rooms.reserve(jobs.size());
    // Taking the results in the order of starting keeps the rooms in the catalogue's order,
    // whichever thread ends first. A room's exception is rethrown here.
    for (auto& job : jobs) rooms.push_back(job.get());
    // This comes before the check, so the names can be printed even while the rooms have faults.
    if (options.printNames) {
        fmt::print("{}", writeShippedNames(rooms));
        return;
    }
    const ShippedNames shipped = options.shipped.empty() ? ShippedNames{} : readShippedNames(options.shipped);
    const std::vector<RoomProblem> problems = checkRooms(rooms, shipped);
    const auto reported = [&](RoomRule rule) {
        return std::ranges::find(options.reportOnly, kRuleNames.at(rule)) != options.reportOnly.end();
    };
    size_t faults = 0;
    for (const RoomProblem& problem : problems) {
        fmt::print("{}{}\n", reported(problem.rule) ? "(reported) " : "", problem.text);
        // Adds 1 for a problem whose rule is not in --report-only: of five problems with two
        // reported, three count as faults.
        faults += !reported(problem.rule);
    }
    // Redirected stdout is buffered, so without the flush main's message on stderr could come out
    // ahead of the list it sums up.
    std::fflush(stdout);
    if (faults > 0) throw std::runtime_error(fmt::format("{} faults in {} rooms", faults, rooms.size()));
    fmt::print("{} rooms pass{}\n", rooms.size(),
               problems.empty() ? "" : fmt::format(", with {} problems only reported", problems.size()));
}

}  // namespace

int main(int argc, char** argv) try {
    // Has to outlive the parsing, since the options and callbacks below hold references to it.
    Options options;
    CLI::App app("Builds the rooms from the furniture kit. See docs/rooms.md.");
    // Required by hand after parsing, so that a stray option before the subcommand is named as such.
    app.require_subcommand(0, 1);
    app.add_option("--kit", options.kit, "The kit's folder")->capture_default_str();

    CLI::App* build = app.add_subcommand("build", "Writes definitions, layouts and pictures for the baker");
    build->add_option("folder", options.output, "A folder of the builder's own")->required();
    // The catalogue is loaded before updateFolder starts, so an error in the content leaves the
    // folder as it was.
    build->callback([&] { updateFolder(options.output, Catalogue(options.kit).files()); });

    CLI::App* check =
        app.add_subcommand("check",
                           "Checks that no piece or shell stands in two rooms, that items, "
                           "markers and price tags keep clear of the HUD and of each other at every shape of window, "
                           "and that no shipped item name is gone");
    check->add_option("--shipped", options.shipped, "The names of the items that have shipped, by room");
    std::vector<std::string> ruleNames;
    for (const auto& [rule, name] : kRuleNames) ruleNames.push_back(name);
    check->add_option("--report-only", options.reportOnly, "Rules whose faults are printed but do not fail")
        ->delimiter(',')
        ->check(CLI::IsMember(ruleNames));
    check->add_flag("--print-names", options.printNames, "Prints the rooms' item names in the form --shipped reads");
    check->callback([&] { checkAll(Catalogue(options.kit), options); });

    // Captures draw by value, because the callback runs long after this call has ended. The
    // subcommand is returned so that the caller can add options of its own.
    const auto addPreview = [&](const char* name, const char* purpose, void (*draw)(const Catalogue&, const Options&)) {
        CLI::App* command = app.add_subcommand(name, purpose);
        command->add_option("png", options.output, "The picture to write")->required();
        command->add_option("--columns", options.columns, "How many go side by side")->check(CLI::Range(1, 20));
        command->add_option("--width", options.width, "Pixels across each")->check(CLI::Range(64, 2560));
        return command->callback([&options, draw] { draw(Catalogue(options.kit), options); });
    };
    CLI::App* rooms = addPreview("preview", "Draws rooms", previewRooms);
    rooms->add_option("rooms", options.names, "Their names; all when none is given");
    rooms->add_option("--variants", options.variants, "1 to 3, or 0 for shabby; else as in the room list")
        ->delimiter(',')
        ->check(CLI::Range(0, kVariants));
    rooms->add_flag("--marked", options.marked, "Shows colliders, markers and the HUD");
    rooms->add_option("--window", options.window, "The window's shape")
        ->check(CLI::IsMember({"4:3", "16:9", "21:9"}))
        ->capture_default_str();
    // Here required() applies to the ids: unlike previewRooms, previewPieces does not fall back to
    // all when none is given.
    addPreview("pieces", "Draws pieces in their three designs", previewPieces)
        ->add_option("pieces", options.names, "Their ids")
        ->required();
    addPreview("clients", "Draws the clients and their houses", previewClients);

    // Runs the callbacks too. Parse errors and --help return from main here with CLI11's exit
    // code; other exceptions go on to the handler below.
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty()) return app.exit(CLI::RequiredError("A subcommand"));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quillo-rooms: {}\n", error.what());
    return 1;
}
