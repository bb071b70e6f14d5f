/*
 * Checks the framework's tools through their static functions: the coroutine runner, the log gate,
 * the insertion of registrations, file writing with hashes, and the object pool. RunnerTest first
 * puts the runner's component in the scene; the other tests use the plain framework fixture. Work
 * that waits moves on only through Frames or Wait, so a test can say exactly how often something
 * ran. Results are read from counters, captured log lines and errors, files on disk and the scene
 * root's children.
 */
#include "Framework/FrameworkTest.h"
#include "Framework/Tools/DelegateRegistration.h"
#include "Framework/Tools/FileHelper.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/Tools/VnDebug.h"
#include "Framework/Tools/VnGameObjectPools.h"
#include "Framework/Tools/VnUtils.h"

namespace Framework {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class RunnerTest : public EngineTest {
protected:
    RunnerTest() { SceneRoot().AddChild("runner").Add<IEnumeratorTool>(); }

    // Adds one in each frame that resumes it and never returns, so only a stop or the end of its
    // owner finishes it. The counter behind the pointer must outlive the routine.
    static Routine Count(int* count) {
        while (true) {
            ++*count;
            co_await NextFrame();
        }
    }
};

TEST_F(RunnerTest, ARoutineBeginsInTheNextFrameAndAStopCancelsOneThatIsQueued) {
    int kept = 0, cancelled = 0;
    EXPECT_EQ(IEnumeratorTool::StartCoroutine(Count(&kept)), 0);
    IEnumeratorTool::StopCoroutine(IEnumeratorTool::StartCoroutine(Count(&cancelled)));
    EXPECT_EQ(kept, 0);
    Frames(3);
    // The first routine got id 0. Without this stop the next three frames would bring its count
    // from 3 to 6.
    IEnumeratorTool::StopCoroutine(0);
    Frames(3);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(RunnerTest, RoutinesEndWithTheirOwnerOrAllAtOnce) {
    int owned = 0, neverBegun = 0, free = 0;
    Object owner;
    IEnumeratorTool::StartCoroutine(owner, Count(&owned));
    const int id = IEnumeratorTool::StartCoroutine(Count(&free));
    Frames(1);
    IEnumeratorTool::StartCoroutine(owner, Count(&neverBegun));
    // The owner ends before the first frame of its second routine, so neverBegun stays 0, while
    // the free routine still gets its second frame before all are stopped.
    owner.End();
    Frames(1);
    IEnumeratorTool::StopAllCroutine();
    Frames(2);
    IEnumeratorTool::StopCoroutine(id);
    Frames(1);
    EXPECT_THAT((std::array{owned, neverBegun, free}), ElementsAre(1, 0, 2));
}

TEST_F(RunnerTest, EndedRoutinesAreForgottenYetCanBeStoppedOnce) {
    int runs = 0;
    for (int i = 0; i < 2000; ++i) {
        IEnumeratorTool::WaitingForExec(0.05f, [&runs] { ++runs; });
        Frames(1);
    }
    Wait(0.1f);
    EXPECT_EQ(runs, 2000);
    EXPECT_LT(IEnumeratorTool::RecordCount(), 100);

    // Ids 0 to 1999 were handed out. The first stop of 0 passes quietly although that routine has
    // ended, the second is an error, and 2000 was never given.
    for (const int id : {0, 0, 2000}) IEnumeratorTool::StopCoroutine(id);
    Frames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("此id协程不存在,无法停止:0", "此id协程不存在,无法停止:2000"));
}

TEST_F(RunnerTest, ImmediateActionsRunTogetherAndOrdinaryOnesOneAFrame) {
    std::string order;
    const auto note = [&order](char letter) { return [&order, letter] { order += letter; }; };
    IEnumeratorTool::ExecAction(note('a'), note('A'));
    IEnumeratorTool::ExecAction(note('b'));
    // The inner action is queued while the batch runs, so it comes after y but still in the same
    // frame: x, y, z, then a with its follow-up A.
    IEnumeratorTool::ExecActionImmediately(note('x'), [&] { IEnumeratorTool::ExecActionImmediately(note('z')); });
    IEnumeratorTool::ExecActionImmediately(note('y'));
    Frames(1);
    EXPECT_EQ(order, "xyzaA");
    Frames(1);
    EXPECT_EQ(order, "xyzaAb");
}

using ToolsTest = FrameworkTest;

TEST_F(ToolsTest, TheLogFollowsItsSwitchFromTheNextFrame) {
    VnDebug::LogError("before there is a switch");
    VnDebug& logging = SceneRoot().AddChild("logging").Add<VnDebug>();
    logging.IsLog = true;
    VnDebug::Log("too early");
    Frames(1);
    VnDebug::Log("x", "red");
    EXPECT_THAT(lines, ElementsAre("<color=red>x</color>"));
}

TEST_F(ToolsTest, AGateThatIsKeptOpenNeedsNoSwitch) {
    VnDebug::KeepOpen();
    VnDebug::Log("before there is a switch");
    SceneRoot().AddChild("logging").Add<VnDebug>();
    Frames(1);
    VnDebug::Log("with the switch off");
    EXPECT_THAT(lines, ElementsAre("before there is a switch", "with the switch off"));
}

TEST_F(ToolsTest, ARegistrationIsInsertedOnceAndOnlyInTheEditor) {
    const std::string marked = data + "/marked", unmarked = data + "/unmarked";
    FileHelper::WriteAllText(marked, "a;\n//[insert]\n");
    FileHelper::WriteAllText(unmarked, "a;\n");
    // The platform is not the editor yet, so this call must leave the file alone.
    InsertDelegateRegistration(marked, "on a device;");
    platform.kind = static_cast<decltype(platform.kind)>(RuntimePlatform::WindowsEditor);
    for (const std::string& file : {marked, marked, unmarked}) InsertDelegateRegistration(file, "b;");
    EXPECT_EQ(Files::Read(marked), "a;\nb;\n//[insert]\n");
    EXPECT_EQ(Files::Read(unmarked), "a;\n");
    EXPECT_THAT(lines, ElementsAre("请手动添加：b;"));
}

TEST_F(ToolsTest, FilesAreWrittenIntoNewFoldersAndHashed) {
    const std::string file = data + "/new/file";
    EXPECT_EQ(FileHelper::GetHashFromFile(file), "null");
    // A write replaces the whole file, or the later digests would cover the earlier text too. The
    // last text has 56 bytes: with SHA-1's padding byte and 8-byte length it makes 65, which
    // spills into a second 64-byte block.
    const std::pair<std::string, const char*> cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_TRUE(FileHelper::WriteAllText(file, text));
        EXPECT_EQ(FileHelper::GetHashFromFile(file), digest);
    }
    EXPECT_FALSE(FileHelper::WriteAllLines(file + "/under a file", {"line"}));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(ToolsTest, APoolHandsOutTheOldestFreeInstanceAndNeverOneTwice) {
    const std::string path = "UIPrefab/Row";
    std::vector<int> ids;
    const auto take = [&](int count) {
        while (count-- > 0) {
            VnGameObjectPools::LoadFormPools(path, [&](int id, Node& instance) {
                EXPECT_FALSE(instance.Active());
                instance.SetActive(true);
                ids.push_back(id);
            });
        }
    };
    VnGameObjectPools::PreLoadFromPools(path, 1);
    take(2);
    // The second return of 1 is ignored, so 1 and 0 wait in that order. The next three takes give
    // 1, 0 and a newly made 2.
    for (const int id : {1, 0, 1}) VnGameObjectPools::ReturnToPools(path, id);
    take(3);
    EXPECT_THAT(ids, ElementsAre(0, 1, 1, 0, 2));
    EXPECT_EQ(SceneRoot().ChildCount(), 3);
    VnGameObjectPools::Clear();
    EXPECT_EQ(SceneRoot().ChildCount(), 0);
}

}  // namespace
}  // namespace Framework
