/*
 * Turns a folder and a name into loaded content and places copies of it. Each loader here ends in
 * one template that reads the box's loading mode on every call, so a changed mode counts from the
 * next load on. The placing functions look the template up first and copy it only when it was
 * found.
 */
#include "squid/common/squid_content.h"

#include "engine/content/resources.h"
#include "shell/bundle_manager.h"
#include "shell/game_manager.h"

namespace dawdle {
namespace {

template <class T>
auto Load(std::string_view folder, std::string_view name) -> decltype(AssestBundleManager::LoadSquicAbRes<T>(name)) {
    const LoadAssestMode mode = MyGameManager::loadAssestMode;
    // The bundle is asked by the bare name, so the folder counts only in the direct mode: figure 3
    // is "PAA_3" here but "squid_assetbundle/PlayerAndAIs/PAA_3" below.
    if (mode == LoadAssestMode::LoadByAssestBundle) return AssestBundleManager::LoadSquicAbRes<T>(name);
    // A mode that is neither of the two loads nothing and looks to callers like missing content.
    if (mode != LoadAssestMode::DirectByResource) return {};
    const std::string path = fmt::format("squid_assetbundle/{}/{}", folder, name);
    if constexpr (std::same_as<T, Object>) {
        return Resources::Template(path);
    } else {
        return Resources::Load<T>(path);
    }
}

} // namespace

Ref<Object> SquidContent::Template(std::string_view folder, std::string_view name) {
    return Load<Object>(folder, name);
}

Asset<SoundClip> SquidContent::Sound(std::string_view name) {
    return Load<SoundClip>("ZR/Sound", name);
}

std::optional<std::string> SquidContent::Table(std::string_view name) {
    const auto file = Load<TextFile>("Config", name);
    if (!file.get()) return {};
    return file->text;
}

Ref<Object> SquidContent::Figure(int number) {
    return Template("PlayerAndAIs", fmt::format("PAA_{}", number));
}

Ref<Object> SquidContent::PlaceFigure(int number, Ref<Object> parent, float scale) {
    const auto original = Figure(number);
    if (!original) return {};
    const auto figure = Instantiate(original, parent);
    figure->name = original->name;
    figure->SetLocalPosition(kZero);
    figure->SetLocalRotation({});
    figure->SetLocalScale(Vec3(scale));
    return figure;
}

Ref<Object> SquidContent::PlaceStain(Ref<Object> parent, Vec3 position) {
    const auto original = Template("ZR", "BloodstainPrefab");
    return original ? Instantiate(original, position, {}, parent) : Ref<Object>();
}

} // namespace dawdle
