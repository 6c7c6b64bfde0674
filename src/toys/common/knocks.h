#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"

namespace dawdle {

/// The pitch spread of a knock.
inline constexpr float kKnockRandomPitch = 0.28f;

/// The volume of a knock at this speed: full from 5 units a second.
float KnockVolume(float speed);
/// Plays a knock on the toys' first channel, as loud as the hit was hard; nothing for no sound.
void PlayKnock(SoundTakes& clips, float speed, float randomPitch = kKnockRandomPitch);

/// A wooden block that knocks, scrapes while it slides, and keeps a companion object above itself.
class CubettoLegno : public Component, public ContactListener2D {
public:
    Ref<Body2D> rigid;         ///< its own, when unset
    Ref<Object> parent;        ///< the block: its own object, when unset
    Ref<Object> trans;         ///< kept above the block; may be absent
    bool noVibrazione = false; ///< no vibration on knocks
    float distanza = 0;        ///< the companion's height above the block
    SoundTakes suonoCubetto;   ///< the knock
    SoundTakes suonoSlide;     ///< the scrape
    float slideTime = 0;       ///< seconds slid in the present contact
    float sogliaSlide = 0.3f;  ///< seconds of sliding per scrape
    float sogliaRumore = 1;    ///< slower knocks are silent

    void OnCreate() override;
    void OnFrame() override;
    void OnContactEnter(const Contact2D& contact) override;
    void OnContactStay(const Contact2D& contact) override;
    void OnContactExit(const Contact2D&) override { slideTime = 0; }
};

/// A rubber ball that knocks and takes one of its colours when it first shows.
class PallaGommosa : public Component, public ContactListener3D {
public:
    SoundTakes suoni;
    float sogliaRumore = 1;
    std::vector<Color> colori;

    void OnEnable() override;
    void OnContactEnter(const Contact3D& contact) override;

private:
    bool painted = false;
};

/// A small ball that knocks.
class Pallina : public Component, public ContactListener2D {
public:
    float sogliaRumore = 1;
    SoundTakes suono;

    void OnContactEnter(const Contact2D& contact) override;
};

/// A bamboo cane that knocks, over a pitch spread of its own.
class CannaBamboo : public Component, public ContactListener2D {
public:
    float randomPitch = kKnockRandomPitch;
    float sogliaRumore = 1;
    SoundTakes suono;

    void OnContactEnter(const Contact2D& contact) override;
};

} // namespace dawdle
