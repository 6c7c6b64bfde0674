/*
 * Packs values into a flat string of bytes and takes them out again in the same order. Nothing in
 * the data tells its types, so the reads must mirror the writes exactly. Texts and arrays carry
 * their size in front, and reading passes through Take, which checks the remaining length.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace dawdle {

using Bytes = std::string;

/// Writes plain values, texts and arrays for `ByteReader` to read back on the same machine.
class ByteWriter {
public:
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Write(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void WriteText(std::string_view text) {
        // A 32-bit byte count goes first, so "abc" takes 4 + 3 = 7 bytes.
        Write(static_cast<std::uint32_t>(text.size()));
        bytes.append(text);
    }
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void WriteArray(const std::vector<T>& values) {
        // The count in front is in bytes, not elements: three floats store 12.
        WriteText({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
    }

    Bytes bytes;
};

/// Reads what `ByteWriter` wrote, and throws where the data ends early.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    template <class T>
        requires std::is_trivially_copyable_v<T>
    T Read() {
        T value;
        std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
        return value;
    }
    // The view points into the reader's source and is valid no longer than that.
    std::string_view ReadText() { return Take(Read<std::uint32_t>()); }
    template <class T>
        requires std::is_trivially_copyable_v<T>
    std::vector<T> ReadArray() {
        const auto raw = ReadText();
        std::vector<T> values(raw.size() / sizeof(T));
        // An empty vector's data may be null, which memcpy must not be given.
        if (!values.empty()) std::memcpy(static_cast<void*>(values.data()), raw.data(), values.size() * sizeof(T));
        return values;
    }
    std::string_view Take(std::size_t size) {
        if (size > rest.size()) throw std::runtime_error("the data ends early");
        const auto taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }
    bool AtEnd() const { return rest.empty(); }

private:
    std::string_view rest;
};

} // namespace dawdle
