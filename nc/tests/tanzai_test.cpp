/*
 * Checks how short timber pieces are combined onto stock lengths, and the optional CSV dumps of
 * that process. Piece builds one record, Two makes a plain pair, and Grouped moves the records
 * into a list and groups them with the same two settings for each test. The grouping tests read
 * positions back from the returned list. The debug tests run the same grouping with a private
 * folder and scripted dialogs, and look only at the questions asked and the files left behind.
 */
#include "nc/OU013/tanzai.h"

#include <gtest/gtest.h>

#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "tests/support/scoped_global.h"

using nc_ou013::TTanzai;
using nc_ou013::TTanzaiList;

namespace {

// Lengths come in as millimetres and are stored in hundredths, so 300 becomes 30000; the 10500
// section is 105 mm square.
std::unique_ptr<TTanzai> Piece(double LengthMm, int Code1 = 0, int Code2 = 0, int Kubun = 2) {
    auto p = std::make_unique<TTanzai>();
    p->ncl = LengthMm * 100;
    p->StockLength = p->ncl;
    p->Kubun = static_cast<uint8_t>(Kubun);
    p->Width = 10500;
    p->Height = 10500;
    p->EndCode = {static_cast<uint8_t>(Code1), static_cast<uint8_t>(Code2)};
    // A nonzero end code gives that end mark 1, a zero code gives -1; grouping may change the
    // marks afterwards.
    p->EndMark = {static_cast<int8_t>(Code1 ? 1 : -1), static_cast<int8_t>(Code2 ? 1 : -1)};
    return p;
}

TTanzaiList Grouped(std::vector<std::unique_ptr<TTanzai>> Pieces) {
    TTanzaiList l;
    for (auto& p : Pieces) l.Add(std::move(p));
    // 2000 is the least gap between two pieces (20 mm) and 75000 the least stock length (750 mm).
    l.Group(2000, 75000);
    return l;
}

std::vector<std::unique_ptr<TTanzai>> Two(double A, double B) {
    std::vector<std::unique_ptr<TTanzai>> v;
    v.push_back(Piece(A));
    v.push_back(Piece(B));
    return v;
}

// The longer piece leads although it was added second. The other sits flush with the far end,
// 75000 - 30000 = 45000, and the cut halves the 5000 gap: 40000 + 2500 = 42500.
TEST(TanzaiGroup, ShortBeamsFillOneStock) {
    const auto l = Grouped(Two(300, 400));
    ASSERT_EQ(l.Count(), 2);
    const TTanzai &a = l.Get(0), &b = l.Get(1);
    EXPECT_EQ(a.ncl, 40000);
    EXPECT_EQ(a.GID, 1);
    EXPECT_EQ(b.GID, 1);
    EXPECT_EQ(a.GSEQ, 0);
    EXPECT_EQ(b.GSEQ, 1);
    EXPECT_EQ(a.PieceOffset, 0);
    EXPECT_EQ(b.PieceOffset, 45000);
    EXPECT_EQ(a.StockLength, 75000);
    EXPECT_EQ(b.StockLength, 75000);
    EXPECT_EQ(a.CutPos, 42500);
    EXPECT_EQ(b.CutPos, 0);
}

// The pair needs 40000 + 2000 + 40000 = 82000, more than 75000, so the stock grows to fit. The cut
// is again mid-gap, 40000 + 1000.
TEST(TanzaiGroup, TwoLongerShortPiecesMakeAFullPair) {
    const auto l = Grouped(Two(400, 400));
    const TTanzai &a = l.Get(0), &b = l.Get(1);
    EXPECT_EQ(a.StockLength, 82000);
    EXPECT_EQ(b.StockLength, 82000);
    EXPECT_EQ(b.PieceOffset, 42000);
    EXPECT_EQ(a.CutPos, 41000);
}

TEST(TanzaiGroup, SinglePieces) {
    // The cut falls in the middle of the waste: 70000 + 15000 / 2 = 77500 for the first case. With
    // a code at the second end only, the piece moves to the far end, 75000 - 10000 = 65000, and
    // the cut is at half of that. With codes at both ends, the second mark drops from 1 to -1.
    struct Case {
        double Length;
        int Code1, Code2;
        int Joken;
        double Stock, Offset, Cut;
        int Mark0, Mark1;
    } cases[] = {
        {700, 51, 51, 3, 85000, 0, 77500, 1, -1},    // hardware at both ends
        {100, 0, 30, 2, 75000, 65000, 32500, -1, 1},  // column hardware at the second end only
        {300, 0, 0, 0, 75000, 0, 52500, -1, -1},
    };
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<TTanzai>> v;
        v.push_back(Piece(c.Length, c.Code1, c.Code2));
        const auto l = Grouped(std::move(v));
        const TTanzai& p = l.Get(0);
        EXPECT_EQ(p.JokenNo, c.Joken) << c.Length;
        EXPECT_EQ(p.GID, 1);
        EXPECT_EQ(p.StockLength, c.Stock) << c.Length;
        EXPECT_EQ(p.PieceOffset, c.Offset) << c.Length;
        EXPECT_EQ(p.CutPos, c.Cut) << c.Length;
        EXPECT_EQ(p.EndMark[0], c.Mark0) << c.Length;
        EXPECT_EQ(p.EndMark[1], c.Mark1) << c.Length;
    }
}

