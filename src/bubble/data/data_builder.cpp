/*
 * Converts the level tree's records to Protocol Buffers bytes and back. Write and Read serve
 * callers that know the type at compile time: a message is chosen through kMessage, filled by
 * Packer or parsed, and emptied by Unpack. Callers that know it only at run time get a key from
 * GetKeyImpl and pass std::any values, which reach the same two templates through knownTypes. A
 * new record type therefore needs a kMessage entry, a Pack, an Unpack, an ON_THE_WIRE line and a
 * place in knownTypes.
 */
#include "bubble/data/data_builder.h"

#include <algorithm>
#include <array>

#include "bubble/data/level_data.pb.h"

namespace dawdle::DataBuilder {
namespace {

/// The message of each record.
template <class T>
constexpr auto kMessage = nullptr;
// The type_identity carries the message type without making a message. A record type without such
// a line gets the nullptr above, which has no ::type, so using it fails to compile.
template <>
constexpr std::type_identity<wire::BoardCondition> kMessage<Data::BoardCondition>;
template <>
constexpr std::type_identity<wire::Bubble> kMessage<Data::Bubble>;
template <>
constexpr std::type_identity<wire::Level> kMessage<Data::Level>;
template <>
constexpr std::type_identity<wire::Package> kMessage<Data::Package>;
template <>
constexpr std::type_identity<wire::Root> kMessage<Data::Root>;
template <>
constexpr std::type_identity<wire::UserData> kMessage<Data::UserData>;

/// Copies records into messages.
struct Packer {
    Zeros zeros;

    // Flags arrive here as 0 or 1, so one test serves them and the numbers. With Omit, a Normal
    // bubble of colour 0 at x 0, y 3 sets only y; with Write it sets all four fields.
    bool Keeps(int value) const { return value != 0 || zeros == Zeros::Write; }

    void Pack(const Data::Bubble& bubble, wire::Bubble& out) const {
        const int kind = static_cast<int>(bubble.t);
        if (Keeps(bubble.x)) out.set_x(bubble.x);
        if (Keeps(bubble.y)) out.set_y(bubble.y);
        if (Keeps(bubble.c)) out.set_c(bubble.c);
        if (Keeps(kind)) out.set_t(kind);
    }

    // The lists are copied whole in either mode, since leaving out a zero would shift the entries
    // after it.
    void Pack(const Data::BoardCondition& condition, wire::BoardCondition& out) const {
        out.mutable_color()->Assign(condition.color.begin(), condition.color.end());
        out.mutable_start_color()->Assign(condition.startColor.begin(), condition.startColor.end());
        out.mutable_star_score()->Assign(condition.starScore.begin(), condition.starScore.end());
        if (Keeps(condition.moveCount)) out.set_move_count(condition.moveCount);
    }

    void Pack(const Data::Level& level, wire::Level& out) const {
        if (Keeps(level.num)) out.set_num(level.num);
        if (Keeps(level.isSpinner)) out.set_is_spinner(level.isSpinner);
        if (Keeps(level.rubberDuckCount)) out.set_rubber_duck_count(level.rubberDuckCount);
        for (const auto& bubble : level.bubbles) Pack(bubble, *out.add_bubbles());
        for (const auto& cover : level.covers) Pack(cover, *out.add_covers());
        for (const auto& creator : level.creators) Pack(creator, *out.add_creators());
        // Taking the mutable pointer marks the condition as present, even if nothing is then set
        // in it.
        Pack(level.boardCondition, *out.mutable_board_condition());
        // Empty text is left out in both modes; Zeros governs only numbers and flags.
        if (!level.key.empty()) out.set_key(level.key);
    }

    void Pack(const Data::Package& package, wire::Package& out) const {
        if (!package.name.empty()) out.set_name(package.name);
        if (Keeps(package.levelCount)) out.set_level_count(package.levelCount);
        for (const auto& level : package.levels) {
            // Null entries are skipped and leave no gap: A, null, B is read back as A, B. The
            // levelCount above is written as it stands and not counted from this list.
            if (level) Pack(*level, *out.add_levels());
        }
        if (!package.key.empty()) out.set_key(package.key);
    }

    void Pack(const Data::UserData& user, wire::UserData& out) const {
        if (!user.key.empty()) out.set_key(user.key);
    }

