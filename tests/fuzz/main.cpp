/*
 * Joins a fuzz target to libFuzzer. main() plans the launch, builds the target and the JSON
 * mutator, writes the seeds if a corpus folder is wanted, and hands over to the driver. The driver
 * then calls back into runOne() and LLVMFuzzerCustomMutator(), which reach both objects through
 * the two global pointers.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/json_mutator.h"
#include "fuzz/launch.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const std::uint8_t* data, std::size_t size));
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace quillo;

fuzz::Target* target = nullptr;
const fuzz::JsonMutator* mutator = nullptr;

std::string mutateText(std::string text) {
    constexpr std::size_t kMostGrowth = 32;
    const std::size_t size = text.size();
    // The mutator changes the text in place and may lengthen it up to the buffer's size, so a text
    // of 10 bytes gets a buffer of 42. The second resize cuts it to the length returned.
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
    // Seeds divisible by 8 skip the JSON mutator, so that input which is not well-formed is tried
    // as well.
    const auto changed =
        seed % kBytewiseOneIn == 0 ? std::nullopt : mutator->mutate(std::string(data, data + size), seed);
    // The data buffer holds only maxSize bytes, so a longer result is dropped and the bytes are
    // mutated instead.
    if (!changed || changed->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(*changed, data);
    return changed->size();
}

int main(int argc, char** argv) {
    const auto launch = fuzz::planLaunch({argv, static_cast<std::size_t>(argc)}, std::getenv(fuzz::kTargetVariable),
                                         engine::buildFolder());
    if (!launch) {
        fmt::print(stderr, "usage: quillo-fuzz TARGET [libFuzzer's flags] [INPUT...]\nTARGET is one of:\n");
        for (const auto& [name, make] : fuzz::kTargets) fmt::print(stderr, "  {}\n", name);
        return 1;
    }
    // Set before the driver runs, because its worker processes inherit the environment.
    setenv(fuzz::kTargetVariable, launch->target.c_str(), 1);
    // libFuzzer leaves by exit(), so these are never destroyed.
    const auto made = fuzz::kTargets.at(launch->target)();
    const std::vector<std::string> seeds = made->seeds();
    const fuzz::JsonMutator jsonMutator(seeds, mutateText);
    // Both pointers must be set before the driver starts, as the callbacks use them without a null
    // check.
    target = made.get();
    mutator = &jsonMutator;
    engine::log::setLevel(engine::log::Level::Error);

    if (!launch->corpus.empty()) {
        std::filesystem::create_directories(launch->corpus);
        for (std::size_t i = 0; i < seeds.size(); ++i) {
            std::ofstream(fmt::format("{}/seed-{}", launch->corpus, i)) << seeds[i];
        }
    }
    std::vector<std::string> words = launch->words;
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    int count = static_cast<int>(arguments.size());
    // Like main's own argv, the list ends in a null pointer that the count leaves out.
    arguments.push_back(nullptr);
    char** list = arguments.data();
    return LLVMFuzzerRunDriver(&count, &list, runOne);
}
