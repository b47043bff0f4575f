/*
 * Turns an SVG sheet into drawings, each a complete SVG text of its own. Every source is parsed
 * into a Document, which expands repeated symbols and lists elements by id. Then draw checks a
 * symbol's measures, wraps it as a group and has Definitions collect the markup it refers to, from
 * the sheet first and then from the shared sources. Nodes belong to their Document's tree, so the
 * documents must outlive all this work; the drawings hold finished text.
 */
#include "bake/sheet.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

namespace quillo::bake {
namespace {

const xmlChar* xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}
const char* chars(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}
bool is(const xmlNode* node, std::string_view name) {
    return chars(node->name) == name;
}
// An attribute with an empty value has no child node.
std::string_view valueOf(const xmlAttr* attribute) {
    return attribute->children ? chars(attribute->children->content) : "";
}
std::string placeOf(const xmlNode* node) {
    return fmt::format("{}:{}", node->doc->name, node->line);
}

std::string attributeOf(const xmlNode* node, const char* name) {
    const xmlAttr* attribute = xmlHasProp(node, xml(name));
    return std::string(attribute ? valueOf(attribute) : "");
}

/// Visits an element and all those below it.
void walk(xmlNode* node, const auto& visit) {
    // The node goes first and its next sibling is looked up after the visit, so a visit must not
    // unlink or free the node it gets.
    visit(node);
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) walk(child, visit);
}

std::string markupOf(xmlNode* node) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlBufferSetAllocationScheme(buffer.get(), XML_BUFFER_ALLOC_DOUBLEIT);
    xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
    return chars(xmlBufferContent(buffer.get()));
}

