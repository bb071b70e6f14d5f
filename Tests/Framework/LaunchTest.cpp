/*
 * Starts the framework on a copy of the test package and checks what runs, in which order, and
 * where files are read from. Small managers, hooks and views write what happens to them into a
 * Journal, which tests compare with an expected list; others look at the log lines or the reason a
 * run failed. Classes that take part in start-up are added to Program before Launch. A test that
 * starts more than once calls Restart in between, which gives a new runtime and empties the log
 * but keeps the folders.
 */
#include "Framework/Database/SqliteHelper.h"
#include "Framework/FrameworkTest.h"
#include "Framework/Launch/ILTypeHelper.h"
#include "Framework/Resources/VnResources.h"
#include "Framework/ScreenViews/ScreenViewManager.h"

namespace Framework {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;
using LaunchTest = FrameworkTest;

// A type of its own, so that Service finds this list by its type and shares it between the classes
// below.
struct Journal : std::vector<std::string> {};
void Note(std::string entry) { Service<Journal>().push_back(std::move(entry)); }

struct ToolAttribute : ManagerAtrribute {
    using ManagerAtrribute::ManagerAtrribute;
};
// The default weight lets a Hammer be made with or without an argument, and the registry test uses
// both ways.
struct Hammer : Object {
    explicit Hammer(int grams = 0) : weight(grams) {}
    int weight;
};
struct Saw : Object {};

// The letter makes each manager a separate type with its own instance, while all of them collect
// classes by the same ToolAttribute. One registered tool therefore counts for each manager.
template <char Name>
struct ToolManager : ManagerBase<ToolManager<Name>, ToolAttribute> {
    void Init() override { Note(fmt::format("init {} with {}", Name, this->GetAllClassDatas().size())); }
    void Start() override { Note(fmt::format("start {}", Name)); }
};

template <int Index>
struct Hook : IGameStart {
    void Start() override { Note(fmt::format("hook {}", Index)); }
    void Update() override { ++updates; }
    // The count is compared before it is raised, so late updates may be at most one ahead of
    // updates.
    void LateUpdate() override { EXPECT_GE(updates, lateUpdates++); }
    int updates = 0, lateUpdates = 0;
};

struct View : IScreenView {
    void BeginInit() override { Note(fmt::format("enter {}", Name)); }
    void BeginExit() override { Note(fmt::format("leave {}", Name)); }
};

// The hooks are added as 1 and then 0 but run by their number. No manager may start before the
// last one has its Init, so that a Start can rely on the other managers. The first screen view is
// entered after that.
TEST_F(LaunchTest, HooksThenEveryInitThenEveryStart) {
    Program& program = Service<Program>();
    program.AddManager<ToolManager<'a'>>();
    program.AddManager<ToolManager<'b'>>();
    program.Add(Class<Hook<1>>(GameStartAtrribute(1)));
    program.Add(Class<Hook<0>>(GameStartAtrribute(0)));
    program.Add(ScreenView<View>(ScreenViewEnum::Main));
    program.Add(Class<Saw>(ToolAttribute(4)));
    VnLauncher::GetHooks().OnVnFrameLaunch = [] { Note("launched"); };
    Launch(R"({"ArtRoot": 2, "CodeRoot": 0})");

    EXPECT_THAT(Service<Journal>(), ElementsAre("hook 0", "hook 1", "launched", "init a with 1", "init b with 1",
                                                "start a", "start b", "enter 0"));
    EXPECT_TRUE(ILTypeHelper::UIComponentTypes().contains("Framework::IButton"));
}

// Roots 0 and 1 read from the data folder and leave a database there, while root 2 reads straight
// from the package. A custom root moves the manifest but not the database.
TEST_F(LaunchTest, TheArtRootChoosesWhereManifestAndDatabaseComeFrom) {
    const std::string custom = folder + "/custom";
    std::filesystem::copy(package, custom, std::filesystem::copy_options::recursive);
    const struct {
        std::string config, art, database;
    } cases[] = {
        {R"({"ArtRoot": 0})", data, data},
        {R"({"ArtRoot": 1})", data, data},
        {R"({"ArtRoot": 2})", package, package},
        {R"({"ArtRoot": 2, "CustomArtRoot": ")" + custom + R"("})", custom, package},
    };
    for (const auto& [config, art, database] : cases) {
        SCOPED_TRACE(config);
        Restart();
        // Copies left by an earlier case would make the check for Local.db in the data folder
        // meaningless.
        std::filesystem::remove_all(data);
        Launch(config);
        ASSERT_TRUE(Started());
        EXPECT_THAT(lines,
                    IsSupersetOf({"Art加载路径:" + art + "/Android/Art/Config.json", database + "/Android/Local.db"}));
        EXPECT_EQ(Files::Exists(data + "/Android/Local.db"), database == data);
        EXPECT_NE(VnResources::Load<Template>("UIPrefab/Row"), nullptr);
    }
}

TEST_F(LaunchTest, ASecondStartKeepsTheCopiesOfTheFirst) {
    Launch(R"({"ArtRoot": 1})");
    EXPECT_THAT(lines, IsSupersetOf({"复制artconfig成功!", "copy db"}));
    // With the package's manifest cut in half and its database gone, the second start can succeed
    // only from the copies in the data folder.
    Truncate(package + "/Android/Art/Config.json");
    std::filesystem::remove(package + "/Android/Local.db");

    Restart();
    Launch(R"({"ArtRoot": 1})");
    EXPECT_TRUE(Started());
    EXPECT_THAT(lines, Contains(HasSubstr("DB加载路径:" + data)));
}

// The damage to the package is not undone between cases, so their order matters: a file is cut
// before it is removed, and the first two cases need an intact package. The database is already
// gone in the last two, which still fail for the manifest.
TEST_F(LaunchTest, WhatStopsStartUpFailsTheRunAndSaysWhy) {
    const std::string manifest = package + "/Android/Art/Config.json", database = package + "/Android/Local.db";
    const struct {
        const char* config;
        Action damage;
        const char *reason, *logged;
    } cases[] = {
        {R"({"ArtRoot": 7})", [] {}, "ArtRoot 7", nullptr},
        {R"({"ArtRoot": 2})", [] { VnLauncher::GetHooks().CheckDatabase = [] { return std::string("no rows"); }; },
         "Local.db is damaged: no rows", nullptr},
        {R"({"ArtRoot": 2})", [&] { Truncate(database); }, "could not be opened", "malformed"},
        {R"({"ArtRoot": 1})", [&] { std::filesystem::remove(database); }, "could not be copied", "\n 拷贝DB失败:"},
        {R"({"ArtRoot": 2})", [&] { Truncate(manifest); }, "damaged", "Config.json"},
        {R"({"ArtRoot": 1})", [&] { std::filesystem::remove(manifest); }, "missing", "Config.json"},
    };
    for (const auto& [config, damage, reason, logged] : cases) {
        SCOPED_TRACE(reason);
        Restart();
        std::filesystem::remove_all(data);
        damage();
        Launch(config);
        EXPECT_FALSE(Started());
        EXPECT_THAT(runtime->Failure(), HasSubstr(reason));
        if (logged) {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(logged)));
        }
        // The hook set by the second case would otherwise stay in place for the cases after it.
        VnLauncher::GetHooks().CheckDatabase = nullptr;
    }
}

