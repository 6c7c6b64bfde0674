#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dawdle::Csv {

/// The cells of one line.
struct CsvRow : std::vector<std::string> {
    std::string LineText;
};

/// Reads comma-separated lines. A cell may be quoted, and a backslash before an n stands for a line break.
class CsvFileReader {
public:
    explicit CsvFileReader(std::string utf8);
    /// Nothing when the file cannot be read.
    static std::optional<CsvFileReader> Open(const std::filesystem::path& file);

    /// False, leaving the row as it was, at an empty line and at the end.
    bool ReadRow(CsvRow& row);

private:
    std::string_view ReadLine();

    std::string text;
    std::size_t position = 0;
};

} // namespace dawdle::Csv
