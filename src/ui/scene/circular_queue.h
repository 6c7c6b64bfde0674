#pragma once

#include <utility>
#include <vector>

namespace dawdle {

/// A list that forgets its oldest item when it grows past a capacity.
template <class T>
class CircularQuene : public std::vector<T> {
public:
    explicit CircularQuene(int maxCount) : MaxCount(maxCount) {}

    int MaxCount;

    void Add(T item) {
        this->push_back(std::move(item));
        if (std::ssize(*this) > MaxCount) this->erase(this->begin());
    }
    /// Takes the newest; there must be one.
    T Pop() {
        T newest = std::move(this->back());
        this->pop_back();
        return newest;
    }
};

} // namespace dawdle
