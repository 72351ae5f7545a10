/*
 * Checks when a particle system emits, plays and ends, and how its particles change with age,
 * inside a headless world. Make configures a system before it wakes, and Burst supplies settings
 * whose particles come from one burst at time zero. Time then advances either through the runner,
 * which steps the whole world frame by frame, or through Simulate, which steps a single system by
 * a chosen amount. The world lives for one test, so systems made in a loop stay in it beside those
 * made later.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace engine;

class ParticleSystemTest : public testing::Test
{
protected:
    // A system configured before it wakes, as a template would be.
    ParticleSystem* Make(const ParticleSettings& settings)
    {
        // The batch holds back waking until it goes out of scope on return. Settings assigned
        // after AddComponent are thus in place when the system wakes, and the caller receives one
        // that may already be playing with its first burst out.
        World::SpawnBatch batch(m_World);
        auto* system = m_World.CreateObject("Effect")->AddComponent<ParticleSystem>();
        system->settings = settings;
        return system;
    }
    static ParticleSettings Burst(int count, float duration, float lifetime)
    {
        ParticleSettings s;
        s.looping = false;
        s.duration = duration;
        // With no steady emission, the particle count depends on the burst alone.
        s.emissionRate = 0.0f;
        s.bursts = {ParticleBurst{0.0f, count}};
        s.startLifetime = lifetime;
        return s;
    }
    // Seconds of frames until the system stops playing, or -1 within `limit` seconds.
    double SecondsUntilStopped(ParticleSystem* system, double limit)
    {
        const double start = Time::Now();
        // The limit becomes a frame count: 10 seconds at 1/16 per frame is 160 frames. Running out
        // of frames gives -1, which no expected stop time can match.
        const bool stopped = m_Runner.RunUntil([&] { return !system->IsPlaying(); },
                                               static_cast<int>(limit / m_Runner.FrameStep()));
        return stopped ? Time::Now() - start : -1.0;
    }

    // Must be declared before the runner, whose initialiser takes the world; members are built in
    // declaration order.
    World m_World;
    // A frame step that is exact in binary, so cycle ends fall on frames.
    HeadlessRunner m_Runner{m_World, 1.0 / 16.0};
};

TEST_F(ParticleSystemTest, ABurstShowsAtOnceAndTheEffectStopsWhenCycleAndParticlesAreOver)
{
    struct Case
    {
        float duration, lifetime;
        double expectedStop; // seconds of game time
    };
    // The expected stop is the larger of duration and lifetime, because the burst comes at time
    // zero: 1 and 0.5 give 1, 1 and 2 give 2, 0 and 0.5 give 0.5.
    for (const Case& c : {Case{1.0f, 0.5f, 1.0}, Case{1.0f, 2.0f, 2.0}, Case{0.0f, 0.5f, 0.5}})
    {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << ", lifetime " << c.lifetime);
        ParticleSystem* system = Make(Burst(20, c.duration, c.lifetime));
        ASSERT_TRUE(system->IsPlaying()); // plays on awake
        EXPECT_EQ(system->ParticleCount(), 20);
        const double stoppedAfter = SecondsUntilStopped(system, 10.0);
        EXPECT_NEAR(stoppedAfter, c.expectedStop, m_Runner.FrameStep() + 1e-6);
        EXPECT_FALSE(system->IsAlive());
        EXPECT_EQ(system->ParticleCount(), 0);
    }
}

TEST_F(ParticleSystemTest, ALoopingEffectKeepsPlayingAndRepeatsItsBursts)
{
    // The lifetime of 0.25 is shorter than the cycle of 1, so the count drops to zero before the
    // next burst and the rise from 0 to 5 can be counted.
    ParticleSettings s = Burst(5, 1.0f, 0.25f);
    s.looping = true;
    ParticleSystem* system = Make(s);
    int bursts = 0;
    // Starts at 5, as the first burst is already out, so that burst is not counted. The ten that
    // follow come at seconds 1 to 10, the last one on the final frame.
    int previous = system->ParticleCount();
    for (int frame = 0; frame < 160; ++frame) // ten seconds
    {
        m_Runner.Run(1);
        EXPECT_TRUE(system->IsPlaying());
        bursts += (previous == 0 && system->ParticleCount() == 5) ? 1 : 0;
        previous = system->ParticleCount();
    }
    EXPECT_EQ(bursts, 10); // one at the start of every new cycle
}

TEST_F(ParticleSystemTest, TheEmissionRateIsKeptAcrossFrames)
{
    ParticleSettings s;
    s.looping = false;
    s.duration = 2.0f;
    // At 1/16 second per frame this is 0.4375 particles a frame. The fraction has to carry over
    // between frames, or rounding down would emit none at all.
    s.emissionRate = 7.0f;
    // Longer than the test runs, so no particle dies and the count equals the total emitted.
    s.startLifetime = 100.0f;
    ParticleSystem* system = Make(s);
    m_Runner.RunSeconds(1.0);
    EXPECT_EQ(system->ParticleCount(), 7);
    m_Runner.RunSeconds(2.0);
    EXPECT_EQ(system->ParticleCount(), 14); // emission ended with the cycle
    EXPECT_FALSE(system->IsEmitting());
    // Emission is over, but the living particles keep a system playing when it ends by itself. An
    // explicit Stop behaves differently, as the next test shows.
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, StopEndsPlayingAtOnceAndLetsLiveParticlesFinish)
{
    ParticleSettings s = Burst(10, 5.0f, 1.0f);
    s.looping = true;
    ParticleSystem* system = Make(s);
    m_Runner.RunSeconds(0.5);
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 10);
    EXPECT_TRUE(system->IsAlive());
    // The particles had half a second left when Stop was called, so one more second outlasts them.
    m_Runner.RunSeconds(1.0);
    EXPECT_FALSE(system->IsAlive());

    // Play emits the burst at time zero within the call, with no frame needed in between.
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 10);
    system->Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ASystemThatDoesNotPlayOnAwakeWaitsForPlay)
{
    ParticleSettings s = Burst(3, 1.0f, 1.0f);
    s.playOnAwake = false;
    ParticleSystem* system = Make(s);
    m_Runner.Run(3);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 0);
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, DisablingStopsAndClearsAndEnablingPlaysAgain)
{
    // Ten seconds of lifetime rules out expiry: a count of zero after disabling can only come from
    // clearing.
    ParticleSystem* system = Make(Burst(4, 1.0f, 10.0f));
    system->GetSceneObject().SetActive(false);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 0);
    system->GetSceneObject().SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, ScaledTimeFreezesWithTheGameAndUnscaledTimeDoesNot)
{
    for (bool unscaled : {false, true})
    {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        // The effect needs half a second, so the one second run below would finish it if its clock
        // moved.
        ParticleSettings s = Burst(1, 0.0f, 0.5f);
        s.useUnscaledTime = unscaled;
        ParticleSystem* system = Make(s);
        Time::SetTimeScale(0.0f);
        m_Runner.RunSeconds(1.0);
        EXPECT_EQ(system->IsPlaying(), !unscaled);
        // The scale is set through a static call and not on this world, so it is put back before
        // the next case. The check above is an EXPECT, which does not leave the loop early.
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(ParticleSystemTest, ParticlesMoveFallFadeAndGrowOverTheirLife)
{
    ParticleSettings s = Burst(1, 0.0f, 2.0f);
    s.startSpeed = 4.0f;
    s.coneAngle = 0.0f; // straight up
    s.gravityModifier = 1.0f;
    s.startSize = 1.0f;
    s.endSize = 3.0f;
    s.startColor = glm::vec4(1.0f);
    s.endColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    ParticleSystem* system = Make(s);
    system->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    // The burst from waking was emitted before the system was moved. Clearing, stopping and
    // playing again gives a fresh particle that starts at the new position.
    system->Clear();
    system->Stop();
    system->Play();
    ASSERT_EQ(system->ParticleCount(), 1);
    EXPECT_EQ(system->Particles()[0].position, glm::vec3(1.0f, 2.0f, 3.0f));

    system->Simulate(1.0f);
    const Particle& p = system->Particles()[0];
    EXPECT_NEAR(p.velocity.y, 4.0f - 9.81f, 1e-4f);
    EXPECT_NEAR(p.position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.position.z, 3.0f, 1e-5f);
    // Exact motion would give 2 + 4 - 4.905 = 1.095. The check asks only for a point below the
    // start, which leaves room for the error of a single one second step.
    EXPECT_LT(p.position.y, 2.0f); // gravity won over the throw
    // One second is half of the two second life, so size is midway between 1 and 3 and alpha
    // midway between 1 and 0.
    EXPECT_FLOAT_EQ(p.size, 2.0f);
    EXPECT_FLOAT_EQ(p.color.a, 0.5f);
    EXPECT_FLOAT_EQ(p.age, 1.0f);
}

TEST_F(ParticleSystemTest, EmissionRespectsTheParticleLimitAndTheSeed)
{
    ParticleSettings s = Burst(50, 1.0f, 10.0f);
    s.maxParticles = 30;
    // A wide cone makes directions depend on the random numbers, which lets equal seeds be
    // compared by position and a different seed show up as a different position.
    s.coneAngle = 180.0f;
    s.randomSeed = 9;
    ParticleSystem* a = Make(s);
    ParticleSystem* b = Make(s);
    EXPECT_EQ(a->ParticleCount(), 30);
    a->Simulate(0.5f);
    b->Simulate(0.5f);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(a->Particles()[static_cast<std::size_t>(i)].position,
                  b->Particles()[static_cast<std::size_t>(i)].position);
    s.randomSeed = 10;
    ParticleSystem* c = Make(s);
    c->Simulate(0.5f);
    EXPECT_NE(a->Particles()[0].position, c->Particles()[0].position);
}

TEST_F(ParticleSystemTest, ALongStepAcrossManyLoopsLosesNoCycles)
{
    // The duration of 0.125 is exact in binary, so eight cycles fill one second without rounding,
    // and the long lifetime keeps every burst's particle in the count.
    ParticleSettings s = Burst(1, 0.125f, 100.0f);
    s.looping = true;
    ParticleSystem* system = Make(s);
    system->Simulate(1.0f);                // eight whole cycles in one step
    EXPECT_EQ(system->ParticleCount(), 9); // the first burst, then one per new cycle
}

} // namespace
