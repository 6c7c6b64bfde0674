#pragma once

#include <pugixml.hpp>

#include "bake/pictures/svg_values.h"

namespace dawdle::bake::svg {

/// One of the times an element is drawn.
struct Copy {
    Scope scope;
    std::string transform; ///< after the element's `at`
    std::string mirror;    ///< before it: a mirror image lies across the parent's axes, not the element's own
};

/// Follows `repeat`, `each`, `ring`, `grid`, `scatter`, `step`, `mirror`, `as` and `if`.
std::vector<Copy> CopiesOf(pugi::xml_node element, const Scope& scope, Dice& dice);
bool IsCopyingAttribute(std::string_view name);

/// Adds the `params="name=value ..."` of an element to the scope; `given` values replace them, by name or in order.
void BindParams(pugi::xml_node element, Scope& scope, Dice& dice, const std::vector<std::string>& given = {});
bool HasParam(pugi::xml_node element, std::string_view name);

} // namespace dawdle::bake::svg
