/*
 * Turns machining records into the comma lines of NC kind 5 and saves them as the ".KZD", ".YGD",
 * ".NGD" and ".HGD" files. PrepareNcOutput empties the lists, CollectRecords sends each record to
 * the panel, board or member route, and WriteNcFiles saves the results. On the member route the
 * end, joint and cut routines fill the shared fParam and call Emit, which queues a numbered line
 * in fPending; MovePending then moves the queue to the output list. These routines also share
 * fKako, fVertical, fMarks, fLetter and fHead, which must belong to the current member before any
 * of them runs. Hardware items and tally records gather alongside and are used up by the hardware
 * list at the end.
 */
#include "nc/OU005/ou005_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <span>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_code_refusal.h"
#include "core/masters/sheet_sizes.h"
#include "core/masters/master_columns.h"
#include "core/masters/material_masters.h"
#include "core/settings/nc_joint_env.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_record.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "nc/common/kako_fields.h"
#include "nc/common/nc_field_defaults.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/nc_text.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "tally/kako_tally_fields.h"
#include "tally/tally_records.h"

namespace nc_ou005 {

namespace {

// Lengths here are in hundredths of a millimetre, so this tolerance absorbs rounding noise and no
// real difference in size.
constexpr double cTol = 1e-4;
constexpr double cPi = std::numbers::pi;
// The upper bound on the records handed to HolePattern from a middle joint: the joint's own
// hardware, the one on the opposite face and up to four from neighbouring joints.
constexpr int cMaxHoleRecords = 6;

std::string F2(double V) { return NcDecimal(V, 2); }
double DegOf(double Rad) { return Rad * 180.0 / cPi; }

std::string XName(const TGridNameRec& G) {
    const TGridNameRec g = G;
    return g.XName.str();
}
std::string YName(const TGridNameRec& G) {
    const TGridNameRec g = G;
    return g.YName.str();
}
std::string Zen(const std::string& S) { return ToZenkaku(S); }

// The member letter of a processing record; 0 for kinds that get none.
char MemberLetter(int Kind) {
    // A kind that yields 0 still gets its head record, but Emit then drops its processing lines.
    // The default case relies on the numeric order of the kinds between kKakoHiuchi and
    // kKakoCeilingJoist.
    switch (Kind) {
        case kKakoColumn: return 'P';
        case kKakoBeam: return 'B';
        case kKakoSill: return 'F';
        case kKakoSleeper: return 'O';
        case kKakoMunagi: return 'R';
        case kKakoMoya: return 'M';
        case kKakoTuka: return 'H';
        case kKakoSumigi: return 'C';
        case kKakoTanigi: return 'V';
        case kKakoNoboriBari: return 'A';
        case kKakoTaru: return 'D';
        case kKakoJoist:
        case kKakoSujikai:
        case kKakoIrisumiChosei: return 'Q';
        default: return (Kind >= kKakoHiuchi && Kind <= kKakoCeilingJoist) ? 'Q' : 0;
    }
}

bool IsStructural(int Kind) {
    // Selects the members that take the full route in CollectMember: end joints, roof end cuts,
    // middle joints and hardware items. It compares kind numbers, so a kind inserted at or before
    // kKakoTuka would change the outcome.
    return Kind <= kKakoTuka || Kind == kKakoJoistLedger || Kind == kKakoSujikaiCheck || Kind == kKakoNotMachined ||
           Kind >= kKakoFirstPanel;
}


// The code of beam hardware of types 11/12 .. 51/52 with its tail digit.
std::string BeamHardwareCode(int U, char Tail) {
    // Both types of a pair share a code: 31 and 32 with tail '1' give "231". Other numbers give an
    // empty string, which Emit takes as no record, so callers that must report the case test for
    // it first.
    if (U >= 11 && U <= 52 && (U % 10 == 1 || U % 10 == 2)) return "2" + std::to_string(U / 10) + Tail;
    return "";
}

// Indexed directly by the kind number in AddTallyRecord, so the order must follow the kinds, and
// each kind listed in cTallyClasses needs an entry here.
const char* cKindNames[] = {"柱",     "梁",       "土台",     "大引",  "棟木",   "母屋",   "小屋束", "根太",
                            "根太掛", "隅木",     "谷木",     "登り梁", "垂木",   "床",     "野地合板", "筋違い",
                            "筋違い(確認)", "火打ち", "破風",   "鼻隠し", "間柱",   "切妻間柱", "頭つなぎ",
                            "間柱受材", "窓台",   "まぐさ",   "方立",  "天井根太", "なし",  "入り隅調整材"};

struct TTallyClass {
    int Class, Sub;
};
// Maps a kind number to the class and sub-type of its tally record. Kinds that are absent, such as
// 8 and 16, add nothing to the tally.
const std::map<int, TTallyClass> cTallyClasses = {
    {0, {0, 0}},   {1, {0, 1}},   {2, {0, 3}},   {3, {0, 4}},   {4, {1, 9}},   {5, {1, 10}},  {6, {1, 8}},
    {7, {0, 5}},   {9, {1, 11}},  {10, {1, 12}}, {11, {1, 13}}, {12, {1, 14}}, {15, {2, 32}}, {17, {0, 29}},
    {18, {1, 16}}, {19, {1, 15}}, {20, {2, 23}}, {21, {2, 31}}, {22, {2, 33}}, {23, {2, 30}}, {24, {2, 25}},
    {25, {2, 24}}, {26, {2, 26}}, {27, {0, 34}}, {29, {2, 36}}};

// Empty pieces are kept, so "A--3" gives "A", "" and "3", and an empty name gives one empty piece.
// Callers can therefore judge a name by the number of parts alone.
std::vector<std::string> SplitDash(const std::string& S) {
    std::vector<std::string> parts;
    size_t at = 0;
    while (true) {
        const size_t d = S.find('-', at);
        parts.push_back(S.substr(at, d == std::string::npos ? std::string::npos : d - at));
        if (d == std::string::npos) break;
        at = d + 1;
    }
    return parts;
}

std::vector<TPoint2D> OutlineOf(const TKakoData& K) {
    std::vector<TPoint2D> pts;
    // OutlineHigh serves as the number of points; the clamp keeps the index within 0 to 99
    // whatever the record holds.
    const int n = std::clamp(K.OutlineHigh, 0, 100);
    for (int i = 0; i < n; ++i) pts.push_back(K.OutlinePts[i]);
    return pts;
}

// The size each sheet's row gives the board record, as the refusals name it.
constexpr const char* cSizeWhat[4] = {"", "幅", "せい", "厚み"};

// The first part of the name before "?", in millimetres; the commands that
// write the board record have refused a name that is no size.
double NominalSize(int Sheet, int Code) {
    // A name whose first part reads as 910 gives 91000, the unit the outlines are kept in. A
    // missing table or an unreadable name gives 0, which CollectBoard writes as the size.
    if (!gMastSet) return 0;
    TStringList parts;
    SplitText(gMastSet->GetSheet(Sheet).GetNameOfCode(Code), "?", parts);
    double mm = 0;
    return parts.Count() > 0 && SheetSizeOfName(parts[0], mm) ? mm * 100 : 0;
}

}  // namespace

// Looks for the first roof board whose width, height or thickness name cannot be read as a size
// and returns the refusal text for it; an empty string means that none was found. It parses names
// the same way as NominalSize, so what passes here does not become 0 when the board is written.
std::string BoardNominalSizeProblem(const BuildingModel& Building, const std::string& Cannot) {
    if (!gMastSet) return {};
    for (int32_t i = 1; i <= Building.Ropl.Count(); ++i) {
        const TRoplRec r = Building.Ropl[i];
        if (r.Kind != kKindNojiGohan) continue;
        // Index 0 is a filler so that the index is the sheet number, as it also is in cSizeWhat.
        const Integer codes[4] = {0, r.WidthCode, r.DepthCode, r.ThickCode};
        for (int s = 1; s <= 3; ++s) {
            const TMastSheet& sheet = gMastSet->GetSheet(s);
            // A sheet with no rows is one the program has not read (a test of
            // parts); a negative code is none chosen, written as 0 mm.
            const Integer code = codes[s];
            if (sheet.Rows.Count() == 0 || code < 0) continue;
            TStringList parts;
            SplitText(sheet.GetNameOfCode(code), "?", parts);
            double mm = 0;
            const bool missing = sheet.IndexOfCode(code) < 0;
            // Two cases fall through to the refusal: the code has no row, or its row has a name
            // that does not read as a size. The missing flag tells the message which one it was.
            if (!missing && parts.Count() > 0 && SheetSizeOfName(parts[0], mm)) continue;
            return UnfitSizeNameText({s, std::to_string(code), sheet.GetNameOfCode(code), missing,
                                      "屋根データ（RoofData.prs）の野地合板[" + std::to_string(i) +
                                          "]（野地合板の入力で選んだ材）のNCデータ（.NGD）の呼び" + cSizeWhat[s],
                                      Cannot});
        }
    }
    return {};
}

// ----------------------------------------------------------- shared bits

bool IsStandardBoard(const std::vector<TPoint2D>& P, double NominalWidth, double NominalHeight) {
    // Angles are compared in tenths of a degree, so a multiple of 900 means parallel to an axis.
    // Outlines without exactly four points are refused at once, before any point is read.
    if (P.size() != 4) return false;
    for (size_t k = 1; k < 4; ++k) {
        const TPoint2D a = P[k], b = P[(k + 1) % 4];
        if (RadToDeg10(Pt_Angle(a.X, a.Y, b.X, b.Y)) % 900 != 0) return false;
    }
    double x1 = P[0].X, x2 = P[0].X, y1 = P[0].Y, y2 = P[0].Y;
    for (const TPoint2D p : P) {
        const double x = p.X, y = p.Y;
        x1 = x < x1 ? x : x1, x2 = x > x2 ? x : x2, y1 = y < y1 ? y : y1, y2 = y > y2 ? y : y2;
    }
    // The X span is held against the height and the Y span against the width, each within 0.1 mm.
    // For a board of nominal width 91000 and height 182000, an outline of 182000 by 91000 passes,
    // while 182011 by 91000, or the same board turned a quarter, does not.
    return std::fabs((x2 - x1) - NominalHeight) <= 10 + cTol && std::fabs((y2 - y1) - NominalWidth) <= 10 + cTol;
}

// Adds the quantity to an entry that agrees in code, floor, name, species, grade and sizes, or
// appends a new one. The order of the list is thus the order of first appearance.
void AddHardwareEntry(std::vector<THardwareEntry>& Entries, const THardwareEntry& E) {
    // The name is cut to 20 bytes before the comparison, because stored entries hold the cut form.
    // Comparing the full text would keep long names from merging with themselves.
    const std::string name = NcCutBytes(E.Name, 20);
    for (auto& x : Entries)
        if (x.Code == E.Code && x.Floor == E.Floor && x.Name == name && x.Species == E.Species && x.Grade == E.Grade &&
            EqualEps(x.Size1, E.Size1, cTol) && EqualEps(x.Size2, E.Size2, cTol) && EqualEps(x.Size3, E.Size3, cTol)) {
            x.Quantity += E.Quantity;
            return;
        }
    THardwareEntry n = E;
    n.Name = name;
    Entries.push_back(n);
}

// Size2 is written before Size1: for stock lines that puts the height ahead of the width, with the
// stock length third.
std::string HardwareEntryLine(const std::string& ProjectCode, const THardwareEntry& E) {
    return JoinCommaFields({ProjectCode, E.Code, E.Species, E.Grade, F2(E.Size2), F2(E.Size1), F2(E.Size3), E.Floor,
                            E.Name, NcTrimmed(E.Quantity)});
}

// ------------------------------------------------------------------ steps

void TOU005Writer::PrepareNcOutput(TNCSet&) {
    // Starts a run from nothing: output lists, items and notes are emptied, and the maker's pin
    // and bolt sets are dropped so that MakerSet reads them afresh.
    StartRun();
    fKzd.Clear();
    fYgd.Clear();
    fNgd.Clear();
    fItems.clear();
    fNotes.clear();
    fPinSet.reset();
    fBoltSet.reset();
    // The tally lists must exist before the first member arrives, since AddTallyRecord adds
    // nothing without gPreDataList.
    InitTallyLists();
    fPrepared = true;
}

// Boards and members draw a running number from MemberNumber. Floor panels do not, as CollectPanel
// takes their number from the panel's name, so panels leave no gaps in the sequence.
void TOU005Writer::CollectRecords(const TKakoData& Kako) {
    const int kind = Kako.KakoKind;
    if (kind == kKakoFloorPanel)
        CollectPanel(Kako);
    else if (kind == kKakoNojiGohan)
        CollectBoard(Kako, MemberNumber());
    else
        CollectMember(Kako, MemberNumber());
}

void TOU005Writer::WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t Flag) {
    // Preparing is skipped when the caller has already done it, since it would wipe the records
    // collected in between. The flag is reset straight away so that the next run starts clean.
    if (!fPrepared) PrepareNcOutput(Set);
    fPrepared = false;
    const std::string code = fProjectCode;
    if (code.empty()) {
        // Without a project code there is no file name, so everything gathered is released and the
        // call fails before any file is written.
        fKzd.Clear(), fYgd.Clear(), fNgd.Clear(), fItems.clear();
        FreeTallyLists();
        throw EInOutError(cUnsafeProjectCodeMessage);
    }
    // Path is both input and output, so the folder is copied before Path is replaced. File names
    // are appended to it directly, which means it must arrive with its trailing separator.
    const std::string folder = Path;
    // A list without records gets one empty line, so its file is still written.
    for (TStringList* l : {&fKzd, &fYgd, &fNgd})
        if (l->Count() == 0) l->Add("");
    NcSaveLines(fKzd, folder + code + ".KZD");
    NcSaveLines(fYgd, folder + code + ".YGD");
    NcSaveLines(fNgd, folder + code + ".NGD");
    fHead.clear();
    fKzd.Clear(), fYgd.Clear(), fNgd.Clear();
    fPending.clear();
    try {
        if (Flag == 0) {
            // The hardware list is built after the other three files are saved; a failure here
            // leaves those files on disk.
            TStringList lines;
            BuildHardwareList(Set, lines);
            if (lines.Count() == 0) lines.Add("");
            NcSaveLines(lines, folder + code + ".HGD");
        }
    } catch (...) {
        // Items and tally lists are released on failure too, so nothing is carried into a later
        // run, and the error then goes on to the caller.
        fItems.clear();
        FreeTallyLists();
        throw;
    }
    fItems.clear();
    // The tally lists may go only now, because BuildHardwareList reads the stock records from
    // gPreDataList.
    FreeTallyLists();
    if (!fNotes.empty()) {
        std::string text;
        for (const auto& n : fNotes) text += (text.empty() ? "" : "\n") + n;
        MessageDlg(text, mtInformation, {mbOK});
    }
    Path = folder + code + ".KZD" + '\r' + folder + code + ".YGD" + '\r' + folder + code + ".NGD" + '\r' + folder +
           code + ".HGD";
}

