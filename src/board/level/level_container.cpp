/*
 * Holds the raw fields of a level and writes them out as the JSON text of a level file. SetData
 * replaces the whole record and Text builds the JSON anew from it. The keys must match those that
 * LevelConfig::LoadText reads; of them, it does not read objectiveType, pirateTurnFreq and
 * pirateTurnCages.
 */
#include "board/level/level_container.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace quillo {

// The parameter hides the field of the same name, hence this->. Taking it by value lets a caller
// move a record in without a copy.
void LevelContainer::SetData(LevelRawData levelRawData) {
    this->levelRawData = std::move(levelRawData);
}

std::string LevelContainer::Text() const {
    const LevelRawData& raw = levelRawData;
    // Made an array at once, because a default JSON value is null and no rules should give [].
    engine::Json dropDowns = engine::Json::array();
    for (const DropDown& rule : raw.dropDowns) {
        // A braced list of pairs that start with a text becomes a JSON object, so each rule is one
        // object in the array.
        dropDowns.push_back({{"type", rule.type},
                             {"concurrents", rule.concurrents},
                             {"probability", rule.probability},
                             {"exceptColumns", rule.exceptColumns}});
    }
    const engine::Json file = {
        {"level", raw.level},
        {"island", raw.island},
        {"difficulty", raw.difficulty},
        {"moves", raw.moves},
        {"colorsEnum", raw.colorsEnum},
        {"objectiveType", raw.objectiveType},
        {"pirateTurnFreq", raw.pirateTurnFreq},
        {"pirateTurnCages", raw.pirateTurnCages},
        {"goalType1", raw.goalType1},
        {"goalAmount1", raw.goalAmount1},
        {"goalType2", raw.goalType2},
        {"goalAmount2", raw.goalAmount2},
        {"goalType3", raw.goalType3},
        {"goalAmount3", raw.goalAmount3},
        {"goalType4", raw.goalType4},
        {"goalAmount4", raw.goalAmount4},
        {"reward", raw.reward},
        {"firstStar", raw.firstStar},
        {"secondStar", raw.secondStar},
        {"thirdStar", raw.thirdStar},
        {"dropDowns", std::move(dropDowns)},
        {"gridColumn", raw.gridColumn},
        {"gridRow", raw.gridRow},
        {"surpriseBoosterProbability", raw.surpriseBoosterProbability},
        {"layout", raw.layout},
    };
    // Written without indentation, on one line. The library throws if a text is not valid UTF-8.
    return file.dump();
}

}  // namespace quillo
