/*
 * Runs the rigs and links of a simulation as bodies and joints in a Box2D world. `Load` carries a
 * rig's changes into its body, `Step` moves the world and gathers touches, and `Store` carries the
 * result back, writing only what differs from the pose that `Load` noted last. Box2D counts in
 * metres and the engine in its own units, so lengths, speeds and torques are converted on the way
 * in and out. Bodies and joints hold references into the solver's world and may not outlive it.
 * Joints must be made after their bodies and destroyed before them.
 */
#include "engine/physics2d/solver2d.h"

#include <box2d/box2d.h>

#include "engine/core/time.h"
#include "engine/physics2d/figure.h"
#include "engine/physics2d/physics2d.h"

namespace dawdle {
namespace {

// These count for each pass: with 4 sub-steps a step does 32 rounds on velocities and 12 on
// positions.
constexpr int kVelocityIterations = 8, kPositionIterations = 3;
/// In metres; Box2D cannot make a shape of anything smaller.
constexpr float kLeastEdge = 0.002f;

// Gives the equal angle nearest to zero, from -pi to pi, so three quarters of a turn becomes a
// quarter turn backwards.
float WrapRadians(float angle) {
    return std::remainder(angle, 2 * kPi);
}

/// A Box2D world, which counts in metres.
struct World2D {
    // With 100 units to a metre, 250 units go in as 2.5 metres. The scale must not be zero.
    b2Vec2 In(Vec2 units) const { return {units.x / unitsPerMetre, units.y / unitsPerMetre}; }
    Vec3 Out(b2Vec2 metres) const { return Vec3(metres.x, metres.y, 0) * unitsPerMetre; }
    // Torque holds length squared, so the scale divides twice: with 100 units to a metre, 20000
    // becomes 2. Angular impulses scale in the same way.
    float TorqueIn(float torque) const { return torque / (unitsPerMetre * unitsPerMetre); }

    float unitsPerMetre = 1;
    b2World world{b2Vec2_zero};
    b2Body* ground = nullptr; ///< what joints to the world hold on to
};

/// Wakes the bodies that it is shown.
struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        // False would end the query at the first fixture.
        return true;
    }
};

/// Sets the corners directly, since Box2D's own hull finder asserts on thin shapes.
b2PolygonShape PolygonShape(const std::vector<Vec2>& corners) {
    // The corners must run counterclockwise, since each normal is the edge turned clockwise: an
    // edge towards +x gets the normal (0, -1), which points outwards only in that order. There may
    // be no more than `b2_maxPolygonVertices` corners, the size of Box2D's fixed arrays.
    b2PolygonShape shape;
    shape.m_count = static_cast<int>(corners.size());
    for (int i = 0; i < shape.m_count; ++i) {
        const Vec2 corner = corners[i], along = Normalized(corners[(i + 1) % shape.m_count] - corner);
        shape.m_vertices[i] = {corner.x, corner.y};
        shape.m_normals[i] = {along.y, -along.x};
        // The mean of the corners, not the centre of the area; Box2D's `ComputeMass` finds that by
        // itself.
        shape.m_centroid += 1.f / static_cast<float>(shape.m_count) * shape.m_vertices[i];
    }
    return shape;
}

/// Hands `take` the Box2D shapes of a figure that is in metres.
void ForEachShape(const Figure2D& figure, const std::function<void(const b2Shape&)>& take) {
    // One point makes a circle, a closed figure convex polygons, and an open one a chain of edges.
    // Each shape lives only during the call of `take`, which is enough because `CreateFixture`
    // clones it.
    const auto& points = figure.points;
    if (points.size() == 1) {
        b2CircleShape circle;
        circle.m_p = {points[0].x, points[0].y};
        circle.m_radius = figure.radius;
        if (figure.radius >= kLeastEdge) take(circle);
    } else if (figure.closed) {
        for (const auto& piece : ConvexPieces(points, b2_maxPolygonVertices, kLeastEdge)) take(PolygonShape(piece));
    } else {
        for (std::size_t from = 0, to = 1; to < points.size(); ++to) {
            // `from` stays put when a point is skipped, so short steps add up instead of leaving a
            // gap. With points at 0, 0.0015 and 0.003 the middle one is dropped and a single edge
            // runs from 0 to 0.003.
            if (Distance(points[from], points[to]) < kLeastEdge) continue;
            b2EdgeShape edge;
            edge.SetTwoSided({points[from].x, points[from].y}, {points[to].x, points[to].y});
            edge.m_radius = std::max(figure.radius, b2_polygonRadius);
            take(edge);
            from = to;
        }
    }
}

