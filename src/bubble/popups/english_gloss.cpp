#include "engine/render/text.h"
#include "shell/game_manager.h"

namespace dawdle {
namespace {

/// One text in both languages.
struct GlossEntry {
    std::string zh, en;
    FIELDS(zh, en);
};

/// Translates a label whose words are fixed in the other language, and moves those aside to make room.
class EnglishGloss : public Component {
public:
    Ref<Text> source, gloss;
    Ref<Object> holder; ///< of the source
    float asideY = -1, asideScale = 0.55f;
    std::vector<GlossEntry> words;

    void OnLateFrame() override {
        if (source->text == explained) return;
        explained = source->text;
        const bool chinese = MyGameManager::IsChinese();
        const auto entry = std::ranges::find(words, explained, chinese ? &GlossEntry::en : &GlossEntry::zh);
        const bool known = entry != words.end();
        gloss->SetText(!known ? "" : chinese ? entry->zh : entry->en);
        holder->SetLocalY(known ? asideY : 0);
        holder->SetLocalScale(Vec3(Vec2(known ? asideScale : 1), 1));
    }

private:
    std::string explained;
};

REGISTER_COMPONENT(EnglishGloss, source, gloss, holder, asideY, asideScale, words);

} // namespace
} // namespace dawdle
