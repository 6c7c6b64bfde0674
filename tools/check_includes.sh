#!/usr/bin/env bash
# Fails on an include that runs against the order of the folders (docs/architecture.md), and on a
# third-party header outside the engine that is not one of the few allowed everywhere.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../src"

grep -rnE --include='*.cpp' --include='*.h' '^#include' . | awk -F: '
function stands_on(folder, lower,    count, names, i) {
    count = split(lower, names, " ")
    below[folder] = " " folder " "
    for (i = 1; i <= count; i++) below[folder] = below[folder] below[names[i]]
}
function folder_of(path,    parts) {
    split(path, parts, "/")
    return (parts[1] "/" parts[2]) in below ? parts[1] "/" parts[2] : parts[1]
}
BEGIN {
    stands_on("engine", "")
    stands_on("publisher", "engine")
    stands_on("shell", "publisher")
    stands_on("toys", "shell")
    stands_on("minigames", "toys")
    stands_on("squid", "shell")
    stands_on("platform/runtime", "engine")
    stands_on("ui", "platform/runtime")
    stands_on("platform/services", "ui")
    stands_on("bubble/data", "platform/services")
    stands_on("bubble/board", "bubble/data")
    stands_on("bubble/play", "bubble/board")
    stands_on("bubble/popups", "bubble/play shell")
    stands_on("bubble/screens", "bubble/popups")
    below["bubble/popups"] = below["bubble/screens"]
    stands_on("app", "minigames squid bubble/screens")
}
{
    from = folder_of(substr($1, 3))
    split($3, quoted, /["<>]/)
    if ($3 ~ /"/) {
        wrong = index(below[from], " " folder_of(quoted[2]) " ") == 0
    } else {
        wrong = from != "engine" && quoted[2] ~ /[.\/]/ && quoted[2] !~ /^(glm\/|fmt\/|nlohmann\/|pugixml|google\/protobuf\/)/
    }
    if (wrong) {
        printf "src/%s:%s: %s may not include %s\n", substr($1, 3), $2, from, quoted[2]
        failed = 1
    }
}
END { exit failed }'
