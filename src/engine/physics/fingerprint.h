#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace dawdle {

/// A hash of plain values, by which physics notices that a public field was written.
class Fingerprint {
public:
    template <class... Values>
    static Fingerprint Of(const Values&... values) {
        Fingerprint print;
        (print.Add(values), ...);
        return print;
    }

    bool operator==(const Fingerprint&) const = default;

private:
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_destructible_v<T> && std::is_standard_layout_v<T>);
        // A word at a time, since every collider is hashed in every step and query.
        std::array<std::uint32_t, (sizeof(T) + 3) / 4> words{};
        std::memcpy(words.data(), static_cast<const void*>(&value), sizeof(T));
        for (const std::uint32_t word : words) hash = std::rotl((hash ^ word) * kPrime, 29);
    }

    template <class T>
    void Add(const std::vector<T>& values) {
        for (const T& value : values) Add(value);
    }

    static constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = 0xcbf29ce484222325;
};

} // namespace dawdle
