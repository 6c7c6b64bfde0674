/*
 * Runs a loop of jigsaw rounds: Inizializza lays the pieces out solved, ShowAndShuffle counts down
 * and scatters them, and Finish celebrates and calls Ripeti for the next round. In between,
 * PezzoSelezionato picks a piece up, OnDrag moves it and OnRelease either snaps it into its slot
 * or leaves it loose. One index ties together pezzi, incavi, pezziMessi and the picture lists.
 * Input is shut by the overlay during the countdown and by disabled colliders while a piece is
 * held.
 */
#include <charconv>

#include "engine/game_kit.h"
#include "engine/physics3d/collider3d.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"
#include "toys/input/touchable.h"

namespace dawdle {
namespace {

constexpr int kPictures = 4;
constexpr int kFirstLooseOrder = 20; ///< above every piece of the shuffled heap
// A heap of up to 19 pieces reaches down to -0.019 in steps of kDepthStep, so it does not get as
// far as this z.
constexpr float kFirstLooseDepth = -0.02f;
constexpr float kDepthStep = 0.001f;
constexpr Vec2 kHeapMin{-2.89f, -3.77f}, kHeapMax{2.89f, -0.64f};
// Counted from the start of ShowAndShuffle, except kShuffleSeconds, the length of the slide, so
// play opens after about 6.3 seconds.
constexpr float kCountdownAt = 2, kShuffleAt = 6, kShuffleSeconds = 0.3f;
constexpr float kTicksAt[] = {2.2f, 3.4f, 4.75f};
constexpr float kHeldScale = 1.1f, kHandleSeconds = 0.1f;
constexpr float kFollowRate = 20;
constexpr int kSnapVibration = 20;

/// The number that a piece's name ends in.
int OrderInName(std::string_view name) {
    // Without an underscore, npos + 1 wraps to 0 and the whole name is read. A name ending in
    // "_12" gives 12; text that does not start with a number leaves 0.
    const std::string_view digits = name.substr(name.rfind('_') + 1);
    int order = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), order);
    return order;
}

/// Its shadow goes with it.
void SetOrder(Object& piece, int order) {
    for (const auto& sprite : piece.GetAllInChildren<Sprite>()) sprite->sortingOrder = order;
}

// Keeps x and y. Callers pair higher orders with lower depths, so both rank the pieces alike.
void Stack(Object& piece, int order, float depth) {
    SetOrder(piece, order);
    piece.SetPosition({Vec2(piece.Position()), depth});
}

} // namespace

/// The jigsaw: shows a picture, heaps up its pieces, and goes on to the next once they are all back.
class Puzzle : public Component {
public:
    std::vector<Ref<Object>> pezzi;  ///< the pieces
    std::vector<Ref<Object>> incavi; ///< their slots
    std::vector<Asset<Picture>> spritePuzzle_1, spritePuzzle_2, spritePuzzle_3, spritePuzzle_4;
    float sogliaIncastro = 0; ///< a piece dropped nearer than this to its slot snaps in
    Curve curvaIncastro = Curve::EaseInOut();
    Ref<Object> triggerOverlay; ///< keeps fingers off the pieces
    Ref<Object> aniObj;         ///< the countdown
    Ref<Sprite> flash;
    Asset<SoundClip> daoJiShiClip, suonoVittoria, suonoOtturatore;
    std::vector<Asset<SoundClip>> suoniPezzoMesso; ///< takes of a piece snapping home, played in turn
    // Runs on from picture to picture; its remainder by the number of takes picks the clip.
    std::size_t pezziSuonati = 0;
    Event<> onVittoria;

    int numPuzzle = 0;         ///< the picture
    bool isPezzoPreso = false; ///< a piece is held

    void Inizializza();
    void SetInput(bool val) { triggerOverlay->SetActive(!val); }
    void PezzoSelezionato(int pezzo);
    void OnBeginDrag(const Tocco&) {}
    void OnDrag(const Tocco& tocco);
    void OnRelease(const Tocco&);
    void DisattivaCollider();
    void AttivaCollider();
    void CheckPezzi();
    void PuzzleFinito() { StartRoutine(Finish()); }
    void Flash();
    /// On to the next picture.
    void Ripeti();
    int PlacedCount() const { return static_cast<int>(std::count(pezziMessi.begin(), pezziMessi.end(), true)); }