void TOU005Writer::Note(const std::string& Text) {
    // The same condition can arise on many members, so a text is kept once, and the closing dialog
    // shows each note a single time.
    if (std::find(fNotes.begin(), fNotes.end(), Text) == fNotes.end()) fNotes.push_back(Text);
}

// ---------------------------------------------------------------- records

void TOU005Writer::CollectPanel(const TKakoData& K) {
    std::string species, grade;
    SpeciesAndGrade(K.MasterCode, species, grade);
    const TPoint2D sp = K.StartPt, ep = K.EndPt;
    // Braced lists copy the packed fields rather than bind them.
    const double x1 = std::min({sp.X, ep.X}), x2 = std::max({sp.X, ep.X});
    const double y1 = std::min({sp.Y, ep.Y}), y2 = std::max({sp.Y, ep.Y});
    const TPoint2D lo = K.PanelRefPt, hi = K.PanelRefPt2;
    // Cut-outs are stored from index 1, and the clamp limits the loop below to 20 of them.
    const int count = std::clamp<int>(int(K.PanelCutoutCount), 0, 20);
    const std::vector<TPoint2D> outline = OutlineOf(K);
    // A side counts as uncut when the panel's edge still lies on the reference rectangle from
    // PanelRefPt to PanelRefPt2. The result goes into the side codes as well as the choice between
    // "YB" and "YG".
    const bool uy1 = EqualEps(y1, lo.Y, cTol), uy2 = EqualEps(y2, hi.Y, cTol);
    const bool ux1 = EqualEps(x1, lo.X, cTol), ux2 = EqualEps(x2, hi.X, cTol);
    // A standard panel has no cut-outs, no outline of its own and all four sides uncut; a single
    // deviation makes it "YG".
    const bool standard = count == 0 && outline.empty() && ux1 && uy1 && ux2 && uy2;
    auto side = [&](int Index, bool Uncut) { return PanelSideCode(K.PanelMark, Index, Uncut); };
    auto address = [&](int I) {
        const TGridNameRec g = K.PanelGridName[I];
        return Zen(GridAddress(g));
    };
    // The panel's name is itself its number, so it has to read as an integer once trimmed.
    const int number = StrToInt(Trim(K.Name));
    // Sides go out in the order 3, 1, 0, 2 and grid names in the order 3, 4, 1, 2. Each uncut flag
    // is tied to its side index, so the pairs must be moved together.
    std::vector<std::string> f = {fProjectCode, standard ? "YB" : "YG", FloorField(fBuilding, K.Floor),
                                  Serial(number), "0", "0000", species, grade, Mm2(x2 - x1), Mm2(y2 - y1),
                                  Mm2(K.Height), side(3, uy1), side(1, uy2), side(0, ux2), side(2, ux1),
                                  address(3), address(4), address(1), address(2)};
    StartRecords(f, fYgd);
    for (int i = 1; i <= count; ++i) {
        const TPanelCutout c = K.PanelCutouts[i];
        std::vector<std::string> g = fHead;
        g.push_back(Serial(++fSerial));
        g.push_back("GF31");
        // Centres are given from the panel's lower corner: with x1 = 1000, a centre at 46500 is
        // written from the distance 45500.
        g.push_back(Mm2(c.Centre.X - x1));
        g.push_back(Mm2(c.Centre.Y - y1));
        g.push_back(Mm2(c.SizeX));
        g.push_back(Mm2(c.SizeY));
        // Seven empty fields fill the line to eleven after the code, the same as "GF41" has with
        // its five point pairs and the count.
        g.resize(g.size() + 7);
        fPending.push_back({JoinCommaFields(g), 0});
    }
    const int n = static_cast<int>(outline.size());
    // The "GF41" line holds at most five points; unused pairs are left blank and the true count
    // closes the line.
    if (n >= 3 && n <= 5) {
        std::vector<std::string> g = fHead;
        g.push_back(Serial(++fSerial));
        g.push_back("GF41");
        for (int i = 0; i < 5; ++i) {
            g.push_back(i < n ? Mm2(outline[size_t(i)].X) : "");
            g.push_back(i < n ? Mm2(outline[size_t(i)].Y) : "");
        }
        g.push_back(std::to_string(n));
        fPending.push_back({JoinCommaFields(g), 0});
    }
    MovePending(fYgd, false);
}

