#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace dawdle {

/// An axis.
enum class Asse { x, y, z };

/// Small calculations and a scale punch that the toys share.
struct ZelvinoFramework {
    /// Carries `valore` from one range to another, without clamping.
    static float Map(float valore, float min1, float max1, float min2, float max2);
    /// The vector with one axis set to zero.
    static Vec3 AzzeraAsse(Vec3 vettore, Asse asseDaEscludere);
    /// The distance when one axis is left out.
    static float Distanza2D(Vec3 a, Vec3 b, Asse asseDaEscludere);
    /// The mean; an empty list is an error and gives zero.
    static Vec3 Centroide(const std::vector<Vec3>& vettori);

    static bool ComparaArray(const std::vector<bool>& array1, const std::vector<bool>& array2) {
        return array1 == array2;
    }
    static void CopiaArray(const std::vector<bool>& array1, std::vector<bool>& array2) { array2 = array1; }
    static void CopiaArray(const std::vector<Ref<Collider>>& from, std::vector<Ref<Collider>>& to) { to = from; }
    static void DebugArray(const std::vector<Ref<Collider>>& array);
    static bool IsArrayTrue(const std::vector<bool>& array1);

    /// Ends the object's tweens, swells it to `scalaPunch` and lets it return to `scalaIniziale`.
    static void Punch(Ref<Object> myTransform, float scalaPunch, float scalaIniziale, float tempoIngrandimento,
                      float tempoRitorno);
    static void PunchRitorna(Ref<Object> oggetto, float tempoRitorno, float scalaIniziale);
};

} // namespace dawdle
