/*
 * Draws small scenes into a RecordingGraphics and reads order, colours, areas and texture uploads
 * back from it. The first tests use plain blocks for draw order, cameras, tints and clipping. The
 * tile tests show pages of 8 by 8 tiles and count how many are uploaded and drawn in a frame, with
 * Sharp telling when there is nothing finer to wait for. The last ones feed a Batcher by hand.
 * What was drawn lasts until the next frame begins, so a test reads it before drawing again.
 */
#include <gmock/gmock.h>

#include "Engine/Assets/Sprite.h"
#include "Engine/EngineTest.h"
#include "Engine/RecordingGraphics.h"
#include "Engine/Render/Batcher.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Picture.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TileCache.h"
#include "Engine/Scene/Behaviours.h"
#include "Engine/UI/Image.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Adds up the triangles whichever way they wind. Where two overlap, the area counts twice.
float AreaOf(std::span<const Graphics::Vertex> vertices) {
    float area = 0;
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const auto &a = vertices[i], &b = vertices[i + 1], &c = vertices[i + 2];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

// Comes out as one quad of six vertices, by which the tests count blocks.
struct Block : Drawable {
    void Draw(Painter& painter) override { painter.Fill(GetNode().LocalRect(), {}); }
};
struct Lamp : Drawable {
    void Draw(Painter& painter) override { painter.Fill(GetNode().LocalRect(), {.additive = true}); }
};
struct Board : Surface {};
struct Overlay : Surface {
    Overlay() { screen = true; }
};
struct Frame : Clipper {};

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        platform.graphics = &graphics;
        // From here on a template can name these in its JSON.
        Service<Behaviours>().Add<Block>("Block");
        Service<Behaviours>().Add<Lamp>("Lamp");
        Service<Behaviours>().Add<Board>("Board");
        Service<Behaviours>().Add<Overlay>("Overlay");
        Service<Behaviours>().Add<Frame>("Frame");
    }

    // The platform points to the graphics member, which is destroyed before the base class's
    // runtime would be, so the runtime has to end first.
    ~RenderTest() override { runtime.reset(); }

    static Camera& MakeCamera() { return Make(R"({"at": [0, 1, -10], "Camera": {}})").Get<Camera>(); }
    static std::vector<std::string> DrawOrder() {
        std::vector<std::string> names;
        for (const DrawItem& item : BuildDrawList()) names.push_back(item.drawable->GetNode().name);
        return names;
    }

    RecordingGraphics graphics;
};

TEST_F(RenderTest, DrawsByOrderThenHeightThenTreeAndTheScreenLast) {
    MakeCamera();
    Make(R"({"children": [
        {"name": "hud", "Overlay": {}, "Block": {}},
        {"name": "sign", "Board": {}, "Block": {}, "children": [{"name": "label", "Sort": {"order": -99}, "Block": {}}]},
        {"name": "near", "at": [0, -1], "Sort": {}, "Block": {}, "children": [{"name": "hat", "at": [0, 9], "Block": {}}]},
        {"name": "far", "at": [0, 2], "Sort": {}, "Block": {}},
        {"name": "hidden", "active": false, "Block": {}},
        {"name": "ground", "at": [0, -5], "Sort": {"order": -30}, "Block": {}}]})");
    // The lowest sort order comes first, then what stands higher. The hat is 9 above near but has
    // no Sort, so it is drawn along with it, and the label's order of -99 does not take it out of
    // its board.
    EXPECT_THAT(DrawOrder(), ElementsAre("ground", "far", "near", "hat", "sign", "label", "hud"));
}

TEST_F(RenderTest, ARoomsCameraTakesOverWhileItExists) {
    Camera& island = MakeCamera();
    Make(R"({"name": "world", "children": [{"name": "tree", "Block": {}}]})");
    // This camera sees its parent, the room, so the tree is left out for as long as the room
    // exists.
    Node& room = Make(
        R"({"name": "room", "children": [{"name": "eye", "Camera": {"sees": ".."}}, {"name": "bed", "Block": {}}]})");
    EXPECT_EQ(Camera::Main(), &room.Child(0).Get<Camera>());
    EXPECT_THAT(DrawOrder(), ElementsAre("bed"));
    room.Destroy();
    EXPECT_EQ(Camera::Main(), &island);
    EXPECT_THAT(DrawOrder(), ElementsAre("tree"));
}

