#include "machining/building_nc_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

#include "core/paths/program_paths.h"
#include "machining/kako_build.h"
#include "machining/kako_record.h"
#include "machining/nc_dispatch.h"
#include "machining/tests/machining_fixture.h"
#include "model/access/element_address.h"
#include "model/services/edit_services.h"
#include "model/tables/element_bases.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/files_testing.h"
#include "platform/streams.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scoped_global.h"

namespace {

using namespace machining_fixture;

// Writes one file per collected member; with FailAfter >= 0 it raises once
// that many files are on disk, as a full disk would.
class TFileWriter : public INcWriter {
public:
    void PrepareNcOutput(TNCSet&) override { names.clear(); }
    bool CollectNcMembers(TNCSet&, bool IsPost, const TErrorEnvSet&, TKakoData& Kako, void*) override {
        if (!RefusedMemberReason(Kako).empty()) throw Exception("collected a member it does not take");
        names.push_back((IsPost ? "P_" : "B_") + Kako.Name);
        numbers.push_back(MemberNumber());
        return true;
    }
    // With postsOnly the files hold the posts alone and the writer says so
    // once they are written.
    int WrittenMemberCount() const override { return postsOnly ? written : -1; }
    std::string RefusedMemberReason(const TKakoData& Kako) const override {
        return std::find(refused.begin(), refused.end(), Kako.Name) != refused.end() ? "この機種では出力しません。"
                                                                                      : "";
    }
    void WriteNcFiles(TNCSet&, std::string& Path, uint8_t Flag) override {
        flags.push_back(Flag);
        if (writeNothing) return;
        if (answerFolder) {
            const std::string own = gTmpPath + "own/";
            ForceDirectories(own);
            TStringList l;
            for (const std::string& name : names) l.Add(name);
            l.SaveToFile(own + "NCDAT.DAM");
            if (nestedFile) {
                ForceDirectories(own + "DATA/");
                SaveFileBytes(own + "DATA/PIECES.DAM", std::string(4096, 'x'));
                // Written: from here on no file of the output may pass 1 KB.
                if (limitAfterWrite) limit = std::make_unique<TFileSizeLimit>(1024);
            }
            Path = own;
            return;
        }
        if (answerFile) {
            // As the Hundegger writers: one file, its path the answer.
            TStringList l;
            for (const std::string& name : names) l.Add(name);
            Path += "00123.BVN";
            l.SaveToFile(Path);
            return;
        }
        int n = 0;
        for (const std::string& name : names) {
            if (postsOnly && name.rfind("P_", 0) != 0) continue;
            if (failAfter >= 0 && n == failAfter) throw EInOutError("ディスクがいっぱいです。");
            if (killAfter >= 0 && n == killAfter) _exit(0);
            TStringList l;
            l.Add(name);
            l.SaveToFile(Path + name + ".txt");
            ++n;
        }
        written = n;
    }
    void CommitNcOutput() override { ++commits; }
    std::vector<std::string> names;
    std::vector<int> numbers;  // the member number each collect step was given
    int written = -1;
    static inline std::vector<int> lastNumbers;
    static inline bool postsOnly = false;
    ~TFileWriter() override { lastNumbers = numbers; }
    static inline int commits = 0;
    static inline int failAfter = -1;
    static inline int killAfter = -1;  // the process ends there, as a kill
    static inline bool answerFile = false;
    static inline bool answerFolder = false;
    static inline bool writeNothing = false;
    static inline bool nestedFile = false;
    static inline bool limitAfterWrite = false;
    static inline std::unique_ptr<TFileSizeLimit> limit;
    static inline std::vector<int> flags;
    static inline std::vector<std::string> refused;  // member names the writer does not take
};

class BuildingNcOutput : public ::testing::Test {
protected:
    void SetUp() override {
        Levels(*model);
        TFileWriter::failAfter = -1;
        TFileWriter::killAfter = -1;
        TFileWriter::answerFile = false;
        TFileWriter::answerFolder = false;
        TFileWriter::writeNothing = false;
        TFileWriter::nestedFile = false;
        TFileWriter::limitAfterWrite = false;
        TFileWriter::flags.clear();
        TFileWriter::refused.clear();
        TFileWriter::commits = 0;
        TFileWriter::postsOnly = false;
        TFileWriter::lastNumbers.clear();
        RegisterNcWriter("OU008", [](const BuildingModel&) { return std::make_unique<TFileWriter>(); });
        gTmpPath = folder.Path() + "Tmp/";
        gAppPath = folder.Path();
        target = folder.Path() + "Project/NC";
        ForceDirectories(folder.Path() + "Project");
    }
    void TearDown() override {
        TFileWriter::limit.reset();
        UnregisterNcWriter("OU008");
    }
    void Beam(const char* Name, Byte Floor, double Y) {
        const int32_t i = AddBeam(Model(), BeamRec({0, Y}, {182000, Y}, Floor), 0, 0);
        TBeamRec b = model->Beams[i];
        b.Name.set(Name);
        model->Beams[i] = b;
    }
    void Column(const char* Name, double X, Byte Hi = 2) {
        const int32_t i = AddColm(*model, ColumnRec({X, 0}, 1, 1, Hi), false);
        TColmRec c = model->Columns[i];
        c.Name.set(Name);
        model->Columns[i] = c;
    }
    std::vector<std::string> Files(const std::string& Folder) {
        std::vector<std::string> out;
        for (const TSearchRec& r : ListFolder(Folder, "*", faAnyFile)) out.push_back(r.Name);
        std::sort(out.begin(), out.end());
        return out;
    }
    TScopedModel model;
    TPrivateFolder folder{"nuperaku-buildingnc-"};
    TScopedGlobal<std::string> tmp{gTmpPath};
    TScopedGlobal<std::string> app{gAppPath};
    std::unique_ptr<TNCSet> set = Settings(folder, 1);
    TErrorEnvSet env;
    TRecordingProgressWindow progress;
    std::string target;
};

TEST_F(BuildingNcOutput, WritesEveryMemberAndCountsThem) {
    Column("C1", 0);
    Column("C2", 182000);
    Beam("B1", 2, 0);
    Beam("B3", 2, 182000);
    const TBuildingNcResult r = WriteBuildingNcOutput(Model(), *set, env, target, progress);
    EXPECT_EQ(r.Written, 4);
    EXPECT_TRUE(r.Failed.empty());
    EXPECT_EQ(Files(target), (std::vector<std::string>{"B_B1.txt", "B_B3.txt", "P_C1.txt", "P_C2.txt"}));
    // The whole house is written, hardware list and all.
    EXPECT_EQ(TFileWriter::flags, std::vector<int>{0});
    // The progress counts the members, and no staging folder is left.
    ASSERT_FALSE(progress.Phases().empty());
    EXPECT_EQ(progress.Phases()[0].max, 4);
    EXPECT_EQ(progress.Phases()[0].lastPosition, 4);
    EXPECT_EQ(Files(folder.Path() + "Project"), std::vector<std::string>{"NC"});
    EXPECT_EQ(r.Folder, target + "/");
    EXPECT_EQ(BuildingNcResultText(r), "4部材のNCデータを出力しました。\n" + target + "/");
}

// A member is numbered by its name's digits ("C1002" is 1002); one whose
// name holds none (a horizontal brace's) by its place in the run, counted
// from 0 as the writers that count their members number it.
TEST_F(BuildingNcOutput, AMemberWithoutANumberInItsNameIsNumberedByItsPlace) {
    Column("C1001", 0);
    Column("C1002", 182000);
    Beam("火打", 2, 0);
    Beam("B2001", 2, 182000);
    WriteBuildingNcOutput(Model(), *set, env, target, progress);
    const std::vector<int>& numbers = TFileWriter::lastNumbers;
    ASSERT_EQ(numbers.size(), 4u);
    ASSERT_EQ(Files(target).size(), 4u);
    std::vector<int> named;
    int brace = -1;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] == 1001 || numbers[i] == 1002 || numbers[i] == 2001) named.push_back(numbers[i]);
        else brace = static_cast<int>(i);
    }
    EXPECT_EQ(named.size(), 3u) << "every other member keeps its name's number";
    ASSERT_GE(brace, 0);
    EXPECT_EQ(numbers[static_cast<size_t>(brace)], brace);
}

