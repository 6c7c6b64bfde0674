#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/component.h"

namespace dawdle {

/// Tagged timeouts and intervals on game time, which outlive scenes and stand still in the background.
class NqTimer : public Component {
public:
    using Callback = std::function<void()>;
    /// A callback with an identity, which `CallerLate` can know again.
    using SharedCallback = std::shared_ptr<const Callback>;
    static constexpr int kForever = -1;
    static constexpr int kNoTimer = -1;

    /// One running timer.
    struct TimerComponent {
        int tag = 0;
        float tm = 0;   ///< seconds since it last fired
        float life = 0; ///< the interval
        int count = 0;  ///< firings left, or `kForever`
        SharedCallback func;
    };

    /// Gives the timer's tag.
    static int SetInterval(float interval, Callback callback, int times = kForever);
    static int SetTimeout(float delay, Callback callback);
    /// A timeout, unless the same callback is already waiting.
    static void CallerLate(float delay, const SharedCallback& callback);
    static void ClearTimer(int tag);
    static void ClearTimers();
    /// Null when there is none. Good until the next call.
    static const TimerComponent* GetTimer(int tag);
    /// Creates the object that drives the timers.
    static void Init();

    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override { isBackground = paused; }

private:
    static int Add(float interval, SharedCallback callback, int times);

    static std::vector<TimerComponent> _components;
    static inline std::set<SharedCallback> lateChannel;
    static inline int _tagCount = 1000;
    static inline bool _inited = false;
    bool isBackground = false;
};

} // namespace dawdle
