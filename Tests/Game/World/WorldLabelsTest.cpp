/*
 * Checks the screen rectangle that a WorldLabel covers, as seen through a lens, while the nodes,
 * the text and the lens change under it.
 */
#include "Game/World/Shared/WorldLabels.h"

#include <functional>

#include "Engine/EngineTest.h"
#include "Engine/UI/Text.h"

namespace Game {
namespace {

using namespace Engine;

// A name, 100 by 20, on a label 5 in front of a lens that divides by the depth: it covers 20 by 4 pixels.
class WorldLabelCoverTest : public EngineTest {
protected:
    WorldLabelCoverTest() {
        label.Add<WorldLabel>();
        name.Add<Text>().text = "Tea";
    }

    Node& holder = Make(R"({"name": "holder", "at": [0, 0, 5], "children": [
        {"name": "label", "children": [{"name": "name", "size": [100, 20]}]}]})");
    Node& label = holder.Child(0);
    Node& name = label.Child(0);
    Node& other = Make(R"({"name": "other", "at": [20, 0, 5]})");
    Affine lens;
};

// What it covers is kept until something that it comes from changes; each change here must show at once.
TEST_F(WorldLabelCoverTest, FollowsEveryChangeOfWhatItCovers) {
    struct Change {
        const char* what;
        std::function<void()> make;
        // Empty when the label covers nothing, as when its name is switched off, faded to 0.1 or
        // without text.
        std::optional<Rect> covered;
    };
    // The steps build on each other, so their order matters. Moving the holder by 10 at depth 5
    // shifts the rectangle by 2. Near the end, `other` under the holder puts the label at x 30 and
    // depth 10: with the lens's 5 the centre is 35 / 10 = 3.5, and the half width shrinks from 2
    // to 1.
    const Change kChanges[]{
        {"nothing yet", [] {}, Rect{{-10, -2}, {10, 2}}},
        {"the node above moves", [&] { holder.offset.x = 10; }, Rect{{-8, -2}, {12, 2}}},
        {"the camera moves", [&] { lens.origin.x = 5; }, Rect{{-7, -2}, {13, 2}}},
        {"the label grows",
         [&] {
             // The centre is (10 + 5) / 5 = 3, so a half width doubled from 10 to 20 gives -17 to
             // 23.
             label.scale = {2, 2};
         },
         Rect{{-17, -4}, {23, 4}}},
        {"the name widens", [&] { name.size.x = 50; }, Rect{{-7, -4}, {13, 4}}},
        {"the name is switched off", [&] { name.SetActive(false); }, std::nullopt},
        {"the name comes back", [&] { name.SetActive(true); }, Rect{{-7, -4}, {13, 4}}},
        {"the name fades", [&] { name.opacity = 0.1f; }, std::nullopt},
        {"the name shows again", [&] { name.opacity = 1; }, Rect{{-7, -4}, {13, 4}}},
        {"the name says nothing", [&] { name.Get<Text>().text.clear(); }, std::nullopt},
        {"the label has a size of its own",
         [&] {
             // The label's own size now counts, though the name is still empty: 10 doubled and
             // divided by 5 is 4 across, around 3.
             label.size = {10, 10};
         },
         Rect{{1, -2}, {5, 2}}},
        {"the label moves to another node", [&] { label.SetParent(other); }, Rect{{3, -2}, {7, 2}}},
        {"a node comes in between higher up", [&] { other.SetParent(holder); }, Rect{{2.5f, -1}, {4.5f, 1}}},
        {"it goes again", [&] { other.SetParent(SceneRoot()); }, Rect{{3, -2}, {7, 2}}},
    };
    for (const Change& change : kChanges) {
        change.make();
        EXPECT_EQ(label.Get<WorldLabel>().Covered(lens), change.covered) << change.what;
        // Nothing has changed since the first question, so the kept answer must equal the fresh
        // one.
        EXPECT_EQ(label.Get<WorldLabel>().Covered(lens), change.covered) << change.what << ", asked again";
    }
}

}  // namespace
}  // namespace Game