/// A rig as a Box2D body.
class Box2DBody : public SolverBody {
public:
    // The body begins static, unturned and without fixtures. Its type, shapes and rotation come
    // with the first `Load` that finds the rig reshaped and teleported.
    Box2DBody(World2D& space, PhysicsRig& rig) : space(space), rig(rig), settings(static_cast<Body2D*>(rig.body)) {
        b2BodyDef definition;
        definition.position = space.In(rig.pose.position);
        body = space.world.CreateBody(&definition);
    }
    ~Box2DBody() override {
        // Must come first, as it searches with the fixtures that are destroyed with the body.
        // Box2D also destroys the joints on a body, which takes care of the rails.
        WakeNeighbours();
        space.world.DestroyBody(body);
    }

    void Load() override {
        // `Tuning` reads the settings, so the test for null has to stand before it.
        const bool retuned = settings && std::exchange(tuning, Tuning()) != tuning;
        const bool displaced = rig.teleported || rig.reshaped;
        // Box2D wakes nothing when what it rested on is moved.
        if (displaced) WakeNeighbours();
        // Goes before `Reshape`, which needs the new tilt to work out the rig's centre.
        if (rig.teleported) Teleport();
        if (rig.reshaped) Reshape();
        // The first call woke what lay around the old place and shape, this one wakes what lies
        // around the new.
        if (displaced) WakeNeighbours();
        if (!settings) return;
        // The order matters from here on. `Tune` needs the area that `Reshape` has summed,
        // `Freeze` fastens its rails at the centre of mass that `Tune` sets, and `Launch` needs
        // the final inertia for its impulse.
        if (retuned || rig.reshaped) Tune();
        if (retuned || displaced) Freeze();
        if (retuned || displaced || rig.roused) Launch();
        // Comes after `Launch`, which would wake the body again.
        if (rig.lulled) body->SetAwake(false);
        // Read back from the body rather than taken from the rig, so that `Store` compares like
        // with like and sees only what the step changed.
        loaded = body->GetTransform().p;
        loadedAngle = body->GetAngle();
    }

    // Leaves an axis alone if the step did not move it, so that converting to metres and back
    // cannot make a resting object drift. A frozen axis keeps its exact value even if the solver
    // let it slip a little. Testing `dynamic` first also keeps null settings from being read.
    void Store() override {
        const b2Vec2 position = body->GetPosition();
        const Vec3 place = space.Out(position);
        const bool dynamic = rig.IsDynamic();
        if (position.x != loaded.x && !(dynamic && settings->freezeX)) rig.pose.position.x = place.x;
        if (position.y != loaded.y && !(dynamic && settings->freezeY)) rig.pose.position.y = place.y;
        if (body->GetAngle() != loadedAngle)
            rig.pose.rotation = glm::angleAxis(WrapRadians(body->GetAngle()), kForward) * tilt;
        // Other bodies have their motion set from outside, so it is not overwritten.
        if (dynamic) rig.motion = {space.Out(body->GetLinearVelocity()), kForward * body->GetAngularVelocity()};
        rig.asleep = !body->IsAwake();
    }

    b2Body* body = nullptr;

private:
    // Must cover each setting that `Tune` and `Freeze` read, or a change to it would go unnoticed
    // until the next reshape.
    Fingerprint Tuning() const {
        return Fingerprint::Of(settings->mass, settings->drag, settings->angularDrag, settings->GravityShare(),
                               settings->continuous, settings->freezeRotation, settings->freezeX, settings->freezeY);
    }

