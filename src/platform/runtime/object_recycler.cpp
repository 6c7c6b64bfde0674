/*
 * Reuses objects by switching them on and off: an inactive copy counts as free, and no other
 * record is kept. Copies destroyed elsewhere leave null references, which are dropped before the
 * list is searched or counted.
 */
#include "platform/runtime/object_recycler.h"

#include <algorithm>

namespace dawdle {
namespace {

bool IsFree(const Ref<Object>& copy) {
    // Dereferences the copy, so DropDestroyed must have run first.
    return !copy->ActiveSelf();
}

} // namespace

void ObjectRecycler::Init(Ref<Object> go, int count, Ref<Object> newParent) {
    objectToRecycle = go;
    totalObjectsAtStart = count;
    parent = newParent;
    // Only the references go; the old copies themselves stay in the scene.
    objectList.clear();
    for (int made = 0; made < count; ++made) AddCopy();
}

Ref<Object> ObjectRecycler::nextFree() {
    DropDestroyed();
    const auto found = std::ranges::find_if(objectList, IsFree);
    const Ref<Object> copy = found == objectList.end() ? AddCopy() : *found;
    copy->SetActive(true);
    // Comes after the activation, so the copy handed out no longer counts as free: the first of
    // three raises (2, 3).
    fireRecycledEvent();
    return copy;
}

void ObjectRecycler::freeObject(Ref<Object> objectToFree) {
    objectToFree->SetActive(false);
    fireRecycledEvent();
}

void ObjectRecycler::freeAll() {
    // Walks a copy of the list, since code that runs on deactivation may call back into the
    // recycler and change it.
    for (const auto& copy : std::vector(objectList)) {
        if (copy) copy->SetActive(false);
    }
}

Ref<Object> ObjectRecycler::AddCopy() {
    const Ref<Object> copy = InstantiateInactive(objectToRecycle);
    if (parent) copy->SetParent(parent);
    return objectList.emplace_back(copy);
}

void ObjectRecycler::DropDestroyed() {
    std::erase_if(objectList, [](const Ref<Object>& copy) { return !copy; });
}

void ObjectRecycler::fireRecycledEvent() {
    DropDestroyed();
    onObjectRecyclerChanged(static_cast<int>(std::ranges::count_if(objectList, IsFree)),
                            static_cast<int>(objectList.size()));
}

} // namespace dawdle
