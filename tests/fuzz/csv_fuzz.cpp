/*
 * Reads arbitrary bytes as CSV rows and checks that each row, quoted again, reads back unchanged.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/core/strings.h"
#include "platform/runtime/locale/csv.h"

using namespace dawdle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Csv::CsvFileReader reader(std::string(data, data + size));
    for (Csv::CsvRow row, again; reader.ReadRow(row);) {
        // Whatever was read must read back the same once it is quoted.
        std::vector<std::string> quoted;
        // Inner quotes are doubled and line breaks become a backslash and an n, which keeps the
        // row on one line: a"b turns into "a""b".
        for (const auto& cell : row)
            quoted.push_back('"' + ReplaceAll(ReplaceAll(cell, "\"", "\"\""), "\n", "\\n") + '"');
        if (!Csv::CsvFileReader(Join(quoted, ",")).ReadRow(again) || again != row) std::abort();
    }
    return 0;
}
