/*
 * Add writes to two buffers at once: a header with the content to one, the matching directory
 * entry to the other. Finish appends the directory to the files, closes with the end record and
 * moves the buffer out, which leaves the writer spent.
 */
#include "bake/bundles/zip_writer.h"

#include <bit>

#include <zlib.h>

namespace dawdle::bake {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are written as they lie in memory");

constexpr std::uint32_t kFileMark = 0x04034b50, kDirectoryMark = 0x02014b50, kEndMark = 0x06054b50;
// A zip date holds the month from bit 5 and the day below it, so January 1 is 1 * 32 + 1 = 0x21.
constexpr std::uint16_t kVersion = 10, kUtf8Names = 1 << 11, kStored = 0, kMidnight = 0, kFirstDayOf1980 = 0x21;

template <class Number>
void Put(ByteWriter& out, std::initializer_list<std::size_t> numbers) {
    for (const std::size_t number : numbers) out.Write(static_cast<Number>(number));
}

} // namespace

void ZipWriter::Add(std::string_view name, std::string_view bytes) {
    // Both the file's own header and its directory entry hold these fields.
    ByteWriter described;
    Put<std::uint16_t>(described, {kVersion, kUtf8Names, kStored, kMidnight, kFirstDayOf1980});
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    // The size stands twice, as packed and as plain size, which are equal for stored files.
    Put<std::uint32_t>(described, {checksum, bytes.size(), bytes.size()});
    Put<std::uint16_t>(described, {name.size(), 0});

    directory.Write(kDirectoryMark);
    directory.Write(kVersion);
    directory.bytes += described.bytes;
    Put<std::uint16_t>(directory, {0, 0, 0}); // no comment, the first disk, no attributes
    // This is where the file's header will start, so the entry must be written before `files`
    // grows.
    Put<std::uint32_t>(directory, {0, files.bytes.size()});
    directory.bytes += name;

    files.Write(kFileMark);
    files.bytes.append(described.bytes).append(name).append(bytes);
    ++count;
}

Bytes ZipWriter::Finish() && {
    const std::size_t directoryStart = files.bytes.size();
    // The highest value of each field is reserved for zip64, so 65534 files are the most that fit.
    if (count >= UINT16_MAX || directoryStart >= UINT32_MAX) throw std::runtime_error("a bundle is too large");
    files.bytes += directory.bytes;
    files.Write(kEndMark);
    Put<std::uint16_t>(files, {0, 0, count, count});
    Put<std::uint32_t>(files, {directory.bytes.size(), directoryStart});
    Put<std::uint16_t>(files, {0});
    return std::move(files.bytes);
}

} // namespace dawdle::bake