// What the message counts is what the files hold, once they are written:
// a writer that leaves the beams out says 2 of the 4 members it took.
TEST_F(BuildingNcOutput, TheCountIsWhatTheWriterWrote) {
    TFileWriter::postsOnly = true;
    Column("C1", 0);
    Column("C2", 182000);
    Beam("B1", 2, 0);
    Beam("B3", 2, 182000);
    const TBuildingNcResult r = WriteBuildingNcOutput(Model(), *set, env, target, progress);
    EXPECT_EQ(Files(target), (std::vector<std::string>{"P_C1.txt", "P_C2.txt"}));
    EXPECT_EQ(r.Written, 2);
    EXPECT_EQ(BuildingNcResultText(r).substr(0, BuildingNcResultText(r).find('\n')), "2部材のNCデータを出力しました。");
}

TEST_F(BuildingNcOutput, AMemberThatCannotBeBuiltIsNamedAndTheOthersAreWritten) {
    Beam("B1", 2, 0);
    Beam("B2", 2, 91000);
    Beam("B3", 2, 182000);
    // The second beam's build fails with its reason; the first fails the
    // old way, with only the result bit.
    const Integer second = OfsAddress(kBaseBeam, 2);
    const Integer third = OfsAddress(kBaseBeam, 3);
    const TKakoBuilder build = [&](TNCSet& S, Integer Index, TKakoData& K) -> uint8_t {
        const uint8_t r = MakeKakoData(Model(), KakoMode({0}), S, Index, K);
        if (Index == second) throw Exception("材料マスターがありません。");
        return Index == third ? KakoBit(BuildFailed) : r;
    };
    const TBuildingNcResult r = WriteBuildingNcOutput(Model(), *set, env, target, progress, build);
    EXPECT_EQ(r.Written, 1);
    EXPECT_EQ(Files(target), (std::vector<std::string>{"B_B1.txt"}));
    ASSERT_EQ(r.Failed.size(), 2u);
    EXPECT_EQ(BuildingNcResultText(r), "1部材のNCデータを出力しました。\n" + target +
                                           "/\n\n次の2部材は加工データを作成できなかったため出力していません。"
                                           "\nB2（0002）：材料マスターがありません。"
                                           "\nB3（0003）：加工データを作成できませんでした。");
}