void TOU005Writer::CollectBoard(const TKakoData& K, int Number) {
    const std::vector<TPoint2D> outline = OutlineOf(K);
    // The line has exactly eight coordinate pairs, so a board with more points gets no line.
    if (outline.size() > 8) return;
    std::string species, grade;
    SpeciesAndGrade(K.MasterCode, species, grade);
    // The board's own width, height and thickness codes (its roof record).
    TRoplRec board{};
    // Codes of -1 stand for nothing chosen. They remain when the member id does not lead to a row
    // of the roof board table, and the sizes then come out as 0.
    board.WidthCode = board.DepthCode = board.ThickCode = -1;
    if (OfsBaseOf(K.MemberId) == kBaseRopl) {
        // ResolveMemberId gives an address over all tables; taking off the base of the board table
        // leaves the row, which must lie between 1 and Count.
        const Integer at = ResolveMemberId(fBuilding, K.MemberId) - OfsAddress(kBaseRopl, 0);
        if (at >= 1 && at <= fBuilding.Ropl.Count()) board = fBuilding.Ropl[at];
    }
    const double w = NominalSize(1, board.WidthCode), h = NominalSize(2, board.DepthCode),
                 t = NominalSize(3, board.ThickCode);
    // The name is split at the first dash only: "A-12" gives "A" and "12", "A-1-2" gives "A" and
    // "1-2", and a name without a dash goes wholly into the second field.
    const size_t dash = K.Name.find('-');
    std::vector<std::string> f = {fProjectCode,
                                  IsStandardBoard(outline, w, h) ? "NB" : "NG",
                                  FloorField(fBuilding, K.Floor),
                                  Serial(Number),
                                  dash == std::string::npos ? "" : K.Name.substr(0, dash),
                                  dash == std::string::npos ? K.Name : K.Name.substr(dash + 1),
                                  species,
                                  grade,
                                  Mm2(w),
                                  Mm2(h),
                                  Mm2(t),
                                  std::to_string(outline.size())};
    for (size_t i = 0; i < 8; ++i) {
        f.push_back(i < outline.size() ? Mm2(outline[i].X) : "");
        f.push_back(i < outline.size() ? Mm2(outline[i].Y) : "");
    }
    fNgd.Add(JoinCommaFields(f));
}

int TOU005Writer::SideFlag(int Level, int Flag) const {
    // Levels run from 1 to 6 and faces from 0 to 3. Anything else reads as 0, the same as an
    // unmarked face, so callers can pass a floor number unchecked.
    if (Level < 1 || Level > 6 || Flag < 0 || Flag > 3) return 0;
    return fMarks[static_cast<size_t>(Level - 1)][static_cast<size_t>(Flag)];
}

void TOU005Writer::CollectMember(const TKakoData& K, int Number) {
    const int kind = K.KakoKind;
    // The marks are cleared first, because a member that does not resolve would otherwise keep the
    // face marks of the one before it.
    fMarks = {};
    if (K.MemberId > 0 && ResolveMemberId(fBuilding, K.MemberId) > 0) {
        TBuzaiInfoRec info{};
        GetMemberInfo(fBuilding, K.MemberId, info);
        fMarks = tally_kako::FaceMarksOf(info, fVertical);
    }
    const int variant = nc_default::cVariantNumber, sideDir = nc_default::cSideDirection;
    std::string f16, f17;
    const std::vector<std::string> parts = SplitDash(K.Name);
    if (kind == kKakoJoist || kind == kKakoKirizumaMabashira || kind == kKakoAtamaTsunagi ||
        kind == kKakoCeilingJoist) {
        // These kinds carry a leading part that is dropped: "2-A-5" gives "A" and "5". A name with
        // fewer than three parts goes whole into the second field.
        if (parts.size() >= 3)
            f16 = parts[1], f17 = parts[2];
        else
            f17 = K.Name;
    } else if (kind == kKakoTaru || kind == kKakoHafuShita || kind == kKakoHanakakushi) {
        // Here the first part is kept: "A-5" gives "A" and "5". Parts after the second are not
        // written.
        if (parts.size() >= 2)
            f16 = parts[0], f17 = parts[1];
        else
            f17 = K.Name;
    } else if (FileExists(gDebugDir + "DebugNC")) {
        // Applies to the kinds not named above, and only while a file called DebugNC lies in the
        // debug folder; otherwise both name fields stay empty for them.
        f17 = "確認用" + K.Name;
    }
    std::string dir;
    static const int cDirKinds[] = {1, 2, 3, 4, 5, 7, 11, 22, 23, 24, 25, 27};
    if (std::find(std::begin(cDirKinds), std::end(cDirKinds), kind) != std::end(cDirKinds)) {
        const int d = RadToDeg10(Pt_Angle(K.StartPt.X, K.StartPt.Y, K.EndPt.X, K.EndPt.Y));
        // The plan direction in tenths of a degree: 0 or 1800 gives "2", 900 or 2700 gives "1",
        // and any slant gives "3". Kinds outside the list leave the field empty.
        dir = (d == 0 || d == 1800) ? "2" : (d == 900 || d == 2700) ? "1" : "3";
    }
    std::string w1, w2, w3;
    if (kind == kKakoSujikai) {
        // The line shared by both ends comes first, then the crossing name of the end and that of
        // the start. The wall members below use the opposite order, start before end.
        if (XName(K.StartGridName) == XName(K.EndGridName))
            w1 = XName(K.StartGridName), w2 = YName(K.EndGridName), w3 = YName(K.StartGridName);
        else
            w1 = YName(K.StartGridName), w2 = XName(K.EndGridName), w3 = XName(K.StartGridName);
    } else if ((kind >= kKakoMabashira && kind <= kKakoHodate) || kind == kKakoIrisumiChosei) {
        const TGridNameRec A = K.WallStartGridName, B = K.WallEndGridName;
        // A wall that shares neither name between its ends runs on no single grid line, so all
        // three fields stay empty.
        if (XName(A) == XName(B))
            w1 = XName(A), w2 = YName(A), w3 = YName(B);
        else if (YName(A) == YName(B))
            w1 = YName(A), w2 = XName(A), w3 = XName(B);
    }
    const bool opening =
        kind == kKakoMabashira || kind == kKakoMadodai || kind == kKakoMadoMagusa || kind == kKakoHodate;
    std::string f24;
    if (kind == kKakoMabashira) f24 = K.TypeByte == 1 ? "1" : K.TypeByte == 2 ? "2" : "";
    std::string f25;
    if (kind == kKakoJoist || kind == kKakoSujikai || (kind >= kKakoHafuShita && kind <= kKakoCeilingJoist) ||
        kind == kKakoIrisumiChosei)
        f25 = "U";
    if (kind == kKakoSumigi || kind == kKakoTanigi || kind == kKakoTaru) f25 = "L";
    std::vector<std::string> f = MemberRecordHead(K, Number);
    // The two settings are range-checked before use: a direction of 2 picks 'E' from "SENW", and a
    // value outside 1 to 4 leaves the field blank.
    f.insert(f.end(), {(variant >= 1 && variant <= 3) ? std::to_string(variant) : "",
                       (sideDir >= 1 && sideDir <= 4) ? std::string(1, "SENW"[sideDir - 1]) : "", f16, f17, dir,
                       Zen(w1), Zen(w2), Zen(w3), "", opening ? "0" : "", f24, f25});
    // This has to come before the routines below, because the lines they emit are built on fHead.
    StartRecords(f, fKzd);
    AddTallyRecord(K);
    // Emit reads the letter for every line of this member, so it is set before the first routine
    // is called.
    fLetter = MemberLetter(kind);

    if (IsStructural(kind)) {
        EndRoutine(0);
        EndRoutine(1);
        RoofEndCutRecord(0, "J30", "J31", true);
        RoofEndCutRecord(1, "J30", "J31", true);
        JointList();
        CollectHardwareItems();
    } else if (kind == kKakoJoist || kind == kKakoMabashira || kind == kKakoKirizumaMabashira ||
               kind == kKakoAtamaTsunagi || kind == kKakoHodate || kind == kKakoCeilingJoist) {
        SecondaryNotch();
        SecondaryEnds();
    } else if (kind == kKakoNoboriBari) {
        SlopingBeamEnds(0);
        SlopingBeamEnds(1);
        SlopingBeamHardware();
        CollectHardwareItems();
    } else if (kind == kKakoSumigi || kind == kKakoTanigi || kind == kKakoTaru) {
        RoofEnds(0);
        RoofEnds(1);
        RoofCutRecord();
    } else if (kind == kKakoSujikai || kind == kKakoHiuchi) {
        BraceRecords();
    } else if (kind == kKakoHafuShita || kind == kKakoHanakakushi) {
        SecondaryNotch();
        BargeAndFasciaEnd(0);
        BargeAndFasciaEnd(1);
    } else if (kind == kKakoIrisumiChosei) {
        SecondaryNotch();
    } else if (kind == kKakoMabashiraUke || kind == kKakoMadodai || kind == kKakoMadoMagusa) {
        SecondaryNotch();
        JointList();
    }
    // Reached when no earlier routine queued a line, for example a rafter with no eave code 1 or 2
    // at either end and no marking cut. The default line keeps such a rafter from having a head
    // record alone.
    if (fPending.empty() && kind == kKakoTaru) DefaultRafterRecord();
    MovePending(fKzd, true);
}

