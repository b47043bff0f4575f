/*
 * Trims and splits text, decodes and checks UTF-8, reads hex colours and shortens type names. The
 * pieces from trim and split are views into the caller's text, which must outlive them.
 * nextCharacter decodes leniently, and isUtf8 adds the strict checks around it.
 */
#include "engine/base/text.h"

#include <cxxabi.h>

#include <bit>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace quillo::engine {

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is a piece too, so empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

char32_t nextCharacter(std::string_view text, std::size_t& offset) {
    constexpr char32_t kReplacement = 0xfffd;
    // The lead byte is read unchecked, so the caller must keep offset below text.size().
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // The leading one bits give the length, and the shifted mask drops them: 0xe2 is 11100010, so
    // 3 bytes, and 0x7f >> 3 keeps the low 4 bits.
    char32_t character = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call starts at it.
        if (offset == text.size() || (text[offset] & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | (text[offset++] & 0x3f);
    }
    return character;
}

bool isUtf8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const auto lead = static_cast<unsigned char>(text[offset]);
        const int length = std::countl_one(lead);
        if (length == 0) {
            ++offset;
            continue;
        }
        if (length == 1 || length > 4 || text.size() - offset < static_cast<std::size_t>(length)) return false;
        const std::size_t start = offset;
        const char32_t character = nextCharacter(text, offset);
        // The smallest character that needs each length: 0xc0 0x80 decodes to 0, which is below
        // 0x80, so it fails as overlong.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // U+FFFD can also stand in the text itself, so a broken sequence is told by the bytes
        // consumed, not by the result.
        if (offset - start != static_cast<std::size_t>(length) || character < kSmallest[length] ||
            (character >= 0xd800 && character <= 0xdfff) || character > 0x10ffff)
            return false;
    }
    return true;
}

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return std::nullopt;
    const std::size_t digits = text.size() == 4 ? 1 : 2;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const char* first = text.data() + 1 + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit is scaled by 15 and two by 255, so "#f80" gives 1, 8/15 and 0, and alpha keeps
        // its 1.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' leaves scopes inside template arguments alone: a::B<c::D>
    // gives B<c::D>.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace quillo::engine
