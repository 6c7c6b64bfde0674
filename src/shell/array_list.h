#pragma once

#include <any>
#include <vector>

namespace dawdle {

/// Turns an untyped list into a typed one.
struct ArrayListExtensions {
    /// Throws std::bad_any_cast at an element of another type.
    template <class T>
    static std::vector<T> ToList(const std::vector<std::any>& arrayList) {
        std::vector<T> list;
        list.reserve(arrayList.size());
        for (const std::any& element : arrayList) list.push_back(std::any_cast<T>(element));
        return list;
    }
};

} // namespace dawdle