TEST(TanzaiGroup, StockLengthIsNotShortAndComesFirst) {
    std::vector<std::unique_ptr<TTanzai>> v;
    v.push_back(Piece(300));
    v.push_back(Piece(750));
    v.push_back(Piece(749.9999995));  // within the tolerance
    const auto l = Grouped(std::move(v));
    // A GID of -1 marks a piece left out of grouping; grouped ones count from 1.
    EXPECT_EQ(l.Get(0).GID, -1);
    EXPECT_EQ(l.Get(0).StockLength, 75000);
    EXPECT_EQ(l.Get(1).GID, -1);
    EXPECT_GT(l.Get(2).GID, 0);
}

TEST(TanzaiGroup, DifferentSectionsOrDivisionsAreNotJoined) {
    std::vector<std::unique_ptr<TTanzai>> v;
    v.push_back(Piece(400));
    v.push_back(Piece(400, 0, 0, 1));
    auto w = Piece(400);
    w->Width = 12000;
    v.push_back(std::move(w));
    const auto l = Grouped(std::move(v));
    // Any two of these joined would show a GSEQ of 1 and a stock of 82000.
    for (int i = 0; i < l.Count(); ++i) {
        EXPECT_EQ(l.Get(i).GSEQ, 0);
        EXPECT_EQ(l.Get(i).StockLength, 75000);
    }
    // The sill division comes before the beams.
    EXPECT_EQ(l.Get(0).Kubun, 1);
}

class TanzaiDebug : public ::testing::Test {
protected:
    void SetUp() override { SetDialogService(&dialogs); }
    void TearDown() override { SetDialogService(nullptr); }
    void Run() {
        std::vector<std::unique_ptr<TTanzai>> v = Two(300, 400);
        v[0]->wname = "B1";
        v[1]->wname = "B2";
        // The returned list is dropped, since the dialogs and dumps arise while Group runs.
        Grouped(std::move(v));
    }
    std::string Dir() const { return folder.Path() + "_Debug/"; }
    // Must stay ahead of debugDir, whose initializer calls folder.Path(); members are built in
    // declaration order.
    TPrivateFolder folder{"nuperaku-tanzai-"};
    TScopedGlobal<std::string> debugDir{gDebugDir, folder.Path() + "_Debug/"};
    TScriptedDialogs dialogs;
};

TEST_F(TanzaiDebug, WithoutMarkerNothingIsAsked) {
    ForceDirectories(Dir());
    Run();
    EXPECT_EQ(dialogs.Count(), 0);
    EXPECT_FALSE(FileExists(Dir() + "1.csv"));
}

TEST_F(TanzaiDebug, CancelWritesNoDump) {
    ForceDirectories(Dir());
    // The empty file's presence alone turns the questions on.
    SaveFileBytes(Dir() + "DebugNCTanzai", "");
    Run();
    // Declining one stage does not suppress the questions for the later ones.
    ASSERT_EQ(dialogs.Count(), 3);
    EXPECT_EQ(dialogs.Records()[0].request.caption, "短材結合デバッグ");
    EXPECT_EQ(dialogs.Records()[0].request.text, Dir() + "1.csv を出力しますか");
    for (const char* f : {"1.csv", "2.csv", "3.csv"}) EXPECT_FALSE(FileExists(Dir() + f));
}

TEST_F(TanzaiDebug, OkWritesTheThreeStagesIntoTheDebugFolder) {
    ForceDirectories(Dir());
    SaveFileBytes(Dir() + "DebugNCTanzai", "");
    dialogs.SetDefaultAnswer(mrOk);
    Run();
    // The stages are the order added, then sorted longest first, then grouped with GID and GSEQ
    // filled in. Lengths are dumped in millimetres, so 30000 appears as 300.
    EXPECT_EQ(LoadFileBytes(Dir() + "1.csv"), "wname,区分,ncl,条件No,GID,GSEQ\r\nB1,2,300,0,0,0\r\nB2,2,400,0,0,0\r\n");
    EXPECT_EQ(LoadFileBytes(Dir() + "2.csv"), "wname,区分,ncl,条件No,GID,GSEQ\r\nB2,2,400,0,0,0\r\nB1,2,300,0,0,0\r\n");
    EXPECT_EQ(LoadFileBytes(Dir() + "3.csv"), "wname,区分,ncl,条件No,GID,GSEQ\r\nB2,2,400,0,1,0\r\nB1,2,300,0,1,1\r\n");
    EXPECT_FALSE(FileExists("c:\\1.csv"));
}

}  // namespace
