/*
 * Gives the tests control over time, processes, expected errors and templates. Frames pass only
 * when a helper steps them, so game time is counted in frames, while AwaitThreads also watches the
 * real clock because other threads do not wait for frames. ExpectError and AllowError write to the
 * one FaultWatch that Faults returns.
 */
#include "support/support.h"

#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "bake/templates/template_baker.h"
#include "engine/content/templates.h"
#include "engine/core/files.h"
#include "engine/core/loop.h"

namespace dawdle::test {

void Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) StepFrame();
}

void StepSeconds(float seconds) {
    Step(RoundToInt(seconds * Time::kFramesPerSecond));
}

bool StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and again after the last, so a limit of 0
    // seconds still checks it once.
    for (int left = RoundToInt(seconds * Time::kFramesPerSecond); !condition(); --left) {
        if (left == 0) return false;
        StepFrame();
    }
    return true;
}

bool AwaitThreads(const std::function<bool()>& condition, float seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // Stepping lets the main thread take up what the other threads have finished, which the
        // condition may depend on.
        StepFrame();
    }
    return true;
}

std::string InAnotherProcess(const std::function<std::string()>& launch) {
    int ends[2];
    if (pipe(ends) != 0) return "";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const std::string said = launch();
        // Leaving by _exit skips exit handlers and static destructors. A write that falls short
        // becomes status 1, and the caller then gets an empty string.
        _exit(write(ends[1], said.data(), said.size()) == std::ssize(said) ? 0 : 1);
    }
    // While the parent holds a writing end open, the reading loop below would see no end of the
    // data.
    close(ends[1]);
    std::string said;
    char buffer[256];
    // Read before waiting: a child with more text than the pipe holds blocks until someone reads
    // it.
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : "";
}

FaultWatch& Faults() {
    // Not destroyed at exit, so errors logged during shutdown still find a live watch.
    [[clang::no_destroy]] static FaultWatch watch;
    return watch;
}

void ExpectError(std::string text) {
    Faults().Announce(std::move(text), true);
}

void AllowError(std::string text) {
    Faults().Announce(std::move(text), false);
}

Ref<Object> TemplateFrom(const std::string& yaml, const std::string& folder) {
    bake::BakeJob job(SourceFolder() + "/content", folder + "/test.yaml", yaml);
    return BuildTemplate(bake::ExpandTemplate(job));
}

Ref<Object> Spawn(const std::string& yaml, const std::string& folder) {
    const auto original = TemplateFrom(yaml, folder);
    // The copy gets its name while inactive, so code that runs on activation already sees it. A
    // template that is itself inactive gives an inactive copy.
    const auto copy = InstantiateInactive(original);
    copy->name = original->name;
    copy->SetActive(original->ActiveSelf());
    return copy;
}

std::string SourceFolder() {
    return ProjectFolder();
}

} // namespace dawdle::test
