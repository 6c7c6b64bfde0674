# Sourced. start_desktop: a desktop of its own (Xvfb), on a display that no one else is using: the server itself takes
# the first free one and says which, so that two starting at once never share one. Sets `server` to its process and
# exports DISPLAY; fails if none starts.
start_desktop() {
    local said display=""
    said=$(mktemp)
    for _ in $(seq 5); do
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$said" >/dev/null 2>&1 &
        server=$!
        # The number comes once the server takes connections; a busy machine may take a while.
        for _ in $(seq 300); do
            read -r display <"$said" || true
            [[ -n $display ]] && break 2
            kill -0 $server 2>/dev/null || break
            sleep 0.1
        done
        kill -9 $server 2>/dev/null || true
        unset server
    done
    rm -f "$said"
    [[ -n ${server:-} && -n $display ]] && DISPLAY=:$display xdotool getdisplaygeometry >/dev/null 2>&1 || return 1
    export DISPLAY=:$display
}
