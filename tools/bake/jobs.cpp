/*
 * Turns the source folders into a list of jobs, each with a digest of its inputs and a function
 * that makes its files. `readSources` loads everything first; `planJobs` then makes one job for
 * each plain file and one for each folder of sheets, and folds those below a bundle's folder into
 * a single zip job. Planning bakes nothing: the work waits in `Job::make`. Those functions refer
 * to the `Sources` and the `Cache`, so both must outlive the jobs.
 */
#include "bake/jobs.h"

#include <nlohmann/json.hpp>

#include "bake/atlas.h"
#include "bake/bitmap.h"
#include "bake/parallel.h"
#include "bake/score.h"
#include "bake/sheet.h"

namespace quillo::bake {
namespace {

using SourceList = std::vector<const Source*>;

/// The room builder's sources. What it makes of them arrives through a root of its own.
constexpr std::string_view kRoomKitFolder = "rooms-kit";
constexpr const char* kSystemFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

/// Names how a bundle's pictures are packed; a new name bakes every bundle again.
constexpr std::string_view kBundlePacking = "png-palette-2";
/// How close a bundle's picture in 256 colours must come to the picture, from 0 to 100. Rooms drawn at this mark and
/// at full colour cannot be told apart in the game's window; a picture that needs more keeps all its colours.
constexpr int kLeastPaletteQuality = 90;

// Names count as well as contents, so renaming a file changes the digest. Folders are left out,
// and the order of the list matters.
std::string digestOf(const SourceList& sources) {
    std::string all;
    for (const Source* source : sources) all += source->path.filename().string() + md5(source->text);
    return md5(all);
}

nlohmann::json parseJson(const Source& source) try {
    return nlohmann::json::parse(source.text, nullptr, true, /*ignore_comments=*/true);
} catch (const nlohmann::json::exception& error) {
    // The library's messages open with a bracketed id, which is cut off here. Without a "]",
    // `find` gives npos, and npos + 1 wraps to 0, which keeps the whole message.
    const std::string_view message = error.what();
    fail("{}:{}", source.path.string(), message.substr(message.find(']') + 1));
}

std::string readSystemFont(const std::string& face, const Source& user) {
    for (const char* folder : kSystemFontFolders) {
        // With an error code, a folder that does not exist yields an empty walk instead of an
        // exception.
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
            if (entry.path().filename() == face) return readFile(entry);
        }
    }
    fail("{}: the font \"{}\" is not installed", user.path.string(), face);
}

Files copy(const fs::path& name, const Source& source) {
    Files files{{name.filename(), source.text}};
    if (name.extension() != ".json") return files;
    // Every JSON file is parsed, even where the result goes unused, so that a syntax error stops
    // the bake and not the game.
    const auto json = parseJson(source);
    if (name.parent_path() != "Fonts") return files;

    if (!json.contains("faces") || !json["faces"].is_array())
        fail("{}: \"faces\" must list font files", source.path.string());
    for (const auto& face : json["faces"]) {
        if (!face.is_string()) fail("{}: the face {} is not a file name", source.path.string(), face.dump());
        // "file#N" names a face of a collection; the whole file goes along.
        std::string file = face;
        // "Some.ttc#2" becomes "Some.ttc"; without a "#", `rfind` gives npos and the name stays
        // whole. Two faces of one collection thus share one entry and are read once.
        file = file.substr(0, file.rfind('#'));
        if (!files.contains(file)) files[file] = readSystemFont(file, source);
    }
    return files;
}

Job fileJob(const fs::path& name, const Source& source, const Cache& cache) {
    Job job{name, digestOf({&source}), name.parent_path()};
    if (name.extension() == ".abc") {
        const bool isMusic = job.folder.filename() == "music";
        const std::string file = name.filename().replace_extension(isMusic ? ".ogg" : ".wav");
        job.make = [=, &source, &cache] {
            // The output name is part of the key because its extension tells music from effects:
            // the same score in both places must not share a result.
            return cache.get(file + source.text, [&] {
                return Files{{file, bakeScore(source, isMusic ? ScoreKind::Music : ScoreKind::Effect)}};
            });
        };
    } else if (name.extension() == ".json" || name.extension() == ".txt") {
        // Both references lead to an entry of the `Sources` map, not to locals, so they hold after
        // this function returns.
        job.make = [&] { return copy(name, source); };
    } else {
        // An unknown kind fails when the job is run, not while planning, so the other jobs can
        // still be planned.
        job.make = [&]() -> Files {
            fail("{}: only .svg, .abc, .json and .txt files can be baked", source.path.string());
        };
    }
    return job;
}

Job atlasJob(const fs::path& folder, const SourceList& sheets, const Sources& sources, const Cache& cache) {
    SourceList shared;
    // Collects shared definitions from the sheets' folder outwards: for "a/b" it looks in "a/b",
    // "a" and the root itself, whose relative path is empty and ends the loop.
    for (fs::path above = folder;; above = above.parent_path()) {
        if (const auto found = sources.find(above / kSharedDefinitions); found != sources.end())
            shared.push_back(&found->second);
        if (above.empty()) break;
    }
    const auto make = [=, &cache] {
        std::vector<Drawing> drawings;
        for (const Source* sheet : sheets) std::ranges::move(readSheet(*sheet, shared), std::back_inserter(drawings));
        return bakeAtlas(drawings, cache);
    };
    // Shared definitions count too, so editing them bakes each atlas at or below their folder
    // again. The same digest serves as the cache key.
    const std::string digest = md5(digestOf(sheets) + digestOf(shared));
    return {folder / "*.svg", digest, folder, [=, &cache] { return cache.get(digest, make); }};
}

/// A bundle's picture as small as it can be without a loss that shows, since players download it.
std::string packedForDownload(const std::string& png, const Cache& cache) {
    const auto make = [&] {
        const Bitmap bitmap = Bitmap::fromPng(png);
        std::optional<std::string> fewer = bitmap.toPalettePng(kLeastPaletteQuality);
        // All colours packed hard take about two thirds of `png`, and long to pack: only a smooth picture, whose
        // dithered palette packs badly, comes near.
        if (fewer && fewer->size() < png.size() / 2) return Files{{"png", std::move(*fewer)}};
        // Reached when the palette failed or saved too little. With a `png` of 300 KB, a palette
        // version of 140 KB has been returned already, while one of 160 KB is weighed against this
        // one and the smaller wins.
        std::string small = bitmap.toPng(PngPacking::Small);
        return Files{{"png", fewer && fewer->size() < small.size() ? std::move(*fewer) : std::move(small)}};
    };
    // Keyed by the picture's own bytes, so a bundle that changes in one place repacks only the
    // pictures that differ.
    return cache.get(fmt::format("{} {}", kBundlePacking, md5(png)), make).at("png");
}

Job bundleJob(const fs::path& top, const std::vector<Job>& parts, const Cache& cache) {
    std::string digests{kBundlePacking};
    // A part that is added, removed, renamed or changed alters the bundle's digest.
    for (const Job& part : parts) digests += part.name + part.digest;
    // The parts are copied into the function, since the caller's list is gone by the time it runs.
    const auto make = [=, &cache] {
        std::vector<Files> results(parts.size());
        parallelFor(parts.size(), [&](std::size_t i) {
            // Each index writes only its own slot, so no lock is needed here; merging waits until
            // all parts are done.
            results[i] = parts[i].make();
            for (auto& [name, bytes] : results[i]) {
                if (name.ends_with(".png")) bytes = packedForDownload(bytes, cache);
            }
        });
        Files files;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (auto& [name, bytes] : results[i]) {
                if (!name.ends_with(".json") && !name.ends_with(".png")) {
                    fail("{}: a bundle holds only pictures and JSON", parts[i].name);
                }
                // Names inside the zip are relative to the bundle: "bundles/town/props" with
                // "a.png" becomes "props/a.png".
                files[(parts[i].folder / name).lexically_relative(top)] = std::move(bytes);
            }
        }
        return Files{{top.filename(), zip(files)}};
    };
    return {top, md5(digests), kBundleFolder, make};
}

