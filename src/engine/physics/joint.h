#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "engine/physics/fingerprint.h"

namespace dawdle {

class Simulation;

/// What 2D and 3D joints share: a tie from the body on the same object to another body or to the world.
class Joint : public Component {
public:
    bool collideConnected = false; ///< whether the two bodies still hit each other

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The two ends. Each anchor is in its object's space, or in the world where there is no other body.
    struct Ends {
        Ref<Body> other; ///< a joint whose other body has gone holds nothing
        Vec3 anchor{0};
        Vec3 otherAnchor{0};
        bool autoAnchor = false; ///< the other anchor is wherever the first one is when the joint is made
    };

    virtual Simulation& Home() const = 0;
    virtual Ends Tied() const = 0;
    /// Changes whenever a field that tunes the joint does.
    virtual Fingerprint SettingsPrint() const = 0;
    /// Told how far apart the anchors are when the joint is made.
    virtual void Measure(Vec3 /*span*/) {}

private:
    friend class Simulation;

    int serial = 0; ///< its number in the simulation
};

} // namespace dawdle
