#pragma once

#include <string>
#include <vector>

namespace quillo {

/// A rule of a level record for an element that comes in from the edge, as the file writes it.
struct DropDown {
    std::string type;
    int concurrents = 0;
    int probability = 0;        ///< In percent.
    std::string exceptColumns;  ///< Counted from 1.
};

/// A level file's fields as written, in the file's order. LevelConfig reads them into LevelConfigData.
struct LevelRawData {
    int level = 0;
    int island = 0;
    int difficulty = 0;
    int moves = 0;
    std::string colorsEnum;
    std::string objectiveType;
    int pirateTurnFreq = 0;
    int pirateTurnCages = 0;
    std::string goalType1;
    int goalAmount1 = 0;
    std::string goalType2;
    int goalAmount2 = 0;
    std::string goalType3;
    int goalAmount3 = 0;
    std::string goalType4;
    int goalAmount4 = 0;
    int reward = 0;
    int firstStar = 0;
    int secondStar = 0;
    int thirdStar = 0;
    std::vector<DropDown> dropDowns;
    int gridColumn = 0;
    int gridRow = 0;
    int surpriseBoosterProbability = 0;
    std::string layout;
};

/// One level as a level editor keeps it, and writes it out as a level file.
class LevelContainer {
public:
    void SetData(LevelRawData levelRawData);
    const LevelRawData& Data() const { return levelRawData; }

    /// The text of a level file, which LevelConfig::LoadText reads.
    std::string Text() const;

private:
    LevelRawData levelRawData;
};

}  // namespace quillo
