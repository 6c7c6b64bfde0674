/*
 * Bakes a project's content folder into an output folder by way of the default cache folder,
 * printing each fault; exits with 0 without faults, 1 on faults or an exception, 2 on wrong usage.
 */
#include <fmt/format.h>

#include "bake/build/build.h"

int main(int count, char** arguments) {
    using namespace dawdle::bake;
    if (count != 3) {
        fmt::print(stderr, "usage: dawdle-bake PROJECT_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path project = arguments[1];
        const auto faults = BakeAll({project, project / "content", arguments[2], DefaultCacheFolder()});
        for (const auto& fault : faults) fmt::print(stderr, "{}\n", fault);
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "dawdle-bake: {}\n", error.what());
        return 1;
    }
}
