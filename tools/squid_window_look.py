#!/usr/bin/env python3
"""The eyes of tools/squid_window.sh: plays the parts of the run that must be watched, by what the window shows.

    tools/squid_window_look.py runner WINDOW [--straight] [--log FILE]
    tools/squid_window_look.py tug WINDOW
    tools/squid_window_look.py card WINDOW

`runner` finds the road and what lies on it a little ahead, and slides the finger one lane at a time towards the
lane worth most: hearts are worth having, anything else on the tarmac is not. `--straight` keeps to the middle
lane and takes whatever comes. It returns once the road is no longer in sight (the runner has reached the boss,
or the level has ended), and fails if no road ever showed.

`tug` watches the tug of war's power bar and taps whenever its marker stands short of the middle of the gold zone,
until the bar has gone (the pull is over); it fails if no bar shows within ten seconds.

`card` watches the blue card swing over the table and taps as it passes over the red one; it fails if no card
swings within half a minute.
"""

import subprocess
import sys
import time

WIDTH, HEIGHT = 540, 960
HORIZON = 144.5  # the row where the road's edges meet, as the runner's camera sees it
# The rows looked at for what comes, nearest first: from about six ahead of the runner to about fourteen, as far
# as a line of the course goes in the half second that a look and a slide take.
AHEAD = range(550, 425, -3)
LINE_ROWS = 40  # the rows that one line of items spans at most
FINGER_ROW = 760
LANE_LEAN = 0.27
LANE_SLIDE = 120  # pixels of the finger's slide that move the runner one lane


def capture(window):
    raw = subprocess.run(["import", "-window", window, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return raw if len(raw) == WIDTH * HEIGHT * 3 else None


def pixel(raw, x, y):
    i = (y * WIDTH + x) * 3
    return raw[i], raw[i + 1], raw[i + 2]


def tarmac(p):
    """The road's grey-blue, in sun or in an item's shadow."""
    r, g, b = p
    return abs(r - g) < 14 and 12 < b - r < 50 and 40 < r < 165


def heart(p):
    r, g, b = p
    return r > 190 and r - g > 90 and b < 150


def road_lean(raw):
    """How far the road's middle leans from the screen's per row below the horizon, or None when no road shows.

    The camera follows the runner across without turning, so the middle passes through the screen's middle at the
    horizon; the tarmac is as wide on a row as twice its height under the horizon."""
    row = 250
    xs = [x for x in range(0, WIDTH, 2) if tarmac(pixel(raw, x, row))]
    if len(xs) < 30:
        return None
    half = row - HORIZON
    middle = xs[0] + half if xs[0] > 0 else xs[-1] - half
    return (middle - WIDTH / 2) / half


def lane_width(y):
    """Pixels between the middles of two lanes on a row: a quarter of the tarmac's sixteen across."""
    return (y - HORIZON) / 2


def runner_lane(lean):
    """The runner's lane from the road's lean: the camera follows the runner only part of the way across, so that
    a lane to one side leans the road by about a quarter."""
    return round(-lean / LANE_LEAN)


def worth_of_row(raw, lean, y):
    """What each lane (-1, 0, 1) shows on a row: pixels of a heart, and of anything else on the tarmac."""
    middle = WIDTH / 2 + lean * (y - HORIZON)
    width = lane_width(y)
    worth = {}
    for lane in (-1, 0, 1):
        mid = middle + lane * width
        hearts = others = 0
        # The middle half of the lane, clear of the dashes between lanes.
        for x in range(int(mid - width * 0.3), int(mid + width * 0.3) + 1, 2):
            if not 0 <= x < WIDTH:
                continue
            p = pixel(raw, x, y)
            if heart(p):
                hearts += 1
            elif not tarmac(p):
                others += 1
        worth[lane] = (hearts, others)
    return worth


def next_line(raw, lean):
    """The worth of each lane on the nearest line of the course that lies from about six to fourteen ahead of the
    runner (far enough to steer for, near enough to see), or None when nothing lies there. A lane with a heart is
    worth having whatever else shows in it (a heart's highlights are as pale as spikes, and a line never holds a
    heart and something else in one lane); a lane with anything else is worth less the more of it shows."""
    line = None
    for y in AHEAD:
        row = worth_of_row(raw, lean, y)
        if line is None:
            if any(h + o > 2 for h, o in row.values()):
                line, top = {lane: [0, 0] for lane in row}, y - LINE_ROWS
        if line is None:
            continue
        if y < top:
            break
        for lane, (h, o) in row.items():
            line[lane][0] += h
            line[lane][1] += o
    if line is None:
        return None
    return {lane: 1000 + h if h >= 6 else -o for lane, (h, o) in line.items()}


def slide(window, lanes):
    step = LANE_SLIDE * lanes / 6
    x = WIDTH // 2 - int(step * 3)
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(FINGER_ROW), "mousedown", "1"])
    for i in range(1, 7):
        time.sleep(0.03)
        subprocess.run(["xdotool", "mousemove", "--window", window, str(int(x + step * i)), str(FINGER_ROW)])
    subprocess.run(["xdotool", "mouseup", "1"])


