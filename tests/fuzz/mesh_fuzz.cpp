/*
 * Feeds arbitrary bytes to Mesh::Decode and aborts when a decoded mesh has an index past its
 * positions or does not survive another round of encoding.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/render/mesh.h"
#include "seeds.h"

using namespace dawdle;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Mesh mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    mesh.uvs = {{0, 0}, {1, 0}, {0, 1}};
    mesh.indices = {0, 1, 2};
    // Copied before coarser is filled, so the second seed is a mesh with no coarser one.
    Mesh plain = mesh;
    mesh.coarser = {plain};
    FuzzSeeds::Write(*argc, *argv, {mesh.Encode(), plain.Encode()});
    return 0;
}

// Whatever decodes as a mesh encodes back to bytes that decode the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Mesh mesh;
    try {
        mesh = Mesh::Decode({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        return 0;
    }
    for (const std::uint32_t index : mesh.indices) {
        if (index >= mesh.positions.size()) std::abort();
    }
    const std::string encoded = mesh.Encode();
    // The comparison is with the first encoding, not the input, which may be spelled differently.
    if (Mesh::Decode(encoded).Encode() != encoded) std::abort();
    return 0;
}
