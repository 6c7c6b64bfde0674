/*
 * Mounts arbitrary bytes as a downloaded bundle and reads back what its index lists. The seeds are
 * small zip archives built here by hand, so that the fuzzer starts from input with a valid
 * structure. Each run makes its own manifest, mounts, reads and unmounts, and leaves no bundle
 * mounted for the next.
 */
#include <cstdint>
#include <cstdlib>

#include <zlib.h>

#include "engine/content/bundle.h"
#include "engine/core/bytes.h"
#include "seeds.h"

using namespace dawdle;

namespace {

/// A zip archive of stored files, as the bake packs a bundle.
Bytes StoredZip(const std::vector<std::pair<std::string, std::string>>& files) {
    ByteWriter zip, directory;
    for (const auto& [name, bytes] : files) {
        // These 26 bytes are the same in a file's local header and in its directory entry, so they
        // are built once and used in both.
        ByteWriter described;
        for (const std::uint16_t number : {10, 0, 0, 0, 0x21}) described.Write(number);
        const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
        for (const auto number : {std::uint32_t(checksum), std::uint32_t(bytes.size()), std::uint32_t(bytes.size())})
            described.Write(number);
        for (const auto number : {std::uint16_t(name.size()), std::uint16_t(0)}) described.Write(number);
        directory.Write(std::uint32_t{0x02014b50});
        directory.Write(std::uint16_t{10});
        directory.bytes += described.bytes;
        for (const std::uint16_t number : {0, 0, 0}) directory.Write(number);
        // The offset of the local header has to be taken before that header is appended below: 0
        // for the first file, then 30 plus the name and content lengths of the first for the
        // second.
        for (const auto number : {std::uint32_t(0), std::uint32_t(zip.bytes.size())}) directory.Write(number);
        directory.bytes += name;
        zip.Write(std::uint32_t{0x04034b50});
        zip.bytes.append(described.bytes).append(name).append(bytes);
    }
    // The closing record needs the place where the directory starts, so it is noted before the
    // directory is appended.
    const std::size_t start = zip.bytes.size();
    zip.bytes += directory.bytes;
    zip.Write(std::uint32_t{0x06054b50});
    for (const auto number : {0, 0, int(files.size()), int(files.size())}) zip.Write(std::uint16_t(number));
    for (const auto number : {std::uint32_t(directory.bytes.size()), std::uint32_t(start)}) zip.Write(number);
    zip.Write(std::uint16_t{0});
    // A member of a local variable is not moved implicitly on return; without the move the whole
    // archive would be copied.
    return std::move(zip.bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const ContentIndex index{.assets = {"common/rules.text"}, .resources = {{"Games/a.template", "common/rules.text"}}};
    FuzzSeeds::Write(*argc, *argv,
                     {StoredZip({{std::string(ContentIndex::kFileName), index.Encode()}, {"common/rules.text", "go"}}),
                      StoredZip({{std::string(ContentIndex::kFileName), ContentIndex{}.Encode()}})});
    return 0;
}

// The input as a download that the manifest lists: whatever mounts gives each of its assets or nothing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes archive(data, data + size);
    // The entry is made from the input itself, so the manifest always describes exactly these
    // bytes and a mismatch with it does not stop the run before the archive is read.
    const BundleManifest manifest{{BundleManifest::Entry::Of("fuzzed", archive)}};
    const auto bundle = Bundle::FromDownload(manifest, "fuzzed", archive);
    if (!bundle) return 0;
    for (const std::string& asset : bundle->Index().assets) bundle->Read(asset);
    bundle->Template("a");
    Content::Unmount(bundle);
    return 0;
}
