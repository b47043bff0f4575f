#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace quillo::platform {

/// The longest bundle file that is downloaded or read.
constexpr std::size_t kMaxBundleBytes = 64 << 20;

/// The files of a bundle, by name.
using BundleFiles = std::map<std::string, std::string>;

/// Whether a name from outside may serve as one segment of a path or an address: letters, digits, "-", "_" and ".",
/// and no dot in front.
bool isSafeName(std::string_view name);

/// Unpacks a bundle in memory. Throws std::runtime_error when it is no zip file, is damaged, unpacks to too much, or
/// holds anything but .json and .png files with safe names, in folders with safe names.
BundleFiles unpackBundle(std::string_view zip);

}  // namespace quillo::platform
