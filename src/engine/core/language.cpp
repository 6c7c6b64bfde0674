/*
 * Keeps one language for the whole process and picks wordings by it; texts already handed out are
 * copies and do not change.
 */
#include "engine/core/language.h"

namespace dawdle {
namespace {

ContentLanguage shown = ContentLanguage::English;

} // namespace

ContentLanguage InterfaceLanguage() {
    return shown;
}

void SetInterfaceLanguage(ContentLanguage language) {
    shown = language;
}

std::string InLanguage(std::string_view english, std::string_view chinese) {
    return std::string(shown == ContentLanguage::Chinese ? chinese : english);
}

} // namespace dawdle
