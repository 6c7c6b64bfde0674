/*
 * Turns the level tree into JSON texts and back. Both directions walk a record's members through
 * `VisitFields` and pick an overload by the member's type, so a new member in `FIELDS` needs no
 * code here while its type has one. The writer keeps a stack of the names leading to the current
 * value, from which context holders get their keys. A linked member is stored through
 * `JsonFileSystem` as a text of its own and leaves its name behind; the reader follows that name
 * back.
 */
#include "bubble/data/level_json.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "bubble/data/json_file_system.h"
#include "bubble/data/level_data.h"
#include "engine/core/strings.h"

namespace dawdle {

std::string JsonFileLinkAttribute::GetJsonLinkName(const std::map<std::string, std::string>& fields) const {
    // Splitting at '$' puts the field names at the odd places: "$name$_package" gives "", "name"
    // and "_package", so a package named Episode1 yields "Episode1_package". A name without '$' is
    // a single piece and comes back unchanged.
    const auto pieces = Split(fileName, '$');
    std::string name = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); i += 2) {
        // The last '$' has no partner, so it is put back as an ordinary character.
        if (i + 1 == pieces.size()) return name + "$" + pieces[i];
        const auto field = fields.find(pieces[i]);
        if (field == fields.end()) throw std::invalid_argument("Custom Field " + pieces[i] + " is not found");
        name += field->second + pieces[i + 1];
    }
    return name;
}

namespace LevelJson {
namespace {

using Json = nlohmann::ordered_json;

/// A link becomes part of a file's path, so it must not lead out of its folder.
const std::string& CheckedLink(const std::string& link) {
    // The length 3 is given because the set ends in a NUL character, which would otherwise end the
    // string and not be searched for.
    const bool leavesFolder = link.find_first_of(std::string_view("/\\\0", 3)) != link.npos || Contains(link, "..");
    if (link.empty() || leavesFolder) throw Error("'" + link + "' is not the name of a linked text");
    return link;
}

template <class T>
bool IsLinked([[maybe_unused]] std::string_view member) {
    // The member is looked up only in records that declare a link; the others must still compile.
    if constexpr (requires { T::kFileLink; }) return member == T::kFileLink.member;
    return false;
}

/// The record's texts and numbers by name.
template <Record T>
std::map<std::string, std::string> PlainFields(const T& record) {
    std::map<std::string, std::string> fields;
    T::template VisitFields<T>([&](const char* name, auto member) {
        if constexpr (fmt::is_formattable<decltype(record.*member)>::value)
            fields[name] = fmt::to_string(record.*member);
    });
    return fields;
}

/// Turns records into JSON, keeping the path that leads to each.
class Writer {
public:
    explicit Writer(Layout layout) : layout(layout) {}

    template <class T>
    std::string Text(T& value) {
        // Bytes that are not valid UTF-8 are replaced; the default handler would throw and lose
        // the whole text.
        return Write(value).dump(layout == Layout::Indented ? 1 : -1, '\t', false, Json::error_handler_t::replace);
    }

private:
    template <class T>
    Json Write(T& value) {
        return value;
    }

    template <class T>
    Json Write(std::shared_ptr<T>& value) {
        // A null pointer is written as null. The reader drops null items from lists, so the items
        // after it move up one place when the text is read again.
        return value ? Write(*value) : Json();
    }

    template <class T>
    Json Write(std::vector<T>& items) {
        Json list = Json::array();
        for (T& item : items) {
            PathStack.push_back(std::to_string(list.size()));
            list.push_back(Write(item));
            PathStack.pop_back();
        }
        return list;
    }

    template <Record T>
    Json Write(T& record) {
        if constexpr (requires { T::kArrayKey; }) {
            // Swaps the list index pushed by the vector overload for the record's own name, so
            // "packages.0" becomes "packages.Episode1". This must happen before the key is joined
            // and the members are visited, as both use the stack.
            if (!PathStack.empty()) PathStack.back() = PlainFields(record).at(std::string(T::kArrayKey.member));
        }
        // Changes the caller's record, which is why writing takes references that are not const.
        // The key is set before the members are visited, so the new one is what gets written.
        if constexpr (std::derived_from<T, ContextHolderBase>) record.key = Join(PathStack, ".");

        Json object = Json::object();
        T::template VisitFields<T>([&](const char* name, auto member) {
            PathStack.push_back(name);
            object[name] = IsLinked<T>(name) ? WriteLinked(record, record.*member) : Write(record.*member);
            PathStack.pop_back();
        });
        return object;
    }