TEST_F(LaunchTest, AConfigurationKeepsTheCustomRootAndForcesTheFlagsOutsideTheEditor) {
    Config config;
    config.CustomArtRoot = "mine";
    const GameConfig given = GameConfig::Parse(R"({"ArtRoot": 2, "CustomArtRoot": "theirs", "Port": 81})").value();
    config.SetNewConfig(given);
    EXPECT_EQ(config.ArtRoot, AssetLoadPath::StreamingAsset);
    EXPECT_EQ(config.Port, 81);
    EXPECT_EQ(config.CustomArtRoot, "mine");
    EXPECT_TRUE(config.IsHotfix && config.IsNeedNet);

    // The given settings name neither flag and stay the same, so the change of IsHotfix comes from
    // the platform kind alone.
    platform.kind = 7;
    config.SetNewConfig(given);
    EXPECT_FALSE(config.IsHotfix);
    EXPECT_TRUE(config.IsNeedNet);

    // Each text breaks one rule: the root must be an object, the JSON complete, and numbers and
    // flags of their own type and in range. The last port is 2 to the power of 40, too large for a
    // 32-bit int.
    for (const char* text : {"[]", "{", R"({"ArtRoot": "2"})", R"({"IsHotfix": 1})", R"({"SQLRoot": 3})",
                             R"({"CodeRunMode": -1})", R"({"Port": 1099511627776})"})
        EXPECT_FALSE(GameConfig::Parse(text)) << text;
}

TEST_F(LaunchTest, ARegistryPrefersNumberTagsAndLetsLaterClassesReplace) {
    Launch();
    IMgr& tools = ToolManager<'a'>::Inst();
    // A class without a tag, and one whose attribute belongs to another kind of manager, are
    // passed over without an error.
    tools.CheckType(Class<Saw>(ToolAttribute(ManagerAtrribute::kNoTag)));
    tools.CheckType(ScreenView<View>(ScreenViewEnum::Game));
    EXPECT_THAT(tools.GetAllClassDatas(), IsEmpty());

    tools.CheckType(Class<Saw>(ToolAttribute("saw")));
    EXPECT_EQ(tools.GetClassData<Saw>(), tools.GetClassData("saw"));
    tools.CheckType(Class<Saw>(ToolAttribute(1)));
    // Hammer takes number 1 from Saw. The list then holds that one entry, because a class with a
    // text tag is found by its tag but not listed with the numbered ones.
    tools.CheckType(Class<Hammer, int>(ToolAttribute(1)));
    EXPECT_THAT(tools.GetAllClassDatas(), ElementsAre(tools.GetClassData(1)));
    EXPECT_EQ(tools.CreateInstance<Hammer>(1)->weight, 0);
    EXPECT_EQ(tools.CreateInstance<Hammer>(1, 500)->weight, 500);
    // The class under this tag is a Saw, so no Hammer comes back and nothing is logged. The unused
    // tag 2 also gives null, but logs an error.
    EXPECT_EQ(tools.CreateInstance<Hammer>("saw"), nullptr);
    EXPECT_EQ(tools.CreateInstance<Hammer>(2), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("没有找到:2 -Hammer"));
}

