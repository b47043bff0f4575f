/*
 * Decodes a binary object stream into a table of objects by id, and answers lookups on it. Reader
 * goes through the stream once, front to back; strings, arrays and class instances enter the
 * table, and whatever contains them holds a Reference. References are followed at lookup and not
 * while reading, so they may point forward or form a cycle. Malformed input and lookups of the
 * wrong kind throw ObjectGraph::Error.
 */
#include "rooms/model/object_graph.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace quillo {

namespace {

// The values are the bytes of the stream and cannot be renumbered. A byte without a name here
// survives the cast and is refused by the default case of record().
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// The order is the encoding, from 0 for Primitive to 7 for PrimitiveArray. slotType() relies on
// PrimitiveArray being the last.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

using PrimitiveType = std::uint8_t;
constexpr PrimitiveType kBoolean = 1;
constexpr PrimitiveType kInt32 = 8;
/// In bytes, by type; 0 for the types that have no fixed size.
constexpr std::size_t kPrimitiveSizes[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};

/// A primitive is written bare; anything else is written as a record.
using SlotType = std::optional<PrimitiveType>;

// record() calls itself through values(), so without this limit a short stream of nested arrays
// could exhaust the stack.
constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxValues = 100'000;  // members and items, in the whole stream

}  // namespace

// Exists during the constructor of the graph alone. It keeps what decoding needs and lookups do
// not: the position, the remaining allowance and the slot types of each class.
class ObjectGraph::Reader {
public:
    Reader(std::string_view stream, ObjectGraph& target) : bytes(stream), graph(target) {}

    void readStream() {
        if (bytes.size() > kMaxBytes) fail("the stream is too long");
        if (recordType() != RecordType::SerializedStreamHeader) fail("there is no stream header");
        // Not checked here: a root id that names no object shows up as an error at the first
        // lookup.
        graph.rootId = int32();
        int32();  // the id of the message headers
        if (int32() != 1 || int32() != 0) fail("the version is not 1.0");
        // The returned values can be dropped, because the objects are already in the graph under
        // their ids.
        for (RecordType type = recordType(); type != RecordType::MessageEnd; type = recordType()) record(type, 0);
    }

private:
    [[noreturn]] void fail(std::string_view problem) const { throw Error(fmt::format("byte {}: {}", offset, problem)); }

