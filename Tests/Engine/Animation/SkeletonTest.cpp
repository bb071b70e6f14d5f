/*
 * Plays one-second animations of a tiny rig to show when a completion callback runs, what drops
 * it, and what a wrong name or a new rig leaves in place. PlayCounted starts an animation whose
 * callback raises a counter, and Wait moves time on.
 */
#include "Engine/Animation/Skeleton.h"

#include "Engine/EngineTest.h"

namespace Engine {
namespace {

std::shared_ptr<Rig> MakeRig(const std::string& secondSkin) {
    return Rig::Decode(R"({"bones": {"root": null}, "start": "idle", "skins": {"skin1": [], ")" + secondSkin +
                       R"(": []}, "animations": {"idle": {"length": 2}, "in": {"length": 1}, "out": {"length": 1}}})");
}

class SkeletonTest : public EngineTest {
protected:
    // The skeleton member is made before this body runs, so it can take its rig here.
    SkeletonTest() { skeleton.SetRig(MakeRig("skin2")); }
    void PlayCounted(Owner owner) {
        skeleton.PlayOnce("in", owner, [this] { ++completions; });
    }

    Skeleton& skeleton = Make(R"({"Skeleton": {}})").Get<Skeleton>();
    int completions = 0;
};

TEST_F(SkeletonTest, CompletesOnceAtItsTimeScaleAndHolds) {
    skeleton.timeScale = 2;
    PlayCounted(skeleton);
    // At a time scale of 2 the one-second animation ends after 0.5 seconds, between this wait and
    // the next.
    Wait(0.45f);
    EXPECT_EQ(completions, 0);
    Wait(0.1f);
    EXPECT_EQ(completions, 1);
    Wait(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(skeleton.AnimationName(), "in");
}

TEST_F(SkeletonTest, DropsTheCallbackWithItsAnimationOrOwner) {
    const std::function<void(Object&)> interruptions[] = {
        [&](Object&) { skeleton.Loop("idle"); }, [&](Object&) { skeleton.PlayOnce("in"); },
        [&](Object&) { skeleton.ClearAnimation(); }, [&](Object&) { skeleton.Initialize(); },
        [](Object& owner) { owner.End(); }};
    for (const auto& interrupt : interruptions) {
        Object owner;
        PlayCounted(owner);
        Wait(0.5f);
        // Halfway through, so the callback is still pending, and the 3 seconds that follow would
        // let it run if it were kept.
        interrupt(owner);
        Wait(3);
        EXPECT_EQ(completions, 0) << "interruption " << &interrupt - interruptions;
    }
}

TEST_F(SkeletonTest, ACallbackMayPlayTheNextAnimationOrDestroyTheNode) {
    // A handle, since a reference could not be asked whether the node is gone.
    const Handle<Node> node = skeleton.GetNode();
    skeleton.PlayOnce("in", skeleton, [&] { skeleton.PlayOnce("out", skeleton, [&] { node->Destroy(); }); });
    Wait(1.5f);
    EXPECT_EQ(skeleton.AnimationName(), "out");
    Wait(1);
    EXPECT_FALSE(node);
}

TEST_F(SkeletonTest, UnknownNamesAreErrorsThatChangeNothing) {
    skeleton.SetSkin("skin2");
    skeleton.SetSkin("skin9");
    skeleton.Loop("fly");
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(skeleton.SkinName(), "skin2");
    // The rig's start animation goes on, as the unknown one was refused.
    EXPECT_EQ(skeleton.AnimationName(), "idle");
}

TEST_F(SkeletonTest, TakesAnotherRigBeforeItsSkinIsKnown) {
    skeleton.initialSkin = "skin2";
    PlayCounted(skeleton);
    // For a moment the initial skin names one that this rig lacks. That must log nothing, or
    // TearDown would fail the test.
    skeleton.SetRig(MakeRig("skin3"));
    skeleton.initialSkin = "skin3";
    skeleton.Initialize();
    EXPECT_EQ(skeleton.SkinName(), "skin3");
    EXPECT_EQ(skeleton.AnimationName(), "idle");
}

}  // namespace
}  // namespace Engine
