// Particles need a packed sprite, so they are tested here.
#include "Engine/Animation/Particles.h"

#include "Engine/Core/Random.h"
#include "Engine/RecordingGraphics.h"
#include "Engine/Render/Renderer.h"
#include "Packer/PackerTest.h"

namespace Engine {
namespace {

class ParticlesTest : public Packer::PackerTest {
protected:
    ParticlesTest() {
        // Must be set before PackAll(), which starts the engine with this platform.
        platform.graphics = &graphics;
        Source("Art/bits.svg", Svg("<g data-sprite='dot'><circle r='4'/></g>"));
        PackAll();
    }
    // The members of this class die before those of the base, so the engine has to go first, or it
    // would outlive the graphics it points to.
    ~ParticlesTest() override { runtime.reset(); }

    static Particles& MakeEmitter(const std::string& settings) {
        const std::string emitter = R"({"Particles": {"sprites": ["bits/dot"], "count": 4, )" + settings + "}}";
        return *Make(R"({"Canvas": {}, "children": [)" + emitter + "]}").FindBelow<Particles>();
    }
    // Each sprite is a polygon, drawn as a fan of triangles around its first corner.
    long Drawn() {
        Service<Renderer>().Draw();
        long polygons = 0;
        const Graphics::Vertex* fan = nullptr;
        for (size_t i = 0; i + 2 < graphics.vertices.size(); i += 3) {
            const Graphics::Vertex& first = graphics.vertices[i];
            // The triangles of one fan share their first corner, so a polygon begins where that
            // corner moves: the six triangles of an octagon count once.
            if (first.u > 0 && (!fan || fan->x != first.x || fan->y != first.y)) ++polygons;
            fan = &first;
        }
        return polygons;
    }

    RecordingGraphics graphics;
};

TEST_F(ParticlesTest, ABurstLivesOnceAndLeavesTheGamesChanceAlone) {
    // A copy of the game's generator. Had the burst drawn from the original, the two would differ
    // at the end.
    Generator untouched = Random();
    Particles& burst = MakeEmitter(R"("life": 1)");
    Wait(0.5f);
    EXPECT_EQ(Drawn(), 0);
    burst.Play();
    Wait(0.5f);
    EXPECT_EQ(Drawn(), 4);
    Wait(0.6f);
    EXPECT_EQ(Drawn(), 0);
    EXPECT_EQ(Random().Float(), untouched.Float());
}

TEST_F(ParticlesTest, AStreamFillsUpAndGoesOn) {
    // Four particles with a life of 1 make one every 0.25 seconds: by 0.4 two are out, those of 0
    // and 0.25.
    MakeEmitter(R"("life": 1, "loop": true)");
    Wait(0.4f);
    EXPECT_EQ(Drawn(), 2);
    Wait(5);
    EXPECT_EQ(Drawn(), 4);
}

}  // namespace
}  // namespace Engine