TEST_F(RenderTest, ConvertsBetweenScreenAndWorld) {
    Camera& camera = MakeCamera();
    // The top of the screen at depth 20 is 20 * tan(30 degrees) = 11.547 above the camera, which
    // stands at 1.
    EXPECT_NEAR(camera.ScreenToWorld({360, 1280, 20}).y, 1 + 11.547f, 1e-3);
    // Behind the camera the picture is mirrored, which is what makes the scene follow a finger.
    EXPECT_NEAR(camera.ScreenToWorld({360, 1280, -1}).y, 1 - 0.577f, 1e-3);

    camera.GetNode().yaw = 3;
    Node& sign = Make(R"({"name": "sign", "at": [2, -3, 10], "rotate": 30, "scale": 0.01})");
    // The corner of a turned and scaled sign goes to the screen and back in two ways: through the
    // camera, using the depth, and through the sign's own plane, without it. The 0.1 allowed there
    // is in the sign's units, 0.001 in the world.
    const Vec3 corner = sign.ToWorld().Point({100, 50, 0});
    const Vec3 pixel = camera.WorldToScreen(corner);
    EXPECT_LT(Length(camera.ScreenToWorld(pixel) - corner), 1e-3);
    EXPECT_LT(Length(ProjectionOf(sign)->ToLocal(pixel.XY()).value() - Vec2{100, 50}), 0.1);
}

TEST_F(RenderTest, TheDayTintLeavesTheSkyAndTheNightTintMakesItDeepBlue) {
    Camera& camera = MakeCamera();
    // No tint has been set yet, so the sky keeps its own colour.
    EXPECT_NEAR(camera.TintedSky()[1].g, camera.sky[1].g, 1e-6);
    camera.skyTint = {0.0627f, 0.0627f, 0.0941f, 0.5f};
    for (const Color color : camera.TintedSky()) {
        EXPECT_GT(color.b, 0.25f);
        EXPECT_LT(std::max(color.r, color.g), color.b * 0.65f);
    }
}

TEST_F(RenderTest, ATintColoursAllUnderItButAddedLightAndWhatACanvasShows) {
    Node& island = Make(R"({"name": "hud", "Overlay": {}, "children": [{"name": "island", "children": [
        {"name": "house", "at": [40, 40], "size": [20, 20], "Block": {}, "children": [
            {"name": "roof", "at": [0, 30], "size": [20, 20], "Block": {}}]},
        {"name": "lamp", "at": [100, 40], "size": [20, 20], "Lamp": {}},
        {"name": "sign", "at": [160, 40], "Board": {}, "children": [{"name": "label", "size": [20, 20], "Block": {}}]}]}]})")
                       .Child(0);
    island.tint = {0.5f, 0.5f, 1, 1};
    // Tints multiply down the tree: 0.5 * 0.5 in red and 0.5 * 1 in green give 64 and 128, for the
    // house and for the roof under it. The lamp is added light, which shows as alpha 0, and it
    // stays white, as does the label on its board.
    island.At("house").tint = {0.5f, 1, 1, 1};
    Service<Renderer>().Draw();
    std::vector<std::array<int, 4>> colors;  // of each block's first corner
    // Six vertices make a block, so a step lands on the first corner of the next one.
    for (size_t i = 0; i < graphics.vertices.size(); i += 6) {
        const std::uint8_t* color = graphics.vertices[i].color;
        colors.push_back({color[0], color[1], color[2], color[3]});
    }
    EXPECT_THAT(colors, ElementsAre(ElementsAre(64, 128, 255, 255), ElementsAre(64, 128, 255, 255),
                                    ElementsAre(255, 255, 255, 0), ElementsAre(255, 255, 255, 255)));
}

TEST_F(RenderTest, ClipsFadesAndDropsWhatIsOutOfSight) {
    Make(R"({"name": "hud", "Overlay": {}, "opacity": 0.5, "children": [
        {"name": "list", "at": [100, 100], "size": [100, 100], "Frame": {}, "children": [
            {"name": "half", "at": [0, 50], "size": [20, 20], "opacity": 0.5, "Block": {}},
            {"name": "below", "at": [0, -70], "size": [20, 20], "Block": {}}]},
        {"name": "offScreen", "at": [-50, 100], "size": [20, 20], "Block": {}}]})");
    Service<Renderer>().Draw();
    // One quad is left. The list spans heights 50 to 150. half is centred on 150 and is cut to 140
    // to 150, below ends at 40, and offScreen ends at x = -40.
    ASSERT_EQ(graphics.vertices.size(), 6u);
    for (const Graphics::Vertex& vertex : graphics.vertices) {
        EXPECT_THAT(vertex.y, testing::AnyOf(140, 150));
        // 0.5 * 0.5 * 255 rounds to 64, in the colour channels as well as in alpha.
        EXPECT_THAT(vertex.color, testing::Each(64));
    }
}

