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
        platform.graphics = &graphics;
        Source("Art/bits.svg", Svg("<g data-sprite='dot'><circle r='4'/></g>"));
        PackAll();
    }
    ~ParticlesTest() override { runtime.reset(); }

    static Particles& MakeEmitter(const std::string& settings) {
        const std::string emitter = R"({"Particles": {"sprites": ["bits/dot"], "count": 4, )" + settings + "}}";
        return *Make(R"({"Canvas": {}, "children": [)" + emitter + "]}").FindBelow<Particles>();
    }
    long Drawn() {
        constexpr int kVerticesOfASprite = 6;
        Service<Renderer>().Draw();
        const auto textured = [](const Graphics::Vertex& vertex) { return vertex.u > 0; };
        return std::ranges::count_if(graphics.vertices, textured) / kVerticesOfASprite;
    }

    RecordingGraphics graphics;
};

TEST_F(ParticlesTest, ABurstLivesOnceAndLeavesTheGamesChanceAlone) {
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
    MakeEmitter(R"("life": 1, "loop": true)");
    Wait(0.4f);
    EXPECT_EQ(Drawn(), 2);
    Wait(5);
    EXPECT_EQ(Drawn(), 4);
}

}  // namespace
}  // namespace Engine
