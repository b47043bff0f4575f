#pragma once

#include "engine/routine/routine.h"

namespace quillo {

/// Opens the store's review dialog, which here is a stand-in card.
class QuilloRateUsUtil {
public:
    /// Ends when the dialog closes, or when the store cannot show it, which is only logged. It grants nothing.
    static engine::Routine OpenAndroidReview();
};

}  // namespace quillo
