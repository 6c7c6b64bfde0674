#pragma once

#include <span>
#include <vector>

#include "engine/game_kit.h"

namespace dawdle {

/// An axis.
enum class Asse { x, y, z };

/// The toys' small arithmetic: ranges, axes, planar distances, and a scale punch.
struct ZelvinoFramework {
    /// Maps `valore` from one range onto another, without clamping.
    static float Map(float valore, float min1, float max1, float min2, float max2);
    /// The vector with one of its components set to 0.
    static Vec3 AzzeraAsse(Vec3 vettore, Asse asseDaEscludere);
    /// The distance between `a` and `b` with one axis left out.
    static float Distanza2D(Vec3 a, Vec3 b, Asse asseDaEscludere);
    /// The mean of the vectors; zero, with an error in the log, for none.
    static Vec3 Centroide(std::span<const Vec3> vettori);
    static bool ComparaArray(const std::vector<bool>& array1, const std::vector<bool>& array2);
    static void CopiaArray(const std::vector<bool>& array1, std::vector<bool>& array2);
    /// Whether every element is true; true for none.
    static bool IsArrayTrue(const std::vector<bool>& array1);
    /// Swells the object to `scalaPunch` and back to `scalaIniziale`, from wherever an earlier punch left it.
    static void Punch(Ref<Object> myTransform, float scalaPunch, float scalaIniziale, float tempoIngrandimento,
                      float tempoRitorno);
    /// The return half of a punch.
    static void PunchRitorna(Ref<Object> oggetto, float tempoRitorno, float scalaIniziale);
};

} // namespace dawdle
