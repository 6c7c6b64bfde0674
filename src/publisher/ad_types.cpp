#include "publisher/ad_types.h"

#include <fmt/format.h>

namespace dawdle {

std::string NqAdConfig::ToString() const {
    return fmt::format("#location={} #show_banner_ad={} #show_intersitial_ad={}", location, TrueOrFalse(show_banner_ad),
                       TrueOrFalse(show_intersitial_ad));
}

std::string NqAdParame::ToString() const {
    return fmt::format("adParame: #location={}  #parent={} #left={} #top={} #right={} #bottom={} #scale={}", location,
                       parent ? parent->name : "", left, top, right, bottom, scale);
}

std::string NqAdParame::ToJson() const {
    return fmt::format(R"({{"location":{},"isTimeRefresh":{},"parent":null,"left":{},"top":{},"right":{},)"
                       R"("bottom":{},"scale":{},"winSizeWidth":{},"winSizeHeight":{}}})",
                       location, isTimeRefresh, left, top, right, bottom, scale, winSizeWidth, winSizeHeight);
}

} // namespace dawdle