void TOU005Writer::AddTallyRecord(const TKakoData& K) {
    const int kind = K.KakoKind;
    const auto it = cTallyClasses.find(kind);
    if (it == cTallyClasses.end() || !gPreDataList) return;
    TPreData r;
    r.Clear();
    // Horizontal braces are filed under the name at index 1, the beams, and cross braces under a
    // fixed name; the rest take the name of their own kind.
    const std::string name = kind == kKakoSujikai ? "筋違い" : kind == kKakoHiuchi ? cKindNames[1] : cKindNames[kind];
    // The tally keeps the kind on a stock line and the member as its piece.
    r.Name.set(NcCutBytes(name, 20));
    r.LayoutName.set(NcCutBytes(K.Name, 20));
    r.Floor = K.Floor;
    r.Category = static_cast<Byte>(it->second.Class);
    r.MemberType = static_cast<Byte>(it->second.Sub);
    r.Width = Div100(K.Width);
    r.Height = Div100(K.Height);
    r.Length = Div100(K.Length);
    r.Count = 1;
    // The member id is stored here. BuildHardwareList reads the same field as a position in
    // gMasterDataList, but only on records whose kind is kTallyStockTakeOff.
    r.MasterIndex = K.MemberId;
    AddOrMergePreData(r);
}

void TOU005Writer::Emit(bool NoShift) {
    TNCParam& P = fParam;
    // An empty code means no record. The routines rely on this: they clear fParam, set a code only
    // where a case fits, and call Emit regardless.
    if (P.Code.empty()) return;
    ++fSerial;
    if (fLetter == 0) {
        // The number just taken is handed back, so a member without a letter uses up no serials.
        --fSerial;
        return;
    }
    const std::string key = std::string(1, fLetter) + P.Code;
    double p = P.Pos;
    // Positions along the member move by the start extension when ZaiLong is 1. End records pass
    // NoShift, because their position is already an end of the piece.
    if (!NoShift && fIni->ZaiLong == 1) p += fKako->StartExtension;
    std::vector<std::string> f = fHead;
    f.push_back(Serial(fSerial));
    f.push_back(key);
    f.push_back(P.Name);
    f.push_back(Mm2(p));
    f.push_back(Zen(P.Text));
    for (const auto& v : P.Params) f.push_back(v);
    // Each KanaList entry is comma text: a name, then the keys it applies to. The name of the
    // first entry that lists this key is added as a last field; without a match the line has no
    // such field.
    for (int i = 0; i < fIni->KanaList.Count(); ++i) {
        TStringList items;
        items.SetCommaText(fIni->KanaList[i]);
        if (items.Count() == 0) continue;
        const std::string name = items[0];
        bool listed = false;
        for (int j = 1; j < items.Count(); ++j)
            if (items[j] == key) listed = true;
        if (listed) {
            f.push_back(name);
            break;
        }
    }
    // The filter is applied last, after the serial has been taken, so a line that is filtered out
    // leaves a gap in the numbers.
    if (std::find(fFilter.begin(), fFilter.end(), key) != fFilter.end())
        fPending.push_back({JoinCommaFields(f), PositionKey(p)});
}

// ------------------------------------------------------------ end routine

void TOU005Writer::EndRoutine(int End) {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    const TKanaRec j = StartEndRecord(End);
    const double angle = nc_fields::CutAngleAt(K, End);
    const int code = j.Code;
    // A cut angle takes precedence over hardware: such an end yields "H11" or "H21" and the
    // branches below are not reached. The angle is written with 90 added, so 30 degrees becomes
    // 120.00.
    if (std::fabs(angle) >= 0.00001) {
        const double a = std::fabs(angle);
        P.Params[0] = F2(DegOf(angle) + 90);
        if (code == 19 || (code >= 48 && code <= 50)) {
            P.Code = "H11";
            P.Params[1] = Mm2(static_cast<double>(TanSnap(a) * SinSnap(a)) * j.Real145);
            P.Params[2] = Mm2(K.Height - j.Values[1]);
        } else {
            P.Code = "H21";
        }
    } else if (code == 1 && fVertical) {
        const int u = ColumnHardwareKind(j.Values[0]);
        // Kinds outside 1 to 8 have no code in the tables below; the case is reported and the end
        // gives no line.
        if (u < 1 || u > 8) {
            NoteUncodedHardware(End, j);
            return;
        }
        const int q = NcInt32(j.Values[2]);
        int w = q;
        double m = 0;
        // Chooses between two families of codes, "311" to "323" and "310" to "322", each with its
        // own base distances. The first applies at end 1 alone.
        if (j.Values[1] == 1 && End == 1) {
            P.Code = u >= 1 && u <= 3 ? "311" : u >= 4 && u <= 6 ? "313" : u == 7 ? "321" : u == 8 ? "323" : "";
            w = u == 8 ? 2 : q;
            m = (u == 1 || u == 4 || u == 7 || u == 8) ? 45 : (u == 2 || u == 5) ? 60 : (u == 3 || u == 6) ? 75 : 0;
        } else {
            P.Code = u >= 1 && u <= 3 ? "310" : u >= 4 && u <= 6 ? "312" : u == 7 ? "320" : u == 8 ? "322" : "";
            // The distance is built up in millimetres. For kind 4 with Values[3] at 0, 1.5 + 75 =
            // 76.5; a Real161 of 500 adds 5 at end 0 and gives 81.50, while at the other end it is
            // subtracted and gives 71.50.
            m = j.Values[3] == 0 ? 1.5 : 0;
            // w picks the faces examined for marks: 0 means faces 0 and 2, 1 means faces 1 and 3,
            // and 2 means all four. Kinds 4 to 6 swap the pair here.
            w = (u >= 4 && u <= 6) ? 1 - q : (u == 7 || u == 8) ? 2 : q;
            m += (u == 1 || u == 4) ? 75 : (u == 2 || u == 5) ? 60 : (u == 3 || u == 6) ? 45 : (u == 7 || u == 8) ? 100 : 0;
        }
        P.Params[0] = q == 1 ? "E" : "S";
        m += (End == 0 ? 1 : -1) * Div100(j.Real161);
        P.Params[1] = F2(m);
        // t joins two facts in one digit: 1 for a width of 120 mm or more, plus 4 if an examined
        // face has mark 2, or else plus 2 if one has mark 1. A width of 12000 with a mark 2 gives
        // 5.
        int t = GreaterEps(K.Width, 12000, cTol) || EqualEps(K.Width, 12000, cTol) ? 1 : 0;
        // End 1 of a column that reaches an upper floor is judged by the marks of that floor;
        // otherwise the column's own floor is used.
        const int L = End == 1 && K.UpperFloor > 0 ? K.UpperFloor : K.Floor;
        const int f0 = SideFlag(L, 0), f1 = SideFlag(L, 1),
                  f2 = SideFlag(L, 2), f3 = SideFlag(L, 3);
        const bool wA = w == 0 || w == 2, wB = w == 0 || w == 1;
        if (((f0 == 2 || f2 == 2) && wA) || ((f1 == 2 || f3 == 2) && wB))
            t += 4;
        else if (((f0 == 1 || f2 == 1) && wA) || ((f1 == 1 || f3 == 1) && wB))
            t += 2;
        P.Params[2] = std::to_string(t);
        // Only mark 2 names a side. With both pairs examined and faces 0 and 1 marked, the text is
        // "SE"; within a pair the first face wins.
        if (t == 4 || t == 5) {
            std::string s;
            if (wA) s += f0 == 2 ? "S" : f2 == 2 ? "N" : "";
            if (wB) s += f1 == 2 ? "E" : f3 == 2 ? "W" : "";
            P.Params[3] = s;
        }
        P.Params[4] = FormatSignedN(1, 0.0 - Div100(j.Real153));
        P.Params[5] = FormatSignedN(1, Div100(j.Real145));
    } else if (code == 1) {
        const int u = BeamHardwareKind(j.Values[0]);
        // Kind 1 has its own code, "260", and must be let through before the table lookup, which
        // has no entry for it.
        if (u < 0 || (u != 1 && BeamHardwareCode(u, '0').empty())) {
            NoteUncodedHardware(End, j);
            return;
        }
        P.Code = u == 1 ? "260" : BeamHardwareCode(u, '0');
        // A fixed offset in millimetres for each kind is added to the distance: kind 12 with a
        // Real161 of 300 gives 3 + 1.5 = 4.50.
        const double m = u == 1 ? 0 : u == 11 ? -0.5 : u == 12 ? 1.5 : 0.5;
        P.Params[0] = F2(Div100(j.Real161) + m);
        const int f0 = SideFlag(1, 0), f2 = SideFlag(1, 2);
        int t = GreaterEps(K.Width, 12000, cTol) || EqualEps(K.Width, 12000, cTol) ? 1 : 0;
        if (f0 == 2 || f2 == 2)
            t += 4;
        else if (f0 == 1 || f2 == 1)
            t += 2;
        P.Params[1] = std::to_string(t);
        if (t == 4 || t == 5) P.Params[2] = f2 == 2 ? fIni->MarkFar : fIni->MarkNear;
        const Byte endFlag = End == 0 ? K.StartHasHardware : K.EndHasHardware;
        P.Params[3] = endFlag != 1 ? "0" : "1";
    }
    // A square end whose joint code is not 1 arrives here without a code set in this routine.
    Emit(true);
}