    template <class Owner, class T>
    Json WriteLinked(const Owner& owner, T& value) {
        std::string link;
        if constexpr (requires { Owner::kFileLink; }) link = Owner::kFileLink.GetJsonLinkName(PlainFields(owner));
        // The same writer is used, so keys inside the linked text still start at the root. Its
        // text is finished before it is stored, which means that texts linked from within it are
        // stored first: a package's levels before the list of packages.
        JsonFileSystem::Write(CheckedLink(link), Text(value));
        return link;
    }

    Layout layout;
    std::vector<std::string> PathStack;
};

/// Fills records from JSON.
struct Reader {
    template <class T>
    static void ReadText(std::string_view text, T& out) {
        Read(Parse(text), out);
    }

    static Json Parse(std::string_view text) {
        // Copying a JSON value recurses, so a text must not nest without end.
        constexpr int kDeepest = 25;
        const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
            // `Error` is not a `Json::exception`, so it passes both handlers below and keeps its
            // default line and column of 1.
            if (depth > kDeepest) throw Error("nested too deeply");
            return true;
        };
        try {
            return Json::parse(text, limitDepth);
        } catch (const Json::parse_error& error) {
            const auto before = text.substr(0, std::max<std::size_t>(error.byte, 1) - 1);
            const auto lineStart = before.rfind('\n') + 1;
            throw Error(error.what(), static_cast<int>(std::ranges::count(before, '\n')) + 1,
                        static_cast<int>(before.size() - lineStart) + 1);
        } catch (const Json::exception& error) {
            throw Error(error.what());
        }
    }

    static void Expect(bool holds, const char* wanted, const Json& json) {
        if (!holds) throw Error(fmt::format("expected {}, found {}", wanted, json.type_name()));
    }

    static void Read(const Json& json, bool& out) {
        Expect(json.is_boolean(), "true or false", json);
        out = json.get<bool>();
    }

    static void Read(const Json& json, int& out) {
        // The range is tested on the double because converting one that does not fit into an int
        // is undefined. Going through double also lets 3.0 pass as 3.
        Expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<int>::max(), "an integer", json);
        out = static_cast<int>(json.get<double>());
    }

    static void Read(const Json& json, BubbleType& out) {
        int number = 0;
        Read(json, number);
        // Any integer is accepted here; whether it is a known kind is left to `OutOfRange`.
        out = BubbleType{number};
    }

    static void Read(const Json& json, std::string& out) {
        Expect(json.is_string(), "a text", json);
        out = json.get<std::string>();
    }

    template <class T>
    static void Read(const Json& json, std::shared_ptr<T>& out) {
        out = std::make_shared<T>();
        Read(json, *out);
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& out) {
        Expect(json.is_array(), "an array", json);
        // Items are appended, so `out` has to be empty beforehand, as it is in a new record.
        for (const Json& item : json) {
            if (!item.is_null()) Read(item, out.emplace_back());
        }
    }

    template <Record T>
    static void Read(const Json& json, T& out) {
        Expect(json.is_object(), "an object", json);
        T::template VisitFields<T>([&](const char* name, auto member) {
            const auto found = json.find(name);
            if (found == json.end() || found->is_null()) return;
            if (!IsLinked<T>(name)) return Read(*found, out.*member);
            // Each linked text is parsed separately, so its nesting depth is counted from the
            // start again.
            if (found->is_string()) ReadText(JsonFileSystem::Read(CheckedLink(found->get<std::string>())), out.*member);
        });
    }
};

} // namespace

template <class T>
std::string Serialize(T& value, Layout layout) {
    return Writer(layout).Text(value);
}

template <class T>
T Deserialize(std::string_view text) {
    T value;
    Reader::ReadText(text, value);
    return value;
}

// The templates are defined in this source file, so a type used elsewhere must be instantiated
// here, or the program will not link.
#define AS_JSON(T)                              \
    template std::string Serialize(T&, Layout); \
    template T Deserialize(std::string_view)

AS_JSON(Data::Root);
AS_JSON(Data::Level);
AS_JSON(std::vector<std::shared_ptr<Data::Level>>);
AS_JSON(std::vector<std::shared_ptr<Data::Package>>);
AS_JSON(Data::UserRecord);
AS_JSON(Data::PackageRecord);
AS_JSON(Data::LevelRecord);

} // namespace LevelJson
} // namespace dawdle
