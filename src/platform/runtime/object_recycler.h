#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace dawdle {

/// Keeps inactive copies of one template and hands them out again; its owner destroys them.
class ObjectRecycler {
public:
    /// The number of inactive copies, and of all copies.
    using ObjectRecuyclerChangedEventHandler = Event<int, int>;
    ObjectRecuyclerChangedEventHandler onObjectRecyclerChanged;

    ObjectRecycler() = default;
    ObjectRecycler(Ref<Object> go, int totalObjectsAtStart) { Init(go, totalObjectsAtStart, {}); }

    // Each forgets the copies made so far and makes the first ones anew.
    void Init() { Init(parent); }
    void Init(Ref<Object> newParent) { Init(objectToRecycle, totalObjectsAtStart, newParent); }
    void Init(Ref<Object> go, int count, Ref<Object> newParent);

    /// Activates the first inactive copy, or a new one.
    Ref<Object> nextFree();
    void freeObject(Ref<Object> objectToFree);
    /// Raises no event.
    void freeAll();

private:
    Ref<Object> AddCopy();
    void DropDestroyed();
    void fireRecycledEvent();

    std::vector<Ref<Object>> objectList;
    Ref<Object> parent;
    Ref<Object> objectToRecycle;
    int totalObjectsAtStart = 0;
};

} // namespace dawdle
