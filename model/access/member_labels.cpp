/*
 * Builds the label texts for one model element from its address. MemberLabelText clears the
 * result, resolves the address into an element group and a position, and copies that record's
 * sizes, storey, name, grade and drop into strings; a text that does not apply stays empty. Rooms,
 * roof faces and walls also take calculated values from a results view that is shared through one
 * file-level pointer, so the view has to be set before labels are built if those values are to
 * appear. ToDrawSize then lays the finished texts out in the fixed order of TDrawSize.
 */
#include "model/access/member_labels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/member_type_codes.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/service_seams.h"
#include "model/tables/element_records.h"

namespace {

// A field of a stored record by its byte offset (the layouts are file format).
template <class T, class Rec>
T At(const Rec& r, size_t offset) {
    // The bytes are copied out rather than read through a cast pointer because an offset such as
    // 55 or 78 need not be aligned for a Double. T must have exactly the stored width, and offset
    // plus sizeof(T) must stay inside the record; neither is checked here.
    static_assert(std::is_trivially_copyable_v<Rec>);
    T v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&r) + offset, sizeof(T));
    return v;
}

std::string Mm(Double v) { return Inner100ToStr(v); }
std::string SignedMm(Double v) { return FormatInner100Signed(false, v); }
// Rounds to the nearest multiple of step for values from zero up: 12.346 with step 0.01 gives
// 1234.6 + 0.5, truncated to 1235, so 12.35. With step 0.1 the same value gives 12.3.
std::string LengthText(Double mm, Double step = 0.01) {
    return FloatToStrTrim(std::trunc(mm / step + 0.5) * step);
}
std::string Dec(long long v) { return std::to_string(v); }

// Fills the texts that bar-shaped members share. Drop and Finish are left to the caller because
// their rules differ by kind. Width and height go through Mm, while the length goes through
// LengthText, so the two are not interchangeable.
void Linear(TMemberLabelTexts& t, Double w, Double h, Double len, const std::string& name, int floor, Integer grade,
            Integer index) {
    t.W = Mm(w);
    t.H = Mm(h);
    t.L = LengthText(len);
    t.WName = name;
    t.Floor = Dec(floor);
    t.Grade = MaterialGradeName(grade);
    t.Index = Dec(index);
}

// The member groups whose finish codes read alike.
enum TFinishGroup : int { kFinishBeams = 0, kFinishColumns = 1, kFinishBraces = 2 };

// Group kFinishBeams: beams and roof members; kFinishColumns: columns and
// struts; kFinishBraces: braces.
const char* FinishWord(Byte code, int kind) {
    // The column group numbers its finishes from 0, the other two from 1, so the same code reads
    // differently by group: code 1 is a word for beams and nothing for columns. A code without a
    // word gives an empty text.
    switch (kind) {
        case kFinishBeams:
            return code == 1 ? "あらわし" : code == 3 ? "サンダー仕上" : "";
        case kFinishColumns:
            return code == 0 ? "あらわし" : code == 2 ? "サンダー仕上" : "";
        default: return code == 1 ? "あらわし" : code == 3 ? "サンダー" : "";
    }
}

// Record tables count from 1, so index 0, a negative index and one past Count() are all refused.
// Test with this before indexing a table; the object lists count from 0 and have their own check.
template <class Table>
bool Has(const Table& t, Integer i) {
    return i >= 1 && i <= t.Count();
}

// Null until SetModelCalcResultsView is called. This code never deletes it, so whoever sets it
// must keep it alive for as long as labels may be built, or clear it first.
IModelCalcResultsView* gCalcView = nullptr;

// Half away from zero at the decimal after the kept ones (the calculation's
// rounding mode 0).
Extended RoundDecimals(Extended x, int decimals) {
    // Works on the magnitude and restores the sign afterwards, so negative values round away from
    // zero too: -0.0625 to 3 decimals becomes 62.5, then 63, then -0.063. Flooring the signed
    // value would give -0.062.
    Extended f = std::pow(10.0L, decimals);
    Extended v = std::fabs(x) * f;
    Extended r = std::floor(v + 0.5L) / f;
    return x < 0 ? -r : r;
}

