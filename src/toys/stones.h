#pragma once

#include "engine/game_kit.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sprites/sprite.h"
#include "toys/input/touchable.h"

namespace dawdle {

class SassiZen;

/// One stone of the stack.
class Pietra : public Component {
public:
    Ref<Body3D> myRigid;
    Ref<MeshRenderer> meshFilter;
    Ref<MeshCollider3D> meshCollider;
    int tipoPietra = 0; ///< its shape

    void CreaSasso(int numSasso, Ref<SassiZen> creatore);
    /// A finger landed on it.
    void Press();

private:
    Ref<SassiZen> controllerSassi;
};

/// Stones appear in the sky one by one, to be carried down and stacked. Only the first may touch the ground.
class SassiZen : public Component {
public:
    int numeroSassi = 10; ///< one fewer enters play
    Ref<Object> sassoTemplate, containerSassi;
    Ref<Object> posizionePietraCielo; ///< where a stone appears
    std::vector<Asset<Mesh>> meshSassi, colliderSassi;
    float potenzaDrag = 2;  ///< speed for each unit that the stone trails the finger
    float potenzaShake = 2; ///< the most speed that a shake gives, on each axis
    Ref<Sprite> sassiZenTutorial;
    Ref<Text> scrittaTutorial;
    Ref<Object> postoAvviso; ///< where the tip says that the toy is lost, under the top of the screen

    Ref<Object> firstStone;
    int pietreMesse = 0;              ///< stones that have entered
    bool stoneIsTouchDownDie = false; ///< the ground has been touched once

    void EntraPietra();
    void PrendiPietra(Ref<Pietra> pietra);
    void OnBeginDrag(const Tocco& tocco);
    void OnKeep(const Tocco& tocco);
    void LasciaPietra();
    void Shake();
    void ShowTip(const std::string& text);

    void OnStart() override { StartRoutine(SetUp()); }
    void OnFrame() override;

private:
    Routine SetUp();

    std::vector<Ref<Object>> sassi;
    int oldRandomPietra = -1;
    Ref<Pietra> pietraPresa; ///< the one being held
    bool dragIniziato = false;
    Vec3 offsetTocco{0}; ///< from its centre to the finger
};

} // namespace dawdle
