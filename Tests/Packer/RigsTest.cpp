/*
 * Packs a small doll rig and checks its poses, its choice of parts and the faults of rigs and
 * templates. The constructor only writes the doll's sources; each test adds its own and then
 * packs, through PackAll() when it needs a rig and through Faults() when packing must fail.
 * Drawings and joints use SVG coordinates, where y points down, while poses come out with y
 * pointing up.
 */
#include "Engine/Animation/Rig.h"
#include "Packer/PackerTest.h"

namespace Packer {
namespace {

using Engine::Resources;
using Engine::Rig;
using Engine::Sprite;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kTolerance = 0.01f;

class RigsTest : public PackerTest {
protected:
    // Each part is known by its width.
    RigsTest() {
        Source("Rigs/doll.svg",
               Svg(Part("body", 10) + Part("open", 20) + Part("shut", 30) + Part("wink", 40) + Part("cap", 50)));
        // The doll has no drawing called hat. Only skin2 maps that name to one, cap, so in skin1
        // the hat slot stays empty even while blink asks for hat.
        Source("Rigs/doll.yaml", R"(path: doll
bones: {head: [body, 0, -30], body: [root, 0, -10]}
slots: [body, {name: eyes, bone: head, part: open}, {name: hat, bone: head, part: none}]
palette: {cloth: "#f00"}
skins:
  skin1: {}
  skin2: {parts: {hat: cap, shut: wink}}
  skin3: {palette: {cloth: "#00f"}}
animations:
  bow: {body.rotate: {0: 0, 1: 90}, head.y: -5}
  blink: {eyes.part: {0: open, 1: shut}, hat.part: {0: hat, 2: none}}
  fade: {like: blink, eyes.part: {1: open}, head.alpha: 0.5}
  peek: {like: [bow, blink, fade]}
stills: [{path: "image/doll/{n}", skins: all, size: [64, 48]}]
)");
    }