class TileCacheTest : public RenderTest {
protected:
    // At its finest a page has 64 tiles, one level coarser 16, and at level 2 it has 4.
    static constexpr int kAcross = 8, kTiles = kAcross * kAcross, kPixels = kAcross * Tile::kInside;

    // A page of its own, drawn `side` pixels wide from the screen's bottom left.
    Picture& Show(float side) {
        // A new texture shares no tiles with other pages. It reads packed when it is asked for its
        // bytes and not here, so a test that wants other bytes must change packed before the page
        // is drawn.
        const auto page = std::make_shared<Texture>(kPixels, kPixels, [this] { return packed; });
        Picture& picture = Make(R"({"Overlay": {}, "Picture": {}})").Get<Picture>();
        picture.sprite =
            std::make_shared<Sprite>(Sprite{.texture = page, .pixels = {0, 0, kPixels, kPixels}, .size = {side, side}});
        return picture;
    }
    int LoadedByAFrame() {
        Service<Renderer>().Draw();
        // A tile that loads is one upload, and taking the count clears it for the next frame.
        return std::exchange(graphics.updates, 0);
    }
    // Draws until every tile is as fine as it is wanted.
    int LoadedUntilSharp() {
        constexpr int kMostFrames = 200;
        // Draws before asking, since Sharp speaks of the last frame drawn.
        int loaded = LoadedByAFrame();
        for (int frame = 0; !Service<Renderer>().Sharp(); ++frame) {
            // Turns tiles that never sharpen into a failed test instead of one that hangs.
            if (frame == kMostFrames) {
                ADD_FAILURE() << "the tiles never sharpen";
                break;
            }
            loaded += LoadedByAFrame();
        }
        return loaded;
    }
    // Holds for frames with nothing but untrimmed tiles, at six vertices a quad.
    int TilesDrawn() const { return static_cast<int>(graphics.vertices.size()) / 6; }

    std::string packed = PackTiles({kPixels, kPixels}, std::vector<std::uint8_t>(size_t{kPixels} * kPixels * 4, 255));
};

TEST_F(TileCacheTest, LoadsWhatIsInSightAsFinelyAsItIsSeenAndSharpensOverSeveralFrames) {
    Node& node = Show(100).GetNode();
    // At 100 pixels the whole page is seen at level 2, which has 2 by 2 tiles.
    EXPECT_EQ(LoadedByAFrame(), 4);
    EXPECT_EQ(LoadedByAFrame(), 0);

    node.scale = {20, 20};  // three columns and six rows of it fit the screen
    // The page is now 2000 pixels wide and a tile 250. This frame loads one share but draws all
    // 18, because the coarse tiles that are already there stand in for the rest.
    EXPECT_EQ(LoadedByAFrame(), TileCache::kSharpenedAFrame);
    EXPECT_EQ(TilesDrawn(), 18);
    EXPECT_FALSE(Service<Renderer>().Sharp());
    EXPECT_EQ(LoadedByAFrame(), 18 - TileCache::kSharpenedAFrame);
    EXPECT_TRUE(Service<Renderer>().Sharp());
}

// Beyond a frame's share, a page that has no coarser tile loaded yet loads its coarsest ones to stand in.
TEST_F(TileCacheTest, ANewPageIsShownWholeAtOnceAndSharpensOverSeveralFrames) {
    constexpr int kCoarsest = 4;
    Show(700);
    const int first = LoadedByAFrame();
    EXPECT_GT(first, TileCache::kSharpenedAFrame);
    EXPECT_LE(first, TileCache::kSharpenedAFrame + kCoarsest);
    EXPECT_EQ(TilesDrawn(), kTiles);
    EXPECT_FALSE(Service<Renderer>().Sharp());
    // The first frame is counted in frames but not in loaded, which leaves 64 tiles less one
    // share. The frame count below works out for a share that divides 64.
    int frames = 1, loaded = 0;
    for (; !Service<Renderer>().Sharp(); ++frames) {
        loaded += LoadedByAFrame();
        EXPECT_EQ(TilesDrawn(), kTiles);
    }
    EXPECT_EQ(loaded, kTiles - TileCache::kSharpenedAFrame);
    EXPECT_EQ(frames, kTiles / TileCache::kSharpenedAFrame);
    EXPECT_EQ(LoadedByAFrame(), 0);
}

