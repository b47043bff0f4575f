/*
 * Holds the board's mechanics by value in one struct, each built with a reference to the same
 * board. The board is not owned and must outlive the struct.
 */
#pragma once

#include "board/mechanics/mechanic_butterfly.h"
#include "board/mechanics/mechanic_ice.h"
#include "board/mechanics/mechanic_kakapo_feather.h"
#include "board/mechanics/mechanic_sinker.h"
#include "board/mechanics/mechanic_spreadable_abstract.h"
#include "board/mechanics/mechanic_spreading_grass.h"
#include "board/mechanics/spawner_mechanics.h"
#include "board/mechanics/turn_end_mechanics.h"

namespace quillo {

/// Every mechanic of a board, in the order in which they act at the end of a turn.
struct Mechanics {
    explicit Mechanics(Board& owner) : board(owner) {}

    // Must stay above the mechanics: members are initialised in order of declaration, and each
    // initialiser below reads this reference.
    Board& board;
    // The order of these lines is also the order of construction, and destruction runs it
    // backwards, so moving a line changes more than the layout.
    MechanicSinkerTurtle sinkerTurtle{board};
    MechanicSinkerSnail sinkerSnail{board};
    MechanicChargingFlower chargingFlower{board};
    MechanicBeeHoney beeHoney{board};
    MechanicClamPearl clamPearl{board};
    MechanicColorChanging colorChanging{board};
    MechanicChargingCrystal chargingCrystal{board};
    MechanicSurpriseBox surpriseBox{board};
    MechanicIce ice{board};
    MechanicEggNest eggNest{board};
    MechanicKakapoFeather kakapoFeather{board};
    MechanicTorch torch{board};
    MechanicCalendar calendar{board};
    MechanicGeyser geyser{board};
    MechanicSpider spider{board};
    MechanicSpreadingGrass spreadingGrass{board};
    MechanicPaperLanternLamp paperLanternLamp{board};
    MechanicButterfly butterfly{board};
    MechanicFireflyJar fireflyJar{board};
};

}  // namespace quillo