    // Only the body has the class cloth, so a skin that recolors cloth changes no other part.
    static std::string Part(const std::string& name, int width) {
        return fmt::format("<g data-part='{}'><rect class='{}' width='{}' height='10'/></g>", name,
                           name == "body" ? "cloth" : "", width);
    }
    // The skin has to be one of the rig's, since the result of the search is dereferenced.
    static std::vector<Rig::Placed> Pose(const Rig& rig, const char* skin, const char* animation, float time) {
        return rig.Pose(*rig.FindSkin(skin), {rig.FindAnimation(animation), time});
    }
    // Rounds down to tens, because a sprite is a little wider than its drawing: 11 still counts as
    // the body's 10. A slot that shows nothing adds no entry.
    static std::vector<int> Widths(const Rig& rig, const char* skin, const char* animation, float time) {
        std::vector<int> widths;
        for (const Rig::Placed& placed : Pose(rig, skin, animation, time)) {
            widths.push_back(static_cast<int>(rig.GetSprite(placed.sprite)->size.x) / 10 * 10);
        }
        return widths;
    }
};

TEST_F(RigsTest, BonesTurnClockwiseAboutTheirJointsAndCarryTheirChildren) {
    PackAll();
    const auto rig = Resources::Load<Rig>("doll");
    // With y up, the head's joint starts at (0, 30). Its y of -5 lifts it to 35, which is 25 above
    // the body's joint at (0, 10), and the quarter turn clockwise carries it to (25, 10).
    const Engine::Vec3 neck = Pose(*rig, "skin1", "bow", 1).at(1).place.Point({0, 30});
    EXPECT_NEAR(neck.x, 25, kTolerance);
    EXPECT_NEAR(neck.y, 10, kTolerance);

    // Halfway between no animation and bow's 90 degrees is a turn of 45, so the x axis points down
    // by sin 45 = sqrt(0.5).
    const auto halfway = rig->Pose(rig->Skins().front(), {}, {rig->FindAnimation("bow"), 1}, 0.5f);
    EXPECT_NEAR(halfway.at(0).place.x.y, -std::sqrt(0.5f), kTolerance);
}

TEST_F(RigsTest, SkinsAndAnimationsChooseParts) {
    PackAll();
    const auto rig = Resources::Load<Rig>("doll");
    EXPECT_THAT(Widths(*rig, "skin1", "blink", 1), ElementsAre(10, 30));
    EXPECT_THAT(Widths(*rig, "skin2", "blink", 1), ElementsAre(10, 40, 50));
    EXPECT_THAT(Widths(*rig, "skin2", "blink", 2), ElementsAre(10, 40));
    // fade's own eyes track replaces the whole of blink's, so the eyes stay open. The hat's track
    // still comes from blink and ends at 2.
    EXPECT_THAT(Widths(*rig, "skin2", "fade", 2), ElementsAre(10, 20));
    EXPECT_EQ(Pose(*rig, "skin2", "fade", 0).back().color.a, 0.5f);
    EXPECT_THAT(Widths(*rig, "skin2", "peek", 1), ElementsAre(10, 20, 50)) << "the last likeness wins";
    EXPECT_NEAR(Pose(*rig, "skin2", "peek", 1).at(0).place.x.y, -1, kTolerance) << "and the first still counts";

    const auto red = Pose(*rig, "skin1", "bow", 0), blue = Pose(*rig, "skin3", "bow", 0);
    EXPECT_NE(red.at(0).sprite, blue.at(0).sprite);
    EXPECT_EQ(red.at(1).sprite, blue.at(1).sprite) << "a part that the palette leaves alone is shared";
    EXPECT_NEAR(Resources::Load<Sprite>("image/doll/3")->size.y, 48, 1);
}

TEST_F(RigsTest, AnExtendingRigReplacesWholeTracksAndParts) {
    Source("Rigs/giant.svg", Svg(Part("body", 60) + Part("hat", 70)));
    // The single key of 0 replaces the doll's whole body.rotate track, so at 1 the body has not
    // turned and the head has only risen from 30 to 35. The giant also draws a hat, which blink
    // then shows in skin1.
    Source("Rigs/giant.yaml", "{path: giant, extends: doll, animations: {bow: {body.rotate: {0.5: 0}}}}");
    PackAll();
    const auto rig = Resources::Load<Rig>("giant");
    EXPECT_THAT(Widths(*rig, "skin1", "bow", 0), ElementsAre(60, 20));
    EXPECT_THAT(Widths(*rig, "skin1", "blink", 0), ElementsAre(60, 20, 70));
    EXPECT_NEAR(Pose(*rig, "skin1", "bow", 1).at(1).place.Point({0, 30}).y, 35, kTolerance);
}

TEST_F(RigsTest, APartOfThinLinesFarFromTheOriginIsKept) {
    // The lines span x = -26 to 26, and the stroke and the clear edge bring these 52 units to
    // about 54. They come no nearer to the origin than y = -34.
    Source("Rigs/kite.svg", Svg("<path data-part='line' d='M-26-78l6 44M26-78l-6 44' fill='none' stroke='#000' "
                                "stroke-linejoin='round'/>"));
    Source("Rigs/kite.yaml", "{path: kite, slots: [line]}");
    PackAll();
    EXPECT_NEAR(Resources::Load<Rig>("kite")->GetSprite(0)->size.x, 54, 2);
}

TEST_F(RigsTest, FaultsNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"bones: {tail: [rump, 0, 0]}", "no bone rump"},
        {"bones: {a: [b, 0, 0], b: [a, 0, 0]}", "hangs on itself"},
        {"skins: {skin1: {parts: {hat: crown}}}", "the part crown"},
        {"skins: {skin1: {parts: {hut: cap}}}", "no slot or part hut"},
        {"animations: {wag: {tail.rotate: 1}}", "no bone tail"},
        {"animations: {wag: {head.x: {1: 2 wobble}}}", "not an ease"},
        {"animations: {wag: {like: wag}}", "like itself"},
        {"start: run", "no animation run"},
        {"stills: [{path: a/b, skin: skin9}]", "no skin skin9"},
    };
    for (const auto& [line, fault] : cases) {
        Source("Rigs/bad.yaml", "path: bad\nextends: doll\n" + line);
        EXPECT_THAT(Faults(), testing::AllOf(HasSubstr("bad.yaml:3:"), HasSubstr(fault)));
    }
}

TEST_F(RigsTest, ATemplatesClipsSkinsAndAnimationsAreChecked) {
    // The twin adds nothing of its own, so the last two cases search the skins and animations it
    // takes from the doll.
    Source("Rigs/twin.yaml", "{path: twin, extends: doll}");
    Source("Clips/common.yaml", "pop: {.scale: {0: 0, 1: 1}}");
    const std::pair<std::string, std::string> cases[] = {
        {"ClipPlayer: {clip: hop}", "Clips/hop"},
        {"ClipPlayer: {clip: {.size: 1}}", "channel"},
        {"Animator: {states: {in: {clip: pop, next: idle}}}", "no state idle"},
        {"Skeleton: {rig: twin, skin: skin9, animation: bow}", "the rig 'twin' has no skin 'skin9'"},
        {"Skeleton: {rig: twin, skin: skin1, animation: run}", "the rig 'twin' has no animation 'run'"},
    };
    for (const auto& [line, fault] : cases) {
        Source("Templates/bad.yaml", "name: bad\n" + line);
        EXPECT_THAT(Faults(), testing::AllOf(HasSubstr("bad.yaml:2:"), HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace Packer