TEST_F(TileCacheTest, TheTilesUnseenTheLongestMakeRoom) {
    constexpr int kCoarsest = 4;
    Show(700);
    Node& first = Show(700).GetNode();
    EXPECT_LE(LoadedUntilSharp(), 2 * (kTiles + kCoarsest));
    first.SetActive(false);
    // With the page that stays and the first one, these make one page more than the slots hold, so
    // one has to give way.
    for (int i = 1; i < TileCache::kSlots / kTiles; ++i) {
        Node& passing = Show(700).GetNode();
        EXPECT_GE(LoadedUntilSharp(), kTiles);
        passing.SetActive(false);
    }
    // The page that stayed in sight kept its tiles, and the one that left first lost all of them.
    EXPECT_EQ(LoadedUntilSharp(), 0);
    first.SetActive(true);
    EXPECT_GE(LoadedUntilSharp(), kTiles);
}

// Frames that each fit, but together hold more than the texture, are all drawn sharp: what was seen least lately makes
// room.
TEST_F(TileCacheTest, FramesThatEachFitAreDrawnSharpThoughTogetherTheyHoldMoreThanTheTexture) {
    constexpr int kPages = TileCache::kSlots / kTiles - 1;
    const auto show = [&](int pages) {
        std::vector<Node*> shown;
        for (int i = 0; i < pages; ++i) shown.push_back(&Show(700).GetNode());
        // The first frame is drawn whatever Sharp says, as its answer does not know the new pages
        // yet.
        for (int frame = 0; frame < 100 && (frame == 0 || !Service<Renderer>().Sharp()); ++frame) LoadedByAFrame();
        EXPECT_TRUE(Service<Renderer>().Sharp());
        for (Node* node : shown) node->SetActive(false);
    };
    show(kPages);
    // Nothing is in sight during these frames, so the tiles of the hidden pages just grow older.
    for (int i = 0; i < 100; ++i) LoadedByAFrame();
    show(kPages);
    show(2);
}

TEST_F(TileCacheTest, AFrameThatDoesNotFitIsDrawnWholeButCoarserAndDoesNotThrash) {
    constexpr int kPages = TileCache::kSlots / kTiles + 1;
    for (int i = 0; i < kPages; ++i) Show(700);
    LoadedUntilSharp();
    // One page too many for the slots, so all of them are drawn a level coarser, with 16 tiles in
    // place of 64.
    EXPECT_EQ(TilesDrawn(), kPages * kTiles / 4);
    // If tiles were pushing one another out, this frame would have to load some again.
    EXPECT_EQ(LoadedByAFrame(), 0);
}

// Coarser art takes up to a quarter of the tiles; once the finer ones would all fit again, the art sharpens back.
TEST_F(TileCacheTest, ArtThatWasDrawnCoarserForWantOfRoomIsDrawnFinelyOnceItFitsAgain) {
    constexpr int kFitting = TileCache::kSlots / kTiles;
    std::vector<Node*> shown;
    // Runs up to kFitting inclusive, which is one page more than fits. Hiding the last one brings
    // the rest back within the slots.
    for (int i = 0; i <= kFitting; ++i) shown.push_back(&Show(700).GetNode());
    LoadedUntilSharp();
    EXPECT_EQ(TilesDrawn(), (kFitting + 1) * kTiles / 4);
    shown.back()->SetActive(false);
    // One more frame without the hidden page before the wait, which would stop at the first frame
    // that counts as sharp, even a coarse one.
    LoadedByAFrame();
    LoadedUntilSharp();
    EXPECT_EQ(TilesDrawn(), kFitting * kTiles);
}

