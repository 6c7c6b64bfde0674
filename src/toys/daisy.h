#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/sprites/sprite.h"
#include "shell/box.h"

namespace dawdle {

/// A daisy whose petals the player plucks one by one. Once every petal has fallen out of sight, a new flower of
/// another colour grows from nothing with all its petals.
class GestoreMargherita : public Component {
public:
    Asset<SoundClip> suono;
    std::vector<Color> colori;
    std::vector<Ref<Object>> petali;
    Ref<Object> containerPetali; ///< the petals' parent, which grows when a flower comes
    int strappati = 0;           ///< petals plucked from this flower
    std::vector<bool> visibili;  ///< each petal is still in sight
    bool tuttiNascosti = false;

    void OnEnable() override;
    void OnFrame() override;
    /// Gives every petal one colour, drawn from `colori`.
    void Colora();
    /// A petal came loose.
    void Strappa();
    /// A new flower: every petal back in its place, held, in one new colour.
    void ResetPetali();

private:
    std::vector<Vec3> posizioniIniziali;
    std::vector<Quat> rotazioniIniziali;
    bool enabledOnce = false;
    Tween growing;
};

/// A petal: a touch that starts on it plucks it, and it falls until it lands in a trigger below the flower.
class PetaloMargherita : public Component, public ContactListener2D {
public:
    int indice = 0;
    Ref<GestoreMargherita> gestoreMargherita;
    float gravita = 1; ///< once plucked

    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(const Contact2D& contact) override;

private:
    Ref<Collider2D> col;
    Ref<Body2D> rigid;
};

} // namespace dawdle
