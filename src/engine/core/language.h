#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace dawdle {

enum class ContentLanguage { English, Chinese };

/// Which of its two wordings the content shows. The shell sets it at start-up.
ContentLanguage InterfaceLanguage();
void SetInterfaceLanguage(ContentLanguage language);

/// The one of two wordings of a text that the running language shows: what code sets, as `en:` and `zh:` do in
/// content. A wording of one language stays as written there and gives its translation to the other.
std::string InLanguage(std::string_view english, std::string_view chinese);
/// The same with its `{}` filled in: `InLanguage("Level {}", "关卡 {}", 6)`.
template <class... Args>
std::string InLanguage(std::string_view english, std::string_view chinese, const Args&... args) {
    return fmt::format(fmt::runtime(InLanguage(english, chinese)), args...);
}

} // namespace dawdle
