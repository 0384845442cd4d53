/*
 * Checks how coroutines and timers are resumed, nested, stopped and ended by failures. The
 * routines belong to the fixture and leave their traces in shared text and a shared counter, so
 * the order of letters shows the order of resumption. A host component runs them, and its object's
 * life bounds theirs.
 */
#include "engine/scene/timers.h"
#include "support/world_test.h"

namespace Engine {
namespace {

class RoutinesTest : public WorldTest {
protected:
    Routine Say(char before, Wait wait, char after) {
        said += before;
        co_await wait;
        said += after;
    }
    // The increment comes after the wait, so the counter grows once for each resumption and not
    // for the first run.
    Routine Count() {
        for (;; ++count) co_await NextFrame();
    }
    // Waits first for a routine directly and then for the handle of one that the host runs
    // separately.
    Routine Nest() {
        co_await Say('a', NextFrame(), 'b');
        co_await host.Run(Say('c', NextFrame(), 'd'));
        said += 'e';
    }
    Routine StopSelf(std::shared_ptr<int> held) {
        co_await NextFrame();
        // Stopping from within does not cut the routine off in mid-flight: the lines up to the
        // next wait still run, and the copied count proves it.
        handle.Stop();
        host.Object().SetActive(false);
        count = *held;
        co_await NextFrame();
        said = "resumed";
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken routine");
    }
    Routine AwaitFailure() {
        co_await Fail();
        said = "resumed";
    }

    Component& host = Scenes::Create("Host").Add<Component>();
    RoutineHandle handle;
    std::string said;
    int count = 0;
};

TEST_F(RoutinesTest, RunAtOnceAndResumeInTheOrderStarted) {
    host.Run(Say('a', Seconds(0), 'A'));
    host.Run(Say('b', NextFrame(), 'B'));
    host.Run(Say('c', Until([] { return true; }), 'C'));
    host.Run(Say('d', Seconds(1), 'D'));
    // A condition that already holds does not wait at all, so C comes before d. A wait of zero
    // seconds still takes until the next frame.
    EXPECT_EQ(said, "abcCd");
    // One frame short of a second, which is 72 frames.
    Step(71);
    EXPECT_EQ(said, "abcCdAB");
    Step();
    EXPECT_EQ(said, "abcCdABD");
}

TEST_F(RoutinesTest, NestAndAwaitOneAnother) {
    handle = host.Run(Nest());
    Step(3);
    EXPECT_EQ(said, "abcde");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutinesTest, OnlyRealTimeGoesOnInAPause) {
    Time::SetScale(0);
    host.Run(Say('-', Seconds(1), 's'));
    host.Run(Say('-', RealSeconds(1), 'r'));
    Timers::After(&host, 1, [&] { said += 'S'; });
    Timers::AfterReal(&host, 1, [&] { said += 'R'; });
    Timers::AfterReal(&host, 1, [&] { said += 'X'; }).Cancel();
    // Real time passes during the pause, so only the real waits end, and the cancelled X never
    // shows. The others have their whole second still ahead.
    StepSeconds(2);
    EXPECT_EQ(said, "--rR");
    Time::SetScale(1);
    StepSeconds(1);
    EXPECT_EQ(said, "--rRsS");
}

TEST_F(RoutinesTest, EndWithTheirObjectOrTheirOwner) {
    const RoutineHandle hosted = host.Run(Count());
    const RoutineHandle global = Routines::Run(&host, Count());
    Timers::After(&host, 1, [&] { said = "fired"; });
    host.SetEnabled(false);
    Step();
    // Two routines share the counter, so one step adds 2, and disabling the component stops
    // neither. Deactivating the object ends the hosted one, leaving 1 a step.
    EXPECT_EQ(count, 2);

    host.Object().SetActive(false);
    Step();
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(hosted.IsRunning());

    // Leaving the scene takes the owner away, and with it the global routine and the timer that
    // had not fired.
    Scenes::Load("Empty");
    StepSeconds(2);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(global.IsRunning());
    EXPECT_EQ(said, "");
}

TEST_F(RoutinesTest, OneThatStopsItselfIsFreedAtItsNextWait) {
    const auto held = std::make_shared<int>(7);
    handle = host.Run(StopSelf(held));
    Step(3);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(said, "");
    // The routine held its own copy of the pointer; a count of 1 shows that its frame has been
    // freed.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutinesTest, AFailureEndsOnlyItsOwnChain) {
    host.Run(AwaitFailure());
    host.Run(Count());
    Timers::NextFrame(&host, [] { throw std::runtime_error("broken timer"); });
    Timers::NextFrame(&host, [&] { said += "next timer"; });
    Step(2);
    EXPECT_TRUE(TakeError("Host (Component): broken routine"));
    EXPECT_TRUE(TakeError("Host (Component): broken timer"));
    // The error passes up through the waiting routine, which therefore never writes "resumed",
    // while the other routine and the timer behind the failing one carry on.
    EXPECT_EQ(said, "next timer");
    EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace Engine
