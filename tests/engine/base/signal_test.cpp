/*
 * Exercises signals, observables and observable lists, whose listeners are tied to a tracked owner
 * given on subscribing. A listener falls silent when that owner is destroyed, when its
 * subscription is cancelled or when the signal itself goes. The tests record what was heard and
 * compare it in order, so a missing, extra or early call shows up.
 */
#include "engine/base/observable.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using Signals = WorldTest;

TEST_F(Signals, HandlesAndListenersEndWithTheirTarget) {
    auto owner = std::make_unique<Tracked>();
    const Ref<Tracked> handle = owner.get();
    Signal<> signal;
    int calls = 0;
    signal.Subscribe(owner.get(), [&] { ++calls; });
    signal.Emit();

    owner.reset();
    // A new object may be given the place of the freed one; neither the old handle nor the old
    // listener may mistake it for the owner.
    const Tracked takesOverTheSlot;
    signal.Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Life(), std::runtime_error);
}

TEST_F(Signals, ListenersMayChangeTheSignalDuringADispatch) {
    const Tracked owner;
    auto signal = std::make_unique<Signal<int>>();
    std::string heard;
    Subscription second;
    // Round 1 adds "a": b is cancelled before its turn and c joins too late. Round 2 adds "ac",
    // although the listener between them throws. Round 3 adds "a", because the signal is destroyed
    // before c is reached.
    signal->Subscribe(&owner, [&](int round) {
        heard += 'a';
        second.Cancel();
        if (round == 1) signal->Subscribe(&owner, [&] { heard += 'c'; });
        if (round == 3) signal.reset();
    });
    second = signal->Subscribe(&owner, [&] { heard += 'b'; });
    signal->Subscribe(&owner, [] { throw std::runtime_error("broken listener"); });

    for (int round = 1; round <= 3; ++round) signal->Emit(round);
    EXPECT_EQ(heard, "aaca");
    EXPECT_TRUE(TakeError("broken listener"));
}

TEST_F(Signals, AnObservableDeliversItsValueAtOnceAndThenChanges) {
    const Tracked owner;
    Observable<int> value(1);
    std::vector<int> heard;
    value.Subscribe(&owner, [&](int each) { heard.push_back(each); });
    value.Set(1);
    value.Set(2);
    value.SetAndNotify(2);
    EXPECT_EQ(heard, (std::vector{1, 2, 2}));
}

TEST_F(Signals, AListAnnouncesAChangeOnceItIsMade) {
    const Tracked owner;
    ObservableList<int> list;
    std::string heard;
    list.Added.Subscribe(&owner, [&](int item) { heard += fmt::format("+{} of {}, ", item, list.Items().size()); });
    list.Removed.Subscribe(&owner, [&](int item) { heard += fmt::format("-{} of {}", item, list.Items().size()); });
    list.Add(7);
    list.Add(8);
    list.RemoveAt(0);
    EXPECT_EQ(heard, "+7 of 1, +8 of 2, -7 of 1");
}

}  // namespace
}  // namespace Engine