std::string CalcText(Extended v) { return FloatToStrTrim(v); }
const char* const kCrLf = "\r\n";

void RoomOrFaceCalcTexts(bool room, Integer i, bool showMult, TMemberLabelTexts& t) {
    // Without a view, before a calculation, or when the view has no result for this index, both
    // texts stay empty. The symbol is written even when showMult is false.
    if (!gCalcView || !gCalcView->Calculated()) return;
    TCalcMultResult r;
    if (!(room ? gCalcView->FindRoom(i, r) : gCalcView->FindRoofFace(i, r))) return;
    t.Symbol = r.Symbol;
    if (showMult) t.Mult = "[" + CalcText(RoundDecimals(r.Mult, 3)) + "]";
}

void WallCalcTexts(const TWallRec& w, Integer i, TMemberLabelTexts& t) {
    if (!gCalcView || !gCalcView->Calculated()) return;
    TCalcWallResult r;
    if (!gCalcView->FindWall(i, r)) return;
    // A multiplier of exactly 0 is left out rather than printed as "[0]".
    if (r.Mult46 != 0) t.WallMult46 = "[" + CalcText(r.Mult46) + "]";
    if (r.MultN != 0) t.WallMultN = "[" + CalcText(r.MultN) + "]";
    if (r.MultPerf != 0) t.WallMultPerf = "[" + CalcText(r.MultPerf) + "]";
    const TPoint2D p1 = w.P1, p2 = w.P2;
    const bool alongY = EqualEps(p1.X, p2.X, 1e-4);
    // Picks the entry of the result arrays by wall direction: 1 when both ends share X, 2 when
    // both share Y, 0 for a slanting wall. A wall from (0,0) to (0,910) uses entry 1.
    const size_t d = alongY ? 1 : EqualEps(p1.Y, p2.Y, 1e-4) ? 2 : 0;
    // The plus and minus values are hidden only when both are near zero. If one of them counts,
    // both are printed on two lines, so the reader can tell which is which.
    if (!(EqualEps(r.MultPlus[d], 0, 1e-4) && EqualEps(r.MultMinus[d], 0, 1e-4)))
        t.WallMultPM = "[" + CalcText(r.MultPlus[d]) + "]" + kCrLf + "[" + CalcText(r.MultMinus[d]) + "]";
    t.Symbol = r.Symbol1 + kCrLf + r.Symbol2;
    // This exit has to stay below the multipliers and the symbol, which gable walls do show.
    if (w.WallType == kWallGable) return;  // gable walls show no shear increments
    // Only two entries are used here: a wall along Y reads entry 1, and any other wall reads entry
    // 2.
    const size_t e = alongY ? 1 : 2;
    // Under method 1 the text repeats the plus and minus multipliers at one decimal. Otherwise it
    // shows the DQa values scaled by 0.001 at three decimals, so 12345.6 reads 12.346.
    if (gCalcView->CalcMethod() == 1)
        t.ShearDQa = CalcText(RoundDecimals(r.MultPlus[e], 1)) + kCrLf + CalcText(RoundDecimals(r.MultMinus[e], 1));
    else
        t.ShearDQa = CalcText(RoundDecimals(r.DQaPlus[e] * 0.001L, 3)) + kCrLf +
                     CalcText(RoundDecimals(r.DQaMinus[e] * 0.001L, 3));
}

}  // namespace

// Passing null detaches the view, after which calculated texts stay empty. Ownership stays with
// the caller.
void SetModelCalcResultsView(IModelCalcResultsView* view) {
    NoteSeam("ModelCalcResultsView", view != nullptr);
    gCalcView = view;
}

IModelCalcResultsView* ModelCalcResultsView() { return gCalcView; }

