#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/bytes.h"

namespace dawdle::bake {

/// Builds a zip archive in memory; the same files give the same bytes. Files are stored as they are, since baked
/// pictures are compressed already and packing happens at every build.
class ZipWriter {
public:
    void Add(std::string_view name, std::string_view bytes);
    /// Throws when the archive has outgrown the plain zip format.
    Bytes Finish() &&;

private:
    ByteWriter files;
    ByteWriter directory;
    std::size_t count = 0;
};

} // namespace dawdle::bake