    void OnStart() override;

private:
    Routine ShowAndShuffle();
    Routine Finish();

    // Sized by Inizializza. A true entry stops its piece from being picked up and keeps its
    // collider off.
    std::vector<bool> pezziMessi; ///< which are in their slots
    int pezzoSelezionato = 0;
    int curSelectIndex = kFirstLooseOrder; ///< drawing order of the next piece to be picked up
    float minZ = kFirstLooseDepth;         ///< and its depth
    TweenList allTweens;
};

void Puzzle::OnStart() {
    numPuzzle = RandomInt(0, kPictures);
    Inizializza();
}

void Puzzle::Inizializza() {
    // Nothing of the last picture may run on into this one.
    StopAllRoutines();
    // The delayed countdown steps are held in this list, so it has to be emptied as well as the
    // routines stopped.
    allTweens.KillAll();
    aniObj->SetActive(false);
    isPezzoPreso = false;
    pezziMessi.assign(pezzi.size(), false);
    curSelectIndex = kFirstLooseOrder;
    minZ = kFirstLooseDepth;
    SetInput(false);

    // Pointers spare copying the lists; at() throws if numPuzzle is outside 0 to 3.
    const auto& pictures =
        *std::array{&spritePuzzle_1, &spritePuzzle_2, &spritePuzzle_3, &spritePuzzle_4}.at(numPuzzle);
    for (std::size_t index = 0; index < pezzi.size(); ++index) {
        const Ref<Object> piece = pezzi[index];
        // A snap or scaling still under way would otherwise overwrite the values set below.
        Tween::KillOf(piece);
        piece->Get<Sprite>()->image = pictures.at(index);
        piece->SetLocalScale(kOne);
        SetOrder(*piece, 0);
        piece->SetPosition(incavi.at(index)->Position());
        if (numPuzzle == 0) piece->SetLocalRotation({});
    }
    StartRoutine(ShowAndShuffle());
}

Routine Puzzle::ShowAndShuffle() {
    MyTool::DelayToDo([this] { aniObj->SetActive(true); }, kCountdownAt, allTweens);
    for (const float at : kTicksAt) {
        MyTool::DelayToDo([this] { MyAudios::Instance()->PlaySound(daoJiShiClip, false, 0.2f); }, at, allTweens);
    }
    co_await Seconds(kShuffleAt);

    aniObj->SetActive(false);
    float depth = 0;
    for (const auto& piece : pezzi) {
        depth -= kDepthStep;
        const Vec3 place{MyTool::GetRandomFloatNum(kHeapMin.x, kHeapMax.x),
                         MyTool::GetRandomFloatNum(kHeapMin.y, kHeapMax.y), depth};
        Tween::LocalMove(piece, place, kShuffleSeconds);
        // Depth follows the list while drawing order follows the name, so the two agree as long as
        // the names number the pieces in list order.
        SetOrder(*piece, OrderInName(piece->name));
    }
    co_await Seconds(kShuffleSeconds);
    SetInput(true);
    // Also turns on the colliders of pieces placed in the last round, as Inizializza has cleared
    // their flags.
    AttivaCollider();
}

// Ignores a piece already in its slot. The colliders go off for the whole set, so that a second
// finger finds no other piece to grab.
void Puzzle::PezzoSelezionato(int pezzo) {
    if (pezziMessi.at(pezzo)) return;
    pezzoSelezionato = pezzo;
    isPezzoPreso = true;
    DisattivaCollider();
    Tween::KillOf(pezzi[pezzo]);
    Stack(*pezzi[pezzo], curSelectIndex, minZ);
    Tween::Scale(pezzi[pezzo], kHeldScale, kHandleSeconds);
}

