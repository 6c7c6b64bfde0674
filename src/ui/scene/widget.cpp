/*
 * Makes a widget from the template named after its handler's type, so that `GiftHandler` leads to
 * "widgets/Gift". An unknown type or a missing template is logged and gives an empty reference.
 */
#include "ui/scene/widget.h"

#include "engine/content/resources.h"
#include "engine/core/strings.h"

namespace dawdle::Widget {

Ref<Object> Create(const std::type_info& handlerType) {
    const TypeInfo* type = FindType(handlerType);
    if (!type) {
        Log::Error("Widget.Create Fail : {}", handlerType.name());
        return {};
    }
    // The content keeps loaded templates, so there is no cache here.
    const std::string path = "widgets/" + ReplaceAll(type->ShortName(), "Handler", "");
    const Ref<Object> original = Resources::Template(path);
    if (!original) {
        Log::Error("there is no widget template {}", path);
        return {};
    }
    return Instantiate(original, kZero);
}

} // namespace dawdle::Widget
