/*
 * Checks when the scene calls its components, by letting test components write a word for each
 * call into a diary. Tests change the scene, step the world and compare the diary as one string,
 * so both a wrong order and an extra call show up. The diary belongs to the world and is emptied
 * whenever it is taken.
 */
#include "engine/assets/fields.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/timers.h"
#include "support/world_test.h"

namespace Engine {
namespace {

struct Diary {
    std::string Text;
};

// A blank follows each word, which is why the expected strings end in one.
void Note(std::string_view event) {
    World::Get<Diary>().Text += fmt::format("{} ", event);
}

// Reading also empties the diary, so each check covers only what happened since the previous one.
std::string TakeDiary() {
    return std::exchange(World::Get<Diary>().Text, {});
}

class Diarist : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("Throws", _throws); }

private:
    void Write(std::string_view event) const { Note(fmt::format("{}.{}", Object().Name(), event)); }
    void Awake() override { Write("wake"); }
    void OnEnable() override { Write("on"); }
    void Start() override { Write("start"); }
    void Update() override {
        // Throws before writing, so a failing component leaves no step in the diary.
        if (_throws) throw std::runtime_error("broken step");
        Write("step");
    }
    void OnDisable() override { Write("off"); }
    void OnDestroy() override { Write("gone"); }

    bool _throws = false;
};
REGISTER_TYPE(Diarist);

// Its lower order puts it ahead of plain Diarists in waking, starting and updating, even when it
// comes later in the scene.
class EarlyDiarist : public Diarist {
    int Order() const override { return -1; }
};
REGISTER_TYPE(EarlyDiarist);

/// As it wakes, it names whom its subject talks about.
class Gossip : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("About", _about); }

private:
    // Follows two references, the second belonging to a component that may not have woken yet.
    // This works only if all references are set before the first Awake.
    void Awake() override { Note(_about->_about->Object().Name()); }

    Ref<Gossip> _about;
};
REGISTER_TYPE(Gossip);

class FrameDiarist : public Component {
    void Awake() override {
        // Walks the phases by number and so counts on Drawing being the last one wanted, with no
        // gaps before it.
        for (int phase = 0; phase <= static_cast<int>(Phase::Drawing); ++phase) {
            // The phase is captured by value because the handler runs long after the loop variable
            // is gone.
            World::On(Phase(phase)).Subscribe(this, [phase] { Note(EnumName(Phase(phase))); });
        }
        Timers::NextFrame(this, [] { Note("timer"); });
        // The routine runs up to its first wait at once, within Awake, and writes its first word
        // in the coming step.
        Run(Follow());
    }
    Routine Follow() {
        co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("end");
    }
    void Start() override { Note("start"); }
    void PhysicsUpdate() override { Note("physics"); }
    void Update() override { Note("step"); }
    void LateUpdate() override { Note("late"); }
};

using Lifecycles = WorldTest;

TEST_F(Lifecycles, TheFrameRunsInOrderAndAPauseStopsOnlyPhysics) {
    Scenes::Create("A").Add<FrameDiarist>();
    Step();
    // Triggers already shows a physics step, yet "physics" is absent: the component has not
    // started at that point of its first frame. Start, routine, timer and end are written just
    // once.
    EXPECT_EQ(TakeDiary(),
              "Input Triggers start Pointers step routine timer Tweens Followers Animators late Effects end Audio "
              "Drawing ");
    Step();
    EXPECT_TRUE(TakeDiary().starts_with("Input physics Triggers Pointers step"));

    // With time standing still there is no physics step, so Triggers falls silent as well, while
    // updates and the other phases go on with a delta of 0.
    Time::SetScale(0);
    Step();
    EXPECT_EQ(TakeDiary(), "Input Pointers step Tweens Followers Animators late Effects Audio Drawing ");
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_EQ(Time::RealDelta(), FrameTime);
}

TEST_F(Lifecycles, PhysicsStepsNinetyTimesASecondAndAStallIsCapped) {
    const Tracked owner;
    int steps = 0;
    World::On(Phase::Triggers).Subscribe(&owner, [&] { ++steps; });
    StepSeconds(10);
    EXPECT_EQ(steps, 900);
    // A single frame of 5 s advances game time by only 0.1 s, which is 9 physics steps at 90 a
    // second. Real time still takes the full 5 s.
    Step(1, 5);
    EXPECT_EQ(steps, 909);
    EXPECT_NEAR(Time::Now(), 10.1f, 1e-4f);
    EXPECT_NEAR(Time::RealNow(), 15, 1e-4f);
}

TEST_F(Lifecycles, ASceneWakesInOrderThenAnnouncesItselfThenStarts) {
    const Tracked owner;
    Scenes::Loaded().Subscribe(&owner, [] { Note("loaded"); });
    LoadScene("Test", R"(
Children:
  A: {Diarist: }
  B: {EarlyDiarist: }
  C: {Diarist: {Enabled: false}}
  D: {Diarist: , Active: false})");
    Step();
    // B goes first by its order. C is disabled and therefore wakes but is not switched on, and the
    // inactive D does nothing yet. Starts wait for the step, after the scene has announced itself.
    EXPECT_EQ(TakeDiary(), "B.wake B.on A.wake A.on C.wake loaded B.start A.start B.step A.step ");

    Scenes::FindObject("B")->SetActive(false);
    Scenes::FindObject("D")->SetActive(true);
    Step();
    // Switching off and waking happen right inside SetActive; D's start waits for the next step.
    EXPECT_EQ(TakeDiary(), "B.off D.wake D.on D.start A.step D.step ");

    Scenes::FindObject("B")->SetActive(true);
    const Ref<SceneObject> a = Scenes::FindObject("A");
    a->Destroy();
    // Destroying is put off: A stays valid, takes part in one more step and leaves at the end of
    // it.
    EXPECT_TRUE(a);
    Step();
    EXPECT_EQ(TakeDiary(), "B.on B.step A.step D.step A.off A.gone ");
    EXPECT_FALSE(a);
}

