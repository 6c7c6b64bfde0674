#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dawdle {

/// As a record's `kArrayKey`: the member whose value stands for the record's index in the keys below it.
struct JsonArrayKeyFieldAttribute {
    std::string_view member;
};

/// As a record's `kFileLink`: a member that is kept in a text of its own, whose name is written in its place.
struct JsonFileLinkAttribute {
    std::string_view member;
    std::string_view fileName; ///< "$field$" stands for the value of that field of the record

    /// Throws `std::invalid_argument` when the name mentions a field that is not given.
    std::string GetJsonLinkName(const std::map<std::string, std::string>& fields) const;
};

/// The records of level_data.h as JSON. `T` is one of them, or a vector of shared levels or packages.
namespace LevelJson {

/// A text that is not JSON, or not the JSON of what was asked for.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int line = 1, int column = 1)
        : std::runtime_error(message), line(line), column(column) {}

    int line, column; ///< of a syntax error, from 1
};

enum class Layout { Indented, Compact };

/// Gives each context holder its path as its key ("packages.Episode1.levels.0"; empty when written alone), and hands
/// linked members to the `JsonFileSystem`.
template <class T>
std::string Serialize(T& value, Layout layout = Layout::Indented);

/// Members that are missing or null keep their defaults. Throws `Error`, or `MissingTextError` for a linked text.
template <class T>
T Deserialize(std::string_view text);

} // namespace LevelJson
} // namespace dawdle