// A member the writer does not take is left out before its collect step
// and named with the writer's reason after the ones that could not be
// built; when it leaves nothing to write the run fails naming it.
TEST_F(BuildingNcOutput, AMemberTheWriterDoesNotTakeIsNamedAndTheOthersAreWritten) {
    Beam("B1", 2, 0);
    Beam("B2", 2, 91000);
    Beam("B9", 9, 182000);
    TFileWriter::refused = {"B2"};
    const TBuildingNcResult r = WriteBuildingNcOutput(Model(), *set, env, target, progress);
    EXPECT_EQ(r.Written, 1);
    EXPECT_EQ(Files(target), (std::vector<std::string>{"B_B1.txt"}));
    EXPECT_EQ(BuildingNcResultText(r), "1部材のNCデータを出力しました。\n" + target +
                                           "/\n\n次の1部材は加工データを作成できなかったため出力していません。"
                                           "\nB9（0003）：部材の値が範囲を超えています（Range check error）。"
                                           "\n\n次の1部材はこのNC機種の出力対象ではないため出力していません。"
                                           "\nB2（0002）：この機種では出力しません。");

    TFileWriter::refused = {"B1", "B2"};
    try {
        WriteBuildingNcOutput(Model(), *set, env, folder.Path() + "Project/NC2", progress);
        ADD_FAILURE() << "no member was taken";
    } catch (const EInOutError& E) {
        EXPECT_EQ(E.Message(), "NCデータを出力できる部材がありません。"
                               "\nB9（0003）：部材の値が範囲を超えています（Range check error）。"
                               "\nB1（0001）：この機種では出力しません。\nB2（0002）：この機種では出力しません。");
    }
    EXPECT_FALSE(DirectoryExists(folder.Path() + "Project/NC2"));
}

