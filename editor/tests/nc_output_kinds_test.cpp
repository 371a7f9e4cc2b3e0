// NC出力 from the menu for every maker kind the program writes, on one
// two-storey house with four sills, anchor bolts of two types, hold-downs at
// the corners, bolts through two beams and a braced wall on floor plywood:
// each kind's files reach the project's NC folder, a second run that fails
// keeps them byte for byte, and the tally runs over the same house; every
// column and beam is found in each kind's files by the identity that kind
// writes. Under the sanitizer build this walks machining, every writer and
// the tally over several packed sill records.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "core/text/text_helpers.h"
#include "editor/commands/output_commands.h"
#include "editor/commands/sub_menu_click.h"
#include "errorcheck/error_kinds.h"
#include "joints/runs/model_joint_rules.h"
#include "joints/tests/joint_fixtures.h"
#include "machining/nc_dispatch.h"
#include "machining/single_member_check.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "nc/nc_writers.h"
#include "nc/OU014/kako_set.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/menus.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "tally/stock_selection.h"
#include "tally/tally_records.h"
#include "tally/tally_services.h"
#include "tests/support/folder_tree.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/scoped_global.h"

namespace nc_output_kinds_test {

namespace {

struct TNoView : TSubMenuView {
    void ShowOnButtonPanel(TOpeType) override {}
    void ShowFollowUpOnButtonPanel(TOpeType, TOpeType) override {}
    void ReleaseZoomButtons() override {}
};

// Writes one file, then fails as a full disk does.
class TFailingWriter : public INcWriter {
public:
    void PrepareNcOutput(TNCSet&) override {}
    bool CollectNcMembers(TNCSet&, bool, const TErrorEnvSet&, TKakoData&, void*) override { return true; }
    void WriteNcFiles(TNCSet&, std::string& Path, uint8_t) override {
        TStringList l;
        l.Add("partial");
        l.SaveToFile(Path + "partial.txt");
        throw EInOutError("ディスクに空きがありません。");
    }
};

// The box house with what a precut factory machines below it: sills on the
// outline, two anchors per sill (types 1 and 2 of the shipped master), a
// hold-down under each corner column, a bolt through two level-2 beams and
// a braced wall on plywood with a board receiver.
class TSilledBoxHouse : public TTwoStoreyBoxHouse {
public:
    TSilledBoxHouse() {
        const struct {
            double X1, Y1, X2, Y2;
        } sills[] = {{0, 0, cWidth, 0}, {0, cDepth, cWidth, cDepth}, {0, 0, 0, cDepth}, {cWidth, 0, cWidth, cDepth}};
        for (const auto& s : sills) {
            TSillRec r{};
            r.Width = r.Depth = mm(105);
            r.JointNo1 = r.JointNo2 = -1;
            r.Line = {{mm(s.X1), mm(s.Y1)}, {mm(s.X2), mm(s.Y2)}};
            r.Line2 = r.Line;
            const Integer id = MemberIdFromIndex(Model(), OfsAddress(kBaseSill, AddSill(Model(), r)));
            SillIds.push_back(id);
            // 300 mm in from each end, one of each type.
            const double dx = s.X2 - s.X1, dy = s.Y2 - s.Y1, len = dx + dy;
            for (const auto& [at, type] : {std::pair{300.0, 1}, std::pair{len - 300, 2}})
                AddAnkBolt(Model(), id, {mm(s.X1 + dx / len * at), mm(s.Y1 + dy / len * at)}, type, mm(40), mm(360), 0);
        }
        for (int32_t i = 1; i <= M->Columns.Count(); ++i) {
            const TColmRec c = M->Columns[i];
            const TPoint2D p = c.Pos;
            const bool corner = (p.X == 0 || p.X == mm(cWidth)) && (p.Y == 0 || p.Y == mm(cDepth));
            if (!corner) continue;
            THoldDownRec h{};
            h.HardwareCode = 1;  // 引き寄せ金物 15kN
            h.HostID = SillIds[p.Y == 0 ? 0 : 1];
            h.UpperColumnID = MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, i));
            h.Machining = 1;
            h.Position = p;
            M->HoldDowns.Append(h);
        }
        for (int32_t beam : {1, 2}) {
            TBoltRec bolt{};
            bolt.Host = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, beam));
            bolt.Code = 31;
            bolt.Side = 2;
            bolt.X = mm(1500);
            bolt.Params.set(0, mm(120));
            M->Bolts.Append(bolt);
        }
        // A braced wall on plywood: the first bay of the first storey's
        // south wall braced over its length with a 30 x 105 mm stud at its
        // middle, and a 24 mm floor panel over the first bay inside.
        const TWallRec wall = M->Walls[1];
        THagaraRec stud{};
        stud.WallID = wall.ID;
        stud.FrameKind = 0;
        stud.FloorLo = wall.FloorLo, stud.FloorHi = wall.FloorHi;
        stud.Width = mm(30), stud.Depth = mm(105);
        stud.P1 = stud.P2 = {mm(cBay / 2), 0};
        StudId = MemberIdFromIndex(Model(), OfsAddress(kBaseHagara, AddHagara(Model(), stud, false, false, false, false)));
        Brace(1, false);
        // A 30 x 90 mm board receiver along the wall's north face, its
        // centre 60 mm off the wall line and 2,000 mm above level 1.
        TNukiInfoRec line{};
        line.Level = 1;
        line.Kind = kNukiBoardReceiver;
        line.P1 = {0, mm(60)};
        line.P2 = {mm(cBay), mm(60)};
        TNukiRec rail{};
        rail.InfoID = M->NukiInfo[AddNukiInfo(Model(), line, "胴縁受け")].ID;
        rail.Level = 1;
        rail.Z = mm(2000);
        rail.Width = mm(30), rail.Depth = mm(90);
        AddNuki(Model(), rail);
        TFlplRec ply{};
        ply.Floor = 1;
        ply.Thickness = mm(24);
        ply.Flags = 1u << 21;  // not machined: laid on site, not cut by the precut
        ply.Layout1 = {0, 0};
        ply.Layout2 = {mm(cBay), mm(cBay)};
        const int32_t panel = PanelIndex = M->Floors.Append(ply);
        TFlplShapeRec shape{};
        const TPoint2D ring[4] = {{0, 0}, {mm(cBay), 0}, {mm(cBay), mm(cBay)}, {0, mm(cBay)}};
        shape.PointCount = 4;
        for (size_t k = 0; k < 4; ++k) shape.Outline.set(k, ring[k]);
        M->Floors.Par(panel) = shape;
    }
    std::vector<Integer> SillIds;
    Integer StudId = 0;
    int32_t PanelIndex = 0;
};

