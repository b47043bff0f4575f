#pragma once

#include <string>

#include "platform/bundle.h"

namespace quillo {

/// The bytes of a zip file that holds `files`.
std::string zipOf(const platform::BundleFiles& files);

}  // namespace quillo
