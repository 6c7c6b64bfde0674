// Starts a program and watches the desktop until the program's first picture shows: the first moment the screen
// differs from how it was before the start in pixels of more than one colour, so that a window mapped with a bare
// background does not count. Then it waits a while and reads the program's peak resident memory.
// Usage: first_picture SETTLE_SECONDS PROGRAM [ARGUMENTS...]
// Prints one line of JSON: {"first_picture_ms": ..., "main_cpu_ms": ..., "peak_mib": ..., "rss_mib": ...}; fails if
// nothing shows in 60 s. `main_cpu_ms` is the CPU time of the program's main thread up to its first picture.
// With FIRST_PICTURE=FILE it also writes the desktop as it was at that moment, as a PPM picture, to look at.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// One line of /proc/PID/status, such as "VmHWM", in MiB.
double StatusMebibytes(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) / 1024;
    }
    return 0;
}

/// The CPU time that the process's main thread has taken so far, in ms: the path to a first picture, which a busy
/// machine lengthens far less than the clock. For sgt-fifteen and the like, nearly all their time.
double MainThreadMilliseconds(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double nanoseconds = 0;
    schedstat >> nanoseconds;
    return nanoseconds / 1e6;
}

/// Whether the screen now differs from `blank` in pixels of at least two colours.
bool Drawn(const XImage& now, const XImage& blank) {
    const auto* pixels = reinterpret_cast<const unsigned*>(now.data);
    const auto* before = reinterpret_cast<const unsigned*>(blank.data);
    const long count = static_cast<long>(now.bytes_per_line / 4) * now.height;
    bool changed = false;
    unsigned first = 0;
    for (long i = 0; i < count; ++i) {
        const unsigned pixel = pixels[i] & 0xffffff;
        if (pixel == (before[i] & 0xffffff)) continue;
        if (changed && pixel != first) return true;
        changed = true;
        first = pixel;
    }
    return false;
}

XImage* SharedImage(Display* display, int screen, XShmSegmentInfo& segment) {
    XImage* image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                    nullptr, &segment, DisplayWidth(display, screen), DisplayHeight(display, screen));
    segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
    segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    segment.readOnly = False;
    XShmAttach(display, &segment);
    shmctl(segment.shmid, IPC_RMID, nullptr);
    return image;
}

void SavePpm(const XImage& image, const char* path) {
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << image.width << ' ' << image.height << "\n255\n";
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const unsigned*>(image.data + static_cast<long>(y) * image.bytes_per_line);
        for (int x = 0; x < image.width; ++x) {
            const char rgb[3] = {static_cast<char>(row[x] >> 16), static_cast<char>(row[x] >> 8),
                                 static_cast<char>(row[x])};
            file.write(rgb, 3);
        }
    }
}

} // namespace

int main(int count, char** arguments) {
    if (count < 3) {
        std::fprintf(stderr, "usage: first_picture SETTLE_SECONDS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "first_picture: no desktop with shared images\n");
        return 2;
    }
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    XShmSegmentInfo blankSegment{}, nowSegment{};
    XImage* blank = SharedImage(display, screen, blankSegment);
    XImage* now = SharedImage(display, screen, nowSegment);
    XShmGetImage(display, root, blank, 0, 0, AllPlanes);

    const auto started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execvp(arguments[2], arguments + 2);
        _exit(127);
    }
    double firstMs = -1, mainCpuMs = 0;
    while (Since(started) < 60'000) {
        XShmGetImage(display, root, now, 0, 0, AllPlanes);
        if (Drawn(*now, *blank)) {
            firstMs = Since(started);
            mainCpuMs = MainThreadMilliseconds(child);
            if (const char* path = std::getenv("FIRST_PICTURE")) SavePpm(*now, path);
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) break;
    }
    if (firstMs >= 0) std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(arguments[1])));
    const double peak = StatusMebibytes(child, "VmHWM"), resident = StatusMebibytes(child, "VmRSS");
    kill(child, SIGTERM);
    for (int i = 0; i < 50 && waitpid(child, nullptr, WNOHANG) == 0; ++i) usleep(20'000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (firstMs < 0) {
        std::fprintf(stderr, "first_picture: %s showed nothing\n", arguments[2]);
        return 1;
    }
    std::printf("{\"first_picture_ms\": %.0f, \"main_cpu_ms\": %.0f, \"peak_mib\": %.0f, \"rss_mib\": %.0f}\n", firstMs,
                mainCpuMs, peak, resident);
    return 0;
}
