#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quillo::roomtool {

/// An element of a kit file.
struct Element {
    std::string tag;
    /// File and line, for errors.
    std::string place;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Element> children;

    static Element read(const std::filesystem::path& file);

    bool has(std::string_view name) const { return attributes.contains(name); }
    std::string_view text(std::string_view name, std::string_view fallback = {}) const;
    double number(std::string_view name, double fallback = 0) const;
    /// Exactly as many numbers as `fallback` has; it supplies those that the attribute leaves out at its end.
    std::vector<double> numbers(std::string_view name, std::vector<double> fallback) const;
    std::vector<std::string_view> words(std::string_view name) const;
    /// The children, written out as XML again.
    std::string content() const;
};

}  // namespace quillo::roomtool