// The kind-13 settings window, closed with OK on what it shows.
class TAcceptKakoSet : public nc_ou014::IKakoSetDialog {
public:
    void Execute(nc_ou014::TKakoSet& S, const std::string& ProjectName, const std::string& HouseCode) override {
        S.KojiMei = ProjectName;
        S.KojiBango = nc_ou014::JobNumberOfHouseCode(HouseCode);
    }
};

// The stock dialog confirmed with every stock length it offers, as a user
// who accepts it.
void AcceptEveryStock() {
    CollectStockMasters(Model());
    SortStockMasters();
    std::vector<TStockTab> tabs = BuildStockTabs();
    for (TStockTab& t : tabs)
        for (TStockRow& r : t.Rows) r.Usable = true;
    ConfirmStockTabs(tabs);
}

// The kind-5 writer's stock dialog.
class TAcceptStocks : public ITallyForms {
public:
    bool ShowStockDialogForNc(const BuildingModel&) override {
        AcceptEveryStock();
        return true;
    }
    void ShowLauncherForNc(const BuildingModel&) override {}
};

// A column or beam of the house as the NC files name it.
struct TNcMember {
    bool Column;
    std::string Number;    // 材番, "K1001"
    std::string From, To;  // grid addresses of the ends, "X1Y1"
    std::string Middle;    // the grid crossing halfway along a beam
    int Level;             // the beam's level, 1 for a column
};

std::string AxisName(const TRecordTable<TAxisPosRec>& Axes, double Coord) {
    for (int32_t i = 1; i <= Axes.Count(); ++i) {
        const TAxisPosRec a = Axes[i];
        if (std::abs(a.Coord - Coord) < 1) return a.Label.str();
    }
    return "?";
}

std::vector<TNcMember> ColumnsAndBeams(const BuildingModel& M) {
    const auto address = [&M](const TPoint2D& P) { return AxisName(M.AxisPosX, P.X) + AxisName(M.AxisPosY, P.Y); };
    std::vector<TNcMember> r;
    for (int32_t i = 1; i <= M.Columns.Count(); ++i) {
        const TColmRec c = M.Columns[i];
        r.push_back({true, c.Name.str(), address(c.Pos), address(c.Pos), address(c.Pos), 1});
    }
    for (int32_t i = 1; i <= M.Beams.Count(); ++i) {
        const TBeamRec b = M.Beams[i];
        const TPoint2D mid{(b.Line.P1.X + b.Line.P2.X) / 2, (b.Line.P1.Y + b.Line.P2.Y) / 2};
        r.push_back({false, b.Name.str(), address(b.Line.P1), address(b.Line.P2), address(mid), b.Floor});
    }
    return r;
}

using TTree = std::map<std::string, std::string>;

// The lines of every file whose name ends with Ext.
std::vector<std::string> LinesOf(const TTree& Files, const std::string& Ext) {
    std::vector<std::string> r;
    for (const auto& [path, bytes] : Files) {
        if (bytes == "/" || path.size() < Ext.size() || path.compare(path.size() - Ext.size(), Ext.size(), Ext) != 0)
            continue;
        size_t at = 0;
        while (at < bytes.size()) {
            size_t end = bytes.find('\n', at);
            if (end == std::string::npos) end = bytes.size();
            std::string line = bytes.substr(at, end - at);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            r.push_back(line);
            at = end + 1;
        }
    }
    return r;
}

std::vector<std::string> Fields(const std::string& Line) {
    std::vector<std::string> r(1);
    for (char ch : Line) {
        if (ch == ',')
            r.emplace_back();
        else
            r.back() += ch;
    }
    return r;
}

std::string Trimmed(const std::string& S) {
    const size_t a = S.find_first_not_of(' '), b = S.find_last_not_of(' ');
    return a == std::string::npos ? "" : S.substr(a, b - a + 1);
}

std::string Digits(const std::string& S) {
    std::string r;
    for (char ch : S)
        if (ch >= '0' && ch <= '9') r += ch;
    return r;
}