TEST_F(Lifecycles, AComponentStartsOnceWhenFirstEnabledAndCanGoAlone) {
    SceneObject& holder = Spawn("Children: {A: {Diarist: {Enabled: false}}}");
    const Ref<Diarist> diarist = holder.GetInChildren<Diarist>();
    Step();
    EXPECT_EQ(TakeDiary(), "A.wake ");

    // Only the first round contains a start. The closing "off" is written by SetEnabled itself,
    // before another step.
    for (const char* expected : {"A.on A.start A.step A.off ", "A.on A.step A.off "}) {
        diarist->SetEnabled(true);
        Step();
        diarist->SetEnabled(false);
        EXPECT_EQ(TakeDiary(), expected);
    }

    diarist->Destroy();
    EXPECT_TRUE(diarist);
    Step();
    // The component was disabled already, so no second "off" precedes its end, and its object
    // lives on.
    EXPECT_EQ(TakeDiary(), "A.gone ");
    EXPECT_FALSE(diarist);
    EXPECT_TRUE(holder.Child(0).IsActive());
}

TEST_F(Lifecycles, ReferencesAreSetBeforeAnythingWakes) {
    LoadScene("Test", "Children: {A: {Gossip: {About: B}}, B: {Gossip: {About: C}}, C: {Gossip: {About: A}}}");
    // A asks B, who talks about C, and so on round the circle, which gives C, A, B in waking
    // order.
    EXPECT_EQ(TakeDiary(), "C A B ");
}

TEST_F(Lifecycles, AFailingStepIsLoggedByNameAndTheFrameGoesOn) {
    Spawn("Children: {Bad: {Diarist: {Throws: true}}, Good: {Diarist: }}");
    Step();
    EXPECT_TRUE(TakeError("Bad (Diarist): broken step"));
    EXPECT_TRUE(TakeDiary().ends_with("Good.step "));
}

TEST_F(Lifecycles, ABackgroundLoadWaitsAndSparesWhatPersists) {
    LoadScene("First", "Children: {Old: , Kept: {Children: {Detached: }}}");
    const Ref old = Scenes::FindObject("Old"), detached = Scenes::FindObject("Detached");
    Scenes::FindObject("Kept")->MakePersistent();
    // Detached becomes a root only after its parent was made persistent, and must keep that
    // protection on its own.
    detached->SetParent(nullptr);

    WriteData("Scenes/Second", "Children: {New: {Diarist: }}");
    const auto load = Scenes::LoadInBackground("Second");
    // However many frames pass, the load stops at Ready: the old scene stays active and nothing in
    // the new one wakes before activation is allowed.
    Step(10);
    EXPECT_EQ(load->Progress(), SceneLoad::Ready);
    EXPECT_EQ(Scenes::ActiveName(), "First");
    EXPECT_EQ(TakeDiary(), "");

    load->AllowActivation();
    Step();
    EXPECT_EQ(TakeDiary(), "New.wake New.on New.start New.step ");
    EXPECT_FALSE(old);
    EXPECT_TRUE(detached);

    // A failed load is reported in the log and leaves the current scene in place.
    const auto broken = Scenes::LoadInBackground("Nowhere");
    Step();
    EXPECT_TRUE(broken->HasFailed() && TakeError("Scenes/Nowhere"));
    EXPECT_EQ(Scenes::ActiveName(), "Second");
}

TEST_F(Lifecycles, PosesFollowTheirParents) {
    SceneObject& parent = Spawn("{Position: [1, 0, 0], Scale: 2, Children: {Child: {Position: [0, 0, 1]}}}");
    SceneObject& child = parent.Child(0);
    const auto version = child.PoseVersion();
    parent.SetRotation(Euler(0, 90, 0));
    // The child itself was not touched, but its version must change with the parent's pose. Its
    // offset of 1 along z is doubled by the scale and turned onto x, so it stands at 1 + 2 = 3.
    EXPECT_NE(child.PoseVersion(), version);
    EXPECT_TRUE(IsNear(child.Position(), {3, 0, 0}));

    // Changing parents keeps the place in the world and recomputes the local pose, so going back
    // restores the original values.
    child.SetParent(nullptr);
    EXPECT_TRUE(IsNear(child.LocalPosition(), {3, 0, 0}));
    child.SetParent(&parent);
    EXPECT_TRUE(IsNear(child.LocalPosition(), {0, 0, 1}));
    EXPECT_TRUE(IsNear(child.LocalScale(), Vectors::One));
}

TEST_F(Lifecycles, APoolPreloadsOneAFrameAndHandsNothingOutTwice) {
    struct : ObjectPool<SceneObject> {
        SceneObject& CreateInstance() override { return Scenes::Create("Pooled"); }
    } pool;
    pool.Preload(3);
    Step(2);
    EXPECT_EQ(pool.IdleCount(), 2);
    // The pool fills by one a frame and stops at the number asked for, however many frames follow.
    Step(5);
    EXPECT_EQ(pool.IdleCount(), 3);

    SceneObject& rented = pool.Rent();
    EXPECT_TRUE(rented.IsActive());
    pool.Return(rented);
    // The second return of the same object must not count, or two renters could later receive it.
    pool.Return(rented);
    EXPECT_EQ(pool.IdleCount(), 3);

    // Even after the scene has changed beneath the pool, Rent must hand out a usable object.
    Scenes::Load("Empty");
    EXPECT_TRUE(pool.Rent().IsActive());
}

}  // namespace
}  // namespace Engine
