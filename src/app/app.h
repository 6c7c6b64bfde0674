#pragma once

#include "app/options.h"

// Start-up, the same for the window and for scripted play.
namespace dawdle::App {

/// Sets up the device, the edition and the saves; without a data folder they stay in memory. Throws for bad options.
void Prepare(const Options& options);
/// Loads the first scene.
void Boot();
/// The listed name that `name` stands for. Throws when there is none.
std::string NameToOpen(const std::string& name);

} // namespace dawdle::App
