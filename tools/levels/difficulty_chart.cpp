/*
 * Draws two plots of win rate into one PNG, the first 150 levels above with joined points and the
 * whole campaign below as dots. Both tables are read and checked before anything is drawn, so a
 * bad table stops the work with an error and no picture. The two panels share one cairo pen, whose
 * colour and current path outlast each call; the drawing methods therefore set their colour first
 * and leave the path empty behind them.
 */
#include "levels/difficulty_chart.h"

#include <cairo.h>
#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/base/text.h"
#include "levels/text_file.h"

namespace quillo::leveltool {
namespace {

constexpr int kWidth = 1400;
constexpr int kPanelHeight = 380;
constexpr double kMargin = 60;
constexpr int kLevelsUpClose = 150;

struct Ink {
    double red, green, blue;
};
constexpr Ink kPaper{1, 0.98, 0.94};
constexpr Ink kRule{0.88, 0.82, 0.74};
constexpr Ink kText{0.36, 0.22, 0.12};
constexpr Ink kGreedy{0.85, 0.2, 0.45};
constexpr Ink kRandom{0.45, 0.62, 0.8};

/// Win rates, from level 1 on. The test groups' own levels are left out.
std::vector<double> readRates(const std::string& path) {
    std::vector<double> rates;
    const std::string text = readTextFile(path);
    for (const std::string_view line : engine::split(text, '\n')) {
        int level = 0, games = 0, wins = 0;
        // A heading or an empty line gives fewer than three numbers and is passed over. So is
        // "12T,20,5", as the scan stops at the T after one number. Columns after the third are
        // ignored.
        if (std::sscanf(std::string(line).c_str(), "%d,%d,%d", &level, &games, &wins) < 3 || games <= 0) continue;
        // The rates are found by position, with level 1 at index 0. After three rates only level 4
        // may follow, so a level skipped above for having no games makes the next one throw.
        if (level != std::ssize(rates) + 1)
            throw std::runtime_error(fmt::format("{}: level {} is out of turn", path, level));
        rates.push_back(static_cast<double>(wins) / games);
    }
    if (rates.empty()) throw std::runtime_error(path + ": holds no levels");
    return rates;
}

/// One plot of win rate against level.
struct Panel {
    cairo_t* pen;
    double top;
    int levels;

    // Level 0 is the left margin and the last level the right one. With 150 levels, level 75 lies
    // at 60 + 1280 * 75 / 150 = 700.
    double xOf(int level) const { return kMargin + (kWidth - 2 * kMargin) * level / levels; }
    // Cairo's y grows downwards, hence 1 - rate. In the upper panel a rate of 1 lies at 60, 0.5 at
    // 202 and 0 at 344, which leaves 36 pixels below for the level numbers.
    double yOf(double rate) const { return top + kMargin + (kPanelHeight - 1.6 * kMargin) * (1 - rate); }
    void use(Ink ink) const { cairo_set_source_rgb(pen, ink.red, ink.green, ink.blue); }

    void write(double x, double y, const std::string& text, Ink ink = kText) const {
        use(ink);
        cairo_move_to(pen, x, y);
        cairo_show_text(pen, text.c_str());
        // Showing text leaves the current point at its end. Without a new path, the first line of
        // a plot would start from the last label.
        cairo_new_path(pen);
    }

    void drawAxes(const std::string& title, int levelStep) const {
        write(kMargin, top + 40, title);
        write(kWidth - 300, top + 40, "greedy bot", kGreedy);
        write(kWidth - 170, top + 40, "random bot", kRandom);
        for (const int percent : {0, 15, 35, 60, 85, 100}) {
            write(10, yOf(percent / 100.0) + 5, fmt::format("{}%", percent));
            use(kRule);
            cairo_rectangle(pen, xOf(0), yOf(percent / 100.0), xOf(levels) - xOf(0), 1);
            cairo_fill(pen);
        }
        for (int level = levelStep; level <= levels; level += levelStep) {
            write(xOf(level) - 14, yOf(0) + 24, std::to_string(level));
        }
    }

    void plot(const std::vector<double>& rates, Ink ink, bool joined) const {
        use(ink);
        // The lower panel is as wide as the greedy table, so a longer random table is cut off
        // there and a shorter one ends early.
        const int last = std::min<int>(levels, std::ssize(rates));
        // With no current point, the first line_to only moves there. If the points are not joined,
        // the path stays empty and the stroke draws nothing.
        for (int level = 1; joined && level <= last; ++level) cairo_line_to(pen, xOf(level), yOf(rates[level - 1]));
        cairo_stroke(pen);
        for (int level = 1; level <= last; ++level) {
            cairo_arc(pen, xOf(level), yOf(rates[level - 1]), 2, 0, 2 * std::numbers::pi);
            cairo_fill(pen);
        }
    }
};

}  // namespace

void drawDifficultyChart(const std::string& greedyCsv, const std::string& randomCsv, const std::string& picture) {
    const std::vector<double> greedy = readRates(greedyCsv);
    const std::vector<double> random = readRates(randomCsv);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, 2 * kPanelHeight), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
    const Panel start{pen.get(), 0, kLevelsUpClose};
    const Panel whole{pen.get(), kPanelHeight, static_cast<int>(greedy.size())};

    start.use(kPaper);
    // Fills the whole surface, both panels included, so it has to come before either of them
    // draws.
    cairo_paint(pen.get());
    cairo_set_font_size(pen.get(), 16);
    cairo_set_line_width(pen.get(), 1.2);
    start.drawAxes("Games won on the first levels", 10);
    // The random bot comes first, so that the greedy bot's points lie on top where the two meet.
    start.plot(random, kRandom, true);
    start.plot(greedy, kGreedy, true);
    whole.drawAxes("Games won on every level", 250);
    whole.plot(random, kRandom, false);
    whole.plot(greedy, kGreedy, false);
    if (cairo_surface_write_to_png(surface.get(), picture.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(picture + ": cannot be written");
    }
}

}  // namespace quillo::leveltool
