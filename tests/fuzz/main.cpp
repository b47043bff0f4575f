#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/json_mutator.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const std::uint8_t* data, std::size_t size));
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace quillo;

fuzz::Target* target = nullptr;
const fuzz::JsonMutator* mutator = nullptr;

std::string mutateText(std::string text) {
    constexpr std::size_t kMostGrowth = 32;
    const std::size_t size = text.size();
    text.resize(size + kMostGrowth);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
}

int runOne(const std::uint8_t* data, std::size_t size) {
    target->run(std::string(data, data + size));
    return 0;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    constexpr unsigned kBytewiseOneIn = 8;
    const auto changed =
        seed % kBytewiseOneIn == 0 ? std::nullopt : mutator->mutate(std::string(data, data + size), seed);
    if (!changed || changed->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(*changed, data);
    return changed->size();
}

int main(int argc, char** argv) {
    const auto chosen = fuzz::kTargets.find(argc > 1 ? argv[1] : "");
    if (chosen == fuzz::kTargets.end()) {
        fmt::print(stderr, "usage: quillo-fuzz TARGET [libFuzzer's flags] [INPUT...]\nTARGET is one of:\n");
        for (const auto& [name, make] : fuzz::kTargets) fmt::print(stderr, "  {}\n", name);
        return 1;
    }
    // libFuzzer leaves by exit(), so these are never destroyed.
    const auto made = chosen->second();
    const std::vector<std::string> seeds = made->seeds();
    const fuzz::JsonMutator jsonMutator(seeds, mutateText);
    target = made.get();
    mutator = &jsonMutator;
    engine::log::setLevel(engine::log::Level::Error);

    const std::string corpus = engine::buildFolder() + "/fuzz/corpus/" + chosen->first;
    std::vector<std::string> words{argv[0],
                                   "-max_total_time=600",
                                   "-timeout=20",
                                   "-max_len=40000",
                                   "-close_fd_mask=2",
                                   "-print_final_stats=1",
                                   "-artifact_prefix=" + corpus + "-"};
    words.insert(words.end(), argv + 2, argv + argc);
    if (std::all_of(argv + 2, argv + argc, [](const char* word) { return word[0] == '-'; })) {
        std::filesystem::create_directories(corpus);
        for (std::size_t i = 0; i < seeds.size(); ++i) std::ofstream(fmt::format("{}/seed-{}", corpus, i)) << seeds[i];
        words.push_back(corpus);
    }

    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    char** list = arguments.data();
    return LLVMFuzzerRunDriver(&count, &list, runOne);
}
