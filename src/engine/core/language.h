#pragma once

namespace dawdle {

enum class ContentLanguage { English, Chinese };

/// Which of its two wordings the content shows. The shell sets it at start-up.
ContentLanguage InterfaceLanguage();
void SetInterfaceLanguage(ContentLanguage language);

} // namespace dawdle