template <class Pred>
int CountLines(const std::vector<std::string>& Lines, Pred P) {
    int n = 0;
    for (const auto& l : Lines) n += P(l) ? 1 : 0;
    return n;
}

// How many member records of each kind's files name the member; every
// column and beam must have exactly one.
using TRecordsOf = int (*)(const TTree&, const TNcMember&);

// Kind 1: the NAM entry of the CSV line, "管柱－K1001".
int Kind1Records(const TTree& F, const TNcMember& M) {
    const std::string tail = "－" + M.Number;
    return CountLines(LinesOf(F, ".CSV"), [&](const std::string& l) {
        const std::string nam = Fields(l)[0];
        return nam.rfind("NAM=", 0) == 0 && nam.size() > tail.size() &&
               nam.compare(nam.size() - tail.size(), tail.size(), tail) == 0;
    });
}

// Kinds 2 and 8: the header record in .KDV (columns) or .KDH (beams) by the
// grid addresses of both ends and the floor code, preceded by an empty line;
// then exactly one print line in .BDV / .BDH under the record's sequence.
int CodeRecords(const TTree& F, const TNcMember& M) {
    const std::vector<std::string> kd = LinesOf(F, M.Column ? ".KDV" : ".KDH");
    const std::vector<std::string> bd = LinesOf(F, M.Column ? ".BDV" : ".BDH");
    const auto left10 = [](std::string s) { return s.size() < 10 ? s + std::string(10 - s.size(), ' ') : s; };
    const std::string ends = left10(ToZenkaku(M.From)) + left10(ToZenkaku(M.To));
    // Floor codes: 1 for a first-storey column, 2 for a level-2 beam, 4 above.
    const char floor = M.Column ? '1' : M.Level <= 2 ? '2' : '4';
    int n = 0;
    for (size_t i = 0; i < kd.size(); ++i) {
        const std::string& l = kd[i];
        if (l.size() < 56 || l.compare(16, 20, ends) != 0 || l[44] != floor) continue;
        if (i == 0 || !kd[i - 1].empty()) return -1;
        const std::string seq = l.substr(0, 4);
        if (CountLines(bd, [&](const std::string& b) { return b.rfind(seq + ",", 0) == 0; }) != 1) return -1;
        ++n;
    }
    return n;
}

// Kind 3: the member block of the listing beside the pattern file, by its
// storey and the grid addresses (a column names its foot only).
int ListingRecords(const TTree& F, const TNcMember& M) {
    const std::string storey = "階番号[" + std::to_string(M.Level) + "]";
    const std::string names = "番付名称[" + ToZenkaku(M.From) + "][" + (M.Column ? "" : ToZenkaku(M.To)) + "]";
    return CountLines(LinesOf(F, ".TXT"), [&](const std::string& l) {
        return l.rfind(storey, 0) == 0 && l.size() >= names.size() &&
               l.compare(l.size() - names.size(), names.size(), names) == 0;
    });
}

// Kinds 4 and 5: the member line of the .KZ file by its kind, floor, its
// number (the digits of its name, "K1001" is 1001, in four places at least)
// and the grid addresses of both ends.
int MemberLineRecords(const TTree& F, const TNcMember& M) {
    const std::string floor = M.Column ? "1" : M.Level <= 2 ? "2" : "R";
    std::string number = Digits(M.Number);
    number.erase(0, std::min(number.find_first_not_of('0'), number.size()));
    if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
    int n = 0;
    for (const std::string ext : {".KZA", ".KZD"})
        n += CountLines(LinesOf(F, ext), [&](const std::string& l) {
            const std::vector<std::string> f = Fields(l);
            return f.size() > 12 && f[1] == (M.Column ? "PK" : "BE") && f[2] == floor && f[3] == number &&
                   f[11] == ToZenkaku(M.From) && f[12] == ToZenkaku(M.To);
        });
    return n;
}

// The marking machine prints through the factory's code table, which the
// shipped settings leave empty: one code per full-width character, "A1nn".
const std::string cPrintedChars = "XY0123456789 F";

std::string PrintCodes(const std::string& Text) {
    const std::string wide = ToZenkaku(cPrintedChars), t = ToZenkaku(Text);
    std::string r;
    for (size_t i = 0; i + 1 < t.size(); i += 2) {
        const size_t at = wide.find(t.substr(i, 2));
        r += at == std::string::npos || at % 2 ? "?" : std::string(at / 2 < 10 ? "A10" : "A1") + std::to_string(at / 2);
    }
    return r;
}

void WritePrintCodes(const std::string& Maker) {
    TMemIniFile ini(gMastDir + "/NCMaker.ini");
    const std::string wide = ToZenkaku(cPrintedChars), section = Maker + "_番付コード";
    for (size_t i = 0; i < wide.size(); i += 2) {
        const std::string code = PrintCodes(wide.substr(i, 2));
        ini.WriteString(section, std::to_string(i / 2 + 1), wide.substr(i, 2) + "," + code + "," + code);
    }
    ini.WriteString(section, "数", std::to_string(wide.size() / 2));
    ini.UpdateFile();
}

