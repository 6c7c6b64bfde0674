#pragma once

#include "engine/render/renderer.h"

#include <random>

namespace dawdle {

struct DrawView;
struct Vertex;

/// Where particles are born, within `area`.
enum class ParticleShape { Ball, Ring, Box };

/// Particles released together, `time` seconds into each run.
struct ParticleBurst {
    int count = 10;
    float time = 0;
    FIELDS(count, time);
};

/// Throws out small pictures that face the camera. Each Vec2 below is a range that every particle draws from.
/// Sizes and speeds grow with the object's scale. Play, Stop, Clear and IsAlive take in emitters on child objects.
class Particles : public Renderer {
public:
    float duration = 1; ///< seconds of one run
    bool loop = false;
    bool autoPlay = true; ///< plays whenever it is enabled
    bool prewarm = false; ///< starts as if it had been running for a while
    bool realTime = false;
    float rate = 0; ///< particles a second
    std::vector<ParticleBurst> bursts;
    int limit = 1000; ///< alive at once

    ParticleShape shape = ParticleShape::Ball;
    Vec3 area{0};            ///< full size; 0 is a point. A ring lies in the xy plane
    Vec3 direction{0, 1, 0}; ///< 0 means away from the centre
    float spread = 180;      ///< degrees to either side of the direction
    bool flat = true;        ///< spreads only in the object's xy plane
    bool worldSpace = true;  ///< otherwise particles move with the object

    Vec2 life{1, 1};
    Vec2 speed{1, 1};
    Vec2 size{0.2f, 0.2f}; ///< width
    Vec2 angle{0};         ///< degrees
    Vec2 spin{0};          ///< degrees a second
    Vec3 gravity{0};
    float drag = 0;    ///< the rate at which speed is lost
    float flutter = 0; ///< turns a second about its own axis, like falling paper
    float stretch = 0; ///< points the picture's x along the motion, longer by this many seconds of travel

    std::vector<Asset<Picture>> images; ///< each particle takes one; with none they are plain squares
    Color color{1, 1, 1, 1};            ///< given at birth
    std::vector<Color> colors;          ///< each particle takes one, multiplied by `color`
    std::vector<Color> colorOverLife;   ///< multipliers spread evenly from birth to death
    std::vector<float> sizeOverLife;    ///< likewise
    Blend blend = Blend::Auto;

    /// Starts a run, leaving living particles be. A loop that is playing just goes on.
    void Play();
    /// Emits no more; living particles see out their lives.
    void Stop();
    void Clear();
    /// Releases particles at once, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return playing; }
    /// Whether it is playing or any particle still lives.
    bool IsAlive() const;
    int Count() const { return static_cast<int>(particles.size()); }

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    DrawPass Pass() const override;
    void Draw(DrawList& list) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float age, life, size, angle, spin;
        float phase; ///< 0..1: picks the image and staggers the flutter
    };

    void Begin();
    void Advance(float seconds);
    void Release(float seconds);
    Particle Spawn();
    Vec3 BirthPlace();
    Vec3 Heading(Vec3 place);
    float Between(Vec2 range);
    float WorldSize() const;
    void AddQuad(std::vector<Vertex>& vertices, const Particle& particle, const DrawView& view, float aspect) const;

    std::vector<Particle> particles;
    bool playing = false;
    float elapsed = 0; ///< in the present run
    float warmUp = 0;  ///< seconds to run through before the next frame
    float owed = 0;    ///< the fraction of a particle that `rate` has built up
    /// Its own source, so that retouching an effect never changes a game's luck.
    std::minstd_rand chance{static_cast<std::uint32_t>(Serial() * 2654435761u)};
};

} // namespace dawdle
