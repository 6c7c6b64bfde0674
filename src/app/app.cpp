#include "app/app.h"

#include "engine/content/scenes.h"
#include "engine/core/language.h"
#include "engine/core/openers.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/device/data_folder.h"
#include "engine/device/device.h"
#include "engine/device/edition.h"

namespace dawdle::App {

void Prepare(const Options& options) {
    Log::SetVerbose(options.verbose);
    if (options.width > 0) Screen::SetHeight(RoundToInt(double{Screen::kWidth} * options.height / options.width));
    if (!Edition::Select(options.edition)) throw std::invalid_argument("there is no edition " + options.edition);
    for (const auto& assignment : options.overrides) {
        if (!Edition::SetFromArgument(assignment)) throw std::invalid_argument("--set wants KEY=VALUE");
        const std::string key = assignment.substr(0, assignment.find('='));
        if (!Edition::IsKnown(key)) {
            throw std::invalid_argument("there is nothing to --set as " + key + "; these can be set:\n  " +
                                        Join(Edition::KnownKeys(), "\n  "));
        }
    }
    if (const auto refused = Edition::CheckSwitches(); !refused.empty()) {
        throw std::invalid_argument(Join(refused, "\n"));
    }
    if (!options.language.empty()) Device::Info().language = options.language;
    SetInterfaceLanguage(Device::Info().language == "zh" ? ContentLanguage::Chinese : ContentLanguage::English);
    if (!options.dataFolder.empty()) {
        // The store would try a file as a folder again and again.
        const std::filesystem::path folder(options.dataFolder);
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (!std::filesystem::is_directory(folder)) {
            throw std::invalid_argument(fmt::format("--data {}: {}", options.dataFolder,
                                                    std::filesystem::exists(folder)
                                                        ? "that is a file, not a folder"
                                                        : "no folder can be made there: " + error.message()));
        }
        DataFolder::Open(options.dataFolder);
    }
}

void Boot() {
    if (!Scenes::LoadNow("Main_NewUI")) throw std::runtime_error("the first scene cannot be loaded");
}

std::string NameToOpen(const std::string& name) {
    const std::string full = FullOpenableName(name);
    if (full.empty()) {
        throw std::invalid_argument("nothing can be opened as " + name + "; these can:\n  " +
                                    Join(OpenableNames(), "\n  "));
    }
    return full;
}

} // namespace dawdle::App