    // Searches with the bounding box of each fixture, so it may also wake bodies that are near but
    // not touching. Each shape used here has a single box, number 0. A body without fixtures wakes
    // nothing.
    void WakeNeighbours() const {
        Waker waker;
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            space.world.QueryAABB(&waker, fixture->GetAABB(0));
        }
    }

    // Splits the rotation into a turn in the plane, which Box2D gets, and the tilt, which `Store`
    // multiplies back in. The angle goes the short way from the present one: a body at 370 degrees
    // that is put at 20 ends up at 380.
    void Teleport() {
        const float angle = PlaneAngle(rig.pose.rotation);
        tilt = glm::normalize(glm::angleAxis(-angle, kForward) * rig.pose.rotation);
        // Hinges count whole turns, so the angle must not jump by one.
        body->SetTransform(space.In(rig.pose.position), body->GetAngle() + WrapRadians(angle - body->GetAngle()));
    }

    void Reshape() {
        while (b2Fixture* fixture = body->GetFixtureList()) body->DestroyFixture(fixture);
        body->SetType(rig.IsDynamic()                   ? b2_dynamicBody
                      : rig.type == BodyType::Kinematic ? b2_kinematicBody
                                                        : b2_staticBody);
        area = {0, b2Vec2_zero, 0};
        const Mat4 toMetres = glm::scale(Mat4(1), Vec3(1 / space.unitsPerMetre));
        for (const PhysicsPiece* piece : rig.pieces) {
            const auto& collider = static_cast<const Collider2D&>(*piece->collider);
            // Triggers get no fixture, so they neither push nor weigh anything; `Probe` can still
            // test them by their figures.
            if (collider.isTrigger) continue;
            ForEachShape(collider.FigureUnder(toMetres * piece->local), [&](const b2Shape& shape) {
                b2FixtureDef fixture;
                fixture.shape = &shape;
                // Box2D takes the root of the product of two frictions, which a negative one would
                // spoil.
                fixture.friction = std::max(collider.friction, 0.f);
                fixture.restitution = collider.bounciness;
                // `Note` reads the serial back to tell which piece was touched. The density stays
                // 0, so the mass comes from `Tune` alone.
                fixture.userData.pointer = piece->serial;
                body->CreateFixture(&fixture);

                b2MassData part;
                shape.ComputeMass(&part, 1);
                // `center` holds a sum weighted by mass until the loop is over: parts of 1 at x =
                // 0 and 3 at x = 4 sum to 12, and dividing by 4 gives 3. The inertias are all
                // about the body's origin, so they simply add up.
                area = {area.mass + part.mass, area.center + part.mass * part.center, area.I + part.I};
            });
        }
        // Edges have no area. A body of nothing else keeps its centre at its origin.
        if (area.mass > 0) area.center *= 1 / area.mass;
        rig.centre = glm::conjugate(tilt) * space.Out(area.center);
    }

    void Tune() {
        body->SetLinearDamping(std::max(settings->drag, 0.f));
        body->SetAngularDamping(std::max(settings->angularDrag, 0.f));
        body->SetGravityScale(settings->GravityShare());
        body->SetBullet(settings->continuous);
        // Box2D works the mass out anew when this changes, so `SetMassData` has to come after it.
        body->SetFixedRotation(settings->freezeRotation);

        // Box2D wants the inertia about the origin, and asserts that some is left about the centre.
        const float offCentre = area.center.LengthSquared();
        // The inertia for each unit of mass. A centred square of 2 by 2 metres has an area of 4
        // and an inertia of 2.67, so the spread is 0.67 and a mass of 3 gets an inertia of 2.
        // Without any area the spread is 1.
        const float spread = area.mass > 0 ? std::max(area.I / area.mass, offCentre * 1.001f + 1e-6f) : 1;
        const b2MassData mass{settings->SafeMass(), area.center, settings->SafeMass() * spread};
        body->SetMassData(&mass);
    }

    /// A wheel joint without a spring holds one axis and leaves the other, and turning, free.
    void Freeze() {
        // Old rails would pull a moved body back to its former line, so they are laid anew through
        // the present centre.
        for (b2Joint* rail : std::exchange(rails, {})) space.world.DestroyJoint(rail);
        const auto addRail = [this](b2Vec2 freeAxis) {
            b2WheelJointDef rail;
            rail.Initialize(space.ground, body, body->GetWorldCenter(), freeAxis);
            rails.push_back(space.world.CreateJoint(&rail));
        };
        // The rail runs along the axis that stays free. With both axes frozen the two rails cross
        // and pin the centre, while the body can still turn.
        if (rig.IsDynamic() && settings->freezeX) addRail({0, 1});
        if (rig.IsDynamic() && settings->freezeY) addRail({1, 0});
    }

    void Launch() {
        // Box2D would go on turning a body of fixed rotation at whatever angular velocity it is
        // given.
        const bool locked = rig.IsDynamic() && settings->freezeRotation;
        body->SetAwake(true);
        body->SetLinearVelocity(space.In(rig.motion.linear));
        body->SetAngularVelocity(locked ? 0 : rig.motion.angular.z);
        body->ApplyAngularImpulse(space.TorqueIn(rig.angularImpulse.z), true);
    }

    World2D& space;
    PhysicsRig& rig;
    const Body2D* settings; ///< null for a lone collider
    Fingerprint tuning;
    b2MassData area{}; ///< at a density of 1
    Quat tilt;         ///< the part of the rotation that leaves the plane
    std::vector<b2Joint*> rails;
    // In metres, as of the end of the last `Load`.
    b2Vec2 loaded{0, 0};
    float loadedAngle = 0;
};

