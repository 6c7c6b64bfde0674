#include "engine/game_kit.h"
#include "engine/render/mesh_renderer.h"
#include "toys/input/touchable.h"

namespace dawdle {

/// A pot on a wheel, which a finger widens, narrows, raises and lowers. Its axis is the line x = 0.
class Pottery : public Component {
public:
    /// Still, towards the axis, away from it.
    enum class TipoTocco { Fermo, Shrink, Expand };

    Ref<Object> vaso;            ///< what spins
    float velocitaRotazione = 0; ///< degrees a second
    Ref<MeshRenderer> mesh;
    std::vector<float> blendShapes;     ///< for each zone, its narrowing and then its widening
    std::vector<Ref<Object>> colliders; ///< the zones
    int indiceCollider = 0;             ///< the zone pressed last
    bool colliderPremuto = false;       ///< and whether it is still held
    TipoTocco tipoTocco = TipoTocco::Fermo;
    Ref<Object> meshVaso, containerCollider; ///< the clay and the zones' parent, which rise together
    float modificatoreSuGiu = 100;           ///< gain of rising and sinking
    float dampingDeformazione = 100;         ///< gain of shaping
    float modificatoreShrink = 1;            ///< a further one for narrowing
    float maxDeformazione = 50;
    float scalaColliderIniziale = 1.25f;
    float colliderScala = 0.02f; ///< a zone's width for each unit of widening

    void OnStart() override {
        blendShapeCount = mesh->BlendShapeCount();
        blendShapes.resize(std::max<std::size_t>(blendShapeCount, colliders.size() * 2));
    }

    void OnLateFrame() override {
        for (int i = 0; i < blendShapeCount; ++i) mesh->SetWeight(i, blendShapes[i]);
        vaso->Rotate({0, velocitaRotazione * Time::Delta(), 0});
    }

    void Toccato(const Tocco& tocco) {
        const auto zone = std::ranges::find(colliders, tocco.sceneObjectTocco);
        if (zone == colliders.end()) return;
        indiceCollider = static_cast<int>(zone - colliders.begin());
        // The hands' rub starts when a finger takes the clay, whether by a press or by sliding on.
        if (std::exchange(colliderPremuto, true)) return;
        if (const auto hands = containerCollider->Get<SoundSource>()) hands->Play();
    }

    /// A finger that slides onto the clay from beside it takes up the zone it meets, as a press there would; one
    /// already shaping a zone keeps it, however it passes over the others.
    void Entrato(const Tocco& tocco) {
        if (!colliderPremuto) Toccato(tocco);
    }

    void Premuto(const Tocco& tocco) {
        if (!colliderPremuto) return;
        Raise(tocco.deltaWorld.y * Time::Delta() * modificatoreSuGiu);
        Shape(tocco.deltaWorld.x * Sign(tocco.posizioneWorld.x));
    }

    void Lasciato() { colliderPremuto = false; }

private:
    void Raise(float rise) {
        constexpr float kLowest = -2.5f, kHighest = 0;
        for (const auto& part : {meshVaso, containerCollider}) {
            const Vec3 at = part->Position();
            part->SetPosition({at.x, Clamp(at.y + rise, kLowest, kHighest), at.z});
        }
    }

    /// A zone first loses the opposite deformation, and only then takes on its own.
    void Shape(float outwards) {
        constexpr float kZoneHeight = 3, kNarrowestZone = 1, kWidestZone = 3;
        tipoTocco = outwards > 0 ? TipoTocco::Expand : outwards < 0 ? TipoTocco::Shrink : TipoTocco::Fermo;
        float& narrowing = blendShapes.at(indiceCollider * 2);
        float& widening = blendShapes.at(indiceCollider * 2 + 1);
        const float amount = outwards * Time::Delta() * dampingDeformazione;
        if (tipoTocco == TipoTocco::Expand ? narrowing <= 0 : widening > 0) {
            widening += amount;
        } else {
            narrowing -= amount * modificatoreShrink;
        }
        for (float& weight : blendShapes) weight = Clamp(weight, 0.f, maxDeformazione);

        const float width = Clamp(scalaColliderIniziale + widening * colliderScala, kNarrowestZone, kWidestZone);
        colliders[indiceCollider]->SetLocalScale({width, kZoneHeight, width});
    }

    int blendShapeCount = 0;
};

REGISTER_COMPONENT(Pottery, vaso, velocitaRotazione, mesh, blendShapes, colliders, indiceCollider, colliderPremuto,
                   meshVaso, containerCollider, modificatoreSuGiu, dampingDeformazione, modificatoreShrink,
                   maxDeformazione, scalaColliderIniziale, colliderScala, Toccato, Entrato, Premuto, Lasciato);

} // namespace dawdle
