#pragma once

#include <typeinfo>

#include "engine/core/object.h"

/// Makes reusable pieces of UI from the templates "widgets/<name>".
namespace dawdle::Widget {

Ref<Object> Create(const std::type_info& handlerType);

/// A copy, at the world's origin, of the template named after `T` less "Handler". The caller owns it.
template <class T>
Ref<T> Create() {
    const Ref<Object> made = Create(typeid(T));
    return made ? made->Get<T>() : Ref<T>();
}

} // namespace dawdle::Widget