/// A link as a Box2D joint, from the other body to the joint's own.
class Box2DJoint : public SolverJoint {
public:
    // The link's joint must be one of these three kinds, since `joint` is used right after. Box2D
    // does not wake bodies when a joint is made, so a sleeping pair would ignore it.
    Box2DJoint(World2D& space, const PhysicsLink& link) : space(space), link(link) {
        if (const auto* hinge = dynamic_cast<const HingeJoint2D*>(link.joint)) Make(*hinge);
        if (const auto* rod = dynamic_cast<const DistanceJoint2D*>(link.joint)) Make(*rod);
        if (const auto* spring = dynamic_cast<const SpringJoint2D*>(link.joint)) Make(*spring);
        joint->GetBodyA()->SetAwake(true);
        joint->GetBodyB()->SetAwake(true);
    }
    ~Box2DJoint() override { space.world.DestroyJoint(joint); }

    // A teleport wakes the body that was moved, but its partner may be asleep and has to follow.
    void BeforeStep() override {
        if (!link.rig->teleported && !(link.other && link.other->teleported)) return;
        joint->GetBodyA()->SetAwake(true);
        joint->GetBodyB()->SetAwake(true);
    }

private:
    template <class Definition>
    Definition Ends() const {
        const auto bodyOf = [](const PhysicsRig& rig) { return static_cast<Box2DBody&>(*rig.solverBody).body; };
        Definition definition;
        // The ground lies unturned at the origin, so for a joint to the world the other anchor is
        // simply a point in the world.
        definition.bodyA = link.other ? bodyOf(*link.other) : space.ground;
        definition.bodyB = bodyOf(*link.rig);
        definition.localAnchorA = space.In(link.otherAnchor);
        definition.localAnchorB = space.In(link.anchor);
        definition.collideConnected = link.joint->collideConnected;
        return definition;
    }

    void Make(const HingeJoint2D& hinge) {
        auto definition = Ends<b2RevoluteJointDef>();
        definition.enableMotor = hinge.useMotor;
        definition.motorSpeed = hinge.motorSpeed * kDegToRad;
        definition.maxMotorTorque = space.TorqueIn(std::max(hinge.maxMotorTorque, 0.f));
        definition.enableLimit = hinge.useLimits;
        // The limits may be given either way round, but Box2D needs the lower one first.
        definition.lowerAngle = std::min(hinge.minAngle, hinge.maxAngle) * kDegToRad;
        definition.upperAngle = std::max(hinge.minAngle, hinge.maxAngle) * kDegToRad;
        const float apart = definition.bodyB->GetAngle() - definition.bodyA->GetAngle();
        const float middle = (definition.lowerAngle + definition.upperAngle) / 2;
        // Box2D measures the hinge as the difference of the bodies' angles less this reference,
        // and the choice here puts that within half a turn of the middle of the limits. With
        // limits of 90 and 270, a rest angle of 0 and bodies -170 degrees apart, the reference is
        // -360 and the hinge reads 190, inside the limits, rather than -170.
        definition.referenceAngle = apart - middle - WrapRadians(apart - PlaneAngle(link.restTurn) - middle);
        joint = space.world.CreateJoint(&definition);
    }

    void Make(const DistanceJoint2D& rod) {
        auto definition = Ends<b2DistanceJointDef>();
        definition.length = definition.maxLength = rod.distance / space.unitsPerMetre;
        // Equal lengths make a stiff rod. A rope only has a longest length, so its ends may come
        // together freely.
        definition.minLength = rod.rope ? 0 : definition.length;
        joint = space.world.CreateJoint(&definition);
    }