// A beam on storey 9, which has no level height, beside a column: the build
// of that one member fails and the end message names it; the column's
// build, which looks at the beams around it, still succeeds.
TEST_F(BuildingNcOutput, AMemberOnAStoreyWithoutALevelIsNamedAndTheOthersAreWritten) {
    Beam("B1", 2, 0);
    Beam("B9", 9, 91000);
    Column("C1", 0);
    const TBuildingNcResult r = WriteBuildingNcOutput(Model(), *set, env, target, progress);
    EXPECT_EQ(r.Written, 2);
    EXPECT_EQ(Files(target), (std::vector<std::string>{"B_B1.txt", "P_C1.txt"}));
    ASSERT_EQ(r.Failed.size(), 1u) << BuildingNcResultText(r);
    EXPECT_EQ(r.Failed[0].Name, "B9");
    EXPECT_EQ(BuildingNcResultText(r), "2部材のNCデータを出力しました。\n" + target +
                                           "/\n\n次の1部材は加工データを作成できなかったため出力していません。"
                                           "\nB9（0003）：部材の値が範囲を超えています（Range check error）。");
}

// A writer that leaves its file in a folder of its own (the kind-10 writer
// keeps its data file in its work folder): the file reaches the target.
TEST_F(BuildingNcOutput, AWriterThatAnswersAFolderOfItsOwnStillFillsTheTarget) {
    Beam("B1", 2, 0);
    TFileWriter::answerFolder = true;
    const TBuildingNcResult r = WriteBuildingNcOutput(Model(), *set, env, target, progress);
    EXPECT_EQ(r.Written, 1);
    EXPECT_EQ(Files(target), std::vector<std::string>{"NCDAT.DAM"});
}

// A writer's own folder copied short of a file in a sub-folder (a
// file-size limit, SIGXFSZ ignored, as a full disk): the run fails and the
// previous output stays whole.
TEST_F(BuildingNcOutput, AFolderOfItsOwnCopiedShortFailsAndKeepsThePreviousOutput) {
    Beam("B1", 2, 0);
    TFileWriter::answerFolder = true;
    TFileWriter::nestedFile = true;
    WriteBuildingNcOutput(Model(), *set, env, target, progress);
    ASSERT_EQ(Files(target + "/DATA"), std::vector<std::string>{"PIECES.DAM"});
    const std::vector<std::string> before = Files(target);
    TFileWriter::limitAfterWrite = true;
    std::string failure;
    try {
        WriteBuildingNcOutput(Model(), *set, env, target, progress);
    } catch (const EInOutError& e) {
        failure = e.Message();
    }
    TFileWriter::limit.reset();
    // Which file could not be copied, and why.
    EXPECT_NE(failure.find("DATA/PIECES.DAM"), std::string::npos) << failure;
    EXPECT_NE(failure.find(WriteFailureReason(EFBIG)), std::string::npos) << failure;
    EXPECT_EQ(Files(target), before);
    EXPECT_EQ(LoadFileBytes(target + "/DATA/PIECES.DAM"), std::string(4096, 'x'));
}

// The writer keeps the files it writes beside the output (kind 10's count
// file in the project folder) until the output is saved: a run that fails
// at any step, a full disk half way, no file written or nothing to write,
// never reaches that step.
TEST_F(BuildingNcOutput, OnlyASavedRunCommitsTheWritersOtherFiles) {
    EXPECT_THROW(WriteBuildingNcOutput(Model(), *set, env, target, progress), EInOutError);  // no member
    Beam("B1", 2, 0);
    Beam("B2", 2, 91000);
    TFileWriter::failAfter = 1;
    EXPECT_THROW(WriteBuildingNcOutput(Model(), *set, env, target, progress), EInOutError);
    TFileWriter::failAfter = -1;
    TFileWriter::writeNothing = true;
    EXPECT_THROW(WriteBuildingNcOutput(Model(), *set, env, target, progress), EInOutError);
    EXPECT_EQ(TFileWriter::commits, 0);
    TFileWriter::writeNothing = false;
    WriteBuildingNcOutput(Model(), *set, env, target, progress);
    EXPECT_EQ(TFileWriter::commits, 1);
}

