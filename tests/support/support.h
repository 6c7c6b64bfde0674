#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/core/fault_watch.h"

// Every test runs in a process of its own, with seed 1, a fixed date and the baked content open.
namespace dawdle::test {

void Step(int frames = 1);
void StepSeconds(float seconds);
/// Steps until the condition holds; false when it still does not after `seconds` of frames.
bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
/// The same for work on other threads: frames are stepped until `seconds` have really passed.
bool AwaitThreads(const std::function<bool()>& condition, float seconds = 20);

/// Announces that errors holding `text` will be logged. The test fails if none is, and on any other error.
void ExpectError(std::string text);
/// The same, but none has to come.
void AllowError(std::string text);
FaultWatch& Faults();

/// A template from YAML, with includes and repeats; names are looked up as from `folder` under content/.
Ref<Object> TemplateFrom(const std::string& yaml, const std::string& folder = "common");
/// Instantiates such a template, under its own name.
Ref<Object> Spawn(const std::string& yaml, const std::string& folder = "common");
/// The project's root folder.
std::string SourceFolder();

/// Runs `launch` as another start of the app, in a process of its own that ends as if killed, and gives back the
/// text that it returned; "" when it died.
std::string InAnotherProcess(const std::function<std::string()>& launch);

} // namespace dawdle::test