// The seat ends of hips and valleys and the eave ends of rafters; the cut
// ends need the roof member's key points, which the machining record does
// not hold, so they give no record.
void TOU005Writer::RoofEnds(int End) {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    const int kind = K.KakoKind;
    P.Clear();
    // End 1 is the foot at position 0 and end 0 the head at the full length; BargeAndFasciaEnd
    // numbers its ends the other way round.
    P.Name = End == 1 ? fIni->MarkColmFoot : fIni->MarkColmHead;
    P.Pos = End == 1 ? 0 : K.Length;
    P.Text = GridAddress(End == 0 ? K.StartGridName : K.EndGridName);
    P.Params[7] = Mm2(K.PitchRatio);
    const TKanaRec j = End == 0 ? K.StartJoint : K.EndJoint;
    const int code = j.Code;
    if (kind != kKakoTaru && (code == 29 || code == 30)) {
        P.Code = kind == kKakoSumigi ? (code == 29 ? "H91" : "H90") : (code == 29 ? "H71" : "H70");
        P.Params[0] = Mm2(j.Real145);
        P.Params[1] = Mm2(j.Real161);
    } else if (kind == kKakoTaru) {
        const int eave = nc_fields::SpliceCodeAt(K, End);
        if (eave == 1 || eave == 2) {
            P.Code = eave == 1 ? "H81" : "H80";
            // Without joint settings the eave angle falls back to 45 degrees.
            P.Params[0] = F2(fSet && fSet->EnvIni ? fSet->EnvIni->TaruJointAngle : 45);
        }
    }
    Emit(true);
}

// The marking line of a hip, valley or rafter: the first roof cut line of
// kind 100, placed from the member's head.
void TOU005Writer::RoofCutRecord() {
    const TKakoData& K = *fKako;
    for (const nc_fields::TRoofCut& c : nc_fields::RoofCuts(K)) {
        if (c.Kind != kCutMarking) continue;
        TNCParam& P = fParam;
        P.Clear();
        P.Code = "G61";
        P.Name = "R";
        // The cut's own X is turned round by taking it from the member's length, and the foot
        // offset comes off as well. Since the direction is reversed, the angle below is taken from
        // 180: a line at 60 degrees is written as 120.00.
        P.Pos = K.Length - c.P.X - nc_default::cFootOffset;
        P.Text = GridAddress(K.SlopedBlock.MarkGridName);
        P.Params[0] = F2(NormAngle(cPi - Pt_Angle(c.P.X, c.P.Y, c.Q.X, c.Q.Y)) * 180.0 / cPi);
        P.Params[7] = Mm2(K.PitchRatio);
        Emit(true);
        // Only the first marking line counts; later ones in the list are ignored.
        return;
    }
}

void TOU005Writer::BargeAndFasciaEnd(int End) {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    const bool fascia = K.KakoKind == kKakoHanakakushi;
    const std::vector<TPoint2D> o = nc_fields::PlanOutline(K);
    const int n = static_cast<int>(o.size());
    P.Clear();
    P.Code = fascia ? "I71" : "I61";
    P.Name = End == 0 ? fIni->MarkColmFoot : fIni->MarkColmHead;
    P.Pos = End == 0 ? 0 : K.Length;
    P.Text = GridAddress(End == 0 ? K.StartGridName : K.EndGridName);
    P.Params[7] = Mm2(K.PitchRatio);
    P.Params[0] = "0.00";
    if (n >= 3) {
        // The cut edge of each end is read from the order of the outline's points. With four
        // points, end 0 runs from point 0 to point 3 and end 1 from point 1 to point 2. Below
        // three points the angle stays "0.00".
        const TPoint2D p = End == 0 ? o[0] : o[size_t(n - 3)], q = End == 0 ? o[size_t(n - 1)] : o[size_t(n - 2)];
        P.Params[0] = F2(NormAngle(Pt_Angle(p.X, p.Y, q.X, q.Y)) * 180.0 / cPi);
    }
    // The fascia's second angle runs between key points the record lacks.
    if (fascia) P.Params[1] = "0.00";
    Emit(true);
}

void TOU005Writer::DefaultRafterRecord() {
    TNCParam& P = fParam;
    P.Clear();
    P.Name = fIni->MarkColmFoot;
    P.Text = GridAddress(fKako->StartGridName);
    // Both angles are square and the pitch field is 0, whatever the rafter's real slope.
    // CollectMember calls this only while fPending is empty.
    P.Code = "J51";
    P.Params[0] = F2(90);
    P.Params[1] = F2(90);
    P.Params[7] = F2(0);
    Emit(true);
}

// ------------------------------------------------------- joint-list routine

std::string TOU005Writer::HolePattern(int Face, int OrderMode, int Bearing,
                                      const std::vector<std::pair<TKanaRec, double>>& Records) {
    // Describes the holes of one hardware piece as text, two characters a hole. Records[0] must be
    // the piece itself and the rest those it may meet from the opposite side; without the beam
    // hardware table, or a row for the piece, the text is empty.
    struct THole {
        int64_t Key;
        char Class;
    };
    std::vector<THole> own;
    std::vector<int64_t> facing;
    const int wc = GreaterEps(fKako->Width, 12000, cTol) || EqualEps(fKako->Width, 12000, cTol) ? 1 : 0;
    for (size_t k = 0; k < Records.size(); ++k) {
        const TKanaRec& r = Records[k].first;
        if (!gMastBeamMetal) break;
        const int row = gMastBeamMetal->IndexOfCode(r.Values[0]);
        if (row < 0) continue;
        const TMetalData& md = *gMastBeamMetal->Get(row);
        const int c = std::clamp<int>(md.GetInt(TBeamHardwareColumns::Holes), 0, 20);
        double x = Div100(r.Real161);
        for (int j = 0; j < c; ++j) {
            // Hole positions are running sums. From a Real161 of 3000 (30 mm), steps of 45 and 60
            // give 75 and 135; with a level of 1000 taken off, the keys come from 6500 and 12500.
            // Keys on both sides must be formed alike, or facing holes would not be found equal.
            x += md.GetPosA(j).Y;
            const int64_t key = PositionKey(100 * x - Records[k].second);
            char cls = '1';
            if (Bearing == 1 || Bearing == 2) {
                cls = '2';
                // The storey of a post's hole is taken as the post's own.
                const int flag = fVertical ? SideFlag(fKako->Floor, (Face + 2) % 4)
                                           : SideFlag(1, Face == 1 ? 0 : 2);
                const bool wide = fVertical ? LessEqEps(12000, (Face == 0 || Face == 2) ? fKako->Height : fKako->Width, cTol)
                                            : wc == 1;
                // '2' becomes '3' or '4' when the opposite face has mark 1 or Bearing is 2; the
                // wider section, from 120 mm, gets '4'.
                if (flag == 1 || Bearing == 2) cls = wide ? '4' : '3';
            }
            if (k == 0)
                own.push_back({key, cls});
            else
                facing.push_back(key);
        }
    }
    std::string text;
    for (auto& h : own) {
        // A hole that lines up with one from the other side goes back to class '1', whatever the
        // bearing gave it.
        if (std::find(facing.begin(), facing.end(), h.Key) != facing.end()) h.Class = '1';
        // The zero goes before or after the class. Classes '2' and '1' read "2010" in order 0 and
        // "0201" in order 1.
        text += OrderMode == 1 ? std::string{'0', h.Class} : std::string{h.Class, '0'};
    }
    return text;
}