// The texture starts with half of its rows. A frame that needs more is drawn coarser at once, without waiting for it to
// grow, and finely once it has; it never draws from, nor fills, rows that are not there yet.
TEST_F(TileCacheTest, AFrameThatWantsMoreThanTheFirstRowsIsDrawnCoarserUntilTheTextureHasGrown) {
    constexpr int kPages = TileCache::kFirstSlots / kTiles + 1;
    for (int i = 0; i < kPages; ++i) Show(700);
    // Set before the first draw, so the growth is pending from the moment it is asked for.
    graphics.growth = Graphics::Growth::Growing;
    // Enough for every tile that fits to have come.
    for (int frame = 0; frame < 100; ++frame) LoadedByAFrame();
    // Asked for once, although a hundred frames wanted it.
    EXPECT_EQ(graphics.growths, 1);
    EXPECT_FALSE(Service<Renderer>().Sharp());
    EXPECT_EQ(TilesDrawn(), kPages * kTiles / 4);
    EXPECT_EQ(graphics.updatesBeyondRows, 0);
    // The first half of the rows ends at v = 0.5, as v is measured on the whole height.
    for (const Graphics::Vertex& vertex : graphics.vertices) EXPECT_LE(vertex.v, 0.5f);

    graphics.growth = Graphics::Growth::Grown;
    LoadedUntilSharp();
    EXPECT_EQ(TilesDrawn(), kPages * kTiles);
    EXPECT_EQ(LoadedByAFrame(), 0);
    EXPECT_EQ(graphics.growths, 1);
}

// What was placed before the texture grew is drawn from where it was, and not loaded again.
TEST_F(TileCacheTest, TilesPlacedBeforeTheTextureGrewStayWhereTheyWere) {
    // With room for the stand-ins that they take while they sharpen.
    for (int i = 0; i < TileCache::kFirstSlots / kTiles - 1; ++i) Show(700);
    LoadedUntilSharp();
    EXPECT_EQ(graphics.growths, 0);
    // A copy, because the next frame clears the recorded vertices.
    const std::vector<Graphics::Vertex> before = graphics.vertices;
    // The pages so far are one short of the first rows, so these two pass them by one page and
    // make the texture grow.
    Node& more = Show(700).GetNode();
    Node& yetMore = Show(700).GetNode();
    EXPECT_GE(LoadedUntilSharp(), 2 * kTiles);
    EXPECT_EQ(graphics.growths, 1);
    more.SetActive(false);
    yetMore.SetActive(false);
    EXPECT_EQ(LoadedByAFrame(), 0);
    ASSERT_EQ(graphics.vertices.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        // Equal before and after, so the coordinates have to be fractions of the full height from
        // the start. Measured on the first rows, they would shift when the texture grows.
        EXPECT_EQ(graphics.vertices[i].u, before[i].u);
        EXPECT_EQ(graphics.vertices[i].v, before[i].v);
    }
}

// A texture that cannot grow leaves the cache as it was: the art that does not fit stays coarser, and sharp.
TEST_F(TileCacheTest, ATextureThatFailsToGrowLeavesTheArtCoarserAtTheFirstSize) {
    constexpr int kPages = TileCache::kFirstSlots / kTiles + 1;
    for (int i = 0; i < kPages; ++i) Show(700);
    graphics.growth = Graphics::Growth::Failed;
    // Comes to an end although the art is coarse, because after the failure nothing finer is
    // wanted. Asking again would bring the count of growths past 1.
    LoadedUntilSharp();
    EXPECT_EQ(TilesDrawn(), kPages * kTiles / 4);
    EXPECT_EQ(LoadedByAFrame(), 0);
    EXPECT_EQ(graphics.growths, 1);
    EXPECT_EQ(graphics.updatesBeyondRows, 0);
}