// Kind 6: the member's own marking file, by its kind line (storey and
// class) and its printed grid address: a column's own, for a beam the grid
// lines it passes between its ends (its unjointed ends get no mark).
int MarkingRecords(const TTree& F, const TNcMember& M) {
    const std::string kind = M.Column ? "B１階管柱," : M.Level <= 2 ? "B２階桁梁," : "B小屋桁梁,";
    int n = 0;
    for (const auto& [path, bytes] : F) {
        if (bytes == "/") continue;
        TTree one{{path, bytes}};
        const std::vector<std::string> lines = LinesOf(one, path);
        if (lines.size() < 2 || lines[1].rfind(kind, 0) != 0) continue;
        std::string marks;
        for (const auto& l : lines)
            if (l.rfind("D", 0) == 0) marks += l + "\n";
        n += marks.find(PrintCodes(M.Middle)) != std::string::npos;
    }
    return n;
}

// Kinds 7 and 16: the member line of the .BVN file, its sequence then the
// member number.
int BvnRecords(const TTree& F, const TNcMember& M) {
    return CountLines(LinesOf(F, ".BVN"),
                      [&](const std::string& l) { return l.size() > 7 && Trimmed(l.substr(7)) == M.Number; });
}

// Kind 10: the "#" header by the number's digits and the member's kind.
int MarunakaRecords(const TTree& F, const TNcMember& M) {
    return CountLines(LinesOf(F, ".DAM"), [&](const std::string& l) {
        const std::vector<std::string> f = Fields(l);
        return f.size() > 4 && f[0] == "#" + Digits(M.Number) && f[4] == (M.Column ? "柱" : "梁");
    });
}

// Kinds 12 and 13: the "#" header by the member number.
int HashHeaderRecords(const TTree& F, const TNcMember& M) {
    return CountLines(LinesOf(F, ".DAT"), [&](const std::string& l) { return Fields(l)[0] == "#" + M.Number; });
}

struct TKindCase {
    const char* Maker;
    uint8_t Kind;
    // Nothing for the kinds that name a member only by its place in the run.
    TRecordsOf Records;
    // The factory settings the identity needs beyond the shipped ones.
    void (*Settings)(const std::string& Maker) = nullptr;
};

class SilledHouse : public ::testing::Test {
protected:
    SilledHouse() {
        TExtractHouse::LoadShippedMasters();
        // The house's hold-downs and anchor bolts name rows of the shipped masters.
        gMastHoleDown->LoadFromFolder(NUPERAKU_SOURCE_DIR "/data/program/Master/QMT");
        gMastAnkBoltHiki->LoadFromFolder(NUPERAKU_SOURCE_DIR "/data/program/Master/QMT");
        Menu.PanelOf = [this]() -> TPF301Reader* { return &H.Panel; };
        ScriptedDialogs().Reset();
        S.MenuJointRules();
        ForceDirectories(gMastDir);
        // The maker settings as shipped: no maker's processing lists.
        CopyFile(NUPERAKU_SOURCE_DIR "/data/program/Master/NCMaker.ini", gMastDir + "/NCMaker.ini", false);
        TBuilder b;
        b.SetItem(0, "見本");
        b.SetItem(9, "123");
        b.Save(gDataDir);
        RegisterNcWriters();
        nc_ou014::SetKakoSetDialog(&KakoSet);
        SetTallyForms(&Stocks);
        Choose(cOpKako_AutoAll);
        Choose(cOpWariNameAll);
    }
    ~SilledHouse() override {
        SetOutputCommandWindows({});
        nc_ou014::SetKakoSetDialog(nullptr);
        SetTallyForms(nullptr);
        RegisterNcWriters();
        FreeMasterLists();
    }
    void Choose(TOpeType Op) {
        TMenuItem item;
        item.Tag = Op;
        H.Core.PostMenuCommand(&item);
        H.Drain();
    }
    void Maker(const char* Name) {
        TMemIniFile ini(gMastDir + "/NCMaker.ini");
        ini.WriteString("機械メーカー", "会社名", Name);
        ini.UpdateFile();
    }

    TAcceptKakoSet KakoSet;
    TAcceptStocks Stocks;
    TCommandHarness H;
    TNoView View;
    TSubMenuClick Menu{H.Core, View};
    TSilledBoxHouse House;
    TJointSettings S;
    TModelJointRulesScope Rules;
    TScopedGlobal<std::string> MastDir{gMastDir, S.Dir.Dir() + "/Master"};
    TScopedGlobal<std::string> TmpPath{gTmpPath, S.Dir.Dir() + "/Tmp"};
};

class NcOutputKinds : public SilledHouse, public ::testing::WithParamInterface<TKindCase> {};

// The tally over the same house: its four sills between their ends.
TEST_F(SilledHouse, TheTallyTakesOffTheSills) {
    int shown = 0;
    double sillLength = 0;
    int columns = 0, holdDowns = 0;
    TOutputCommandWindows w;
    w.TallyStockDialog = [](bool& WithHardware) {
        AcceptEveryStock();
        WithHardware = true;
        return true;
    };
    w.ShowTallyResults = [&] {
        ++shown;
        for (int i = 0; i < gPreDataList->Count(); ++i) {
            const TPreData& r = *gPreDataList->GetItem(i);
            if (r.ReportKind != 0) continue;
            // The hardware rows (categories 4 and 5) beside the members.
            if (r.Category == 4 || r.Category == 5) {
                if (r.Name.str() == "引き寄せ金物 15kN") holdDowns += r.Count;
                continue;
            }
            if (r.MemberType == 0) columns += r.Count;
            if (r.MemberType == 3) sillLength += r.Length * r.Count;
        }
    };
    SetOutputCommandWindows(w);
    Choose(cOpSyukei);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(columns, 15);
    // One at each of the four corner columns.
    EXPECT_EQ(holdDowns, 4);
    // 2 x (7,280 + 3,640) mm.
    EXPECT_NEAR(sillLength, 21840, 1e-6);
}

