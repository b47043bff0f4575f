/*
 * Bakes the assets job by job and skips those whose inputs have not changed. A ledger in the
 * output folder remembers each job's digest and files; it is read at the start, rebuilt by the
 * jobs as they run in parallel, and written at the end. The manifest job comes after the others
 * because it is made from their records, and the cleanup follows it because it deletes whatever no
 * record names. A lock file keeps two bakes out of the same folder.
 */
#include "bake/baker.h"

#include <nlohmann/json.hpp>
#include <sys/file.h>

#include <chrono>
#include <mutex>
#include <set>

#include "bake/jobs.h"
#include "bake/parallel.h"

namespace quillo::bake {
namespace {

using nlohmann::json;

/// What a job last made: its digest, and the MD5 of each file by its path below the output folder.
struct Record {
    // Empty after a failure, which matches no job and so makes the next bake try again.
    std::string digest;
    std::map<std::string, std::string> files;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, digest, files)

using Ledger = std::map<std::string, Record>;

constexpr const char* kLedgerFile = "baked.json";
constexpr std::string_view kVersionLabel = "ManifestFileVersion: ";

Ledger readLedger(const fs::path& path) try {
    return fs::exists(path) ? json::parse(readFile(path)).get<Ledger>() : Ledger();
} catch (const json::exception&) {
    return {};  // Everything is baked again.
}

/// Counts seconds, so that it also rises for a player whose build folder was wiped.
long nextManifestVersion(const fs::path& versionFile) {
    using namespace std::chrono;
    const long now = duration_cast<seconds>(system_clock::now() - sys_days(2025y / 1 / 1)).count();
    const std::string text = fs::exists(versionFile) ? readFile(versionFile) : "";
    const long last = text.starts_with(kVersionLabel) ? std::atol(text.c_str() + kVersionLabel.size()) : 0;
    // Stays above the last version even if the clock is behind: with 500 in the file and 400 on
    // the clock, the result is 501.
    return std::max(now, last + 1);
}

Job manifestJob(const Ledger& ledger, const fs::path& out) {
    auto bundles = json::object();
    for (const auto& [job, record] : ledger) {
        for (const auto& [file, hash] : record.files) {
            const fs::path path = file;
            // Only files directly in the bundle folder are listed, not those in folders below it.
            if (path.parent_path() == kBundleFolder)
                bundles[path.filename()] = {{"hash", hash}, {"dependencies", json::array()}};
        }
    }
    const std::string manifest = json{{"bundles", bundles}}.dump();
    // Captures copies, as the job is used after this function has returned. The version is
    // computed only when the job is made, so an unchanged manifest keeps its number.
    const auto make = [=] {
        const std::string versionFile = "AssetBundles.manifest";
        return Files{{"AssetBundles", zip({{"AssetBundleManifest.json", manifest}})},
                     {versionFile,
                      fmt::format("{}{}\n", kVersionLabel, nextManifestVersion(out / kBundleFolder / versionFile))}};
    };
    return {"the bundle manifest", md5(manifest), kBundleFolder, make};
}

void removeStaleFiles(const Ledger& ledger, const fs::path& out) {
    std::set<fs::path> wanted;
    for (const auto& [job, record] : ledger) {
        for (const auto& [file, hash] : record.files) {
            // The folders above a file are wanted too: for "a/b/c.png" that adds "a/b" and "a".
            // Otherwise the cleanup would remove them with all they hold.
            for (fs::path path = file; !path.empty(); path = path.parent_path()) wanted.insert(out / path);
        }
    }
    // Collected first, because deleting during the walk would disturb the iterator. A path already
    // gone with its folder does no harm to remove_all().
    std::vector<fs::path> stale;
    for (const auto folder : {kResourceFolder, kBundleFolder}) {
        fs::create_directories(out / folder);
        for (const auto& entry : fs::recursive_directory_iterator(out / folder)) {
            if (!wanted.contains(entry)) stale.push_back(entry);
        }
    }
    for (const fs::path& path : stale) fs::remove_all(path);
}

}  // namespace

BakeReport bakeAssets(const BakeOptions& options) {
    const fs::path& out = options.out;
    fs::create_directories(out);
    // Two presets may be built at once.
    const auto close = [](FILE* file) { std::fclose(file); };
    // The "e" closes the file in programs started from here, so they cannot hold on to the lock.
    // It is held until this function returns.
    const std::unique_ptr<FILE, decltype(close)> lock(std::fopen((out / "bake.lock").c_str(), "we"));
    if (!lock || flock(fileno(lock.get()), LOCK_EX) != 0) fail("{}: cannot be locked", out.string());

    const Cache cache(options.cache);
    const Sources sources = readSources(options.roots);
    const Ledger before = readLedger(out / kLedgerFile);
    Ledger after;
    BakeReport report;
    std::mutex mutex;

    // Runs on several threads: before is only read, whereas after and report are changed under the
    // mutex.
    const auto run = [&](const Job& job) {
        Record record = before.contains(job.name) ? before.at(job.name) : Record();
        const std::string digest = fmt::format("{}-{}", kBakerVersion, job.digest);
        const auto exists = [&](const auto& file) { return fs::exists(out / file.first); };
        // Only the existence of the files is checked, not their content. The baker's version is in
        // the digest, so raising it bakes everything again.
        if (record.digest != digest || !std::ranges::all_of(record.files, exists)) {
            try {
                const Files files = job.make();
                // A bake that is interrupted from here on must not be taken for the one before it.
                fs::remove(out / kLedgerFile);
                // Starts an empty file list, so files that the job no longer makes become stale.
                record = {digest};
                for (const auto& [name, bytes] : files) {
                    writeFile(out / job.folder / name, bytes);
                    record.files[job.folder / name] = md5(bytes);
                }
                const std::scoped_lock guard(mutex);
                report.baked.push_back(job.name);
            } catch (const std::exception& error) {
                // If make() failed, the old file list is still in the record, which saves the
                // previous output from the cleanup. One failed job does not stop the others.
                record.digest.clear();
                const std::scoped_lock guard(mutex);
                report.errors.emplace_back(error.what());
            }
        }
        const std::scoped_lock guard(mutex);
        after[job.name] = std::move(record);
    };

    const std::vector<Job> jobs = planJobs(sources, cache);
    parallelFor(jobs.size(), [&](std::size_t i) { run(jobs[i]); });
    run(manifestJob(after, out));
    removeStaleFiles(after, out);
    // Written last, so that an interrupted bake leaves no ledger that vouches for unfinished work.
    writeFile(out / kLedgerFile, json(after).dump());

    // Jobs finish in varying order; sorting makes the report repeatable.
    std::ranges::sort(report.baked);
    std::ranges::sort(report.errors);
    return report;
}

}  // namespace quillo::bake