TEST_F(TileCacheTest, OnlyWhatIsOpaqueAllOverSavesDrawingWhatLiesBehindIt) {
    // Opaque tiles leave out what the first draw call holds under them, so the block must come in a later one.
    Show(10);
    Make(R"({"Overlay": {}, "at": [300, 300], "size": [20, 20], "Block": {}})");
    // Lays a cover over the block, draws twice so that its tiles have come, and looks for the
    // block's lower left corner in the last frame. Hiding the cover afterwards draws nothing, so
    // the vertices are still there to search.
    const auto blockIsDrawn = [&](int clearPixel, float alpha, float degrees) {
        std::vector<std::uint8_t> pixels(size_t{kPixels} * kPixels * 4, 255);
        // The fourth byte of a pixel is its alpha.
        pixels[clearPixel * 4 + 3] = 0;
        packed = PackTiles({kPixels, kPixels}, pixels);
        const auto page = std::make_shared<Texture>(kPixels, kPixels, [this] { return packed; });
        Image& cover =
            Make(R"({"Overlay": {}, "at": [300, 300], "size": [500, 500], "Image": {"tile": true}})").Get<Image>();
        cover.sprite = std::make_shared<Sprite>(
            Sprite{.texture = page, .pixels = {80, 80, 340, 340}, .size = {170, 170}, .border = {10, 10, 10, 10}});
        cover.color.a = alpha;
        cover.GetNode().rotation = degrees;
        LoadedByAFrame();
        LoadedByAFrame();
        cover.GetNode().SetActive(false);
        return std::ranges::any_of(graphics.vertices,
                                   [](const Graphics::Vertex& at) { return at.x == 290 && at.y == 290; });
    };
    // The sprite has two pixels to a unit, so its border of 10 takes 20 pixels and the middle that
    // repeats runs from 100 to 399. A clear pixel at x = 85 is in the border, and the middle still
    // hides the block. The pixels below are the two ends of the middle and both sides of a tile's
    // edge, and there one clear pixel is enough to show the block.
    EXPECT_FALSE(blockIsDrawn(200 * kPixels + 85, 1, 0));
    EXPECT_TRUE(blockIsDrawn(200 * kPixels + 85, 0.9f, 0));
    EXPECT_TRUE(blockIsDrawn(200 * kPixels + 85, 1, 10));
    for (const int x : {100, 125, 126, 399}) EXPECT_TRUE(blockIsDrawn(x * kPixels + x, 1, 0)) << x;
}

TEST_F(TileCacheTest, TheClearCornersOfATileAreLeftOutAndAllThatShowsIsDrawn) {
    // A disc in a page of one tile, drawn much larger than the page.
    constexpr int kSide = Tile::kInside;
    constexpr float kRadius = 50, kShown = 600;
    std::vector<std::uint8_t> pixels(size_t{kSide} * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (std::hypot(x + 0.5f - kSide / 2.0f, y + 0.5f - kSide / 2.0f) < kRadius) {
                std::fill_n(&pixels[(size_t{kSide} * y + x) * 4], 4, std::uint8_t{255});
            }
        }
    }
    const auto areaDrawn = [&](const std::vector<std::uint8_t>& page) {
        const std::string bytes = PackTiles({kSide, kSide}, page);
        // Placed so that all 600 by 600 pixels lie on the screen, whose edges would otherwise cut
        // the area.
        Picture& picture = Make(R"({"Overlay": {}, "at": [300, 400], "Picture": {}})").Get<Picture>();
        picture.sprite = std::make_shared<Sprite>(
            Sprite{.texture = std::make_shared<Texture>(kSide, kSide, [bytes] { return bytes; }),
                   .pixels = {0, 0, kSide, kSide},
                   .size = {kShown, kShown},
                   .pivot = {kShown / 2, kShown / 2}});
        LoadedByAFrame();
        picture.GetNode().SetActive(false);
        return AreaOf(graphics.vertices);
    };
    const float perPixel = kShown / kSide;
    const float trimmed = areaDrawn(pixels);
    // What is left is about the octagon around the disc, widened by the filtering's reach.
    const float octagonSide = 2 * (kRadius + 2) * perPixel;
    // An octagon s across has the area 2 * (sqrt(2) - 1) * s * s. With 126 pixels shown on 600, s
    // is about 495 and the area about 203,000 of 360,000.
    EXPECT_NEAR(trimmed, octagonSide * octagonSide * 2 * (std::sqrt(2.0f) - 1), 0.03 * kShown * kShown);
    EXPECT_LT(trimmed, 0.8f * kShown * kShown);
    // Where all pixels are opaque nothing may be trimmed, so the area is exact.
    EXPECT_EQ(areaDrawn(std::vector<std::uint8_t>(pixels.size(), 255)), kShown * kShown);
}