// A run whose writer wrote no file fails and keeps the previous output.
TEST_F(BuildingNcOutput, ARunThatWritesNoFileFailsAndKeepsThePreviousOutput) {
    Beam("B1", 2, 0);
    WriteBuildingNcOutput(Model(), *set, env, target, progress);
    const std::vector<std::string> before = Files(target);
    TFileWriter::writeNothing = true;
    try {
        WriteBuildingNcOutput(Model(), *set, env, target, progress);
        ADD_FAILURE() << "no file was written";
    } catch (const EInOutError& E) {
        EXPECT_EQ(E.Message(), cNoFileWrittenMessage);
    }
    EXPECT_EQ(Files(target), before);
}

// A run that fails half way leaves the previous output whole; the next
// complete run replaces it, files of the old run included.
TEST_F(BuildingNcOutput, APreviousOutputStaysWholeUntilARunCompletes) {
    Beam("B1", 2, 0);
    Beam("B2", 2, 91000);
    WriteBuildingNcOutput(Model(), *set, env, target, progress);
    TStringList old;
    old.Add("old");
    old.SaveToFile(target + "/B_OLD.txt");
    const std::vector<std::string> before = Files(target);

    Beam("B3", 2, 182000);
    TFileWriter::failAfter = 2;
    EXPECT_THROW(WriteBuildingNcOutput(Model(), *set, env, target, progress), EInOutError);
    EXPECT_EQ(Files(target), before);
    EXPECT_EQ(Files(folder.Path() + "Project"), std::vector<std::string>{"NC"});

    TFileWriter::failAfter = -1;
    WriteBuildingNcOutput(Model(), *set, env, target, progress);
    EXPECT_EQ(Files(target), (std::vector<std::string>{"B_B1.txt", "B_B2.txt", "B_B3.txt"}));
}

int gStopAtSwapStep = 0;
void StopAtSwapStep(int Step) {
    if (Step == gStopAtSwapStep) _exit(0);
}

// Run in a child process killed after its file KillAfter or at its swap
// step SwapStep (-1, 0: none), as a kill stops it.
void RunKilled(const std::function<void()>& Run, int KillAfter, int SwapStep) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TFileWriter::killAfter = KillAfter;
        gStopAtSwapStep = SwapStep;
        SetTreeSwapStepHookForTest(StopAtSwapStep);
        Run();
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A run killed between two of its files, or at each step of putting the
// folder in place (in a child process): the output folder holds the last
// run's files or the new run's, all of them, never a mix; the next run
// replaces it whole.
TEST_F(BuildingNcOutput, ARunKilledAnywhereLeavesTheLastOutputOrTheNewOneWhole) {
    Beam("B1", 2, 0);
    Beam("B2", 2, 91000);
    WriteBuildingNcOutput(Model(), *set, env, target, progress);
    const std::vector<std::string> last = {"B_B1.txt", "B_B2.txt"};
    ASSERT_EQ(Files(target), last);
    Beam("B3", 2, 182000);
    const std::vector<std::string> next = {"B_B1.txt", "B_B2.txt", "B_B3.txt"};
    // Killed after the second file, before the copy is checked, after it is swapped in.
    const struct {
        int killAfter, swapStep;
        const std::vector<std::string>& expected;
    } stops[] = {{2, 0, last}, {-1, 1, last}, {-1, 2, next}};
    for (const auto& stop : stops) {
        SCOPED_TRACE("killed after file " + std::to_string(stop.killAfter) + ", swap step " +
                     std::to_string(stop.swapStep));
        ASSERT_NO_FATAL_FAILURE(RunKilled([&] { WriteBuildingNcOutput(Model(), *set, env, target, progress); },
                                          stop.killAfter, stop.swapStep));
        EXPECT_EQ(Files(target), stop.expected);
        WriteBuildingNcOutput(Model(), *set, env, target, progress);
        EXPECT_EQ(Files(target), next);
        // The last run again, for the next stop.
        ASSERT_TRUE(DeleteFile(target + "/B_B3.txt"));
    }
}