    std::string_view take(std::size_t count) {
        // Compares with what is left instead of adding to the offset, which a huge count could
        // overflow. The offset thus never passes the end.
        if (count > bytes.size() - offset) fail("the stream ends too early");
        offset += count;
        return bytes.substr(offset - count, count);
    }

    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1).front()); }

    std::int32_t int32() {
        std::uint32_t value = 0;
        // The lowest byte comes first: 2C 01 00 00 gives 300.
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{byte()} << shift;
        return static_cast<std::int32_t>(value);
    }

    /// The length comes first, seven bits to a byte.
    std::string string() {
        // AC 02 gives 0x2C + (2 << 7) = 300; a byte below 0x80 is the last one. At most five bytes
        // are read, and take() checks the length before anything is copied.
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t part = byte();
            length |= std::uint64_t{part & 0x7fu} << shift;
            if (part < 0x80) return std::string(take(length));
        }
        fail("a string's length does not end");
    }

    /// Counts values against the stream's allowance, before any room is made for them.
    std::size_t allow(std::int64_t count) {
        // The negative case must come before the cast, which would turn it into a huge number. The
        // allowance is shared by the whole stream: after an array of 60,000 items, one of 50,000
        // fails.
        if (count < 0 || static_cast<std::size_t>(count) > valuesLeft) fail("a count is out of range");
        valuesLeft -= static_cast<std::size_t>(count);
        return static_cast<std::size_t>(count);
    }

    /// Libraries are passed over, since no type is looked up.
    RecordType recordType() {
        for (;;) {
            const auto type = static_cast<RecordType>(byte());
            if (type != RecordType::BinaryLibrary) return type;
            int32();
            string();
        }
    }

    // Booleans and 32-bit integers are kept. Other types of a known size are skipped and read as
    // null, and the rest fail, since the position of the next value would be unknown.
    Value primitive(PrimitiveType type) {
        if (type == kBoolean) return byte() != 0;
        if (type == kInt32) return int32();
        if (type >= std::size(kPrimitiveSizes) || kPrimitiveSizes[type] == 0) fail("unsupported primitive type");
        take(kPrimitiveSizes[type]);
        return {};
    }

    // Also consumes the details that follow some types, though most go unused: left unread, they
    // would be taken for the next field. An empty result means that the value comes as a record.
    SlotType slotType(BinaryType type) {
        if (type > BinaryType::PrimitiveArray) fail("unknown member type");
        if (type == BinaryType::Primitive) return byte();
        if (type == BinaryType::PrimitiveArray) byte();
        if (type == BinaryType::SystemClass || type == BinaryType::Class) string();
        if (type == BinaryType::Class) int32();
        return std::nullopt;
    }

    // Called once the contents are complete, so nested objects enter the table before the one that
    // holds them.
    Value define(std::int32_t id, Object object) {
        if (!graph.objects.emplace(id, std::move(object)).second) fail("an id is used twice");
        return Reference{id};
    }

    /// `typeAt` gives the type of each of the values.
    std::vector<Value> values(std::size_t count, const auto& typeAt, int depth) {
        std::vector<Value> read;
        while (read.size() < count) {
            if (const SlotType type = typeAt(read.size())) {
                read.push_back(primitive(*type));
                continue;
            }
            const RecordType type = recordType();
            if (type != RecordType::ObjectNullMultiple256 && type != RecordType::ObjectNullMultiple) {
                read.push_back(record(type, depth + 1));
                continue;
            }
            const auto nulls = static_cast<std::size_t>(type == RecordType::ObjectNullMultiple ? int32() : byte());
            // One record can fill several slots: with 2 of 5 read, a run of 3 fits and a run of 4
            // fails. A negative length becomes huge in the cast and fails here too.
            if (nulls > count - read.size()) fail("a run of nulls is too long");
            read.resize(read.size() + nulls);
        }
        return read;
    }

    Value instance(std::int32_t id, std::size_t classIndex, int depth) {
        // Charged again for each instance, since a few bytes can repeat a large class. A class of
        // 10 members costs 20 with its first instance, 10 for the names and 10 for the values, and
        // 10 with each further one.
        const std::size_t count = allow(std::ssize(memberTypes[classIndex]));
        // Looks the class up on each call instead of holding a reference to its types: a nested
        // record may add a class and make memberTypes reallocate.
        const auto typeAt = [&](std::size_t member) { return memberTypes[classIndex][member]; };
        return define(id, Instance{classIndex, values(count, typeAt, depth)});
    }

    Value firstInstanceOfClass(bool hasLibrary, int depth) {
        const std::int32_t id = int32();
        Class added{string(), {}};
        added.memberNames.resize(allow(int32()));
        for (std::string& name : added.memberNames) name = string();
        std::vector<SlotType> types;
        // The type bytes stand together in one block, taken whole before the loop starts; the
        // details that slotType() reads come after it.
        for (const char type : take(added.memberNames.size())) types.push_back(slotType(static_cast<BinaryType>(type)));
        if (hasLibrary) int32();

        const std::size_t classIndex = graph.classes.size();
        // Registered before the members are read, so that a nested instance can already name this
        // class. Both lists grow together and share the index.
        classByFirstInstance[id] = classIndex;
        graph.classes.push_back(std::move(added));
        memberTypes.push_back(std::move(types));
        return instance(id, classIndex, depth);
    }

    // Names its class by the id of the instance that declared it. The id of another further
    // instance is not in the map and fails.
    Value furtherInstance(int depth) {
        const std::int32_t id = int32();
        const auto known = classByFirstInstance.find(int32());
        if (known == classByFirstInstance.end()) fail("an instance has an unknown class");
        return instance(id, known->second, depth);
    }

    Value array(RecordType type, int depth) {
        constexpr std::uint8_t kJagged = 1;
        const std::int32_t id = int32();
        // A BinaryArray alone carries a kind and a number of dimensions. Kinds 0 and 1 with one
        // dimension pass; items are then read as one flat list.
        if (type == RecordType::BinaryArray && (byte() > kJagged || int32() != 1)) fail("unsupported kind of array");
        const std::size_t count = allow(int32());
        SlotType itemType;
        // The item type stands after the length, so it cannot be read earlier. For arrays of
        // objects and strings it stays empty, and their items come as records.
        if (type == RecordType::BinaryArray) itemType = slotType(static_cast<BinaryType>(byte()));
        if (type == RecordType::ArraySinglePrimitive) itemType = byte();
        return define(id, values(count, [itemType](std::size_t) { return itemType; }, depth));
    }

    Value record(RecordType type, int depth) {
        // Records of the stream itself have depth 0 and their contents one more, so depth 32
        // passes and 33 fails.
        if (depth > kMaxDepth) fail("records are nested too deeply");
        switch (type) {
            case RecordType::ClassWithId:
                return furtherInstance(depth);
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return firstInstanceOfClass(type == RecordType::ClassWithMembersAndTypes, depth);
            case RecordType::BinaryObjectString: {
                const std::int32_t id = int32();
                return define(id, string());
            }
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return array(type, depth);
            case RecordType::MemberPrimitiveTyped:
                return primitive(byte());
            case RecordType::MemberReference:
                // The id is not looked up, as its object may come later in the stream.
                return Reference{int32()};
            case RecordType::ObjectNull:
                return {};
            // Runs of nulls end here when they stand outside a list of values, as values() alone
            // knows how many slots are open.
            default:
                fail(fmt::format("unexpected record type {}", static_cast<int>(type)));
        }
    }

    std::string_view bytes;
    ObjectGraph& graph;
    std::size_t offset = 0;
    std::size_t valuesLeft = kMaxValues;
    std::vector<std::vector<SlotType>> memberTypes;  ///< beside the graph's classes
    std::map<std::int32_t, std::size_t> classByFirstInstance;
};