std::vector<std::string> words(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

template <std::size_t Count>
std::optional<std::array<double, Count>> numbersOf(const xmlNode* node, const char* name) {
    std::string text = attributeOf(node, name);
    if (text.empty()) return std::nullopt;
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::array<double, Count> numbers{};
    for (double& number : numbers) in >> number;
    // Too few numbers put the stream in a failed state, and too many leave something to read into
    // rest; both are refused. A missing or empty attribute is no error and gives nullopt above.
    if (std::string rest; !in || in >> rest)
        fail("{}: {} needs {} number(s), not \"{}\"", placeOf(node), name, Count, text);
    return numbers;
}

/// The ids named by `href="#id"` and `url(#id)` in a value.
std::vector<std::string> referencesIn(std::string_view name, std::string_view value) {
    if (name == "href" && value.starts_with('#')) return {std::string(value.substr(1))};
    std::vector<std::string> ids;
    for (auto at = value.find("url("); at != value.npos; at = value.find("url(", at + 1)) {
        const auto hash = value.find_first_not_of("'\" ", at + 4);
        if (hash == value.npos || value[hash] != '#') continue;
        // In url(#glow) the hash is at 4 and the bracket at 9, which leaves the four letters of
        // glow. Quotes around the reference are skipped in the same way.
        ids.emplace_back(value.substr(hash + 1, value.find_first_of(")'\" ", hash) - hash - 1));
    }
    return ids;
}

void substitute(xmlNode* symbol, const std::string& pattern, const std::string& replacement) {
    walk(symbol, [&](xmlNode* node) {
        for (xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
            std::string value(valueOf(attribute));
            if (value.find(pattern) == value.npos) continue;
            // The search goes on behind the inserted text, so a replacement that contains the
            // pattern cannot loop forever.
            for (auto at = value.find(pattern); at != value.npos; at = value.find(pattern, at + replacement.size())) {
                value.replace(at, pattern.size(), replacement);
            }
            xmlNodeSetContent(attribute->children, xml(value.c_str()));
        }
    });
}

/// Replaces a symbol that has `data-each` with its copies.
void repeat(xmlNode* symbol) {
    const std::string each = attributeOf(symbol, "data-each");
    if (each.empty()) return;
    const auto colon = each.find(':');
    const auto names = words(each.substr(0, colon));
    const auto values = words(colon == each.npos ? "" : each.substr(colon + 1));
    // Commas count as spaces, so "a b: a1,b1 a2,b2" gives two names and four values, hence two
    // copies. Without a colon there are no values, and that fails here too.
    if (names.empty() || values.empty() || values.size() % names.size() != 0) {
        fail("{}: data-each must read \"a b: a1,b1 a2,b2\", with a value for every name", placeOf(symbol));
    }
    for (auto value = values.begin(); value != values.end();) {
        // Each copy goes in just before the original, which keeps the copies in the order of their
        // values. The original is only a pattern and is removed at the end.
        xmlNode* copy = xmlAddPrevSibling(symbol, xmlDocCopyNode(symbol, symbol->doc, 1));
        for (const auto& name : names) substitute(copy, "{" + name + "}", *value++);
    }
    xmlUnlinkNode(symbol);
    xmlFreeNode(symbol);
}

/// A parsed SVG file, with its symbols repeated and its elements listed by id.
struct Document {
    // The node pointers below lead into this tree on the heap, so they stay valid when a Document
    // is moved, as it is when a vector of them grows.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> tree{nullptr, xmlFreeDoc};
    xmlNode* root = nullptr;
    std::multimap<std::string, xmlNode*> byId;

    explicit Document(const Source& source) {
        [[maybe_unused]] static const bool initialised = (xmlInitParser(), true);
        std::string firstError;
        xmlSetStructuredErrorFunc(&firstError, [](void* context, auto* error) {
            auto& text = *static_cast<std::string*>(context);
            // Keeps the first real error and passes over warnings; later errors are often only its
            // consequences.
            if (!text.empty() || error->level < XML_ERR_ERROR) return;
            const std::string_view message = error->message;
            text = fmt::format("{}: {}", error->line, message.substr(0, message.find('\n')));
        });
        tree.reset(
            xmlReadMemory(source.text.data(), static_cast<int>(source.text.size()), nullptr, "UTF-8", XML_PARSE_NONET));
        // The handler points at a local string, so it must be gone before this constructor
        // returns.
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        if (!tree || !firstError.empty())
            fail("{}:{}", source.path.string(), firstError.empty() ? "1: empty file" : firstError);

        // placeOf reads the file's path from here, so it is set before the first check that
        // reports a place. The tree frees it with libxml's own allocator, hence the copy made by
        // xmlMemStrdup.
        tree->name = xmlMemStrdup(source.path.c_str());
        root = xmlDocGetRootElement(tree.get());
        if (!is(root, "svg")) fail("{}: the root must be <svg>", placeOf(root));
        // Comes before the ids are listed, so that byId holds the copies and not the freed
        // originals. The symbols are gathered beforehand, so the copies, which still carry
        // data-each, are not repeated again.
        std::ranges::for_each(all("symbol"), repeat);
        walk(root, [&](xmlNode* node) {
            if (is(node, "text") || is(node, "feDropShadow"))
                fail("{}: <{}> is not allowed", placeOf(node), chars(node->name));
            if (auto id = attributeOf(node, "id"); !id.empty()) byId.emplace(std::move(id), node);
        });
    }

    std::vector<xmlNode*> all(std::string_view name) const {
        std::vector<xmlNode*> found;
        walk(root, [&](xmlNode* node) {
            if (is(node, name)) found.push_back(node);
        });
        return found;
    }
};

/// Gathers the markup of the definitions that some elements use, directly or not.
class Definitions {
public:
    explicit Definitions(std::span<const Document> documents) : documents(documents) {}

    std::string markup;

    void addThoseUsedBy(xmlNode* element) {
        // These ids come along with the element's own markup and need no second copy. A symbol's
        // id is left out, because groupMarkup drops it from the symbol being drawn and a paint of
        // the same name must still be found.
        walk(element, [&](xmlNode* node) {
            if (!is(node, "symbol")) present.insert(attributeOf(node, "id"));
        });
        walk(element, [&](xmlNode* node) {
            for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
                for (const auto& id : referencesIn(chars(attribute->name), valueOf(attribute))) add(id, node);
            }
            if (is(node, "style")) {
                // A style sheet refers to paints in its text, not in attributes, so its whole
                // markup is searched for url().
                for (const auto& id : referencesIn("", markupOf(node))) add(id, node);
            }
        });
    }

private:
    void add(const std::string& id, const xmlNode* user) {
        if (present.contains(id)) return;
        // The sheet's own document is first, so its definition wins over a shared one with the
        // same id.
        for (const Document& document : documents) {
            for (auto [found, last] = document.byId.equal_range(id); found != last; ++found) {
                // A sprite may share its name with the paint that fills it.
                if (is(found->second, "symbol") && !is(user, "use")) continue;
                // Noted before its own references are followed, so that definitions which refer to
                // each other do not recurse forever.
                present.insert(id);
                markup += markupOf(found->second);
                return addThoseUsedBy(found->second);
            }
        }
        fail("{}: nothing has the id \"{}\"", placeOf(user), id);
    }

    std::span<const Document> documents;
    std::set<std::string> present;
};