TEST_F(LaunchTest, AScreenViewIsEnteredBeforeTheLastOneLeaves) {
    Service<Program>().Add(ScreenView<View>(ScreenViewEnum::Main));
    Service<Program>().Add(ScreenView<View>(ScreenViewEnum::Game));
    Launch();
    ScreenViewLayer& layer = *ScreenViewManager::Inst().MainLayer;
    layer.BeginNavTo(ScreenViewEnum::Game);
    // Going to the current view logs an error and changes nothing. GameOver has no view here, so
    // the layer stays where it is and nothing is entered or left.
    layer.BeginNavTo(ScreenViewEnum::Game);
    layer.BeginNavTo(ScreenViewEnum::GameOver);
    EXPECT_THAT(Service<Journal>(), ElementsAre("enter 0", "enter 1", "leave 0"));
    EXPECT_THAT(TakeErrors(), ElementsAre("别闹，当前就是1"));

    // Steps alternate between 0 and 1, so each is a real change. Twelve of them show that the
    // history is cut at ten.
    for (int i = 0; i < 12; ++i) layer.BeginNavTo(i % 2);
    EXPECT_THAT(layer.History(), SizeIs(10));
}

struct Goods {
    static constexpr const char* kTable = "Goods";
    int Id = 0;
    std::string Name;
    std::vector<float> Price;
    // Ties each column name to a field, for reading and for writing, so a new field has to be
    // named here to be stored.
    void Describe(Columns& column) { column("Id", Id)("Name", Name)("Price", Price); }
};

using DatabaseTest = FrameworkTest;

TEST_F(DatabaseTest, RowsAreReadByColumnNameAndArgumentsAreNeverSql) {
    Launch();
    const auto search = [](const char* where, const auto&... arguments) {
        return SqliteHelper::DB().GetTableRuntime().Where(where, arguments...).template ToSearch<Goods>("*");
    };
    EXPECT_THAT(search("Id = {0}", 7), ElementsAre(FieldsAre(7, "Thimble", ElementsAre(1, 2))));
    // Placeholders go by number and not by position: {1} is 0 and {0} is 7, which asks for an Id
    // between 0 and 7.
    EXPECT_THAT(search("Id > {1} and Id < {0}", 7, 0), SizeIs(2));
    // The quotes are part of the value, so this finds the one row that has exactly this name,
    // where pasted SQL would match every row.
    EXPECT_THAT(search("Name = {0}", "x' or '1' = '1"), ElementsAre(FieldsAre(2, _, _)));
    EXPECT_THAT(search("Id = {0}", "0 or 1 = 1"), IsEmpty());
    EXPECT_THAT(search("Colour = 1"), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("select * from goods where Colour = 1")));
}

TEST_F(DatabaseTest, TheHotfixHelperMakesRowsOnlyWhileItRuns) {
    Launch();
    HotfixHelper& hotfix = Service<HotfixHelper>();
    hotfix.Types.push_back({typeid(Goods), [] { return Goods{.Name = "patched"}; }});
    // Only Id is read from the table, so Name keeps whatever the new row was made with.
    const auto firstName = [] { return SqliteHelper::DB().GetTableRuntime().ToSearch<Goods>("Id").at(0).Name; };
    EXPECT_EQ(firstName(), "");
    hotfix.IsRunning = true;
    EXPECT_EQ(firstName(), "patched");
}

TEST_F(DatabaseTest, WhatIsWrittenReadsBackAndAFailedInsertLeavesNothing) {
    const std::string file = folder + "/new.db";
    SQLiteService service(SQLiteConnection::Open(file, SQLiteConnection::Access::Write));
    ASSERT_TRUE(service.CreateDB<Goods>());
    EXPECT_TRUE(service.InsertTable<Goods>({{1, "Pin", {0.5f, 3}}, {2, "Cork", {}}}));
    // The row with Id 3 comes first and is valid by itself, but the repeated Id 1 fails the whole
    // batch. The read at the end must find neither.
    EXPECT_FALSE(service.InsertTable<Goods>({{3, "Cap", {}}, {1, "Pin again", {}}}));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_TRUE(service.Update(Goods{2, "Bung", {9}}));
    // The service closes its connection after the write, so the rows are read back through a new
    // one.
    EXPECT_FALSE(service.Connection->IsOpen());

    EXPECT_THAT(SQLiteService(SQLiteConnection::Open(file)).GetTable<Goods>(),
                ElementsAre(FieldsAre(1, "Pin", ElementsAre(0.5f, 3)), FieldsAre(2, "Bung", ElementsAre(9))));
}

}  // namespace
}  // namespace Framework
