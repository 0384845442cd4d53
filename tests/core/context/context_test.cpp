/*
 * Checks the boot's choice between headset and flat screen, the lookup of services and the
 * delivery of events. A scene with a ContextInitializer starts the boot, and services are then
 * found through the project context. Callbacks are registered together with an owner, whose end
 * also ends the subscription.
 */
#include "core/events/events.h"
#include "core/input/i_input.h"
#include "core/routines/coroutine_runner.h"
#include "core/save/save_manager.h"
#include "core/store/oculus_provider.h"
#include "engine/audio/audio_mixer.h"
#include "support/game_test.h"

namespace Quorvil {
namespace {

using Contexts = GameTest;

TEST_F(Contexts, WithoutAHeadsetTheBootChoosesTheFlatScreenBeforeSayingSo) {
    EXPECT_FALSE(QVProjectContext::Resolve<SaveManager>());
    LoadScene("First", "Children: {Boot: {ContextInitializer: }}");
    const Tracked client;
    std::optional<bool> heard;
    QVProjectContext::WhenVRChecked(&client, [&](bool vr) {
        EXPECT_TRUE(QVProjectContext::IsNonVREnabled() && QVProjectContext::Resolve<IInput>());
        heard = vr;
    });
    // Registering the callback brings no answer at once. It comes with the next step, when the
    // input service must already be there.
    EXPECT_FALSE(heard);
    Step();
    EXPECT_EQ(heard, false);
    EXPECT_EQ(CountLogged("Initializing XR..."), 1);
    EXPECT_EQ(CountLogged("Initializing XR Failed. Directing to Normal Interaciton Mode...!."), 1);
    EXPECT_EQ(CoroutineRunner::Instance()->Object().Name(), "Quorvil.Core.CoroutineRunner (Singleton)");
}

TEST_F(Contexts, ServicesGoByTheirExactTypeAndTheFirstStays) {
    Boot();
    const SaveManager* first = &Service<SaveManager>();
    SaveManager second(Assets::Load<AudioMixer>("Data/Mixer"));
    QVProjectContext::Current->Register(&second);
    // Loading a scene with another initializer must neither replace the services nor leave a
    // second project context behind.
    LoadScene("Next", "Children: {Boot: {ContextInitializer: }}");

    EXPECT_EQ(&Service<SaveManager>(), first);
    EXPECT_EQ(Scenes::FindAll<QVProjectContext>().size(), 1u);
    EXPECT_TRUE(QVProjectContext::Resolve<IStoreProvider>());
    // The provider is registered under its interface, so asking for the concrete class finds
    // nothing.
    EXPECT_FALSE(QVProjectContext::Resolve<OculusProvider>());
    EXPECT_FALSE(QVSceneContext::Resolve<SaveManager>());
}

struct Listener : Tracked {
    std::string Heard;
    void OnBonus(const WaveBonus& bonus) { Heard += std::to_string(bonus.Money); }
};

TEST_F(Contexts, TheBusDeliversByTypeOncePerHandlerInOrder) {
    Listener listener;
    auto shortLived = std::make_unique<Tracked>();
    Events::Subscribe(&listener, &Listener::OnBonus);
    Events::Subscribe(&listener, &Listener::OnBonus);
    Events::Subscribe<WaveBonus>(shortLived.get(), [&] {
        listener.Heard += 'a';
        Events::Subscribe<WaveBonus>(&listener, [&] { listener.Heard += 'b'; });
    });

    // Gives "1a": OnBonus runs once despite two subscriptions, and the handler added during
    // delivery waits for the next event. The second bonus gives "2b", since the owner of 'a' is
    // gone by then, and after Clear nothing is heard.
    Events::Fire(WaveBonus{.Money = 1});
    Events::Fire(StartWave{.Index = 9});
    shortLived.reset();
    Events::Fire(WaveBonus{.Money = 2});
    Events::Clear();
    Events::Fire(WaveBonus{.Money = 3});
    EXPECT_EQ(listener.Heard, "1a2b");
}

}  // namespace
}  // namespace Quorvil