void TOU005Writer::HardwareFaceRecords(int Point, int f) {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    const TMidJointRec m = K.MidJoints[Point];
    P.Clear();
    P.Name = FaceSymbol(f);
    P.Pos = m.Pos;
    P.Text = GridAddress(m.GridName);
    const TKanaRec h = m.FaceJoint[f];
    const int code = h.Code;
    const int memberKind = K.KakoKind;
    // On a horizontal member faces 2 and 3 take column hardware; code 1 on the remaining faces,
    // and on all faces of a post, is beam hardware and goes to the next branch.
    if (code == 1 && !fVertical && (f == 2 || f == 3)) {
        const int u = ColumnHardwareKind(h.Values[0]);
        if (u < 0) return;
        const bool shift = nc_default::cHardwareShiftFlag == 1;
        if (shift)
            P.Code = u >= 1 && u <= 3 ? "310" : u >= 4 && u <= 6 ? "312" : u == 7 ? "320" : u == 8 ? "322" : "";
        else
            P.Code = u >= 1 && u <= 3 ? "311" : u >= 4 && u <= 6 ? "313" : u == 7 ? "321" : u == 8 ? "323" : "";
        P.Params[0] = h.Values[2] == 1.0 ? "E" : "S";
        double mm = 0;
        if (shift) {
            mm = (u == 1 || u == 4) ? 75 : (u == 2 || u == 5) ? 60 : (u == 3 || u == 6) ? 45 : (u == 7 || u == 8) ? 100 : 0;
            // The extra 1.5 mm applies only while neither face 0 nor face 1 carries hardware at
            // this joint.
            if (m.FaceJoint[0].Code != 1 &&
                m.FaceJoint[1].Code != 1)
                mm += 1.5;
        } else {
            mm = (u == 1 || u == 4 || u == 7 || u == 8) ? 45 : (u == 2 || u == 5) ? 60 : (u == 3 || u == 6) ? 75 : 0;
        }
        // The shift counts in opposite senses on the two faces. With a sum of 61.5 and a Real161
        // of 200, face 2 gives 59.50 and face 3 gives 63.50.
        P.Params[1] = F2(mm + Div100(h.Real161) * (f == 2 ? -1 : 1));
        const int f0 = SideFlag(1, 0), f2 = SideFlag(1, 2);
        int t = GreaterEps(K.Width, 12000, cTol) || EqualEps(K.Width, 12000, cTol) ? 1 : 0;
        t += (f0 == 2 || f2 == 2) ? 4 : (f0 == 1 || f2 == 1) ? 2 : 0;
        P.Params[2] = std::to_string(t);
        if (t == 4 || t == 5) P.Params[3] = f2 == 2 ? FaceSymbol(1) : FaceSymbol(0);
        P.Params[4] = "0.00";
        P.Params[5] = "0.00";
    } else if (code == 1) {
        const int u = BeamHardwareKind(h.Values[0]);
        if (u < 0) return;
        // The opposite face: on a post 0 pairs with 2 and 1 with 3, on a horizontal member 0 pairs
        // with 1.
        const int o = fVertical ? (f + 2) % 4 : 1 - f;
        if (o < 0 || o > 3) return;
        if (fVertical) {
            // On a post the height goes into the first parameter and the position is fixed at the
            // full length. With a length of 280000, a level of 5000 and a Real161 of 3000 the
            // height is 278000.
            P.Params[0] = Mm2(K.Length - m.PartnerLevel[f] + h.Real161);
            P.Pos = K.Length;
        } else {
            P.Params[0] = Mm2(h.Real161 - m.PartnerLevel[f]);
        }
        P.Code = BeamHardwareCode(u, '1');
        // The order matters: HolePattern takes the first record as the piece being described and
        // the rest as facing ones.
        std::vector<std::pair<TKanaRec, double>> recs = {{h, m.PartnerLevel[f]},
                                                         {m.FaceJoint[o], m.PartnerLevel[o]}};
        const int count = std::clamp<int>(int(K.MidJointCount), 0, 100);
        for (int i = 1; i <= count; ++i) {
            if (i == Point) continue;
            const TMidJointRec other = K.MidJoints[i];
            if (!(other.FaceUsed[o] != 0)) continue;
            bool match;
            if (fVertical) {
                const double l1 = std::fabs(m.Value0 - m.Pos), l2 = std::fabs(other.Value0 - other.Pos);
                // On a post two joints face each other if their stretches along the post meet,
                // since hardware there covers a height. On a horizontal member their positions
                // must lie within 1 mm.
                match = Range_Relation(8, m.Pos, l1, other.Pos, l2, 0);
            } else {
                match = std::fabs(other.Pos - m.Pos) < 100;
            }
            if (!match) continue;
            // Once the limit is reached the pattern is made from the records found so far, and a
            // note tells the user.
            if (recs.size() >= cMaxHoleRecords) {
                Note(cHolePatternCutNote);
                break;
            }
            recs.push_back({other.FaceJoint[o], other.PartnerLevel[o]});
        }
        const int order = (u % 10 == 2) ? 1 : 0;
        P.Params[1] = HolePattern(f, order, m.MarkOnly[f], recs);
        if (fVertical) {
            // Only one of the two offsets is filled, depending on the face. An offset of 500 gives
            // -5 on face 1 and 5 on face 3 in the first field, and 5 on face 0 and -5 on face 2 in
            // the second.
            const double s = (f == 2 || f == 3) ? -1 : 1;
            const double off = m.PartnerOffset[f];
            P.Params[2] = (f == 1 || f == 3) ? FormatSignedN(2, 0.0 - off * s / 100) : "0.00";
            P.Params[3] = (f == 0 || f == 2) ? FormatSignedN(2, off * s / 100) : "0.00";
        }
    } else if (code == 27 || code == 28) {
        P.Code = memberKind == kKakoMadodai ? "K32" : memberKind == kKakoMadoMagusa ? "K42" : "D21";
        P.Params[0] = Mm2(m.PartnerWidth[f]);
        P.Params[1] = Mm2(h.Real161);
    } else if (code == 19 || (code >= 48 && code <= 50)) {
        const double angle = m.PartnerAngle.get(static_cast<size_t>(f));
        P.Code = std::fabs(angle) > 1e-5 ? "H10" : "G71";
        P.Params[0] = Mm2(m.PartnerWidth[f]);
        // The depth left after Values[1] and the partner's level are taken off: 24000 with 1500
        // and 500 gives 22000.
        P.Params[1] = Mm2(m.PartnerDepth[f] - h.Values[1] - m.PartnerLevel[f]);
        P.Params[2] = Mm2(h.Real145);
    }
    Emit(false);
}

// Walks the middle joints in stored order and emits a record for each face in use, then adds the
// cuts that belong to posts or to horizontal members.
void TOU005Writer::JointList() {
    const TKakoData& K = *fKako;
    const int count = std::clamp<int>(int(K.MidJointCount), 0, 100);
    for (int i = 1; i <= count; ++i) {
        const TMidJointRec m = K.MidJoints[i];
        for (int f = 0; f < 4; ++f)
            if ((m.FaceUsed[f] != 0)) HardwareFaceRecords(i, f);
    }
    if (fVertical) {
        PostHeadAndNotchRecords();
    } else {
        BraceAndSeatRecords();
        HoldDownRecords();
    }
}

void TOU005Writer::HoldDownRecords() {
    TNCParam& P = fParam;
    for (const nc_fields::TCutItem& c : nc_fields::CutItems(*fKako)) {
        if (c.Kind != kHoleHoldDown || c.SubKind != kHolePlain) continue;
        P.Clear();
        P.Code = "G81";
        // The sign of the offset selects the face and its size goes into the parameter: -3000 is
        // written as 3000 on face 0.
        P.Name = FaceSymbol(GreaterEps(c.Offset, 0, cTol) ? 1 : 0);
        P.Pos = c.Pos;
        P.Params[0] = Mm2(std::fabs(c.Offset));
        Emit(false);
    }
}

void TOU005Writer::PostHeadAndNotchRecords() {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    PostHeadRecords("J21", true);
    for (const nc_fields::TStudNotch& n : nc_fields::StudNotches(K)) {
        P.Clear();
        P.Code = "D11";
        P.Name = FaceSymbol(n.Face);
        // The notch is stored by its centre and written by its lower edge: centre 50000 and width
        // 3000 give 48500.
        P.Pos = n.Pos - DivTol(n.Width, 2, 1e-11);
        P.Params[0] = Mm2(n.Width);
        P.Params[1] = Mm2(n.Depth);
        Emit(false);
    }
    // The corner cuts sit at indices 5 to 8 of the top cut arrays, and each row names the two
    // faces that meet at that corner.
    static const int cCornerFaces[4][2] = {{0, 3}, {0, 1}, {2, 1}, {2, 3}};
    for (int k = 5; k <= 8; ++k) {
        const Byte kind = K.PostTopCut.TopCutKind[k];
        if (!(K.PostTopCut.TopCutOn[k] != 0) || kind > kTopCutValley) continue;
        P.Clear();
        P.Name = FaceSymbol(cCornerFaces[k - 5][0]) + FaceSymbol(cCornerFaces[k - 5][1]);
        P.Pos = K.Length;
        P.Text = GridAddress(K.StartGridName);
        if (kind == kTopCutPlane) {
            P.Code = "G11";
            P.Params[0] = Mm2(K.PostTopCut.TopCutRise[k]);
            P.Params[1] = Mm2(K.PostTopCut.TopCutRun[k]);
            P.Params[2] = P.Params[1];
        } else {
            // A hip or a valley: measured where its line meets the side that
            // starts at the cut corner, on the footprint drawn around the
            // corner's view of the post's middle. The build keeps the line in
            // the unturned footprint's frame, so the footprint is not turned.
            P.Code = "G21";
            TPoint2D outline[5];
            PointMemberOutline(PostCornerCentre(k, K.Width, K.Height), std::span<TPoint2D>(outline, 5), K.Width,
                               K.Height, 0);
            // Corners 1..4 are the outline's points 0..3.
            const int a = k - 5, b = (k - 4) % 4;
            const std::array<TPoint2D, 2> line = K.PostTopCut.TopCutLine[k];
            TPoint2D x{};
            // A line along the side meets it nowhere: there is no distance
            // to measure, and a made-up one would cut the post wrong.
            if (Seg_Cross(line[0], line[1], outline[a], outline[b], x) < 0) {
                Note(cCornerCutAlongSideNote + K.Name + "（" + GridAddress(K.StartGridName) + "）");
                continue;
            }
            // The distance is measured from the far end of the side, not from the cut corner; the
            // run below is turned round in the same way, so a width of 10500 with a run of 3000
            // gives 7500.
            P.Params[0] = Mm2(Pt_Dist(x.X, x.Y, outline[b].X, outline[b].Y));
            P.Params[1] = Mm2(K.Width - K.PostTopCut.TopCutRun[k]);
            P.Params[2] = Mm2(K.PostTopCut.TopCutRise[k]);
        }
        P.Params[7] = Mm2(K.PostTopCut.TopCutPitch[k]);
        Emit(false);
    }
}

