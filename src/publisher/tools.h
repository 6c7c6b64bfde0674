#pragma once

#include <functional>
#include <string>

#include "engine/device/java_bridge.h"
#include "publisher/json.h"

namespace dawdle {

enum class VibrateType { Short = 1, Long = 2 };

/// Whether a step worked, with its answer or the reason why not.
using NqAnswer = std::function<void(bool success, const std::string& text)>;

/// The publisher's Java class, bound on first use.
struct AndroidJavaClassHelper {
    /// Throws JavaError when the phone lacks it. Assign to the result to replace it.
    static JavaRef& Instance();
};

/// The publisher's services other than ads. Each is logged, then passed to the channel's native side.
class NqTool {
public:
    virtual ~NqTool() = default;

    /// Ends by telling the facade that the SDK is ready.
    virtual void init(const NqJson& config) = 0;
    void jumpMoreGame();
    void jumpPravicy();
    void exitGame();
    void vibrate(VibrateType type);
    /// May add fields to the login's body.
    virtual void getDeviceInfo(NqJson& /*body*/, const NqAnswer& /*callback*/) {}
    virtual void showNqRealNameAuthPanel() {}
    void sendEvent(std::string_view /*key*/) {}

private:
    virtual void CallNative(std::string_view /*method*/) {}
};

/// The tool of the Android channel.
class NqToolNativeAndroid : public NqTool {
public:
    void init(const NqJson& config) override;
    void showNqRealNameAuthPanel() override;
    void ReportLevel(std::string_view levelStatus, int level);

private:
    void CallNative(std::string_view method) override;
};

/// The tool of the channels without a native side, which log in by themselves.
class NqToolDebug : public NqTool {
public:
    void init(const NqJson& config) override;
    void getDeviceInfo(NqJson& body, const NqAnswer& callback) override;
    void ReportLevel(std::string_view levelStatus, int level);
};

} // namespace dawdle
