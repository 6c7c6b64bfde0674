#include "engine/render/text.h"
#include "shell/game_manager.h"

namespace dawdle {
namespace {

/// A fixed Chinese text and what it says.
struct GlossEntry {
    std::string zh, en;
    FIELDS(zh, en);
};

/// For English readers, explains a label whose words are fixed in Chinese, and moves those aside to make room.
class EnglishGloss : public Component {
public:
    Ref<Text> source, gloss;
    Ref<Object> holder; ///< of the source
    float asideY = -1, asideScale = 0.55f;
    std::vector<GlossEntry> words;

    void OnLateFrame() override {
        if (MyGameManager::IsChinese() || source->text == explained) return;
        explained = source->text;
        const auto entry = std::ranges::find(words, explained, &GlossEntry::zh);
        const bool known = entry != words.end();
        gloss->SetText(known ? entry->en : "");
        holder->SetLocalY(known ? asideY : 0);
        holder->SetLocalScale(Vec3(Vec2(known ? asideScale : 1), 1));
    }

private:
    std::string explained;
};

REGISTER_COMPONENT(EnglishGloss, source, gloss, holder, asideY, asideScale, words);

} // namespace
} // namespace dawdle
