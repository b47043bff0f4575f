#pragma once

#include "engine/base/temp_folder.h"

namespace quillo {
using engine::TempFolder;
}
