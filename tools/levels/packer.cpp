// Bakes the level sources into the data sets that the game loads. It fills the wire messages itself, since jobs run on
// worker threads and the game's own records may only be made on the main one.

#include <fmt/format.h>

#include "bake/baker.h"
#include "bubble/data/level_data.pb.h"
#include "levels/level_checks.h"

namespace dawdle::levels {
namespace {

// Collects the levels of all files and insists that they count 1, 2, 3 without a gap across file
// borders. PackSet builds on that order.
std::vector<LevelSource> ReadEpisodes(bake::BakeJob& job) {
    std::vector<LevelSource> all;
    for (const auto& file : job.List(job.Folder(), ".levels")) {
        for (LevelSource& source : ParseLevels(job.Read(file), file)) {
            // With ten levels taken, number 11 is due. A figure, whose number is 0, is therefore
            // refused as well.
            const auto due = std::ssize(all) + 1;
            if (source.number != due) throw ContentError(file, source.line, fmt::format("level {} is due here", due));
            if (const auto fault = FaultOf(source)) {
                throw ContentError(file, source.line, fmt::format("level {}: {}", due, *fault));
            }
            all.push_back(std::move(source));
        }
    }
    return all;
}

// Values of zero and the Normal kind are left unset. A Normal bubble of colour 0 at (0, 0) becomes
// an empty message, yet it is still added and so keeps its place in the list.
void Pack(const std::vector<Data::Bubble>& layer, google::protobuf::RepeatedPtrField<wire::Bubble>& out) {
    for (const Data::Bubble& bubble : layer) {
        wire::Bubble& packed = *out.Add();
        if (bubble.x != 0) packed.set_x(bubble.x);
        if (bubble.y != 0) packed.set_y(bubble.y);
        if (bubble.c != 0) packed.set_c(bubble.c);
        if (bubble.t != BubbleType::Normal) packed.set_t(static_cast<int>(bubble.t));
    }
}

void Pack(const LevelSource& source, int extraMoves, wire::Level& out) {
    const Layers layers(source.board);
    if (layers.isSpinner) out.set_is_spinner(true);
    if (layers.ducks > 0) out.set_rubber_duck_count(layers.ducks);
    Pack(layers.bubbles, *out.mutable_bubbles());
    Pack(layers.covers, *out.mutable_covers());
    Pack(layers.creators, *out.mutable_creators());

    const Data::BoardCondition& rules = source.rules;
    wire::BoardCondition& condition = *out.mutable_board_condition();
    condition.mutable_color()->Assign(rules.color.begin(), rules.color.end());
    condition.mutable_start_color()->Assign(rules.startColor.begin(), rules.startColor.end());
    condition.mutable_star_score()->Assign(rules.starScore.begin(), rules.starScore.end());
    // The extra moves go into the message only. The source stays as it was, so the same one can be
    // packed again for another set: 30 moves with 5 extra become 35.
    condition.set_move_count(rules.moveCount + extraMoves);
}

Bytes PackSet(std::span<const LevelSource> sources, int extraMoves) {
    wire::Root root;
    root.mutable_userdata()->set_key("userdata");
    for (const LevelSource& source : sources) {
        const int episode = EpisodeOf(source.number);
        // At most one package is added per level, so the episodes have to arrive in order from the
        // first. Otherwise the index below would point past the end.
        if (episode > root.packages_size()) root.add_packages()->set_name(fmt::format("Episode{}", episode));
        wire::Package& package = *root.mutable_packages(episode - 1);
        // Taken before the level is added, so it is the new level's index within its episode.
        // Level 11 gets 0 in Episode2 and level 30 gets 19.
        const int num = package.levels_size();
        package.set_key("packages." + package.name());
        package.set_level_count(num + 1);

        wire::Level& level = *package.add_levels();
        if (num != 0) level.set_num(num);
        // Level 11 ends up as "packages.Episode2.levels.0".
        level.set_key(fmt::format("{}.levels.{}", package.key(), num));
        Pack(source, extraMoves, level);
    }
    return root.SerializeAsString();
}

void PackDataSets(bake::BakeJob& job) {
    const auto emit = [&](const std::string& set, Bytes bytes) {
        const std::string name = fmt::format("{}.{}", Data::Root::kTypeName, set);
        job.Emit(name, "text", std::move(bytes));
        job.NameResource(name, name, "text");
    };
    const auto sources = ReadEpisodes(job);
    // This set holds every level with its moves unchanged. The sets below share a shorter run from
    // the start and differ only in their extra moves.
    emit("MASTER", PackSet(sources, 0));

    const Value sets = job.Document();
    // Asking a span for more than it holds is undefined, so the count is cut to the number of
    // levels there are.
    const auto first = std::span(sources).first(std::min<std::size_t>(sets.At("levels").AsInt(), sources.size()));
    for (const auto& [set, extraMoves] : sets.At("extraMoves").Entries()) emit(set, PackSet(first, extraMoves.AsInt()));
}

const bake::Baker kPacker("data_sets.yaml", "tools/levels,src/bubble/data", PackDataSets);

} // namespace
} // namespace dawdle::levels
