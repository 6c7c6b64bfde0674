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

} // namespace dawdle
