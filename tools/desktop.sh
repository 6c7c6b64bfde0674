# Sourced. start_desktop: a desktop of its own (Xvfb), on a display that no one else is using, taken at random and
# tried until one starts. Sets `server` to its process and exports DISPLAY; fails if none starts.
start_desktop() {
    local display
    for _ in $(seq 20); do
        display=$((100 + RANDOM % 800))
        [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]] && continue
        Xvfb :$display -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        server=$!
        for _ in $(seq 100); do
            DISPLAY=:$display xdotool getdisplaygeometry >/dev/null 2>&1 && break 2
            kill -0 $server 2>/dev/null || break
            sleep 0.1
        done
        kill -9 $server 2>/dev/null || true
        unset server
    done
    [[ -n ${server:-} ]]
    export DISPLAY=:$display
}