    void Pack(const Data::Root& root, wire::Root& out) const {
        Pack(root.userdata, *out.mutable_userdata());
        for (const auto& package : root.packages) {
            if (package) Pack(*package, *out.add_packages());
        }
    }
};

// Filled by position, so the order must stay x, y, c, t. The kind's number is converted without a
// lookup, so one that BubbleType does not name is carried through unchanged.
void Unpack(const wire::Bubble& message, Data::Bubble& out) {
    out = {message.x(), message.y(), message.c(), BubbleType{message.t()}};
}

void Unpack(const wire::BoardCondition& message, Data::BoardCondition& out) {
    out.color.assign(message.color().begin(), message.color().end());
    out.startColor.assign(message.start_color().begin(), message.start_color().end());
    out.starScore.assign(message.star_score().begin(), message.star_score().end());
    out.moveCount = message.move_count();
}

// The lists are appended to, not replaced, so `out` has to be a new record, as it is when the call
// comes from Read.
void Unpack(const wire::Level& message, Data::Level& out) {
    out.key = message.key();
    out.num = message.num();
    out.isSpinner = message.is_spinner();
    out.rubberDuckCount = message.rubber_duck_count();
    for (const auto& bubble : message.bubbles()) Unpack(bubble, out.bubbles.emplace_back());
    for (const auto& cover : message.covers()) Unpack(cover, out.covers.emplace_back());
    for (const auto& creator : message.creators()) Unpack(creator, out.creators.emplace_back());
    Unpack(message.board_condition(), out.boardCondition);
}

void Unpack(const wire::Package& message, Data::Package& out) {
    out.key = message.key();
    out.name = message.name();
    out.levelCount = message.level_count();
    // Each level gets an object of its own, so a package read from bytes has no null entries.
    for (const auto& level : message.levels()) Unpack(level, *out.levels.emplace_back(std::make_shared<Data::Level>()));
}

void Unpack(const wire::UserData& message, Data::UserData& out) {
    out.key = message.key();
}

void Unpack(const wire::Root& message, Data::Root& out) {
    Unpack(message.userdata(), out.userdata);
    for (const auto& package : message.packages()) {
        Unpack(package, *out.packages.emplace_back(std::make_shared<Data::Package>()));
    }
}

} // namespace

template <class T>
Bytes Write(const T& record, Zeros zeros) {
    typename decltype(kMessage<T>)::type message;
    // The one Packer walks the whole tree, so the choice about zeros holds for nested records too.
    Packer{zeros}.Pack(record, message);
    return message.SerializeAsString();
}

template <class T>
std::optional<T> Read(std::string_view bytes) {
    std::optional<T> record;
    typename decltype(kMessage<T>)::type message;
    // The record is created only after the parse succeeds, so a failure returns an empty optional
    // and not a half-filled record.
    if (message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) Unpack(message, record.emplace());
    return record;
}

// Write and Read are defined in this file, so other files can link only to the types instantiated
// here.
#define ON_THE_WIRE(T)                     \
    template Bytes Write(const T&, Zeros); \
    template std::optional<T> Read(std::string_view)

ON_THE_WIRE(Data::BoardCondition);
ON_THE_WIRE(Data::Bubble);
ON_THE_WIRE(Data::Level);
ON_THE_WIRE(Data::Package);
ON_THE_WIRE(Data::Root);
ON_THE_WIRE(Data::UserData);

namespace {

// One row of the run-time table, with the type hidden behind std::any. The type is held by pointer
// because std::type_info cannot be copied.
struct KnownType {
    const std::type_info* type;
    Bytes (*write)(const std::any&);
    std::any (*read)(std::string_view);
};

// The any_cast throws std::bad_any_cast unless the value holds exactly a T. Write is called with
// its default here, so zeros are omitted when serializing by key.
template <class T>
constexpr KnownType kKnown{
    &typeid(T),
    [](const std::any& value) { return Write(std::any_cast<const T&>(value)); },
    [](std::string_view bytes) {
        const auto record = Read<T>(bytes);
        return record ? std::any(*record) : std::any();
    },
};

// A type's position is its key: BoardCondition is 0 and UserData is 5. Reordering the entries
// changes the keys, so new ones belong at the end.
constexpr std::array knownTypes{kKnown<Data::BoardCondition>, kKnown<Data::Bubble>, kKnown<Data::Level>,
                                kKnown<Data::Package>,        kKnown<Data::Root>,   kKnown<Data::UserData>};

// Also turns down the -1 that GetKeyImpl gives for an unknown type.
bool IsKey(int key) {
    return key >= 0 && key < std::ssize(knownTypes);
}

} // namespace

int GetKeyImpl(const std::type_info& type) {
    // Compares the type_info objects and not their addresses, since one type may have several
    // across shared libraries.
    const auto found = std::ranges::find_if(knownTypes, [&](const KnownType& known) { return *known.type == type; });
    return found == knownTypes.end() ? -1 : static_cast<int>(found - knownTypes.begin());
}

Bytes Serialize(int key, const std::any& value) {
    return IsKey(key) ? knownTypes[key].write(value) : Bytes();
}

std::any Deserialize(int key, std::string_view bytes) {
    return IsKey(key) ? knownTypes[key].read(bytes) : std::any();
}

} // namespace dawdle::DataBuilder
