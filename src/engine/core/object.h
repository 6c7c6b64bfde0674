#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace dawdle {

enum class Space { Local, World };
/// What an object keeps when it gets another parent.
enum class Keep { World, Local };
enum class Inactive { Skip, Include };
enum class Receiver { Required, Optional };

/// A node of the scene: a name, a transform, children and components.
class Object final : public Tracked {
public:
    /// A new empty object at its parent's origin and on its layer, or a root of the current scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    ~Object() override;

    std::string name;
    std::string tag;
    int layer = 0;

    bool ActiveSelf() const { return activeSelf; }
    /// Active, as are all its ancestors. A template's objects never are.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // The tree.
    Ref<Object> Parent() const { return parent; }
    Ref<Object> Root();
    void SetParent(Ref<Object> newParent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws outside the range.
    Ref<Object> Child(int index) const;
    /// A copy, so the loop may move or destroy them.
    std::vector<Ref<Object>> Children() const { return {children.begin(), children.end()}; }
    /// No copy, for walks that run no game code.
    const std::vector<Object*>& ChildrenView() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// True for the object itself too.
    bool IsInside(Ref<Object> ancestor) const;
    /// A child, or a descendant by slash path, active or not; empty when there is none.
    Ref<Object> Find(std::string_view path) const;
    /// The first of that name depth first, from this object itself, active or not.
    Ref<Object> FindDeep(std::string_view name);
    /// This and all below it, parents first.
    std::vector<Ref<Object>> Subtree(Inactive inactive = Inactive::Include);
    /// "Root/Child/Name".
    std::string Path() const;

    // The transform.
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// Exact unless a turned object sits under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    // These keep the axes they do not name.
    void SetPositionXY(Vec2 position) { SetPosition({position, Position().z}); }
    void SetLocalXY(Vec2 position) { SetLocalPosition({position, localPosition.z}); }
    void SetLocalX(float x) { SetLocalPosition({x, localPosition.y, localPosition.z}); }
    void SetLocalY(float y) { SetLocalPosition({localPosition.x, y, localPosition.z}); }
    void SetLocalZ(float z) { SetLocalPosition({localPosition.x, localPosition.y, z}); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void Translate(Vec3 offset, Space space = Space::Local);
    void Rotate(Vec3 degrees, Space space = Space::Local);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 target, Vec3 up = kUp);
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis scaled to zero comes out as 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }
    const Mat4& WorldMatrix() const {
        if (worldStale) UpdateWorld();
        return worldMatrix;
    }
    /// Differs from an earlier reading when the world transform may have changed since.
    std::uint32_t WorldVersion() const {
        if (worldStale) UpdateWorld();
        return worldVersion;
    }

    // Components, by class, base class or interface.
    /// `setUp` sets its fields before any hook runs.
    template <std::derived_from<Component> T>
    Ref<T> Add(const std::function<void(T&)>& setUp = {}) {
        auto component = std::make_unique<T>();
        component->object = this;
        if (setUp) setUp(*component);
        const Ref<T> added = component.get();
        Attach(std::move(component), detail::RepeatingHooksOf<T>());
        return added;
    }
    Ref<Component> Add(const TypeInfo& type);
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    /// By registered class name, inherited ones too.
    Ref<Component> Get(std::string_view typeName) const;
    template <class T>
    Ref<T> GetOrAdd() {
        const auto existing = Get<T>();
        return existing ? existing : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// This object is always searched, whether active or not.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (const auto own = Get<T>()) return own;
        for (const Object* child : children) {
            if (!child->activeSelf && inactive == Inactive::Skip) continue;
            if (const auto found = child->GetInChildren<T>(inactive)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        for (const auto& each : Subtree(inactive)) each->Collect(found);
        return found;
    }
    /// From this object upwards.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Object* at = this; at; at = at->parent) {
            if (const auto found = at->Get<T>()) return found;
        }
        return {};
    }
    /// No copy, for walks that run no game code.
    const std::vector<std::unique_ptr<Component>>& ComponentsView() const { return components; }

    // By-name messages reach the registered methods of components on active objects.
    void Send(std::string_view method, const std::any& argument = {}, Receiver receiver = Receiver::Required);
    /// To this and everything below it.
    void Broadcast(std::string_view method, const std::any& argument = {}, Receiver receiver = Receiver::Required);

private:
    friend class Lifecycle;
    Object() = default;
    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }
    void Attach(std::unique_ptr<Component> component, unsigned char repeatingHooks);
    void MarkWorldStale();
    void UpdateWorld() const;

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition{}, localScale = kOne;
    Quat localRotation{};
    mutable Mat4 worldMatrix{};
    mutable Quat worldRotation{};
    mutable std::uint32_t worldVersion = 0;
    mutable bool worldStale = true;
    bool activeSelf = true, activeInHierarchy = false, doomed = false, destroyed = false;
    int scene = 0; ///< of a root: the scene that holds it
};

/// Copies a template or a live object with its registered fields, named "<name>(Clone)". It keeps its local transform.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {});
/// The same, placed in world space before any hook runs.
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation = {}, Ref<Object> parent = {});
/// A copy that is switched off, so that none of its hooks has run.
Ref<Object> InstantiateInactive(Ref<Object> original, Ref<Object> parent = {});
/// Copies the component's object and gives the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Object> parent = {}) {
    return Instantiate(original->object, parent)->template Get<T>();
}

// Destruction waits for the end of the frame; an empty or dead target is harmless.
void Destroy(Ref<Object> object);
void Destroy(Ref<Component> component);
/// After that many game seconds.
void Destroy(Ref<Object> object, float seconds);
void DestroyNow(Ref<Object> object);
void DestroyNow(Ref<Component> component);
/// Keeps the object's root through scene loads.
void KeepAcrossScenes(Ref<Object> object);

std::vector<Ref<Object>> RootObjects();
/// Every object of the loaded scenes, parents first.
std::vector<Ref<Object>> AllObjects(Inactive inactive = Inactive::Skip);
/// By name, or by a path whose first name may be anywhere; with a leading slash it must be a root.
Ref<Object> FindObject(std::string_view path, Inactive inactive = Inactive::Skip);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
void BroadcastToAll(std::string_view method, const std::any& argument = {}, Receiver receiver = Receiver::Optional);

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    for (const auto& root : RootObjects()) {
        if (!root->ActiveSelf() && inactive == Inactive::Skip) continue;
        if (const auto found = root->GetInChildren<T>(inactive)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const auto& each : AllObjects(inactive)) {
        for (const auto& component : each->GetAll<T>()) found.push_back(component);
    }
    return found;
}

} // namespace dawdle
