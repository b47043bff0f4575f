/*
 * Parses the input as a player's room and discards the result, since only the outcome counts:
 * ObjectGraph::Error is a refusal, and other exceptions leave run() as faults.
 */
#include "fuzz/fuzz_target.h"
#include "rooms/model/object_graph.h"
#include "support/game/legacy_file.h"

namespace quillo::fuzz {
namespace {

/// Reads a room file of an earlier version.
class LegacySaveTarget final : public Target {
public:
    std::vector<std::string> seeds() override {
        return {legacy::legacyFile({}),
                legacy::legacyFile({{"Floor", true, 2}, {"Sofa", false, 1}}, {{"Basket", true, 1}})};
    }

    bool run(const std::string& input) override try {
        QuilloPlayerRoom::Parse(input);
        return true;
    } catch (const ObjectGraph::Error&) {
        // The handler belongs to the whole function, so it also covers errors thrown partway
        // through the parse.
        return false;
    }
};

}  // namespace

std::unique_ptr<Target> makeLegacySaveTarget() {
    return std::make_unique<LegacySaveTarget>();
}

}  // namespace quillo::fuzz
