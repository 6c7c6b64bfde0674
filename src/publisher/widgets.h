#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/text.h"

namespace dawdle {

/// The buttons of a placeholder banner.
class NativeBannerAd : public Component {
public:
    void OnBtnClickListener();
};

/// The buttons of a placeholder floating icon.
class NativeIconAd : public Component {
public:
    void OnBtnClickListener();
};

/// The buttons of a placeholder interstitial.
class NativeIntersititialAd : public Component {
public:
    void OnBtnClickListener();
};

/// The button that opens the publisher's page of other games.
class MoreGameWidget : public Component {
public:
    void OnBtnClickListener();
};

/// The button that opens the privacy agreement.
class PrivacyWidget : public Component {
public:
    void OnBtnClickListener();
};

/// Asks for an interstitial whenever its object is shown.
class insterad : public Component {
public:
    int pos = 0; ///< an `NqAdLocation`

    void OnEnable() override;
};

/// Keeps a banner up while its object is shown.
class bannerad : public Component {
public:
    int pos = 0; ///< an `NqAdLocation`

    void OnEnable() override;
    void OnDisable() override;
};

/// Names an object, and does nothing with it.
class otherConfig : public Component {
public:
    Ref<Object> obj;
};

/// The icon of another of the publisher's games, which wobbles now and then to catch the eye.
class RecommentIcon : public Component {
public:
    std::string gameId, gameTitle;
    Ref<Object> backGround; ///< the part that is seen
    Ref<Text> txtTitle;
    Vec3 dir{0};        ///< z is the present tilt
    float ra_speed = 2; ///< degrees a frame
    int dirZ = 0;       ///< 1 while the tilt grows
    int maxRotate = 3;  ///< degrees
    int count = 0;      ///< swings since the last rest
    bool isRotate = true;

    void OnBtnClickListener();
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Swing();
};

} // namespace dawdle