// Kind 13 on the same house, the factory's hardware list giving the two
// anchor types of the shipped master their record codes (40 and 41) and the
// joint settings leaving the anchors to the precut: each sill's block
// drills its two anchors 300 mm in from its ends, each with its own type's
// code, on the centre of the 105 mm sill (52.5 mm across and down).
TEST_F(SilledHouse, TheKind13FileDrillsEachSillsAnchorsAtTheirPlacesWithTheirTypesCodes) {
    // The writer names an anchor's type through the anchor master.
    gMastAnkBoltHiki->LoadFromFolder(NUPERAKU_SOURCE_DIR "/data/program/Master/QMT");
    Maker("丸仲Kuretec");
    {
        TMemIniFile ini(gMastDir + "/NCMaker.ini");
        ini.WriteString("丸仲Kuretec_金物", "数", "2");
        ini.WriteString("丸仲Kuretec_金物", "1", "アンカーボルト M16（SS400）,,,40,");
        ini.WriteString("丸仲Kuretec_金物", "2", "アンカーボルト M12（ABR490）,,,41,");
        ini.UpdateFile();
    }
    S.Rules({{"ｱﾝｶｰＮＣ出力", "0"}});
    Choose(cOpNCOut);
    ASSERT_FALSE(H.Messages().empty());
    ASSERT_NE(H.Messages().back().find("部材のNCデータを出力しました。"), std::string::npos) << H.Messages().back();
    const std::vector<std::string> lines = LinesOf(FolderTree(ProjectNcFolder()), ".DAT");
    ASSERT_EQ(House.M->Sills.Count(), 4);
    for (int32_t i = 1; i <= House.M->Sills.Count(); ++i) {
        const TSillRec s = House.M->Sills[i];
        const double len = (std::abs(s.Line.P2.X - s.Line.P1.X) + std::abs(s.Line.P2.Y - s.Line.P1.Y)) / 100;
        std::vector<std::string> drilled;
        std::string block;
        bool inSill = false;
        for (const std::string& l : lines) {
            if (!l.empty() && l[0] == '#') inSill = Fields(l)[0] == "#" + s.Name.str();
            if (!inSill) continue;
            block += l + "\n";
            const std::vector<std::string> f = Fields(l);
            if (f.size() > 2 && (f[1] == "40" || f[1] == "41") && f[2] == "3") drilled.push_back(l);
        }
        const std::string far = std::to_string(std::lround(len - 300)) + ".0";
        EXPECT_EQ(drilled, (std::vector<std::string>{"300.0,40,3,52.5,52.5,0", far + ",41,3,52.5,52.5,0"}))
            << "sill " << s.Name.str() << ":\n" << block;
    }
}

// A machined floor panel is no member the kind-13 writer takes: the
// whole-building run leaves it out, names it in the end message with the
// writer's reason, and still writes every column and beam.
TEST_F(SilledHouse, TheKind13RunLeavesOutAMachinedFloorPanelAndWritesTheRest) {
    House.M->Floors[House.PanelIndex].Flags &= ~(1u << 21);
    Choose(cOpWariNameAll);
    Maker("丸仲Kuretec");
    Choose(cOpNCOut);
    ASSERT_FALSE(H.Messages().empty());
    const std::string done = H.Messages().back();
    EXPECT_NE(done.find("部材のNCデータを出力しました。"), std::string::npos) << done;
    const std::string panel = House.M->Floors[House.PanelIndex].Name.str();
    ASSERT_FALSE(panel.empty());
    const std::string head = "\n\n次の1部材はこのNC機種の出力対象ではないため出力していません。\n" + panel + "（";
    const size_t at = done.find(head);
    ASSERT_NE(at, std::string::npos) << done;
    const std::string line = done.substr(at + 2, done.find('\n', at + head.size()) - at - 2);
    EXPECT_NE(line.find("）：この部材は丸仲Kuretecの出力対象ではありません。"), std::string::npos) << done;
    EXPECT_EQ(ScriptedDialogs().Records().back().request.type, mtWarning) << done;
    const TTree files = FolderTree(ProjectNcFolder());
    for (const TNcMember& m : ColumnsAndBeams(*House.M))
        EXPECT_EQ(HashHeaderRecords(files, m), 1) << (m.Column ? "column " : "beam ") << m.Number;
    EXPECT_EQ(CountLines(LinesOf(files, ".DAT"), [&](const std::string& l) { return Fields(l)[0] == "#" + panel; }),
              0);
}