void Puzzle::OnDrag(const Tocco& tocco) {
    if (!isPezzoPreso) return;
    const Ref<Object> piece = pezzi[pezzoSelezionato];
    // Closes a share of the gap each frame, so the piece trails the finger: at 60 frames a second,
    // 20 / 60 or a third of what is left. Its z stays as Stack set it.
    piece->SetPositionXY(Lerp(Vec2(piece->Position()), Vec2(tocco.posizioneWorld), Time::Delta() * kFollowRate));
}

void Puzzle::OnRelease(const Tocco&) {
    if (!isPezzoPreso) return;
    const Ref<Object> piece = pezzi[pezzoSelezionato];
    const Vec3 slot = incavi[pezzoSelezionato]->Position();
    Tween::KillOf(piece);
    // Compares x and y alone, since a held piece has a z of its own. The test is strict, so a
    // threshold of 0 never snaps.
    if (Distance(Vec2(piece->Position()), Vec2(slot)) < sogliaIncastro) {
        pezziMessi[pezzoSelezionato] = true;
        Stack(*piece, 0, 0);
        Tween::Move(piece, slot, kHandleSeconds).Easing(curvaIncastro);
        if (!suoniPezzoMesso.empty())
            GestoreSuoni::Instance()->Play(suoniPezzoMesso[pezziSuonati++ % suoniPezzoMesso.size()], 1, 0, 0.5f);
        Box::Vibrate(kSnapVibration);
    } else {
        // A piece dropped loose uses up its order and depth: after the first one at 20 and -0.02,
        // the next is picked up at 21 and -0.021, above it. A piece that snaps in uses up neither.
        Stack(*piece, curSelectIndex++, minZ);
        minZ -= kDepthStep;
    }
    Tween::Scale(piece, 1.f, kHandleSeconds);
    isPezzoPreso = false;
    // Must follow the update of pezziMessi, or a piece just placed would become touchable again.
    AttivaCollider();
    CheckPezzi();
}

void Puzzle::DisattivaCollider() {
    for (const auto& piece : pezzi) piece->Get<BoxCollider3D>()->SetEnabled(false);
}

void Puzzle::AttivaCollider() {
    for (std::size_t index = 0; index < pezziMessi.size(); ++index) {
        if (!pezziMessi[index]) pezzi[index]->Get<BoxCollider3D>()->SetEnabled(true);
    }
}

void Puzzle::CheckPezzi() {
    if (std::ranges::find(pezziMessi, false) == pezziMessi.end()) PuzzleFinito();
}

// Timed from the last snap: the victory sound and event at 2 seconds, the flash at 4.5 and the
// next picture at 6.
Routine Puzzle::Finish() {
    co_await Seconds(2);
    Log::Info("Bravo!");
    GestoreSuoni::Instance()->Play(suonoVittoria);
    onVittoria.Raise();
    co_await Seconds(2.5);
    Flash();
    co_await Seconds(1.5);
    Ripeti();
}

void Puzzle::Flash() {
    // PlacedCount drops to 0 from here on, but the colliders stay off until ShowAndShuffle turns
    // them on.
    pezziMessi.assign(pezzi.size(), false);
    GestoreSuoni::Instance()->Play(suonoOtturatore, 1, 0, 0.4f);
    flash->sortingOrder = 1; // just above the pieces in place
    flash->color = kWhite;
    Tween::Fade(flash, 0, 1);
}

void Puzzle::Ripeti() {
    numPuzzle = (numPuzzle + 1) % kPictures;
    Inizializza();
}

REGISTER_COMPONENT(Puzzle, pezzi, incavi, spritePuzzle_1, spritePuzzle_2, spritePuzzle_3, spritePuzzle_4,
                   sogliaIncastro, curvaIncastro, triggerOverlay, aniObj, flash, daoJiShiClip, suoniPezzoMesso,
                   suonoVittoria, suonoOtturatore, onVittoria, numPuzzle, isPezzoPreso, Inizializza, SetInput,
                   PezzoSelezionato, OnBeginDrag, OnDrag, OnRelease, PuzzleFinito, Flash, Ripeti, PlacedCount);

} // namespace dawdle