/// "bundles/<name>" for a folder in a bundle, else empty.
fs::path bundleOf(const fs::path& folder) {
    // "bundles/town/props" gives "bundles/town". "bundles" alone has one component and gives an
    // empty path, so files lying directly in it are baked as plain resources.
    const auto first = folder.begin();
    return std::distance(first, folder.end()) >= 2 && *first == "bundles" ? *first / *std::next(first) : fs::path();
}

}  // namespace

Sources readSources(std::span<const fs::path> roots) {
    Sources sources;
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root)) fail("{}: no such folder", root.string());
        for (fs::recursive_directory_iterator walk(root); walk != end(walk); ++walk) {
            const fs::directory_entry& entry = *walk;
            // Skips this folder only at the top of a root; one of the same name further down is
            // read.
            if (entry.path() == root / kRoomKitFolder) walk.disable_recursion_pending();
            const std::string file = entry.path().filename();
            if (!entry.is_regular_file() || file.starts_with('.') || file.ends_with('~') || file.ends_with(".md"))
                continue;
            // The key is relative to its root, so "ui/a.json" in two roots is a clash, and neither
            // silently wins.
            const auto [known, isNew] =
                sources.emplace(entry.path().lexically_relative(root), Source{entry, readFile(entry)});
            if (!isNew) fail("{}: has the same name as {}", entry.path().string(), known->second.path.string());
        }
    }
    return sources;
}

std::vector<Job> planJobs(const Sources& sources, const Cache& cache) {
    std::map<fs::path, std::vector<Job>> byBundle;
    // Jobs are grouped by their folder as it is in the sources; the prefix added further down
    // would hide the leading "bundles".
    const auto add = [&](Job job) { byBundle[bundleOf(job.folder)].push_back(std::move(job)); };

    std::map<fs::path, SourceList> sheetsByFolder;
    for (const auto& [name, source] : sources) {
        if (name.extension() != ".svg") {
            add(fileJob(name, source, cache));
        } else if (name.filename() != kSharedDefinitions) {
            // All sheets of a folder go into one atlas. Shared definitions get no job of their own
            // and reach the output through the sheets that use them.
            sheetsByFolder[name.parent_path()].push_back(&source);
        }
    }
    for (const auto& [folder, sheets] : sheetsByFolder) add(atlasJob(folder, sheets, sources, cache));

    std::vector<Job> jobs;
    for (auto& [bundle, parts] : byBundle) {
        // The empty key holds whatever lies outside bundles. Parts of a bundle keep their folder
        // unprefixed, because `bundleJob` takes their names relative to the bundle's own path.
        if (!bundle.empty()) {
            jobs.push_back(bundleJob(bundle, parts, cache));
            continue;
        }
        for (Job& job : parts) {
            job.folder = kResourceFolder / job.folder;
            jobs.push_back(std::move(job));
        }
    }
    return jobs;
}

}  // namespace quillo::bake
