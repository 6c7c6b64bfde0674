#include <cstdint>
#include <cstdlib>

#include "engine/core/loop.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/device_calls.h"
#include "platform/services/match/match_gpgs.h"
#include "seeds.h"

using namespace dawdle;
using namespace dawdle::Quillora::MultiPlayer;

// A whole match as the other end sends it, from readiness to the rematch, and its packets one by one.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using enum PACKET;
    const std::vector<Bytes> packets{
        MatchImplBase::ObjectToByteArray(READY, WriteValue(MatchImplBase::ReadyPacket{Value(3), Value("hello")})),
        MatchImplBase::ObjectToByteArray(PLAY, Value(7.5)), MatchImplBase::ObjectToByteArray(REQFIN, Value("won")),
        MatchImplBase::ObjectToByteArray(FIN, Value("won")),
        MatchImplBase::ObjectToByteArray(REMATCH, Value(MatchUser::kYes))};
    std::vector<std::string> seeds(packets.begin(), packets.end());
    seeds.push_back(Join(packets, "\n"));
    FuzzSeeds::Write(*argc, *argv, seeds);
    return 0;
}

// Each line of the input is a packet from the opponent, to either end, between that end's own moves.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In the EU without consent, failed assertions stay out of the log.
    Device::Info().country = "DE";
    const std::array clients{std::make_shared<LoopbackRoomClient>(), std::make_shared<LoopbackRoomClient>()};
    GPGS::MatchGPGS101 ends[] = {GPGS::MatchGPGS101(clients[0]), GPGS::MatchGPGS101(clients[1])};
    for (auto& end : ends) end.Open(0, [](bool) {});
    StepFrame();

    for (const std::string& packet : Split(std::string(data, data + size), '\n')) {
        for (const int side : {0, 1}) {
            auto& end = ends[side];
            using enum MatchImplBase::STATE;
            const bool wasPlaying = end.State() == PLAY;
            end.OnRealTimeMessageReceived(true, clients[1 - side]->Self().id, packet);
            const bool askedToFinish = packet.starts_with(static_cast<char>(PACKET::REQFIN));
            if (!end.IsOpen() || (end.isMaster && wasPlaying && !askedToFinish && end.State() != PLAY)) std::abort();
            if (end.State() == OPENED) end.Ready(1, 2, [](const auto&, const auto&) {});
            if (end.State() == FIN) end.ReMatch(true, {});
        }
        StepFrame();
    }
    // Leaving the record behind would make the fuzzer look for leaks after every run.
    DeviceCalls::Clear();
    return 0;
}