// Kind 5 on the same house with the factory's clearances: brace 3 mm deep
// and 5 mm each side, plywood 3 mm (間柱ｸﾘｱ4). The whole-building run
// lists no wall framing, so its kind-5 file holds no stud; the stud comes
// out through the one-member check's run (whose plan pick offers no wall
// framing either), machined from the house. Worked by hand (stud foot on
// level 1, 450 mm; head on level 2, 3,350 mm; length 2,900 mm):
//   E71: the brace rises 2,900 over 1,820 mm and crosses the stud halfway,
//     1,450 mm up; cos = 1,820 / 3,423.80 = 0.531573; span (2 x 5 + 90) /
//     0.531573 = 188.12 mm, depth 45 + 3 = 48 mm; on the two faces the
//     lower edge moves 30 / 2 x 2,900 / 1,820 = 23.90 mm: 1,450 - 94.06
//     -+ 23.90 = 1,332.04 and 1,379.84 mm; at the stud's length.
//   E81: the 24 mm panel under the north face, 3 mm clearance.
//   E91: the board receiver on the north face, 90 mm high, its centre
//     2,000 mm up: its lower edge 2,000 - 45 = 1,955 mm; its 30 mm width
//     centred 60 mm off the wall line reaches 60 - 15 = 45 mm from it,
//     7.5 mm inside the stud's face at 52.5 mm.
// The wall runs along +X, so it counts as reversed and its faces are named
// from the other side: the brace's record names the stud's right (as the
// writer's own test), the north face, the plywood's and the receiver's,
// is its left.
TEST_F(SilledHouse, TheKind5StudOfTheBracedWallOnPlywoodIsNotchedAtItsHandPositions) {
    Maker("トステムＴＳ");
    {
        TMemIniFile ini(gIniSFile);
        ini.WriteString("ｸﾘｱﾗﾝｽ", "筋かいｸﾘｱ3", "3");
        ini.WriteString("ｸﾘｱﾗﾝｽ", "筋かいｸﾘｱ4", "5");
        ini.WriteString("ｸﾘｱﾗﾝｽ", "間柱ｸﾘｱ4", "3");
        ini.UpdateFile();
        // The factory's processing list: the writer keeps only what it names.
        TMemIniFile maker(gMastDir + "/NCMaker.ini");
        maker.WriteString("トステムＴＳ_加工", "数", "1");
        maker.WriteString("トステムＴＳ_加工", "1", "QE71,QE81,QE91");
        maker.UpdateFile();
    }
    const auto studRecords = [](const std::vector<std::string>& Lines) {
        std::vector<std::string> r;
        for (const std::string& l : Lines)
            for (const char* code : {",QE71,", ",QE81,", ",QE91,"})
                if (l.find(code) != std::string::npos) r.push_back(l.substr(l.find(code)));
        return r;
    };
    Choose(cOpNCOut);
    ASSERT_FALSE(H.Messages().empty());
    ASSERT_NE(H.Messages().back().find("部材のNCデータを出力しました。"), std::string::npos) << H.Messages().back();
    const std::vector<std::string> run = LinesOf(FolderTree(ProjectNcFolder()), ".KZD");
    EXPECT_EQ(CountLines(run, [](const std::string& l) { return Fields(l).size() > 1 && Fields(l)[1] == "MP"; }), 0);
    EXPECT_EQ(studRecords(run), std::vector<std::string>{});

    TNCSet set(gMastDir, gIniSFile, gIniMFile);
    ASSERT_EQ(set.NcKind, 5);
    const TErrorEnvSet env;
    std::string written;
    ASSERT_TRUE(RunSingleMemberNcCheck(*House.M, set, env, House.StudId, nullptr, &written));
    // The writer answers its files, the first its member file.
    const TTree checked = FolderTree(ExtractFilePath(written.substr(0, written.find('\r'))));
    EXPECT_EQ(studRecords(LinesOf(checked, ".KZD")),
              (std::vector<std::string>{",QE81,L,0.00,,24.00,3.00,,,,,,", ",QE91,L,1955.00,,90.00,7.50,,,,,,",
                                        ",QE71,R,2900.00,,188.12,48.00,1332.04,1379.84,,,,"}));
}

// The two トステム kinds on the same house, the first column's foot given a
// fitting of the shipped column master. Their tables give (へ) (kind 5 of
// the master) a machine code, 080 in kind 4 and 310 in kind 5, but none to
// (ぬ) (kind 9): its record is left out, and the closing message names the
// end and the fitting so the factory is told, and is a warning.
TEST_F(SilledHouse, AnEndWhoseFittingHasNoMachineCodeIsNamed) {
    const TColmRec column = House.M->Columns[1];
    ASSERT_EQ(column.FloorLo, 1);
    int32_t joint = 0;
    for (int32_t i = 1; i <= House.M->Kana.Count(); ++i)
        if (House.M->Kana[i].JointNo == column.JointNo1) joint = i;
    ASSERT_GT(joint, 0);
    // The project's hardware maker: the shipped generic hardware.
    TScopedGlobal<std::string> metal{gMetalPath, std::string(NUPERAKU_SOURCE_DIR) + "/data/program/MetalParts/汎用金物"};
    ReloadMetalMasters();
    const std::string heading = "次の部材端の金物はこのNC機種の加工コードがないため、金物の加工を出力していません。";
    const struct {
        double Code;
        const char* Name;
        bool Named;
    } fittings[] = {{5, "柱頭柱脚（へ）引き寄せ金物 10kN", false}, {9, "柱頭柱脚（ぬ）引き寄せ金物 15kN×2", true}};
    for (const char* maker : {"トステム", "トステムＴＳ"}) {
        Maker(maker);
        for (const auto& f : fittings) {
            TKanaRec k = House.M->Kana[joint];
            k.Code = kJointHardware;
            k.Values.set(0, f.Code);
            House.M->Kana[joint] = k;
            Choose(cOpNCOut);
            const std::string said = H.Messages().back();
            ASSERT_NE(said.find("部材のNCデータを出力しました。"), std::string::npos) << maker << "\n" << said;
            const size_t at = said.find(heading);
            EXPECT_EQ(at != std::string::npos, f.Named) << maker << " " << f.Name << "\n" << said;
            if (!f.Named) continue;
            const std::string list = said.substr(at);
            const std::string line = "\n" + column.Name.str() + "（";
            const size_t row = list.find(line);
            ASSERT_NE(row, std::string::npos) << said;
            EXPECT_EQ(list.substr(row, list.find('\n', row + 1) - row).find(std::string("）：柱脚：") + f.Name) !=
                          std::string::npos,
                      true)
                << said;
            EXPECT_EQ(ScriptedDialogs().Records().back().request.type, mtWarning) << said;
        }
    }
}

