#!/usr/bin/env bash
# Fails when two files define a class of the same name in the same namespace. The linker would take
# the inline methods of one for both, without a word.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

find src tools tests \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 awk '
FNR == 1 { depth = 0 }
/^namespace .*\{$/ { scope[depth + 1] = scope[depth] ($2 == "{" ? "(" FILENAME ")" : $2) "::"; depth++ }
/^\} \/\/ namespace/ { depth-- }
/^(class|struct|enum class) [A-Za-z_0-9]+( final)?( :.*| \{.*)$/ {
    name = scope[depth] ($1 == "enum" ? $3 : $2)
    if (name in seen) {
        printf "%s:%d: %s is also defined in %s\n", FILENAME, FNR, name, seen[name]
        failed = 1
    }
    seen[name] = FILENAME
}
END { exit failed }'