TEST_F(TileCacheTest, TheSkyIsLeftOutOnlyUnderWhatHidesItAllOver) {
    MakeCamera();
    const Vec2 screen = platform.screenSize;
    // Gives the part of the screen that the sky is drawn on. A clearPixel of -1 leaves the page
    // opaque all over.
    const auto skyShown = [&](int clearPixel, float alpha, float degrees) {
        std::vector<std::uint8_t> pixels(size_t{kPixels} * kPixels * 4, 255);
        if (clearPixel >= 0) pixels[clearPixel * 4 + 3] = 0;
        packed = PackTiles({kPixels, kPixels}, pixels);
        Picture& cover = Show(kPixels / 2.0f);
        cover.color.a = alpha;
        cover.GetNode().rotation = degrees;
        LoadedByAFrame();
        LoadedByAFrame();
        cover.GetNode().SetActive(false);
        EXPECT_EQ(graphics.textures.front(), Graphics::kNoTexture);
        // The sky is the first draw call, so its vertices are those before the first of the second
        // call. at() throws if there is no second one.
        return AreaOf(std::span(graphics.vertices).first(graphics.firsts.at(1))) / (screen.x * screen.y);
    };
    // 504 * 504 of 720 * 1280 pixels, about 0.276.
    const float all = 1, covered = kPixels * kPixels / 4.0f / (screen.x * screen.y);
    // Drawn at half its size, a tile shows on 63 x 63 pixels.
    const float tile = 63 * 63 / (screen.x * screen.y);
    EXPECT_NEAR(skyShown(-1, 1, 0), all - covered, 1e-4);
    EXPECT_NEAR(skyShown(-1, 0.99f, 0), all, 1e-4);
    EXPECT_NEAR(skyShown(-1, 1, 10), all, 1e-4);
    // In the middle of a tile, and where two tiles meet, which both hold it in their rims: around the clear pixel the
    // sky shows, within a quarter of each of those tiles, and the rest of them still hides it.
    for (const int clear : {400 * kPixels + 400, 400 * kPixels + Tile::kInside * 3}) {
        const float shown = skyShown(clear, 1, 0) - (all - covered);
        EXPECT_GT(shown, 0) << clear;
        // Column 400 lies inside one tile, while 378 = 3 * 126 is where two meet, so twice as much
        // sky may show.
        EXPECT_LE(shown, (clear % kPixels == 400 ? 1 : 2) * tile / 4 + 1e-5f) << clear;
    }
}

TEST_F(TileCacheTest, ADamagedPageIsLeftOutAndEndsTheRunAtItsNextStepWithOneLine) {
    // The packed bytes begin with four for each tile. The three kinds of damage are no bytes at
    // all, this table with no tiles after it, and the table followed by junk.
    const std::string table = packed.substr(0, TileGrid{kPixels, kPixels}.Count() * 4);
    for (const std::string& damaged : {std::string(), table, table + std::string(packed.size(), 'x')}) {
        packed = damaged;
        Show(700);
        EXPECT_EQ(LoadedByAFrame() + LoadedByAFrame(), 0);
    }
    // The earlier pages stay in the scene, so by the end three damaged ones have been drawn with
    // one logged line between them.
    EXPECT_EQ(TakeErrors().size(), 1u) << "the first is told";
    EXPECT_EQ(runtime->Failure(), "") << "not while it draws";
    // The draws above went straight to the renderer. It takes a step of the runtime to raise the
    // failure.
    runtime->Step();
    EXPECT_EQ(runtime->Failure(), fmt::format("A picture of {0} x {0} pixels is damaged", kPixels));
}

// Stand-ins are unpacked on other threads while the frame is gathered. One that turns out damaged has been drawn, so
// the frame is gathered again without it.
TEST_F(TileCacheTest, AStandInThatDoesNotUnpackIsLeftOutOfItsFrame) {
    const TileGrid grid{kPixels, kPixels};
    for (int row = 0; row < grid.Rows(2); ++row) {
        for (int column = 0; column < grid.Columns(2); ++column) {
            const auto [begin, end] = TileBounds(packed, grid, {2, column, row}).value();
            // Overwritten in place, so no offset moves and the tiles of the other levels can still
            // be unpacked.
            std::fill(packed.begin() + static_cast<std::ptrdiff_t>(begin),
                      packed.begin() + static_cast<std::ptrdiff_t>(end), 'x');
        }
    }
    Show(700);
    EXPECT_EQ(LoadedByAFrame(), TileCache::kSharpenedAFrame);
    EXPECT_EQ(TilesDrawn(), TileCache::kSharpenedAFrame);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The damage also ends the loading, so the page stays at that one share.
    EXPECT_EQ(LoadedByAFrame(), 0);
    EXPECT_EQ(TilesDrawn(), TileCache::kSharpenedAFrame);
}