// A run killed once its copy is swapped in leaves the last output under
// the copy's name (NC~new0): the next run says so, naming it, and keeps it,
// each time it runs while it is there; a folder there that holds what the
// output folder holds (NC~new1, a copy of it) goes without a word, and a
// name that only looks like one (NC~new1234, NCX~new0) is none of the run's.
TEST_F(BuildingNcOutput, AFolderAStoppedRunLeftIsNamedAndKeptUnlessItCopiesTheOutput) {
    Beam("B1", 2, 0);
    WriteBuildingNcOutput(Model(), *set, env, target, progress);
    Beam("B2", 2, 91000);
    ASSERT_NO_FATAL_FAILURE(RunKilled([&] { WriteBuildingNcOutput(Model(), *set, env, target, progress); }, -1, 2));
    const std::string left = target + "~new0";
    ASSERT_EQ(Files(left), std::vector<std::string>{"B_B1.txt"});
    const std::vector<std::string> now = {"B_B1.txt", "B_B2.txt"};
    ASSERT_EQ(Files(target), now);
    ASSERT_TRUE(CopyFolderTree(target, target + "~new1"));
    for (const char* other : {"~new1234", "X~new0"}) ASSERT_TRUE(ForceDirectories(target + other));
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        const TBuildingNcResult r = WriteBuildingNcOutput(Model(), *set, env, target, progress);
        EXPECT_EQ(r.LeftoverFolders, std::vector<std::string>{left});
        const std::string text = BuildingNcResultText(r);
        EXPECT_NE(text.find("NC出力が途中で止まったときのフォルダ"), std::string::npos) << text;
        EXPECT_NE(text.find("\n" + left + "\n"), std::string::npos) << text;
        EXPECT_EQ(Files(left), std::vector<std::string>{"B_B1.txt"});
        EXPECT_FALSE(DirectoryExists(target + "~new1"));
        for (const char* other : {"~new1234", "X~new0"}) EXPECT_TRUE(DirectoryExists(target + other)) << other;
        EXPECT_EQ(Files(target), now);
    }
    // Gone: nothing more is said.
    ASSERT_TRUE(DeletePermanently(left, folder.Path() + "Project"));
    const TBuildingNcResult r = WriteBuildingNcOutput(Model(), *set, env, target, progress);
    EXPECT_TRUE(r.LeftoverFolders.empty());
    EXPECT_EQ(BuildingNcResultText(r).find("途中で止まった"), std::string::npos);
}

TEST_F(BuildingNcOutput, AWriterThatAnswersItsFileStillFillsTheFolder) {
    Beam("B1", 2, 0);
    TFileWriter::answerFile = true;
    const TBuildingNcResult r = WriteBuildingNcOutput(Model(), *set, env, target, progress);
    EXPECT_EQ(r.Folder, target + "/");
    EXPECT_EQ(Files(target), std::vector<std::string>{"00123.BVN"});
}

TEST_F(BuildingNcOutput, NothingBuildableAndNoMakerLeaveNoFolder) {
    Beam("B9", 9, 0);
    try {
        WriteBuildingNcOutput(Model(), *set, env, target, progress);
        ADD_FAILURE() << "no member was buildable";
    } catch (const EInOutError& E) {
        EXPECT_NE(E.Message().find("B9（"), std::string::npos);
    }
    EXPECT_FALSE(DirectoryExists(target));
    set->NcKind = 0;
    EXPECT_THROW(WriteBuildingNcOutput(Model(), *set, env, target, progress), EServiceNotAvailable);
    EXPECT_FALSE(DirectoryExists(target));
}

}  // namespace
