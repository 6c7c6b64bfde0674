/*
 * Calculates with vectors, ranges and lists, and animates a scale punch, keeping no state between
 * calls. The punch is a chain: Punch clears the object's tweens and grows it, and the end of that
 * tween starts PunchRitorna.
 */
#include "toys/common/framework.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace dawdle {

// The target range may run backwards: 2 from 0..10 onto 1..0 gives 0.8. The source range must not
// have zero width.
float ZelvinoFramework::Map(float valore, float min1, float max1, float min2, float max2) {
    return (valore - min1) / (max1 - min1) * (max2 - min2) + min2;
}

Vec3 ZelvinoFramework::AzzeraAsse(Vec3 vettore, Asse asseDaEscludere) {
    if (asseDaEscludere == Asse::x) vettore.x = 0;
    if (asseDaEscludere == Asse::y) vettore.y = 0;
    if (asseDaEscludere == Asse::z) vettore.z = 0;
    return vettore;
}

float ZelvinoFramework::Distanza2D(Vec3 a, Vec3 b, Asse asseDaEscludere) {
    // Clearing the axis once on the difference equals clearing it on both points, as that axis
    // contributes 0 either way.
    return Length(AzzeraAsse(a - b, asseDaEscludere));
}

Vec3 ZelvinoFramework::Centroide(const std::vector<Vec3>& vettori) {
    if (vettori.empty()) {
        Log::Error("Centroide richiede un array di Vector3!");
        return kZero;
    }
    // The starting value also fixes the type of the sum, so it has to be a vector.
    return std::accumulate(vettori.begin(), vettori.end(), kZero) / static_cast<float>(vettori.size());
}

void ZelvinoFramework::DebugArray(const std::vector<Ref<Collider>>& array) {
    // Empty entries are logged as "null", so the output keeps one line for each element.
    for (const auto& collider : array) Log::Info("{}", collider ? collider->object->Path() : "null");
}

bool ZelvinoFramework::IsArrayTrue(const std::vector<bool>& array1) {
    // Looks for the first false; an empty list has none and counts as true.
    return std::find(array1.begin(), array1.end(), false) == array1.end();
}

void ZelvinoFramework::Punch(Ref<Object> myTransform, float scalaPunch, float scalaIniziale, float tempoIngrandimento,
                             float tempoRitorno) {
    Tween::KillOf(myTransform);
    Tween::Scale(myTransform, scalaPunch, tempoIngrandimento).OnComplete(myTransform, [=] {
        PunchRitorna(myTransform, tempoRitorno, scalaIniziale);
    });
}

// Kills no tweens itself; Punch has done so before the growth began.
void ZelvinoFramework::PunchRitorna(Ref<Object> oggetto, float tempoRitorno, float scalaIniziale) {
    Tween::Scale(oggetto, scalaIniziale, tempoRitorno);
}

} // namespace dawdle
