#pragma once

#include "engine/routine/routine.h"

namespace quillo {

/// Opens the store's review dialog, which here is a stand-in card.
class QuilloRateUsUtil {
public:
    /// Ends when the dialog closes. It grants nothing.
    static engine::Routine OpenAndroidReview();
};

}  // namespace quillo