void TOU005Writer::BraceAndSeatRecords() {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    const int wc = GreaterEps(K.Width, 12000, cTol) || EqualEps(K.Width, 12000, cTol) ? 1 : 0;
    // BraceEndRecords supplies the brace and its end; this function only chooses the code and
    // fills in the parameters.
    BraceEndRecords([&](const TBeamHiuchi& b, int e) {
        int c = b.GetEndCode(e) != 0 ? 1 : 0;
        const int flag = SideFlag(1, e == 1 ? 0 : 2);
        // A coded end is 1 by default and becomes 2 when its face has mark 1, or 3 if the beam is
        // also 120 mm wide or more. An end without a code stays 0.
        if (flag == 1 && b.GetEndCode(e) != 0) c = wc == 1 ? 3 : 2;
        if (b.GetEndInt(e) != 0) {
            P.Code = "D31";
            P.Params[0] = Mm2(b.GetEndReal6(e));
            P.Params[1] = std::to_string(c);
        } else {
            P.Code = "D41";
            BraceSeatParams(b, e, P);
            P.Params[5] = std::to_string(c);
        }
    });
    const double clear = fSet && fSet->EnvIni ? fSet->EnvIni->TaruNotchWidthClear : 0;
    RafterSeatRecords("J41", [&](const TBeamTaru& t) {
        P.Params[0] = Mm2(t.Drop);
        // Converts the drop into a horizontal run along the slope and takes it from the half
        // width. With a width of 10500, a drop of 600 and a rise of 400, the run is 600 / 4 * 10 =
        // 1500 and the result 5250 - 1500 = 3750.
        P.Params[1] = Mm2(NcInt32(K.Width / 2 - t.Drop / (t.Rise / 100) * 10));
        P.Params[2] = Mm2(t.SeatLength + clear);
        P.Params[7] = Mm2(t.Rise);
    });
}

// ----------------------------------------------------- other member kinds

void TOU005Writer::SlopingBeamEnds(int End) {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    const double a = End == 0 ? K.SlopedBlock.StartCutAngle : K.SlopedBlock.EndCutAngle;
    // The two ends measure the angle from opposite directions, so end 0 writes the supplement: 100
    // degrees becomes 80.00.
    const double w = End == 1 ? a : cPi - a;
    P.Clear();
    P.Name = End == 1 ? fIni->MarkColmFoot : fIni->MarkColmHead;
    P.Pos = End == 1 ? 0 : K.Length;
    P.Text = GridAddress(End == 0 ? K.StartGridName : K.EndGridName);
    P.Code = "D51";
    P.Params[0] = F2(DegOf(w));
    P.Params[7] = Mm2(K.PitchRatio);
    Emit(true);
    const TKanaRec j = End == 0 ? K.StartJoint : K.EndJoint;
    if (j.Code != 1) return;
    const int u = BeamHardwareKind(j.Values[0]);
    const std::string code = BeamHardwareCode(u, End == 1 ? '0' : '2');
    if (code.empty()) {
        NoteUncodedHardware(End, j);
        return;
    }
    // fParam is not cleared after the "D51" line. The hardware line keeps its name, position,
    // address, angle and pitch, and sets only the fields that differ.
    P.Code = code;
    const double m = u == 11 ? -0.5 : u == 12 ? 1.5 : 0.5;
    P.Params[1] = F2(Div100(j.Real161) + m);
    const int f0 = SideFlag(1, 0), f2 = SideFlag(1, 2);
    int t = GreaterEps(K.Width, 12000, cTol) || EqualEps(K.Width, 12000, cTol) ? 1 : 0;
    t += (f0 == 2 || f2 == 2) ? 4 : (f0 == 1 || f2 == 1) ? 2 : 0;
    P.Params[2] = std::to_string(t);
    if (t == 4 || t == 5) P.Params[3] = f2 == 2 ? fIni->MarkFar : fIni->MarkNear;
    P.Params[4] = "0";
    Emit(true);
}

void TOU005Writer::SlopingBeamHardware() {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    const int count = std::clamp<int>(int(K.MidJointCount), 0, 100);
    for (int i = 1; i <= count; ++i) {
        const TMidJointRec m = K.MidJoints[i];
        for (int g = 0; g < 2; ++g) {
            const TKanaRec h = m.FaceJoint[g];
            const int u = BeamHardwareKind(h.Values[0]);
            // Both side faces of each joint are tried; a face whose value names no known beam
            // hardware is skipped.
            if (u < 0) continue;
            P.Clear();
            P.Name = g == 0 ? fIni->MarkFar : fIni->MarkNear;
            P.Pos = m.Pos;
            P.Text = GridAddress(m.GridName);
            // The pitch is a rise per 1000: 400 gives 21.80 degrees, written as 111.80 once the 90
            // is added.
            P.Params[0] = F2(DegOf(std::atan2(K.PitchRatio, 1000.0)) + 90);
            P.Params[1] = Mm2(h.Real161 - m.PartnerLevel[g]);
            P.Code = BeamHardwareCode(u, '1');
            P.Params[2] = HolePattern(g, u % 10 == 2 ? 1 : 0, m.MarkOnly[g],
                                      {{h, m.PartnerLevel[g]},
                                       {m.FaceJoint[1 - g], m.PartnerLevel[1 - g]}});
            P.Params[7] = Mm2(K.PitchRatio);
            Emit(false);
        }
    }
}

void TOU005Writer::BraceRecords() {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    if (K.KakoKind == kKakoSujikai) {
        for (int i = 0; i < 2; ++i) {
            P.Clear();
            P.Name = i == 0 ? "F" : "B";
            P.Pos = i == 0 ? 0 : K.Length;
            P.Code = "E61";
            // Both ends carry the same five cut values; the two lines differ only in their mark
            // and position.
            for (size_t v = 0; v < 5; ++v) P.Params[v] = Mm2(K.EndValues.BraceCut[v]);
            Emit(true);
        }
        return;
    }
    P.Clear();
    P.Code = "K11";
    AngleBraceParams(K, P);
    Emit(true);
}

void TOU005Writer::SecondaryNotch() {
    // Keyed by kind number. The line carries the code alone, with all parameters blank; a kind
    // without an entry gets none, although CollectMember may call this for it.
    static const std::map<int, const char*> cCodes = {{7, "I81"},  {18, "I51"}, {20, "K21"}, {21, "K61"},
                                                      {22, "I31"}, {23, "I21"}, {24, "K31"}, {25, "K41"},
                                                      {26, "K51"}, {27, "I91"}, {29, "K71"}};
    const auto it = cCodes.find(fKako->KakoKind);
    if (it == cCodes.end()) return;
    fParam.Clear();
    fParam.Code = it->second;
    Emit(true);
}

void TOU005Writer::StudRecords() {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    for (const nc_fields::TStudCut& c : nc_fields::StudCuts(K)) {
        P.Clear();
        P.Code = "E71";
        P.Name = c.Side == 0 ? "L" : "R";
        P.Pos = K.Length;
        P.Params[0] = Mm2(c.Width);
        P.Params[1] = Mm2(c.Depth);
        // The notch's lower edge on the two faces of the sloping brace.
        const double s = static_cast<double>(TanSnap(c.Angle)) * K.Width / 2;
        P.Params[2] = Mm2(c.Pos - c.Width / 2 - s);
        P.Params[3] = Mm2(c.Pos - c.Width / 2 + s);
        Emit(true);
    }
    const int endCut = K.StudFootState;
    // States 1 and 2 name the side of the foot cut; any other state gives no line.
    if (endCut == 1 || endCut == 2) {
        P.Clear();
        P.Code = "E81";
        P.Name = endCut == 1 ? "L" : "R";
        P.Pos = 0;
        P.Params[0] = Mm2(K.PlywoodNotchHeight);
        P.Params[1] = Mm2(fSet && fSet->EnvIni ? fSet->EnvIni->StudClear4 : 0);
        Emit(true);
    }
    for (const nc_fields::TStudPiece& c : nc_fields::StudPieces(K)) {
        P.Clear();
        P.Code = "E91";
        P.Name = c.Side == 0 ? "L" : "R";
        P.Pos = NcInt32(c.Pos);
        P.Params[0] = Mm2(c.Value1);
        P.Params[1] = Mm2(c.Value2);
        Emit(true);
    }
}

void TOU005Writer::SecondaryEnds() {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    const int kind = K.KakoKind;
    if (kind == kKakoMabashira || kind == kKakoKirizumaMabashira) {
        StudRecords();
        const double a = nc_fields::CutAngleAt(K, 1);
        // 900 is a square end in tenths of a degree and needs no record. Rounding to a tenth keeps
        // tiny deviations from producing one.
        if (RadToDeg10(a) != 900) {
            P.Clear();
            P.Code = kind == kKakoMabashira ? "I12" : "I11";
            P.Name = "B";
            P.Pos = K.Length;
            P.Params[0] = F2(DegOf(a));
            Emit(true);
        }
    } else if (kind == kKakoAtamaTsunagi) {
        // Both ends are always written for this kind, square or not, unlike the studs above.
        for (int e = 0; e < 2; ++e) {
            P.Clear();
            P.Code = "I41";
            P.Name = e == 0 ? "F" : "B";
            P.Pos = e == 0 ? 0 : K.Length;
            P.Params[0] = F2(DegOf(nc_fields::CutAngleAt(K, e)));
            Emit(true);
        }
    }
}

