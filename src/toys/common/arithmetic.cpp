/*
 * Stateless helpers for ranges, axes, averages and lists of flags, plus a scale tween in two
 * stages. Distanza2D flattens both points through AzzeraAsse, and Punch hands over to PunchRitorna
 * when its swelling ends.
 */
#include "toys/common/arithmetic.h"

#include <algorithm>

#include "engine/game_kit.h"

namespace dawdle {

// 5 from 0..10 onto 100..200 gives 150, and 15 gives 250. `min1` and `max1` must differ, since
// their difference is the divisor.
float ZelvinoFramework::Map(float valore, float min1, float max1, float min2, float max2) {
    return (valore - min1) / (max1 - min1) * (max2 - min2) + min2;
}

Vec3 ZelvinoFramework::AzzeraAsse(Vec3 vettore, Asse asseDaEscludere) {
    switch (asseDaEscludere) {
        case Asse::x:
            vettore.x = 0;
            break;
        case Asse::y:
            vettore.y = 0;
            break;
        case Asse::z:
            vettore.z = 0;
            break;
    }
    return vettore;
}

// From (0, 0, 0) to (3, 9, 4) without y the result is 5.
float ZelvinoFramework::Distanza2D(Vec3 a, Vec3 b, Asse asseDaEscludere) {
    return Length(AzzeraAsse(a, asseDaEscludere) - AzzeraAsse(b, asseDaEscludere));
}

Vec3 ZelvinoFramework::Centroide(std::span<const Vec3> vettori) {
    // The count is the divisor below, so an empty list has to leave here.
    if (vettori.empty()) {
        Log::Error("Centroide richiede un array di Vector3!");
        return Vec3(0);
    }
    Vec3 sum(0);
    for (const Vec3& v : vettori) sum += v;
    return sum / static_cast<float>(vettori.size());
}

// Lists of different lengths are unequal.
bool ZelvinoFramework::ComparaArray(const std::vector<bool>& array1, const std::vector<bool>& array2) {
    return std::ranges::equal(array1, array2);
}

void ZelvinoFramework::CopiaArray(const std::vector<bool>& array1, std::vector<bool>& array2) {
    array2.assign(array1.begin(), array1.end());
}

bool ZelvinoFramework::IsArrayTrue(const std::vector<bool>& array1) {
    return std::ranges::all_of(array1, [](bool b) { return b; });
}

void ZelvinoFramework::Punch(Ref<Object> myTransform, float scalaPunch, float scalaIniziale, float tempoIngrandimento,
                             float tempoRitorno) {
    // An earlier punch may still be growing or returning, and its tween would compete with this
    // one for the scale.
    Tween::KillOf(myTransform);
    // The lambda copies its values because it runs after Punch has returned.
    Tween::Scale(myTransform, scalaPunch, tempoIngrandimento).OnComplete(myTransform, [=] {
        PunchRitorna(myTransform, tempoRitorno, scalaIniziale);
    });
}

void ZelvinoFramework::PunchRitorna(Ref<Object> oggetto, float tempoRitorno, float scalaIniziale) {
    Tween::Scale(oggetto, scalaIniziale, tempoRitorno);
}

} // namespace dawdle
