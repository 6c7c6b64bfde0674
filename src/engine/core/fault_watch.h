#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace dawdle {

/// Collects the errors that are logged while it lives, for tests and scripts to judge.
class FaultWatch {
public:
    FaultWatch();
    FaultWatch(const FaultWatch&) = delete;
    FaultWatch& operator=(const FaultWatch&) = delete;
    ~FaultWatch();

    /// From now on errors that hold `text` are no surprise; a required one has to come.
    void Announce(std::string text, bool required);
    /// The unannounced errors since the last call.
    std::vector<std::string> TakeSurprises();
    /// The required errors that have not come.
    std::vector<std::string> Missing();

private:
    struct Announcement {
        std::string text;
        bool awaited;
    };
    std::mutex mutex;
    std::vector<Announcement> announcements;
    std::vector<std::string> surprises;
    int hook;
};

} // namespace dawdle