// Turns a material code into a readable grade by keeping the first two "?"-separated parts of the
// master's name: "AB?CD?EF" becomes "AB CD", and "AB?CD" gives the same. A name without "?" is
// returned whole. Without a loaded master, or for a code with no name, the result is empty.
std::string MaterialGradeName(Integer Code) {
    if (!gMastSet) return {};
    std::string name = gMastSet->GetSheet(0).GetNameOfCode(static_cast<double>(Code));
    if (name.empty()) return {};
    // "?" (0x3F) is never a CP932 trail byte, so a plain split is safe.
    size_t a = name.find('?');
    if (a == std::string::npos) return name;
    size_t b = name.find('?', a + 1);
    return name.substr(0, a) + " " + name.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

// Returns the first framing member of the given kind that belongs to the opening, in table order;
// later matches are ignored. On failure Index is 0 but the three codes keep whatever the caller
// had in them, so test the result before using them.
bool FindFramingOfOpening(const BuildingModel& m, Integer OpeningID, Byte FramingKind, Integer& Code1,
                          Integer& Code2, Integer& Code3, Integer& Index) {
    Index = 0;
    for (Integer i = 1; i <= m.Hagara.Count(); ++i) {
        const THagaraRec& r = m.Hagara[i];
        if (r.OpeningID != OpeningID || r.FrameKind != FramingKind) continue;
        Code1 = r.MatCode1;
        Code2 = r.MatCode2;
        Code3 = r.MatCode3;
        Index = i;
        return true;
    }
    return false;
}

void MemberLabelText(const BuildingModel& m, Integer OfsID, TMemberLabelTexts& t) {
    t = TMemberLabelTexts{};
    // The resolved address is a group base times kOfsBaseStep plus a position counted from 1. An
    // address that does not resolve to a positive number gets base -1, which matches no group and
    // falls to the default case.
    Integer P = ResolveMemberId(m, OfsID);
    int base = P > 0 ? OfsBaseOf(P) : -1;
    Integer i = base >= 0 ? P - base * kOfsBaseStep : 0;
    Integer p = i - 1;  // list position of object-list items
    // Each kind labels itself from fields of its own (drop, finish, storey).
    switch (base) {
        case kBaseSill:
        case kBaseSleeper: {
            // One branch can serve both groups because both tables hold TSillRec. The storey is
            // written as 1, not read from the record.
            const auto& tab = base == kBaseSill ? m.Sills : m.Sleepers;
            if (!Has(tab, i)) break;
            const TSillRec& r = tab[i];
            Linear(t, r.Width, r.Depth, r.Length, r.Name.str(), 1, r.MatCode1, i);
            if (!IsZeroEps(r.Z)) t.Drop = SignedMm(r.Z);
            break;
        }
        case kBaseBeam: {
            if (!Has(m.Beams, i)) break;
            const TBeamRec& r = m.Beams[i];
            Linear(t, r.Width, r.Depth, r.Length, r.Name.str(), r.Floor, r.MatCode1, i);
            // For beam type 2 the depth is taken off Z before the drop is judged, so such a beam
            // with Z equal to its Depth shows no drop.
            Double drop = r.BeamType == 2 ? r.Z - r.Depth : r.Z;
            if (!IsZeroEps(drop)) t.Drop = SignedMm(drop);
            t.Finish = FinishWord(r.Finish, kFinishBeams);
            break;
        }
        case kBaseRosu: {
            if (!Has(m.Rosu, i)) break;
            const TRosuRec& r = m.Rosu[i];
            Linear(t, r.Width, r.Depth, r.Length, r.Name.str(), r.Floor, r.MaterialCode, i);
            // Offsets 78 and 95 are positions in the stored record; they must follow any change to
            // its layout, since the compiler cannot notice a mismatch.
            Double z = At<Double>(r, 78);
            if (!IsZeroEps(z)) t.Drop = SignedMm(z);
            t.Finish = FinishWord(At<Byte>(r, 95), kFinishBeams);
            break;
        }
        case kBaseJoist: {
            if (!Has(m.Joists, i)) break;
            const TJoistRec& r = m.Joists[i];
            Linear(t, r.Width, r.Depth, r.Length, r.Name.str(), r.Floor, r.MatCode1, i);
            // Unlike beams and sills, joists print their drop even when it is zero.
            t.Drop = SignedMm(r.Z);
            break;
        }
        case kBaseColumn: {
            if (!Has(m.Columns, i)) break;
            const TColmRec& r = m.Columns[i];
            Linear(t, r.Width, r.Depth, r.Length, r.Name.str(), r.FloorLo, r.MatCode1, i);
            // The exposure test matters because code 0 is a real word in the column group: without
            // it, an unexposed column with finish code 0 would be labelled as exposed timber.
            if (r.Exposure != 0) t.Finish = FinishWord(r.Finish, kFinishColumns);
            break;
        }
        case kBaseTuka: {
            if (!Has(m.Tuka, i)) break;
            const TTukaRec& r = m.Tuka[i];
            Linear(t, r.Width, r.Depth, r.Length, r.Name.str(), At<Byte>(r, 115), r.MaterialCode, i);
            // Same exposure rule as for columns, read by offset: a zero at 145 suppresses the
            // finish word.
            if (At<uint32_t>(r, 145) != 0) t.Finish = FinishWord(At<Byte>(r, 120), kFinishColumns);
            break;
        }
        case kBaseTaru: {
            if (!Has(m.Taru, i)) break;
            const TTaruRec& r = m.Taru[i];
            Linear(t, At<Double>(r, 55), At<Double>(r, 63), At<Double>(r, 47), r.Name.str(), At<Byte>(r, 11),
                   At<Integer>(r, 33), i);
            break;
        }
        case kBaseHiuchi: {
            if (!Has(m.Hiuchi, i)) break;
            const THiuchiRec& r = m.Hiuchi[i];
            t.W = Mm(r.Width);
            t.H = Mm(r.Depth2);
            // Rounded to steps of 0.1, coarser than the 0.01 used for the other members.
            t.L = LengthText(r.Length, 0.1);
            // The drop is measured from half of Depth2 and its sign is turned: Drop 3000 with
            // Depth2 9000 gives 3000 - 4500 = -1500, shown as plus 1500. It is left out when Drop
            // equals half of Depth2.
            Double q = DivTol(r.Depth2, 2, 1e-11);
            Double v = r.Drop - q;
            if (!IsZeroEps(v)) t.Drop = SignedMm(-v);
            t.Finish = FinishWord(r.Finish, kFinishBraces);
            t.Floor = Dec(r.Floor);
            t.Index = Dec(i);
            break;
        }
        case kBaseJoistLedger: {
            if (!Has(m.JoistLedgers, i)) break;
            const TJoistLedgerRec& r = m.JoistLedgers[i];
            Linear(t, r.Width, r.Depth, r.Length, r.Name.str(), r.Floor, r.MatCode1, i);
            break;
        }
        case kBaseHagara: {
            if (!Has(m.Hagara, i)) break;
            const THagaraRec& r = m.Hagara[i];
            Linear(t, r.Width, r.Depth, r.Length, r.Name.str(), r.FloorLo, r.MatCode1, i);
            if (r.FrameKind == kFrameMabashira) {
                // Joins one character per set flag and adds the closing one only if some flag was
                // set. Flags 2048 and 16384 together give "上床欠"; none of the three leaves the
                // designation empty.
                std::string d;
                if (r.Flags & 2048u) d = "上";
                if (r.Flags & 4096u) d += "下";
                if (r.Flags & 16384u) d += "床";
                if (!d.empty()) d += "欠";
                t.Designation = d;
            }
            break;
        }
        case kBaseRoofBoard: {
            if (!Has(m.RoofBoards, i)) break;
            const TRoofBoardRec& r = m.RoofBoards[i];
            Linear(t, At<Double>(r, 55), At<Double>(r, 63), r.Length, r.Name.str(), r.Floor, r.MaterialCode, i);
            break;
        }
        case kBaseKisoTuka: {
            if (!Has(m.KisoTuka, i)) break;
            const TKisoTukaRec& r = m.KisoTuka[i];
            t.W = Mm(r.Width);
            t.H = Mm(r.Depth);
            // The length comes from the two stored heights, so it is positive only when Z2 lies
            // above Z1.
            t.L = Mm(r.Z2 - r.Z1);
            t.Grade = MaterialGradeName(r.MatCode1);
            t.Index = Dec(i);
            break;
        }
        case kBaseRopl: {
            if (!Has(m.Ropl, i)) break;
            const TRoplRec& r = m.Ropl[i];
            // These sizes are divided by 100 before LengthText, which takes values already in
            // display units.
            t.W = LengthText(Div100(r.Width));
            t.H = LengthText(Div100(r.Depth));
            std::string name = r.Name.str();
            if (!name.empty()) {
                std::string face;
                bool found = false;
                // The face name comes from the first roof face on layer 1 with the same face
                // number; faces on other layers may share that number and are passed over. If none
                // matches, the label keeps the hyphen and reads "-" plus the board's own name. A
                // board without a name skips the search.
                for (Integer f = 1; f <= m.RoofFaces.Count() && !found; ++f) {
                    const TRoofFaceRec& rf = m.RoofFaces[f];
                    if (rf.Layer == 1 && rf.FaceNo == r.FaceNo) face = rf.Name.str(), found = true;
                }
                t.WName = (found ? face : std::string()) + "-" + name;
            }
            t.Floor = Dec(r.Floor);
            t.Grade = MaterialGradeName(r.MaterialCode);
            t.Index = Dec(i);
            break;
        }
        case kBaseFloor: {
            if (!Has(m.Floors, i)) break;
            const TFlplRec& r = m.Floors[i];
            t.W = Mm(r.Width);
            t.H = Mm(r.Depth);
            // A floor panel has no length of its own, so its thickness fills both L and T.
            t.L = t.T = Mm(r.Thickness);
            t.Drop = SignedMm(r.Z);
            std::string name = r.Name.str();
            // The storey goes in front of the name, so panel "A" on storey 2 reads "2-A". An
            // unnamed panel gets no label rather than a bare "2-".
            if (!name.empty()) t.WName = Dec(r.Floor) + "-" + name;
            t.Floor = Dec(r.Floor);
            t.Grade = MaterialGradeName(r.PanelCode);
            t.Index = Dec(i);
            break;
        }
        case kBaseKerabaArea: {
            if (!Has(m.KerabaAreas, i)) break;
            const TKerabaAreaRec& r = m.KerabaAreas[i];
            t.WName = r.Name.str();
            t.Floor = Dec(r.Floor);
            t.Index = Dec(i);
            break;
        }
        case kBaseHoldDown: {
            if (!Has(m.HoldDowns, i)) break;
            const THoldDownRec& r = m.HoldDowns[i];
            // Without the hardware master the name stays empty, but the index is still written.
            if (gMastHoleDown) t.WName = gMastHoleDown->GetNameOfCode(static_cast<Integer>(r.HardwareCode));
            t.Index = Dec(i);
            break;
        }
        // Both texts come without a table lookup: the storey is a constant and the index is taken
        // straight from the address.
        case kBaseAnkBolt:
            t.Floor = "1";
            t.Index = Dec(i);
            break;
        case kBaseDanNet:
        case kBaseGohan: {
            if (base == kBaseDanNet) {
                if (p < 0 || p >= m.Lists.DanNet.Count()) break;
                const TDanNet& d = m.Lists.DanNet.GetItem(p);
                t.L = Mm(d.Thickness);
                t.Drop = SignedMm(d.Height);
                t.Floor = Dec(d.Storey);
                t.Grade = MaterialGradeName(d.MatValues[0]);
                t.WName = d.Name.str();
            } else {
                if (p < 0 || p >= m.Lists.Gohan.Count()) break;
                const TGohan& g = m.Lists.Gohan.GetItem(p);
                t.L = Mm(g.Thickness);
                t.Drop = SignedMm(g.Height);
                t.Floor = Dec(g.Storey);
                t.Grade = MaterialGradeName(g.MatValues[0]);
                t.WName = g.Name.str();
                // Orientations 1, 2 and 3 read east, north and west; any other value reads south.
                t.Designation = g.Orientation == 1 ? "東" : g.Orientation == 2 ? "北" : g.Orientation == 3 ? "西" : "南";
            }
            // Items of the object lists are labelled with their list position, so the first one
            // reads 0, whereas table records start at 1.
            t.Index = Dec(p);
            break;
        }
        case kBaseKiso: {
            if (p < 0 || p >= m.Lists.Kiso.Count()) break;
            const TKiso& k = m.Lists.Kiso.GetItem(p);
            // The length is not stored; it is the plan distance between the start and end points.
            t.L = Mm(Pt_Dist(k.StartX, k.StartY, k.EndX, k.EndY));
            t.WName = t.Code = k.Symbol;
            t.Floor = "1";
            t.Index = Dec(p);
            break;
        }
        case kBaseBetaKiso: {
            if (!Has(m.BetaKiso, i)) break;
            t.WName = t.Code = m.BetaKiso[i].Name.str();
            t.Floor = "1";
            t.Index = Dec(i);
            break;
        }
        case kBaseInclineCeilling: {
            if (p < 0 || p >= m.Lists.InclineCeilling.Count()) break;
            const TInclineCeilling& c = m.Lists.InclineCeilling.GetItem(p);
            t.Area = LengthText(c.Value);
            t.Floor = Dec(c.Storey);
            t.Index = Dec(p);
            break;
        }
        case kBaseAdjstPos:
        case kBaseAdjstLine:
        case kBaseAdjstFace:
        case kBaseFlplBeamLoad: t.Index = Dec(p); break;
        case kBaseRoom: {
            if (!Has(m.Rooms, i)) break;
            const TRoomRec& r = m.Rooms[i];
            // The byte at 847 acts as a switch for the height at 839, which is shown only when the
            // switch is not zero.
            if (At<Byte>(r, 847) != 0) t.FLHeight = Mm(At<Double>(r, 839));
            // A void room keeps its symbol but shows no multiplier.
            RoomOrFaceCalcTexts(true, i, r.RoomKind != kRoomVoid, t);
            t.Index = Dec(i);
            break;
        }
        case kBaseWall: {
            if (!Has(m.Walls, i)) break;
            const TWallRec& r = m.Walls[i];
            if (LessEps(0, r.Multiplier, 1e-4)) t.WallMult = FormatFloat2(false, r.Multiplier);
            t.T = Mm(r.Thickness);
            t.WName = r.Name.str();
            t.Floor = Dec(r.FloorLo);
            WallCalcTexts(r, i, t);
            t.Index = Dec(i);
            break;
        }
        case kBaseRoofFace: {
            if (!Has(m.RoofFaces, i)) break;
            const TRoofFaceRec& r = m.RoofFaces[i];
            const TRoofBodyRec* body = nullptr;
            // The scan ends at the first roof body whose ID matches, because a found body stops
            // the loop.
            for (Integer b = 1; b <= m.RoofBodies.Count() && !body; ++b)
                if (m.RoofBodies[b].ID == r.RoofBodyID) body = &m.RoofBodies[b];
            if (!body) break;  // no roof body: nothing at all, not even the index
            t.SlopeNum = Mm(body->SlopeNum);
            t.SlopeDen = Mm(body->SlopeDen);
            t.WName = r.Name.str();
            t.Floor = Dec(r.Floor);
            RoomOrFaceCalcTexts(false, i, true, t);
            t.Index = Dec(i);
            break;
        }
        case kBaseOpening: {
            if (!Has(m.Openings, i)) break;
            const TOpeningRec& r = m.Openings[i];
            t.W = Mm(r.Width);
            t.H = Mm(r.Height);
            t.Floor = Dec(r.Level);
            // The opening's name in the opening master of the project's maker.
            if (gMastOpen) t.Designation = gMastOpen->GetNameOfCode(r.NameCode);
            t.Height = Mm(r.Z);
            Double top, bottom;
            // Note the argument order: bottom comes before top. Both are compared below with a
            // storey level plus a record height, so they must be measured from the same zero as
            // LevelHeight.
            OpeningHeightRange(m, r, bottom, top);
            Integer c1, c2, c3, idx;
            // Framing kind 1 gives the gap above the opening: with a level of 50000, Z1 of 21000
            // and a top at 70500, the clearance is 500. Negative means the member reaches below
            // the opening's top. Only idx is needed here; the three codes are just required by the
            // call.
            if (FindFramingOfOpening(m, r.ID, 1, c1, c2, c3, idx)) {
                const THagaraRec& f = m.Hagara[idx];
                t.LintelClear = Mm(m.LevelHeight(f.FloorLo) + f.Z1 - top);
            }
            if (FindFramingOfOpening(m, r.ID, 2, c1, c2, c3, idx)) {
                const THagaraRec& f = m.Hagara[idx];
                // The mirrored gap below the opening, taken from the upper end of the framing
                // member, hence FloorHi and Z2 instead of FloorLo and Z1.
                t.SillClear = Mm(bottom - (m.LevelHeight(f.FloorHi) + f.Z2));
            }
            if (FindFramingOfOpening(m, r.ID, 3, c1, c2, c3, idx)) {
                const THagaraRec& f = m.Hagara[idx];
                TPoint2D fp = f.P1, a = r.P1, b = r.P2;
                double d, al, be;
                if (Pt_LineRelPos(a.X, a.Y, b.X, b.Y, fp.X, fp.Y, d, al, be)) {
                    // Takes whichever of the two offsets is smaller in magnitude, then subtracts
                    // half the member's width to measure from its face instead of its centre:
                    // offsets -4000 and 13000 with width 1000 give 4000 - 500 = 3500. If
                    // Pt_LineRelPos returns false, the text stays empty.
                    Double mm = std::fabs(al) < std::fabs(be) ? std::fabs(al) : std::fabs(be);
                    t.MullionClear = Mm(mm - f.Width / 2);
                }
            }
            t.Index = Dec(i);
            break;
        }
        default: break;
    }
    // The cases leave by break, not return, so this line also runs for elements that were not
    // found. It passes the address as the caller gave it, not the resolved one.
    t.MachNo = ModelEditorServices().GetMachiningNo(OfsID);
}

// The position of a text in this list is its meaning to the receiver. The entries are all strings,
// so swapping two of them still compiles and only shows up as wrong labels; keep the order in step
// with TDrawSize.
TDrawSize ToDrawSize(const TMemberLabelTexts& t) {
    return TDrawSize{{t.W, t.H, t.L, t.Drop, t.WName, t.Area, t.WallMult, t.SlopeNum, t.SlopeDen,
                      t.Finish, t.EaveShape, t.MachNo, t.MachNo3, t.Floor, t.Designation, t.Height,
                      t.LintelClear, t.SillClear, t.MullionClear, t.SweepOut, t.RoofTopThick,
                      t.RoofBottomThick, t.Code, t.Grade, t.Pitch, t.Symbol, t.Index, t.WallMult46,
                      t.WallMultN, t.WallMultPerf, t.Mult, t.WallMultPM, t.VertLoad, t.ShearDQa,
                      t.FLHeight, t.T}};
}
