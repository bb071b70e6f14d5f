/*
 * Loads assets from the package's bundles, at once and over several frames, and checks how long
 * bundles stay open and what happens with damaged, unlisted or misplaced files. The manifest gives
 * each path its bundle file and the bundles it depends on; the loader counts the uses of each open
 * bundle and closes it at zero. Background loads run as numbered groups of tasks, which are also
 * tested alone with hand-made answers. The manifest tests cover reading a list and building one.
 */
#include <fstream>

#include "Engine/Assets/Resources.h"
#include "Framework/FrameworkTest.h"
#include "Framework/Resources/LoaderTaskGroup.h"
#include "Framework/Resources/ManifestConfig.h"
#include "Framework/Resources/VnResources.h"

namespace Framework {
namespace {

using namespace testing;

constexpr const char* kRow = "UIPrefab/Row";
constexpr const char* kShop = "UIPrefab/Shop";
constexpr const char* kDot = "image/dots/2";

class ResourcesTest : public FrameworkTest {
protected:
    // One count for each open bundle, so an empty result means that all are closed. The order is
    // that of the map, so differing counts have to be compared without regard to order.
    static std::vector<int> UseCounts() {
        std::vector<int> counts;
        for (const auto& [hash, bundle] : VnResources::Loader()->assetbundleMap) counts.push_back(bundle.Counter());
        return counts;
    }
    // A bundle's file is named by its hash. The manifest is read from the package on each call, so
    // this works before Launch too.
    std::string BundleFile(const std::string& path) const {
        const std::string art = package + "/Android/Art/";
        return art + ManifestConfig::Parse(Files::Read(art + "Config.json").value())->GetManifestItemByName(path)->Hash;
    }
};

TEST_F(ResourcesTest, ABundleStaysUntilItsLastUseEnds) {
    Launch();
    const auto first = VnResources::Load<Template>(kRow);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(VnResources::Load<Template>(kRow), first);
    EXPECT_EQ(VnResources::Load<Sprite>(kDot)->name, kDot);
    // The two loads of the row give its bundle 2 uses and the atlas it depends on 2 as well; the
    // sprite adds a third to the atlas. Each unload takes back what one load added, so one of the
    // sprite and one of the row leave 1 and 1.
    EXPECT_THAT(UseCounts(), UnorderedElementsAre(2, 3)) << "the template's own bundle and the atlas";

    VnResources::UnloadAsset(kDot);
    VnResources::UnloadAsset(kRow);
    EXPECT_THAT(UseCounts(), ElementsAre(1, 1));
    VnResources::UnloadAsset(kRow);
    EXPECT_THAT(UseCounts(), IsEmpty());

    EXPECT_EQ(VnResources::Load<Template>(kRow), first) << "the bundle is opened anew and finds it decoded";
    EXPECT_THAT(UseCounts(), ElementsAre(1, 1));
    // The path exists but holds a template, so asking for a sprite gives null.
    EXPECT_EQ(VnResources::Load<Sprite>(kRow), nullptr);
    VnResources::UnloadAsset(kRow, true);
    EXPECT_THAT(UseCounts(), IsEmpty());
}

TEST_F(ResourcesTest, AnUnlistedPathGivesAnErrorAndNothingAndATruncatedBundleStopsTheRun) {
    // Launch still succeeds with this, because the bundle is not read before something asks for
    // it.
    Truncate(BundleFile(kRow));
    Launch();
    EXPECT_EQ(VnResources::Load<Sprite>("image/dots/9"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("【config】不存在资源:image/dots/9"));

    // Loaded in the background, it ends the run in the frame that finds it, and the caller is not called back.
    const std::string why = "The bundle " + BundleFile(kRow) + " is missing or damaged";
    int callbacks = 0;
    VnResources::AsyncLoad<Template>(kRow, [&](const auto&) { ++callbacks; });
    Frames(10);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Runtime::Current().Failure(), why);
    EXPECT_THAT(TakeErrors(), ElementsAre(why));

    // Loaded at once, it leaves the caller too.
    Restart();
    Launch();
    EXPECT_THROW(VnResources::Load<Template>(kRow), Stopped);
    EXPECT_EQ(Runtime::Current().Failure(), why);
    EXPECT_THAT(TakeErrors(), ElementsAre(why));
}

TEST_F(ResourcesTest, NoPathOfThePackageLeadsOutOfIt) {
    // A real bundle beside the package, and links to it and to a device from inside.
    const std::string outside = folder + "/outside-bundle";
    std::filesystem::copy_file(BundleFile(kRow), outside);
    std::filesystem::create_symlink(outside, package + "/Android/Art/out");
    // Adds four entries that lead out in different ways: a step up, an absolute path, a device and
    // a link that lies inside the package. The bundle behind three of them is intact, so a null
    // result comes from the place and not from the content.
    std::ofstream(package + "/Resources.index", std::ios::app)
        << "Outside/Up\t../outside-bundle\nOutside/Root\t" << outside << "\nOutside/Zero\t/dev/zero\n"
        << "Outside/Link\tAndroid/Art/out\n";
    for (const char* path : {"Outside/Up", "Outside/Root", "Outside/Zero", "Outside/Link"})
        EXPECT_EQ(Engine::Resources::Load<Template>(path), nullptr) << path;
    EXPECT_NE(Engine::Resources::Load<Template>(kRow), nullptr);
    EXPECT_EQ(Engine::Resources::FindDamagedBundle(), "../outside-bundle") << "the start refuses such a package";

    // The manifest's own bundle, replaced by a link out of the folder.
    std::filesystem::remove(BundleFile(kRow));
    std::filesystem::create_symlink(outside, BundleFile(kRow));
    Launch();
    EXPECT_THROW(VnResources::Load<Template>(kRow), Stopped);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lies outside the package")));
}

// The sprite's group is already running when it is cancelled, so it still finishes, while the
// waiting shop group never calls back. In the list, the unlisted path is logged and dropped and
// the repeated row counts once, which leaves two groups, 2 and 3, and a total of 2.
TEST_F(ResourcesTest, GroupsRunInTurnAndOnlyAWaitingOneCanBeCancelled) {
    Launch();
    std::vector<std::string> events;
    const int running =
        VnResources::AsyncLoad<Sprite>(kDot, [&](const auto& sprite) { events.push_back(sprite->name); });
    const int waiting = VnResources::AsyncLoad<Template>(kShop, [&](const auto&) { events.emplace_back("cancelled"); });
    const auto ids = VnResources::AsyncLoad(
        {kRow, "nothing", kShop, kRow},
        [&](int done, int total) { events.push_back(fmt::format("{}/{}", done, total)); },
        [&](const auto& byPath) { events.emplace_back(byPath.at(kShop).template As<Template>() ? "all" : "failed"); });
    VnResources::LoadCancel({running, waiting});
    EXPECT_THAT(ids, ElementsAre(2, 3));
    // Callbacks come in later frames and not from within AsyncLoad.
    EXPECT_THAT(events, IsEmpty());
    Frames(20);
    EXPECT_THAT(events, ElementsAre(kDot, "1/2", "2/2", "all"));
    EXPECT_THAT(TakeErrors(), ElementsAre("【config】不存在资源:nothing"));
}

TEST(LoaderTaskGroupTest, TenTasksRunAtOnceTheMainOneLastAndABusyOneIsTriedAgain) {
    std::vector<std::string> hashes(12, "dependency");
    hashes.emplace_back("main");
    std::deque<std::pair<bool, LoaderTaskGroup::TaskCallback>> running;
    const auto group = std::make_shared<LoaderTaskGroup>(
        0, hashes, [&](const std::string&, bool isMain, auto callback) { running.emplace_back(isMain, callback); });
    const auto answer = [&](LoadAssetState state) {
        // The task is copied and removed before it is answered, because the answer may start the
        // next task and so add to the same queue.
        const auto task = running.front();
        running.pop_front();
        task.second(state, {});
    };
    int completions = 0;
    group->AddOnComplete([&](const LoadedAsset&) { ++completions; });
    group->DoNextTask();
    EXPECT_THAT(running, SizeIs(10));

    // Of twelve dependencies eleven succeed, which leaves one running. The main task has to wait
    // for it.
    for (int i = 0; i < 11; ++i) answer(LoadAssetState::Success);
    // A busy bundle is asked for again and does not count as done. A failed dependency does count,
    // so the main task starts after it.
    answer(LoadAssetState::IsLoding);
    ASSERT_THAT(running, ElementsAre(Pair(false, _)));
    answer(LoadAssetState::Fail);
    ASSERT_THAT(running, ElementsAre(Pair(true, _)));
    answer(LoadAssetState::Success);
    EXPECT_EQ(completions, 1);
}

using ManifestTest = EngineTest;

// The second item replaces the first of the same name, and its own hash comes last, after those it
// depends on. The hash of the replaced item leads to nothing but itself.
TEST_F(ManifestTest, ALaterItemWinsAndAHashCannotLeaveTheFolder) {
    const auto manifest = ManifestConfig::Parse(
        R"([{"Name": "n", "Hash": "old"}, {"Name": "n", "Hash": "c", "Package": "", "Type": 1, "Depend": ["a", "b"]}])");
    EXPECT_THAT(manifest->GetDirectDependenciesByName("n"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(manifest->GetDirectDependenciesByHash("old"), ElementsAre("old"));
    // Hashes become file names, so one with a path in it is refused, among the dependencies too.
    // The last type is 2 to the power of 32 plus 1, which would pass as 1 if it were cut to 32
    // bits.
    for (const char* text :
         {"", "{}", "[1]", R"([{"Name": "n", "Hash": "../x"}])",
          R"([{"Name": "n", "Hash": "h", "Depend": ["/etc/x"]}])", R"([{"Name": "n", "Hash": "h", "Type": "1"}])",
          R"([{"Name": "n", "Hash": "h", "Type": 5}])", R"([{"Name": "n", "Hash": "h", "Type": -1}])",
          R"([{"Name": "n", "Hash": "h", "Type": 4294967297}])"})
        EXPECT_FALSE(ManifestConfig::Parse(text)) << text;
}

TEST_F(ManifestTest, TheBuilderKeepsTheLongerDependencyListAndRenamesAClash) {
    constexpr auto kPrefab = ManifestItem::AssetTypeEnum::Prefab;
    ManifestConfig built;
    built.AddItem("n", "h", {"a", "b"}, kPrefab);
    // The shorter list must not replace the longer one, and neither must the item without
    // dependencies. The same name with another hash is a clash, which is logged and stored as n_r.
    built.AddItem("n", "h", {"a"}, kPrefab);
    built.AddItem({"n", "h"});
    built.AddItem("n", "other", {"b", "c"}, kPrefab);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("有重名：n,")));
    // The list is written out and parsed again first, so this checks both directions. The bundle
    // b, which both items need, appears once.
    EXPECT_THAT(ManifestConfig::Parse(built.ToString())->GetAllAssetBundles(), ElementsAre("n", "a", "b", "n_r", "c"));
}

}  // namespace
}  // namespace Framework
