# Shared by ./play and ./check, which source it from the project's root.

# Installs the packages of packages.txt that are missing: those above [check], with "all" those above [measure], and
# with "measure" every one.
install_packages() {
    local last='/^\[check\]/q' wanted present missing
    [[ ${1:-} == all ]] && last='/^\[measure\]/q'
    [[ ${1:-} == measure ]] && last=''
    wanted=$(sed -n "$last;/^[a-z]/p" packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: make sure that what packages.txt lists is installed." >&2
        return
    fi
    present=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    missing=$(awk 'NR == FNR { present[$1]; next } !($1 in present)' <(echo "$present") <(echo "$wanted"))
    [[ -z $missing ]] && return

    echo "Dawdle needs these packages, which will now be installed:"
    sed 's/^/  /' <<<"$missing"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    # shellcheck disable=SC2046
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        $(cut -d' ' -f1 <<<"$missing")
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" "$@"
}

# build PRESET [TARGET...], showing only what is really built: nothing when everything is up to date.
build_quietly() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    # The steps that run every time, to find out that there is nothing to do, say nothing.
    ninja -C "build/$preset" "$@" | awk -v terminal="$([[ -t 1 ]] && tput cols 2>/dev/null)" '
        /^ninja: (Entering directory|no work to do)|Re-checking globbed directories|Baking the content$/ { next }
        # On a terminal each step takes the place of the one before, as ninja does it there.
        terminal && /^\[[0-9]+\/[0-9]+\] / { printf "\r\033[K%s", substr($0, 1, terminal - 1); fflush(); open = 1; next }
        { if (open) printf "\n"; open = 0; print; fflush() }
        END { if (open) printf "\n" }'
}
