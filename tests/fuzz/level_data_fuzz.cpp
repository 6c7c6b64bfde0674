#include <cstdint>
#include <cstdlib>

#include "bubble/data/data_builder.h"
#include "seeds.h"

// A tree of one package with a level of each shape, with its zeros and without: bytes that a run makes up seldom nest
// messages this deep.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace dawdle;
    auto plain = std::make_shared<Data::Level>();
    plain->num = 1;
    plain->bubbles = {{2, 0, 4, BubbleType::Wood}, {3, 1, 2, BubbleType::Normal}};
    plain->boardCondition.startColor = {0, 3};
    plain->boardCondition.moveCount = 25;
    auto spinner = std::make_shared<Data::Level>();
    spinner->isSpinner = true;
    spinner->rubberDuckCount = 2;
    spinner->creators = {{5, 5, 1, BubbleType::Cloud}};
    Data::Root root;
    root.userdata.key = "user";
    root.packages = {std::make_shared<Data::Package>()};
    root.packages[0]->name = "first";
    root.packages[0]->levelCount = 2;
    root.packages[0]->levels = {plain, spinner};
    FuzzSeeds::Write(*argc, *argv, {DataBuilder::Write(root, DataBuilder::Zeros::Write), DataBuilder::Write(root)});
    return 0;
}

// Whatever reads as level data writes back to bytes that read the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dawdle;
    const auto root = DataBuilder::Read<Data::Root>({reinterpret_cast<const char*>(data), size});
    if (!root) return 0;
    const Bytes written = DataBuilder::Write(*root, DataBuilder::Zeros::Write);
    const auto again = DataBuilder::Read<Data::Root>(written);
    if (!again || DataBuilder::Write(*again, DataBuilder::Zeros::Write) != written) std::abort();
    return 0;
}