BAR_ROW = 866  # the tug of war's power bar


def power_bar(raw):
    """The marker's place on the power bar and the middle of its gold zone (None while the fill hides it), or None
    when the bar is not shown."""
    marker, zone = [], []
    for x in range(0, WIDTH, 2):
        r, g, b = pixel(raw, x, BAR_ROW)
        if 0x50 < r < 0x78 and 0x40 < g < 0x68 and 0x98 < b < 0xc0:
            marker.append(x)
        elif (r > 230 and g > 195 and b < 160) or (0x48 < r < 0x68 and g > 0xd8 and 0x48 < b < 0x68):
            zone.append(x)
    if len(marker) < 3:
        return None
    return sum(marker) / len(marker), (zone[0] + zone[-1]) / 2 if len(zone) >= 6 else None


def tug(window):
    start = time.time()
    seen = gone = 0
    while time.time() - start < 90:
        raw = capture(window)
        bar = power_bar(raw) if raw else None
        if bar is None:
            gone += 1
            if (seen and gone >= 5) or (not seen and time.time() - start > 10):
                break
            time.sleep(0.05)
            continue
        seen, gone = seen + 1, 0
        if bar[1] is not None and bar[0] < bar[1]:
            subprocess.run(["xdotool", "mousemove", "--window", window, "270", "650", "click", "1"])
    return 0 if seen else 1


def blue_card_x(raw):
    xs = []
    for y in range(150, 520, 4):
        for x in range(0, WIDTH, 4):
            r, g, b = pixel(raw, x, y)
            if b > 200 and r < 110 and 110 < g < 190:
                xs.append(x)
    return sum(xs) / len(xs) if len(xs) > 50 else None


def card(window):
    start = time.time()
    while time.time() - start < 30:
        raw = capture(window)
        x = blue_card_x(raw) if raw else None
        # Seen from the camera's side, the blue card hangs over the red one a little right of it.
        if x is not None and 345 < x < 385:
            subprocess.run(["xdotool", "mousemove", "--window", window, "270", "700", "click", "1"])
            return 0
    return 1


def runner(window):
    straight = "--straight" in sys.argv
    log = open(sys.argv[sys.argv.index("--log") + 1], "a") if "--log" in sys.argv else None
    start = time.time()
    seen = False
    gone = 0
    slides = 0
    # The camera follows the runner with a lag, so the lane read from the road trails a slide: the lane is kept
    # here, and taken from the road only when several readings in a row agree on another.
    lane, readings = 0, []
    while time.time() - start < 60:
        raw = capture(window)
        lean = road_lean(raw) if raw else None
        if lean is None:
            gone += 1
            # The road out of sight for a while: the approach to the boss, or the level's end.
            if seen and gone >= 3:
                break
            time.sleep(0.1)
            continue
        seen, gone = True, 0
        if straight:
            continue
        readings = (readings + [runner_lane(lean)])[-6:]
        if len(readings) == 6 and len(set(readings)) == 1 and readings[0] in (-1, 0, 1):
            lane = readings[0]
        worth = next_line(raw, lean)
        if worth is None:
            continue
        best = max((-1, 0, 1), key=lambda other: (worth[other], -abs(other - lane)))
        if worth[best] <= worth[lane] + 3:
            best = lane
        if best != lane:
            best = lane + (1 if best > lane else -1)
            if log:
                print(f"{time.time() - start:5.1f} s lane {lane} -> {best} {worth}", file=log)
            slide(window, best - lane)
            lane, readings = best, []
            slides += 1
            time.sleep(0.2)
    if log:
        print(f"{time.time() - start:5.1f} s road out of sight after {slides} slides", file=log)
    return 0 if seen else 1


if __name__ == "__main__":
    sys.exit({"card": card, "tug": tug, "runner": runner}[sys.argv[1]](sys.argv[2]))