// A 割付番号 of 11 digits: the 丸仲鐵工所 file keeps a member's number in a
// 32-bit integer, whose largest is 2^31 - 1 = 2147483647 (10 digits). The
// run stops naming the member rather than print a wrapped number
// ("#-2147483648"), and the folder stays as it was.
TEST_F(SilledHouse, TheMarunakaRunRefusesAMemberNumberBeyondItsField) {
    Maker("丸仲鐵工所");
    Choose(cOpNCOut);
    ASSERT_NE(H.Messages().back().find("部材のNCデータを出力しました。"), std::string::npos) << H.Messages().back();
    const std::string folder = ProjectNcFolder();
    const TTree first = FolderTree(folder);
    for (const char* name : {"K12345678901", "K2147483648"}) {
        SCOPED_TRACE(name);
        TColmRec c = House.M->Columns[1];
        c.Name.set(name);
        House.M->Columns[1] = c;
        Choose(cOpNCOut);
        const std::string said = H.Messages().back();
        EXPECT_EQ(said.find("部材のNCデータを出力しました。"), std::string::npos) << said;
        EXPECT_NE(said.find("部材 " + std::string(name) + " の割付番号は丸仲鐵工所のNCデータの部材番号"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("割付番号を10桁以内に直してから出力し直してください。"), std::string::npos) << said;
        EXPECT_EQ(FolderTree(folder), first);
    }
}

// ボルト穴径=1e400 typed into 仕口設定.ini with a text editor: no Double holds
// it (the largest is about 1.8e308). The Hundegger run stops naming the file
// and the key, rather than drill holes of infinite size (once printed as
// "inf") or of a default the designer did not set; no file holds "inf".
TEST_F(SilledHouse, TheHundeggerRunRefusesABoltHoleSizeNoDoubleHolds) {
    for (const char* maker : {"フンデガー", "フンデガー(ダイテック)"}) {
        SCOPED_TRACE(maker);
        Maker(maker);
        Choose(cOpNCOut);
        ASSERT_NE(H.Messages().back().find("部材のNCデータを出力しました。"), std::string::npos) << H.Messages().back();
        const std::string folder = ProjectNcFolder();
        const TTree first = FolderTree(folder);
        const std::string kept = FileExists(gIniSFile) ? LoadFileBytes(gIniSFile) : std::string();
        SaveFileBytes(gIniSFile, kept + "[金物配置]\r\nボルト穴径=1e400\r\n\r\n");
        Choose(cOpNCOut);
        const std::string said = H.Messages().back();
        EXPECT_EQ(said.find("部材のNCデータを出力しました。"), std::string::npos) << said;
        EXPECT_NE(said.find("設定ファイルの値が扱える範囲を超えているため、NCデータを出力できません。\n" + gIniSFile +
                            "\n[金物配置] ボルト穴径=1e400\nファイルの値を直してから"),
                  std::string::npos)
            << said;
        EXPECT_EQ(FolderTree(folder), first);
        for (const auto& [path, bytes] : FolderTree(folder)) EXPECT_EQ(bytes.find("inf"), std::string::npos) << path;
        SaveFileBytes(gIniSFile, kept);
    }
}

TEST_P(NcOutputKinds, TheFilesReachTheNcFolderAndAFailedRunKeepsThem) {
    const TKindCase& c = GetParam();
    ASSERT_EQ(House.M->Sills.Count(), 4);
    ASSERT_EQ(House.M->AnkBolts.Count(), 8);
    ASSERT_EQ(House.M->HoldDowns.Count(), 4);
    // Every kind runs on the maker settings as shipped, kind 3's numbered
    // faces included.
    Maker(c.Maker);
    Choose(cOpNCOut);
    ASSERT_FALSE(H.Messages().empty());
    const std::string done = H.Messages().back();
    EXPECT_NE(done.find("部材のNCデータを出力しました。"), std::string::npos) << done;
    // The makers that translate each step through their processing list say
    // that the shipped settings give them none.
    const std::string noList = std::string(c.Maker) + "_加工 が設定されていないため、加工データは出力されていません。";
    // Kinds 4 and 5 pass only the codes the list names: none without it.
    const bool codeRecords = c.Kind == 1 || c.Kind == 2 || c.Kind == 4 || c.Kind == 5 || c.Kind == 8;
    EXPECT_EQ(done.find("\n" + noList) != std::string::npos, codeRecords) << done;
    // And where the list is set: no dialog edits it, the maker's file does.
    const std::string where = "\n加工の一覧は、機械メーカーの設定ファイル「" + gMastDir + "/NCMaker.ini」の [" +
                              c.Maker + "_加工] に「数」と 1 からの番号の行で設定します。";
    EXPECT_EQ(done.find(noList + where) != std::string::npos, codeRecords) << done;
    // Files without machining are a warning, not a plain notice.
    if (codeRecords) {
        EXPECT_EQ(ScriptedDialogs().Records().back().request.type, mtWarning) << done;
    }
    const std::string folder = ProjectNcFolder();
    const std::map<std::string, std::string> first = FolderTree(folder);
    size_t files = 0;
    for (const auto& [path, bytes] : first) files += bytes != "/";
    ASSERT_GT(files, 0u) << done;

    const std::vector<std::string> forms = NcWriterFormsOfKind(c.Kind, gMetalMaker ? gMetalMaker->Kind : 0);
    ASSERT_FALSE(forms.empty());
    RegisterNcWriter(forms.front(), [](const BuildingModel&) { return std::make_unique<TFailingWriter>(); });
    Choose(cOpNCOut);
    EXPECT_NE(H.Messages().back().find("前回のNCデータはそのまま残っています。"), std::string::npos)
        << H.Messages().back();
    EXPECT_EQ(FolderTree(folder), first);
}

// A joint record whose tenon length is no number (a store the joint file
// reader now refuses, kept in memory): every kind's run stops on the
// column whose foot it is, naming the column and what of it, and the
// previous files stay byte for byte; nothing says it wrote them.
TEST_P(NcOutputKinds, AValueThatIsNoNumberStopsTheRunAndKeepsThePreviousFiles) {
    const TKindCase& c = GetParam();
    Maker(c.Maker);
    if (c.Settings) c.Settings(c.Maker);
    Choose(cOpNCOut);
    ASSERT_NE(H.Messages().back().find("部材のNCデータを出力しました。"), std::string::npos) << H.Messages().back();
    const std::string folder = ProjectNcFolder();
    const TTree first = FolderTree(folder);
    const TColmRec column = House.M->Columns[1];
    int32_t joint = 0;
    for (int32_t i = 1; i <= House.M->Kana.Count(); ++i)
        if (House.M->Kana[i].JointNo == column.JointNo1) joint = i;
    ASSERT_GT(joint, 0) << "the full-auto joints gave the column's foot a joint";
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        TKanaRec k = House.M->Kana[joint];
        k.Real161 = bad;
        House.M->Kana[joint] = k;
        Choose(cOpNCOut);
        const std::string said = H.Messages().back();
        EXPECT_EQ(said.find("部材のNCデータを出力しました。"), std::string::npos) << said;
        const std::string named = "部材 " + column.Name.str() + "（";
        EXPECT_NE(said.find(named), std::string::npos) << said;
        EXPECT_NE(said.find(std::string("の始端の仕口の寸法（") + (std::isnan(bad) ? "NaN" : "+∞") +
                            "）が数値ではないため、NCデータを出力できません。"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("前回のNCデータはそのまま残っています。"), std::string::npos) << said;
        EXPECT_EQ(FolderTree(folder), first);
    }
}

TEST_P(NcOutputKinds, EveryColumnAndBeamIsInTheFilesByItsIdentity) {
    const TKindCase& c = GetParam();
    if (!c.Records) GTEST_SKIP() << "members are named by their place in the run only";
    const std::vector<TNcMember> members = ColumnsAndBeams(*House.M);
    ASSERT_EQ(members.size(), 15u + 8u);
    Maker(c.Maker);
    if (c.Settings) c.Settings(c.Maker);
    Choose(cOpNCOut);
    ASSERT_FALSE(H.Messages().empty());
    ASSERT_NE(H.Messages().back().find("部材のNCデータを出力しました。"), std::string::npos) << H.Messages().back();
    const TTree files = FolderTree(ProjectNcFolder());
    for (const TNcMember& m : members) {
        ASSERT_FALSE(m.Number.empty() || m.Number == "0");
        EXPECT_EQ(c.Records(files, m), 1)
            << (m.Column ? "column " : "beam ") << m.Number << " " << m.From << "-" << m.To << " level " << m.Level;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMaker, NcOutputKinds,
                         ::testing::Values(TKindCase{"城南製作所", 1, Kind1Records},
                                           TKindCase{"田辺鉄工所", 2, CodeRecords},
                                           TKindCase{"シンクス", 3, ListingRecords},
                                           TKindCase{"トステム", 4, MemberLineRecords},
                                           TKindCase{"トステムＴＳ", 5, MemberLineRecords},
                                           TKindCase{"シンクス墨付け", 6, MarkingRecords, WritePrintCodes},
                                           TKindCase{"フンデガー", 7, BvnRecords},
                                           TKindCase{"日高機械", 8, CodeRecords},
                                           TKindCase{"内外羽柄", 9, nullptr},
                                           TKindCase{"丸仲鐵工所", 10, MarunakaRecords},
                                           TKindCase{"丸仲TW", 12, HashHeaderRecords},
                                           TKindCase{"丸仲Kuretec", 13, HashHeaderRecords},
                                           TKindCase{"フンデガー(ダイテック)", 16, BvnRecords}),
                         [](const ::testing::TestParamInfo<TKindCase>& I) {
                             return "Kind" + std::to_string(I.param.Kind);
                         });

}  // namespace

}  // namespace nc_output_kinds_test
