#pragma once

#include <cstdint>
#include <span>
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
        static_assert(std::is_trivially_copyable_v<T>);
        for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
            hash = (hash ^ static_cast<std::uint64_t>(byte)) * kPrime;
        }
    }

    template <class T>
    void Add(const std::vector<T>& values) {
        for (const T& value : values) Add(value);
    }

    static constexpr std::uint64_t kPrime = 0x100000001b3; // FNV-1a
    std::uint64_t hash = 0xcbf29ce484222325;
};

} // namespace dawdle
