#include <cstdint>
#include <cstdlib>

#include "engine/device/device.h"
#include "engine/device/remote_config.h"
#include "platform/services/ads/configuration.h"
#include "platform/services/remoteconfig/data_model.h"
#include "seeds.h"

using namespace dawdle;
using namespace dawdle::Quillora;
using dawdle::Quillora::Promotion::Configuration;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzSeeds::Write(
        *argc, *argv,
        {R"({"DataURL": "http://127.0.0.1:9/data", "ApkVersion": "1.0.0", "checksum": "00", "DataVersion": "3",)"
         R"( "adconfig": "[{\"Name\": \"zone\", \"When\": 1, \"Interval\": 30}]"})",
         R"({"adconfig": [1, 2], "ApkVersion": 5})"});
    return 0;
}

// The input as the remote configuration's reply, taken by both of its readers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Addresses from the reply must not reach the network.
    Device::Info().reachable = false;
    const RemoteConfig::Outcome outcome =
        RemoteConfig::Accept({.status = 200, .body = std::string(data, data + size), .error = ""});
    Configuration::FetchComplete(outcome);
    RemoteConfigDataModel::s_Instance()->FetchComplete(outcome);
    return 0;
}
