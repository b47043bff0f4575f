/*
 * Turns an XML file into a tree of plain elements and reads typed values from their attributes.
 * The libxml2 document lives only while the tree is built, as the elements hold copies of all
 * their strings. Each element remembers its file and line, which lets a bad number be reported
 * where it was written. Lookups return views into the element, so it must outlive them.
 */
#include "rooms/element.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <memory>

#include "rooms/content_error.h"
#include "rooms/geometry.h"

namespace quillo::roomtool {
namespace {

std::string toString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

Element convert(const xmlNode& node, const std::string& file) {
    Element element{toString(node.name), fmt::format("{}:{}", file, node.line)};
    // An attribute's value hangs below it as a child node; an empty value may have no child at
    // all.
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        element.attributes[toString(attribute->name)] =
            attribute->children ? toString(attribute->children->content) : "";
    }
    for (const xmlNode* child = node.children; child; child = child->next) {
        // Only elements are kept: text and comments between tags are dropped, and `content` cannot
        // bring them back.
        if (child->type == XML_ELEMENT_NODE) element.children.push_back(convert(*child, file));
    }
    return element;
}

}  // namespace

Element Element::read(const std::filesystem::path& file) {
    // The flags forbid network access and stop libxml2 from printing, so that a problem is
    // reported only through the exception below.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING), xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        throw ContentError(fmt::format("{}:{}", file.string(), error ? error->line : 0),
                           error ? error->message : "cannot be read");
    }
    return convert(*xmlDocGetRootElement(document.get()), file.string());
}

std::string_view Element::text(std::string_view name, std::string_view fallback) const {
    const auto found = attributes.find(name);
    return found != attributes.end() ? found->second : fallback;
}

double Element::number(std::string_view name, double fallback) const {
    // The one-number fallback guarantees that index 0 exists, even when the attribute is present
    // but empty.
    return has(name) ? numbers(name, {fallback})[0] : fallback;
}

std::vector<double> Element::numbers(std::string_view name, std::vector<double> fallback) const {
    try {
        const std::vector<double> given = parseNumbers(text(name));
        if (given.size() > fallback.size()) throw std::invalid_argument("too many numbers");
        // `fallback` is a copy and doubles as the result: "5 7" over {1, 2, 3} gives 5, 7, 3. A
        // missing attribute parses as an empty list and changes nothing.
        std::ranges::copy(given, fallback.begin());
        return fallback;
    } catch (const std::invalid_argument& error) {
        // Adds the place and the attribute's name, which the number parser does not know.
        throw ContentError(place, fmt::format("{}: {}", name, error.what()));
    }
}

std::vector<std::string_view> Element::words(std::string_view name) const {
    const std::string_view all = text(name);
    std::vector<std::string_view> words;
    // Only spaces separate words, and several in a row count as one. At the last word `find`
    // returns npos, and `substr` cuts the excess length at the end of the text.
    for (size_t at = 0; (at = all.find_first_not_of(' ', at)) != std::string_view::npos; at += words.back().size()) {
        words.push_back(all.substr(at, all.find(' ', at) - at));
    }
    return words;
}

// Leaves out this element's own tag. Attributes come out in the map's alphabetical order, not as
// they stood in the file.
std::string Element::content() const {
    std::string xml;
    for (const Element& child : children) {
        xml += "<" + child.tag;
        for (const auto& [name, value] : child.attributes) xml += fmt::format(" {}=\"{}\"", name, value);
        xml += fmt::format(">{}</{}>", child.content(), child.tag);
    }
    return xml;
}

}  // namespace quillo::roomtool