TEST(BatcherTest, WhatIsHiddenIsCutOutOfAGradientWhichKeepsItsShades) {
    const auto corner = [](float x, float y) {
        // The shade is the height, so a vertex that cutting adds can be checked against its own y.
        // Heights go up to 200 here and fit into a byte.
        return Graphics::Vertex{.x = x, .y = y, .color = {static_cast<std::uint8_t>(y)}};
    };
    Batcher batcher;
    batcher.Begin(720, 1280);
    batcher.Add(1, std::array{corner(0, 0), corner(100, 0), corner(100, 200), corner(0, 200)});
    batcher.Hide({{20, 50}, {70, 150}});
    RecordingGraphics graphics;
    batcher.Close();
    batcher.Flush(graphics);

    float area = 0;
    for (size_t i = 0; i < graphics.vertices.size(); i += 3) {
        const auto &a = graphics.vertices[i], &b = graphics.vertices[i + 1], &c = graphics.vertices[i + 2];
        // Signed on purpose of the sum: a triangle that cutting had turned over would be
        // subtracted and make the total too small.
        area += ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    EXPECT_EQ(area, 100 * 200 - 50 * 100);
    for (const Graphics::Vertex& vertex : graphics.vertices) EXPECT_EQ(vertex.color[0], vertex.y);
}

TEST(BatcherTest, WhatCoversIsCutOutOfTheFirstBatchAloneWhichKeepsItsShades) {
    const auto quad = [](float left, float bottom, float right, float top) {
        const auto corner = [](float x, float y) {
            return Graphics::Vertex{.x = x, .y = y, .color = {static_cast<std::uint8_t>(y)}};
        };
        return std::array{corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)};
    };
    Batcher batcher;
    batcher.Begin(720, 1280);
    batcher.Add(Graphics::kNoTexture, quad(0, 0, 100, 200));
    // Two that overlap each other, one that meets the first along a side, and one that does not cover.
    batcher.Add(1, quad(10, 10, 50, 50), true);
    batcher.Add(1, quad(40, 30, 90, 80), true);
    batcher.Add(1, quad(10, 50, 50, 90), true);
    batcher.Add(1, quad(0, 150, 100, 170));
    RecordingGraphics graphics;
    batcher.Close();
    EXPECT_EQ(batcher.Flush(graphics), 2);

    const auto first = std::span(graphics.vertices).first(graphics.firsts.at(1));
    // The first and third quad together cover 40 by 80 and the second 50 by 50. They share x from
    // 40 to 50 and y from 30 to 80, which is 10 by 50. The last quad does not cover, so nothing is
    // cut out for it.
    EXPECT_EQ(AreaOf(first), 100 * 200 - (40 * 80 + 50 * 50 - 10 * 50));
    for (const Graphics::Vertex& vertex : first) EXPECT_EQ(vertex.color[0], vertex.y);
    // The covering quads keep their whole areas, even where they overlap one another.
    EXPECT_EQ(AreaOf(std::span(graphics.vertices).subspan(graphics.firsts.at(1))),
              40 * 40 + 50 * 50 + 40 * 40 + 100 * 20);
}

TEST(BatcherTest, MergesATextureAcrossOthersOnlyWhereNothingOverlaps) {
    Batcher batcher;
    batcher.Begin(720, 1280);
    const auto add = [&](Graphics::TextureId texture, float x) {
        batcher.Add(texture, std::array<Graphics::Vertex, 3>{{{x, 0}, {x + 50, 0}, {x, 50}}});
    };
    for (const float x : {0.0f, 100.0f, 200.0f}) {
        add(1, x);
        add(2, x);
    }
    // Overlaps the triangle of texture 2 at 200, so in the first batch it would end up under what
    // it should cover.
    add(1, 220);

    RecordingGraphics graphics;
    batcher.Close();
    EXPECT_EQ(batcher.Flush(graphics), 3);
    // The triangles are 50 wide and start 100 apart, so those of texture 1 can gather in the first
    // call and those of texture 2 in the second. With the late one that makes 3 + 3 + 1 triangles,
    // or 21 vertices.
    EXPECT_THAT(graphics.textures, ElementsAre(1, 2, 1));
    EXPECT_EQ(graphics.vertices.size(), 21u);
    EXPECT_EQ(graphics.vertices.back().x, 220);
}

}  // namespace
}  // namespace Engine