// ------------------------------------------------------------- hardware

void TOU005Writer::CollectHardwareItems() {
    const TKakoData& K = *fKako;
    const int floor = K.Floor;
    for (int e = 0; e < 2; ++e) {
        // The end's own joint record says whether it carries hardware, posts
        // as much as line members.
        const TKanaRec j = e == 0 ? K.StartJoint : K.EndJoint;
        if (j.Code != 1) continue;
        const double h = j.Values[0], p = j.Values[1];
        // The floor of the member the end meets; an end on the foundation
        // meets none and counts on its own.
        Byte partnerFloor = 0;
        if (j.Partner > 0) GetMemberFloor(fBuilding, j.Partner, 0, partnerFloor);
        // A partner without a floor, or no partner at all, leaves 0 and falls back to the member's
        // own floor.
        const int metFloor = partnerFloor > 0 ? partnerFloor : floor;
        if (fVertical) {
            // On posts a second value of 2 adds no fitting; 1 counts on the post's own floor, and
            // other values count on the floor of the member it meets.
            if (p == 2) continue;
            Integer part = 0;
            if (gMastColmMetal && gMastColmMetal->GetIntOfCode(TColumnHardwareColumns::Fitting, part, h) &&
                gMastMetal && gMastMetal->IndexOfCode(part) >= 0)
                fItems.push_back({kKanaHardwarePart, p == 1 ? floor : metFloor, gMastMetal->GetNameOfCode(part), 1});
        } else if (p == 0 && gMastBeamMetal && gMastMetal) {
            using B = TBeamHardwareColumns;
            // A beam's hardware row can name two parts, each with its own quantity. A part with
            // code 0, a count of 0 or no row in gMastMetal is passed over without affecting the
            // other.
            for (int k = 0; k < 2; ++k) {
                Integer part = 0, count = 0;
                if (!gMastBeamMetal->GetIntOfCode(k == 0 ? B::Part1 : B::Part2, part, h) ||
                    !gMastBeamMetal->GetIntOfCode(k == 0 ? B::Part1Count : B::Part2Count, count, h))
                    continue;
                if (part > 0 && count > 0 && gMastMetal->IndexOfCode(part) >= 0)
                    fItems.push_back({kKanaHardwarePart, metFloor, gMastMetal->GetNameOfCode(part), count});
            }
        }
        if (!fVertical && gMastBeamMetal && gMastMetal) {
            Integer pins = 0;
            if (!gMastBeamMetal->GetIntOfCode(TBeamHardwareColumns::Pins, pins, h) || pins <= 0) continue;
            const int f0 = SideFlag(1, 0), f2 = SideFlag(1, 2);
            // Picks the pin finish from the marks on faces 0 and 2: mark 2 asks for finish 2, and
            // failing that mark 1 asks for finish 3.
            const int c = (f0 == 2 || f2 == 2) ? 2 : (f0 == 1 || f2 == 1) ? 3 : 0;
            const TList_MastGeneral& pinSets = MakerSet(fPinSet, "\\MastPinSet.CSV");
            for (int i = 0; i < pinSets.Count(); ++i) {
                using P = TPinSetColumns;
                const TMastGeneral& row = *pinSets.Get(i);
                // The size range includes its lower bound and excludes its upper one, so touching
                // rows do not overlap: a row from 105 to 120 takes a width of 10500 but leaves
                // 12000 to the next.
                if (!(LessEqEps(row.GetInt(P::SizeFrom) * 100.0, K.Width, cTol) &&
                      LessEps(K.Width, row.GetInt(P::SizeTo) * 100.0, cTol)))
                    continue;
                if (row.GetInt(P::Finish) != c) continue;
                if (gMastMetal->IndexOfCode(row.GetInt(P::Pin)) >= 0)
                    fItems.push_back({kKanaPin, floor, gMastMetal->GetNameOfCode(row.GetInt(P::Pin)), pins});
                // The first row that fits ends the search, even when its pin is not in gMastMetal
                // and nothing was added.
                break;
            }
        }
    }
    HoleFastenerItems();
}

// Reads a table on first use and keeps it until PrepareNcOutput drops it, so a run reads each one
// at most once. Without a metal folder the set is left unloaded.
const TList_MastGeneral& TOU005Writer::MakerSet(std::unique_ptr<TList_MastGeneral>& Set, const char* File) {
    if (!Set) {
        Set = std::make_unique<TList_MastGeneral>(File);
        if (!gMetalPath.empty()) Set->LoadFromFolder(gMetalPath);
    }
    return *Set;
}

void TOU005Writer::HoleFastenerItems() {
    const TKakoData& K = *fKako;
    if (!gMastMetal) return;
    const int floor = K.Floor;
    const int maker = gMetalMaker ? gMetalMaker->Kind : -1;
    // Holes are stored from index 1, and the count is limited to 100.
    const int n = std::min<int>(K.HoleCount, 100);
    for (int i = 1; i <= n; ++i) {
        const THoleRec hole = K.Holes[i];
        // Only hardware holes fixed by a bolt or a pin count here. The pins that belong to a
        // beam's end hardware come from CollectHardwareItems instead.
        if (tally_kako::HoleKind(hole) != kHoleHardware) continue;
        const int joint = tally_kako::FixingByte(hole);
        if (joint != tally_kako::kFixingBolt && joint != tally_kako::kFixingPin) continue;
        const int side = hole.Face;
        // The fastener's length follows the section measured through the drilled face: the height
        // for faces 0 and 2 of a post and 2 and 3 of a horizontal member, otherwise the width.
        const bool deep = fVertical ? (side == 0 || side == 2) : (side == 2 || side == 3);
        const double size = deep ? K.Height : K.Width;
        if (joint == tally_kako::kFixingPin) {
            int c = 0;
            if (fVertical) {
                const int a = SideFlag(floor, side == 1 || side == 3 ? 1 : 0);
                const int b = SideFlag(floor, side == 1 || side == 3 ? 3 : 2);
                c = (a == 1 || b == 1) ? 3 : (a == 2 || b == 2) ? 2 : 0;
            } else {
                const int v = SideFlag(1, 0) | SideFlag(1, 2);
                c = v == 1 ? 3 : v == 2 ? 2 : 0;
            }
            const TList_MastGeneral& pinSets = MakerSet(fPinSet, "\\MastPinSet.CSV");
            for (int r = 0; r < pinSets.Count(); ++r) {
                using P = TPinSetColumns;
                const TMastGeneral& row = *pinSets.Get(r);
                if (!(row.GetInt(P::SizeFrom) * 100.0 <= size && size < row.GetInt(P::SizeTo) * 100.0) ||
                    row.GetInt(P::Finish) != c)
                    continue;
                if (gMastMetal->IndexOfCode(row.GetInt(P::Pin)) >= 0)
                    fItems.push_back({kKanaPin, floor, gMastMetal->GetNameOfCode(row.GetInt(P::Pin)), 1});
                break;
            }
            continue;
        }
        // Makers of type 0 and 2 counterbore every bolt.
        int b = maker == 0 || maker == 2 ? 1 : (hole.Counterbore > 0 ? 1 : 0);
        static constexpr int cFacing[4] = {2, 3, 0, 1};
        const int facing = fVertical ? SideFlag(floor, side >= 0 && side <= 3 ? cFacing[side] : 2)
                                     : SideFlag(1, side == 2 ? 0 : 2);
        // The order of these steps is a ranking: the counterbore gives 0 or 1, a mark 1 opposite
        // or an insulation mark of 2 raises it to 2, and a bolt through both sides then sets it to
        // 0 whatever came before.
        if (facing == 1 || tally_kako::InsulationMark(hole) == 2) b = 2;
        const int sides = tally_kako::BoltKind(hole);  // 1: a bolt through both sides
        if (sides == 1) b = 0;
        const TList_MastGeneral& boltSets = MakerSet(fBoltSet, "\\MastBoltSet.CSV");
        for (int r = 0; r < boltSets.Count(); ++r) {
            using B = TBoltSetColumns;
            const TMastGeneral& row = *boltSets.Get(r);
            // Size, sides and counterbore must all fit. As with the pins, the upper size bound is
            // excluded and the first fitting row decides.
            if (!(LessEqEps(row.GetInt(B::SizeFrom) * 100.0, size, cTol) &&
                  LessEps(size, row.GetInt(B::SizeTo) * 100.0, cTol)) ||
                row.GetInt(B::BothSides) != sides || row.GetInt(B::Counterbore) != b)
                continue;
            if (gMastMetal->IndexOfCode(row.GetInt(B::Bolt)) >= 0)
                fItems.push_back({kKanaBolt, floor, gMastMetal->GetNameOfCode(row.GetInt(B::Bolt)), 1});
            break;
        }
    }
}

}  // namespace nc_ou005

// Ties the name "OU005" to a factory that makes a new writer for the model it is given, so no
// state passes from one writer to another. It has to run before a writer is asked for by that
// name.
void RegisterOU005Writer() {
    RegisterNcWriter("OU005",
                     [](const BuildingModel& B) { return std::make_unique<nc_ou005::TOU005Writer>(B); });
}
