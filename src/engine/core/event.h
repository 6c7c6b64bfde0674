#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/value.h"

namespace dawdle {

/// A call that a template attached to an event.
struct Binding {
    Ref<Object> object;
    Ref<Component> component; ///< empty for the object's own "SetActive"
    std::string member;       ///< a registered method, or a field to set
    std::optional<Value> constant;
    std::optional<Ref<Object>> objectConstant;

    void Call(const std::any& raised) const;
};

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    /// Ends one subscription, by the id that `Subscribe` gave.
    void Unsubscribe(int id);
    /// Ends all subscriptions of an owner.
    void Unsubscribe(Lifetime owner);
    /// Ends all subscriptions; the template's bindings stay.
    void Clear();
    int ListenerCount() const;
    int BindingCount() const { return static_cast<int>(bindings.size()); }
    bool Empty() const { return bindings.empty() && ListenerCount() == 0; }

    std::vector<Binding> bindings;

protected:
    struct Listener {
        Lifetime owner;
        int id = 0;
        std::shared_ptr<void> callback;
    };
    int Add(Lifetime owner, std::shared_ptr<void> callback);
    void CallBindings(const std::any& raised) const;

    std::vector<std::shared_ptr<Listener>> listeners;
};

/// Something that happens, with listeners added in code and, as a registered field, calls bound in a template.
template <class... Args>
class Event : public EventBase {
public:
    /// The subscription ends with its owner, so the callback may capture it.
    int Subscribe(Lifetime owner, std::function<void(Args...)> callback) {
        return Add(owner, std::make_shared<std::function<void(Args...)>>(std::move(callback)));
    }

    /// Calls the bindings (with the first argument), then the listeners; what one throws is logged.
    void Raise(Args... args) const {
        const auto present = listeners;
        if (!bindings.empty()) CallBindings(First(args...));
        for (const auto& listener : present) {
            if (!listener->owner.Alive()) continue;
            Guarded(nullptr, [&] { (*static_cast<std::function<void(Args...)>*>(listener->callback.get()))(args...); });
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    static std::any First() { return {}; }
    template <class Head, class... Rest>
    static std::any First(const Head& head, const Rest&...) {
        if constexpr (std::is_copy_constructible_v<Head>) {
            return head;
        } else {
            return {};
        }
    }
};

} // namespace dawdle
