#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace dawdle {

class Tracked;
template <class T>
class Ref;

namespace detail {
inline constexpr std::size_t kTrackedSlots = 1 << 22;
/// The generation now living in each slot. Slot 0 is never handed out and stays at generation 0.
extern std::uint32_t generations[kTrackedSlots];
[[noreturn]] void ThrowDeadRef(const char* function);
} // namespace detail

/// Tells whether something still exists. Owners of routines, tweens and subscriptions are passed as this.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Tracked* target);
    template <class T>
    Lifetime(const Ref<T>& ref) : Lifetime(ref.lifetime()) {}

    /// The owner of whatever should last as long as the program.
    static Lifetime Forever() { return Lifetime(0, 0); }

    bool Alive() const { return detail::generations[slot] == generation; }
    std::uint64_t Key() const { return std::uint64_t{slot} << 32 | generation; }
    auto operator<=>(const Lifetime&) const = default;

private:
    friend class Tracked;
    Lifetime(std::uint32_t slot, std::uint32_t generation) : slot(slot), generation(generation) {}

    std::uint32_t slot = 0;
    std::uint32_t generation = 1;
};

/// The base of anything a `Ref` can point to. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// Positive, and never given out twice.
    int InstanceId() const { return instanceId; }

protected:
    /// Makes every `Ref` to this test false, ahead of the destructor.
    void Retire();

private:
    friend class Lifetime;
    Lifetime life;
    int instanceId;
};

inline Lifetime::Lifetime(const Tracked* target) {
    if (target) *this = target->life;
}

/// A handle that tests false once its target is gone; using a dead or empty one throws.
/// `T` derives from `Tracked`, or is an interface that the target implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if constexpr (std::derived_from<T, Tracked>) {
            life = static_cast<const Tracked*>(target);
        } else {
            life = dynamic_cast<const Tracked*>(target);
        }
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.get()), life(other.lifetime()) {}

    /// The target, or null once it is gone.
    T* get() const { return life.Alive() ? target : nullptr; }
    T* operator->() const {
        if (!life.Alive()) detail::ThrowDeadRef(__PRETTY_FUNCTION__);
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return life.Alive(); }
    Lifetime lifetime() const { return life; }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life == other.lifetime();
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !life.Alive(); }
    /// An order for maps and sets that is the same in every run.
    auto operator<=>(const Ref& other) const { return life <=> other.life; }

private:
    T* target = nullptr;
    Lifetime life;
};

} // namespace dawdle

template <class T>
struct std::hash<dawdle::Ref<T>> {
    std::size_t operator()(const dawdle::Ref<T>& ref) const { return ref.lifetime().Key(); }
};
