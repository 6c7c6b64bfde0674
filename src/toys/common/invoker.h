#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace dawdle {

using Invokable = std::function<void()>;

/// Makes calls after a delay in real time. Its host goes with the scene, and so do the calls still waiting.
class Invoker : public Component {
public:
    static Ref<Invoker> Instance();
    /// The call is dropped if `owner` has gone by then.
    static void InvokeDelayed(Invokable func, float delaySeconds, Lifetime owner = Lifetime::Forever());
    static float RealDeltaTime() { return Instance()->fRealDeltaTime; }

    void OnCreate() override;
    void OnFrame() override;

private:
    struct InvokableItem {
        Invokable func;
        double executeAtTime = 0;
        Lifetime owner;
    };

    std::vector<InvokableItem> invokeList;
    double fRealTimeLastFrame = 0;
    float fRealDeltaTime = 0;
};

} // namespace dawdle
