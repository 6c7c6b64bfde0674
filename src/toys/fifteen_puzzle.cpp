#include <string>
#include <vector>

#include "engine/game_kit.h"

namespace dawdle {

/// The numbers of a fifteen puzzle. When the toy opens they are dealt out over the tiles, all away from their
/// places; the tiles themselves are bodies in a tight frame that the player slides. The board counts as solved once
/// every tile rests on the square of its number, which is where the tiles stood, in order, when the toy opened.
class ControllerFifteen : public Component {
public:
    std::vector<int> numeri;          ///< the number of each tile, listed in solved order
    std::vector<Ref<Object>> cubetti; ///< the tiles, in the order of their squares
    std::vector<Ref<Object>> nums;    ///< for each tile, the parent of its numbers, named "word_N"
    float tolleranza = 0.3f;          ///< how far a tile may lie from its square, in world units
    Event<> onSolved;

    bool risolto = false;

    /// Every element leaves its place: one cycle through them all, so an even shuffle of fifteen.
    template <class T>
    static void ShuffleArray(std::vector<T>& arr) {
        for (int n = static_cast<int>(arr.size()) - 1; n >= 1; --n) {
            std::swap(arr[n], arr[RandomInt(0, n)]);
        }
    }

    /// Shows each tile's number and no other.
    void AssegnaNumeri();
    /// Deals the numbers out again over the tiles where they lie: each moves to another tile, and a board that was
    /// solvable stays so.
    void Mescola() {
        ShuffleArray(numeri);
        AssegnaNumeri();
    }

    void OnEnable() override;
    void OnFrame() override;

private:
    bool InPlace() const;

    bool shuffled = false;
    std::vector<Vec3> caselle; ///< the squares, where the tiles stood at the start
};

void ControllerFifteen::OnEnable() {
    if (shuffled) return;
    shuffled = true;
    for (const auto& cubetto : cubetti) caselle.push_back(cubetto->LocalPosition());
    ShuffleArray(numeri);
    AssegnaNumeri();
}

void ControllerFifteen::AssegnaNumeri() {
    for (size_t i = 0; i < cubetti.size() && i < nums.size() && i < numeri.size(); ++i) {
        const std::string wanted = std::to_string(numeri[i]);
        for (const Ref<Object>& child : nums[i]->Children()) {
            const auto parts = Split(child->name, '_');
            child->SetActive(parts.size() > 1 && parts[1] == wanted);
        }
    }
    risolto = InPlace();
}

bool ControllerFifteen::InPlace() const {
    for (size_t i = 0; i < cubetti.size() && i < numeri.size(); ++i) {
        const int home = numeri[i] - 1;
        if (home < 0 || home >= static_cast<int>(caselle.size())) return false;
        if (Distance(cubetti[i]->LocalPosition(), caselle[home]) > tolleranza) return false;
    }
    return true;
}

void ControllerFifteen::OnFrame() {
    // A tile in the hand is still on its way.
    if (Input::TouchCount() > 0 || Input::PointerHeld()) return;
    const bool now = InPlace();
    if (now && !risolto) onSolved.Raise();
    risolto = now;
}

REGISTER_COMPONENT(ControllerFifteen, numeri, cubetti, nums, tolleranza, onSolved, risolto, AssegnaNumeri, Mescola);

} // namespace dawdle