ObjectGraph::ObjectGraph(std::string_view bytes) {
    Reader(bytes, *this).readStream();
}

// Lookups of objects, arrays and strings all pass through here. A null, a primitive, an id without
// an object and an object of another kind give the same error, so callers need no test of their
// own.
template <class Kind>
const Kind& ObjectGraph::follow(const Value& value, const char* kindName) const {
    const auto* reference = std::get_if<Reference>(&value);
    const auto found = reference ? objects.find(reference->id) : objects.end();
    if (found == objects.end() || !std::holds_alternative<Kind>(found->second)) {
        throw Error(fmt::format("expected {}", kindName));
    }
    return std::get<Kind>(found->second);
}

const std::string& ObjectGraph::className(const Value& instance) const {
    return classes[follow<Instance>(instance, "an object").classIndex].name;
}

// A member that the class lacks gives the same empty value as a null one, so callers cannot tell
// them apart. Names and members match by index, since instance() reads one value for each name.
ObjectGraph::Value ObjectGraph::member(const Value& instance, std::string_view name) const {
    const Instance& object = follow<Instance>(instance, "an object");
    const std::vector<std::string>& names = classes[object.classIndex].memberNames;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? Value{} : object.members[static_cast<std::size_t>(found - names.begin())];
}

// The list belongs to the graph and must not be used after it is gone.
const std::vector<ObjectGraph::Value>& ObjectGraph::items(const Value& array) const {
    return follow<std::vector<Value>>(array, "an array");
}

const std::string& ObjectGraph::text(const Value& string) const {
    return follow<std::string>(string, "a string");
}

// Nothing is converted: an integer or an absent member throws instead of counting as false.
bool ObjectGraph::boolean(const Value& value) {
    if (!std::holds_alternative<bool>(value)) throw Error("expected a boolean");
    return std::get<bool>(value);
}

// Integers of other sizes were skipped as null while reading, so they throw here as well.
std::int32_t ObjectGraph::integer(const Value& value) {
    if (!std::holds_alternative<std::int32_t>(value)) throw Error("expected a 32-bit integer");
    return std::get<std::int32_t>(value);
}

}  // namespace quillo
