/*
 * Splits text into lines and lines into cells, working on views that shrink from the front. Lines
 * are cut before quotes are looked at, so a quoted cell cannot span two lines.
 */
#include "platform/runtime/locale/csv.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace dawdle::Csv {
namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

/// Takes what comes before the next `stop` off the front, and the stop with it.
std::string_view TakeUntil(std::string_view& rest, char stop) {
    // Without a stop the whole rest is taken, and the `min` keeps the removal within it.
    const std::string_view taken = rest.substr(0, rest.find(stop));
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

std::string TakeCell(std::string_view& rest) {
    if (!rest.starts_with('"')) return std::string(TakeUntil(rest, ','));
    rest.remove_prefix(1);
    std::string cell(TakeUntil(rest, '"'));
    // A quote right after a closing one stands for a quote in the text: "a""b" in quotes gives
    // a"b.
    while (rest.starts_with('"')) {
        rest.remove_prefix(1);
        cell += '"';
        cell += TakeUntil(rest, '"');
    }
    // Drops the comma and whatever stands between it and the closing quote.
    TakeUntil(rest, ',');
    return cell;
}

} // namespace

CsvFileReader::CsvFileReader(std::string utf8) : text(std::move(utf8)) {
    // Left in place, the mark would become part of the first cell.
    if (text.starts_with(kByteOrderMark)) position = kByteOrderMark.size();
}

std::optional<CsvFileReader> CsvFileReader::Open(const std::filesystem::path& file) {
    auto bytes = ReadFile(file);
    return bytes ? std::optional(CsvFileReader(std::move(*bytes))) : std::nullopt;
}

bool CsvFileReader::ReadRow(CsvRow& row) {
    const std::string_view line = ReadLine();
    if (line.empty()) return false;
    row.LineText = ReplaceAll(line, "\\n", "\n");
    row.clear();
    // An empty cell in the middle counts, but "a,b," gives two cells.
    for (std::string_view rest = row.LineText; !rest.empty();) row.push_back(TakeCell(rest));
    return true;
}

std::string_view CsvFileReader::ReadLine() {
    const std::string_view rest = std::string_view(text).substr(position);
    const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
    const std::size_t breakSize = rest.substr(line.size()).starts_with("\r\n") ? 2 : 1;
    position = std::min(position + line.size() + breakSize, text.size());
    return line;
}

} // namespace dawdle::Csv