/// The markup of a symbol or a root as a nameless group, which keeps its paint and leaves out its viewport.
std::string groupMarkup(xmlNode* node) {
    // Works on a copy, since other drawings may still use the same node as a symbol.
    const std::unique_ptr<xmlNode, decltype(&xmlFreeNode)> group(xmlDocCopyNode(node, node->doc, 1), xmlFreeNode);
    xmlNodeSetName(group.get(), xml("g"));
    xmlUnsetProp(group.get(), xml("id"));
    return markupOf(group.get());
}

Drawing draw(xmlNode* node, std::string name, std::span<const Document> documents, std::span<xmlNode* const> styles) {
    Drawing drawing{.name = std::move(name), .place = placeOf(node), .slice = numbersOf<4>(node, "data-slice")};
    if (drawing.name.empty()) fail("{}: a symbol needs an id", drawing.place);

    const auto box = numbersOf<4>(node, "viewBox");
    if (!box || (*box)[2] <= 0 || (*box)[3] <= 0)
        fail("{}: \"{}\" needs a viewBox with a size", drawing.place, drawing.name);
    std::tie(drawing.left, drawing.top, drawing.width, drawing.height) = std::tuple_cat(*box);

    xmlNode* root = documents.front().root;
    // The symbol comes second, so its scale replaces the sheet's: 2 on the root and 0.5 on the
    // symbol give 0.5.
    for (const xmlNode* holder : {root, node}) {
        if (const auto scale = numbersOf<1>(holder, "data-scale")) drawing.scale = scale->front();
    }
    if (drawing.scale <= 0) fail("{}: data-scale must be above 0", drawing.place);
    if (const auto& slice = drawing.slice) {
        const auto [left, top, right, bottom] = *slice;
        // The slice holds distances from the four edges. In a viewBox 40 wide, 20 and 20 just fit,
        // while 20 and 21 fail.
        if (std::ranges::min(*slice) < 0 || left + right > drawing.width || top + bottom > drawing.height) {
            fail("{}: the data-slice of \"{}\" does not fit its viewBox", drawing.place, drawing.name);
        }
    }

    Definitions definitions(documents);
    definitions.addThoseUsedBy(node);
    // Each drawing gets every style sheet, along with whatever those refer to, even where no rule
    // applies to it.
    for (xmlNode* style : styles) {
        definitions.markup += markupOf(style);
        definitions.addThoseUsedBy(style);
    }
    // Symbols inherit the paint that is set on their sheet.
    std::string inherited;
    for (const xmlAttr* attribute = root->properties; attribute; attribute = attribute->next) {
        // The prefix also takes in names such as fill-rule and stroke-width.
        const std::string_view key = chars(attribute->name);
        if (key.starts_with("fill") || key.starts_with("stroke"))
            inherited += fmt::format(" {}=\"{}\"", key, valueOf(attribute));
    }
    drawing.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                              R"(viewBox="{} {} {} {}" preserveAspectRatio="none"{}>{}<defs>{}</defs></svg>)",
                              drawing.left, drawing.top, drawing.width, drawing.height, inherited, groupMarkup(node),
                              definitions.markup);
    return drawing;
}

}  // namespace

std::vector<Drawing> readSheet(const Source& sheet, std::span<const Source* const> shared) {
    std::vector<Document> documents;
    // The sheet must come first: draw takes the inherited paint and scale from the front document,
    // and ids are looked up in this order.
    documents.emplace_back(sheet);
    for (const Source* source : shared) documents.emplace_back(*source);

    std::vector<xmlNode*> styles;
    for (const Document& document : documents) {
        const auto own = document.all("style");
        // Each document's styles go in front of those before it, so the sheet's own come last and
        // win over shared rules of equal weight.
        styles.insert(styles.begin(), own.begin(), own.end());
    }

    std::vector<Drawing> drawings;
    for (xmlNode* symbol : documents.front().all("symbol")) {
        drawings.push_back(draw(symbol, attributeOf(symbol, "id"), documents, styles));
    }
    // A sheet without symbols is one drawing as a whole, named after its file. Its root then needs
    // the viewBox that a symbol would have.
    if (drawings.empty()) drawings.push_back(draw(documents.front().root, sheet.path.stem(), documents, styles));
    return drawings;
}

}  // namespace quillo::bake