    void Make(const SpringJoint2D& spring) {
        auto definition = Ends<b2DistanceJointDef>();
        definition.length = spring.distance / space.unitsPerMetre;
        if (spring.frequency > 0) {
            // Turns a frequency into a stiffness by the masses of both bodies, which must
            // therefore be set before the joint is made.
            b2LinearStiffness(definition.stiffness, definition.damping, spring.frequency, spring.dampingRatio,
                              definition.bodyA, definition.bodyB);
        } else {
            // Without a frequency there is no spring, and the joint holds its length like a rod.
            definition.minLength = definition.maxLength = definition.length;
        }
        joint = space.world.CreateJoint(&definition);
    }

    World2D& space;
    const PhysicsLink& link;
    b2Joint* joint = nullptr;
};

/// The 2D solver.
class Box2DSolver : public Solver, b2ContactListener {
public:
    Box2DSolver(float unitsPerMetre, int subSteps) : subSteps(subSteps) {
        const b2BodyDef ground;
        space.unitsPerMetre = unitsPerMetre;
        space.ground = space.world.CreateBody(&ground);
        space.world.SetContactListener(this);
    }

    std::unique_ptr<SolverBody> MakeBody(PhysicsRig& rig) override { return std::make_unique<Box2DBody>(space, rig); }
    std::unique_ptr<SolverJoint> MakeJoint(const PhysicsLink& link) override {
        return std::make_unique<Box2DJoint>(space, link);
    }

    std::vector<PhysicsTouch> Step() override {
        space.world.SetGravity(space.In(gravity));
        // The step's forces act through all of its passes.
        space.world.SetAutoClearForces(false);
        for (int pass = 0; pass < subSteps; ++pass) {
            // Each pass covers an equal share of the step, so more of them cost time but do not
            // speed up the world.
            space.world.Step(Time::kPhysicsStep / static_cast<float>(subSteps), kVelocityIterations,
                             kPositionIterations);
        }
        space.world.ClearForces();
        // Contacts of sleeping bodies are not solved, but go on.
        for (b2Contact* contact = space.world.GetContactList(); contact; contact = contact->GetNext()) {
            // A contact that began in this step and still holds has been noted by `BeginContact`
            // too, so the list can name the same pair more than once.
            if (contact->IsTouching()) Note(*contact);
        }
        return std::exchange(touches, {});
    }

    // Compares the figures directly, without the Box2D world. They are in the engine's units
    // already, so nothing is converted.
    std::optional<PhysicsTouch> Probe(const PhysicsPiece& first, const PhysicsPiece& second) override {
        const auto figureOf = [](const PhysicsPiece& piece) -> auto& {
            return static_cast<Collider2D*>(piece.collider)->WorldFigure();
        };
        const auto met = FiguresMeet(figureOf(first), figureOf(second));
        if (!met) return {};
        return PhysicsTouch{first.serial, second.serial, Vec3(met->point, 0), Vec3(met->normal, 0)};
    }

private:
    /// Catches a bounce that begins and ends inside one step.
    void BeginContact(b2Contact* contact) override { Note(*contact); }

    // Box2D's normal points from fixture A to B, so with B named first it points towards the first
    // piece. A flat contact has two points and reports the middle: a box that rests on x = 1 and x
    // = 3 touches at 2.
    void Note(b2Contact& contact) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        const bool flat = contact.GetManifold()->pointCount == 2;
        touches.push_back({static_cast<int>(contact.GetFixtureB()->GetUserData().pointer),
                           static_cast<int>(contact.GetFixtureA()->GetUserData().pointer),
                           space.Out(flat ? 0.5f * (manifold.points[0] + manifold.points[1]) : manifold.points[0]),
                           Vec3(manifold.normal.x, manifold.normal.y, 0)});
    }

    World2D space;
    int subSteps = 1;
    std::vector<PhysicsTouch> touches;
};

} // namespace

// At least one sub-step is needed for any time to pass.
std::unique_ptr<Solver> MakeSolver2D(float unitsPerMetre, int subSteps) {
    return std::make_unique<Box2DSolver>(unitsPerMetre, subSteps);
}

} // namespace dawdle
