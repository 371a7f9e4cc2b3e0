/*
 * Builds the member and processing records of the two formats as comma text. CollectNcMembers sets
 * the member and settings of the call and runs the writer's CollectRecords, which can use the
 * shared record methods here. Those fill the one parameter set fParam and call the writer's Emit,
 * which turns it into a pending line; MovePending then puts the lines into the file. StartRun must
 * come before the first member, since the record heads carry the project code it reads, and
 * StartRecords before a member's processing records, since it resets their head, serial and
 * pending list.
 */
#include "nc/common/tostem_records.h"

#include <cfenv>
#include <cmath>
#include <utility>

#include "core/masters/master_catalogue.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "machining/cut_lists.h"
#include "machining/kako_record.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "nc/common/kako_fields.h"
#include "nc/common/member_type_code.h"
#include "nc/common/nc_field_defaults.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/nc_text.h"
#include "nc/common/post_face_marks.h"
#include "platform/exceptions.h"
#include "platform/mbcs.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace nc_tostem {

namespace {

constexpr double cTol = 1e-4;

bool NeedsQuote(const std::string& S) {
    // The bytes must be unsigned: as signed char, a CP932 lead byte such as 0x82 would be
    // negative, count as below the blank and put quotes around Japanese text.
    for (unsigned char c : S)
        if (c <= ' ' || c == ',' || c == '"') return true;
    return false;
}

}  // namespace

std::string ProjectCodeOf(std::string_view HouseCode) {
    std::string code = StrLeftMB(Cp932MapCase(HouseCode, true, false), 8);
    if (code.empty()) return "00000000";
    return NcIsSafeFileName(code) ? code : std::string();
}

std::string JoinCommaFields(const std::vector<std::string>& Fields) {
    std::string s;
    for (size_t i = 0; i < Fields.size(); ++i) {
        if (i > 0) s += ',';
        const std::string& f = Fields[i];
        // An empty field needs no quotes and leaves two commas side by side, so the fields after
        // it keep their places. A field a"b is written as "a""b".
        if (!NeedsQuote(f)) {
            s += f;
            continue;
        }
        s += '"';
        for (char c : f) {
            if (c == '"') s += '"';
            s += c;
        }
        s += '"';
    }
    return s;
}

// A stable sort must not replace this, as it would change the order of equal keys. With keys 2
// (first), 2 (second), 1, the pass for i = 0 swaps the outer two, and the result is 1, 2 (second),
// 2 (first).
void ExchangeSortByKey(std::vector<TPendingLine>& Lines) {
    for (size_t i = 0; i + 1 < Lines.size(); ++i)
        for (size_t j = i + 1; j < Lines.size(); ++j)
            if (Lines[i].Key > Lines[j].Key) std::swap(Lines[i], Lines[j]);
}

int64_t PositionKey(double Pos) {
    const int old = std::fegetround();
    // nearbyint follows the thread's current rounding mode, so the mode is set for this call and
    // put back afterwards. 12.5 gives 12 and 13.5 gives 14.
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(Pos);
    std::fesetround(old);
    return static_cast<int64_t>(r);
}

std::string Mm2(double Inner) { return NcDecimal(Div100(Inner), 2); }

std::string Serial(int N) { return Format("%.4d", N); }

// Floors counts from 1, and the same index appears in the message. The first unusable number ends
// the search, so a second one shows up only after the first is corrected.
std::string FloorPanelNumberProblem(const BuildingModel& Building, const std::string& Cannot) {
    for (int32_t i = 1; i <= Building.Floors.Count(); ++i) {
        const TFlplRec r = Building.Floors[i];
        // Bit 21: a panel left out of the machining.
        if (r.Flags & (1u << 21)) continue;
        const std::string name = r.Name.str();
        Integer n = -1;
        // An erased number (床合板[割付番号消去]) or one another program left.
        if (TryStrToInt(Trim(name), n) && n >= 0 && n <= 9999) continue;
        return "平面データ（PlanData.prs）の床合板[" + std::to_string(i) + "]の割付番号「" + name +
               "」は0～9999の番号ではないため、" + Cannot +
               "（床合板のNCデータの4桁の番号になります）。\n床合板[割付番号]で番号を付けてください。";
    }
    return {};
}

std::string GridAddress(const TGridNameRec& G) {
    const TGridNameRec g = G;
    return StrLeftMB(g.XName.str() + g.YName.str(), 20);
}

std::string FloorField(const BuildingModel& Building, int Floor) {
    return Floor == Building.Info.FloorCount + 1 ? std::string("R") : std::to_string(Floor);
}

// Both results are cleared first, so a name without the "?" separator gives a species and an empty
// grade. NcCutBytes keeps a double-byte character whole at the 2-byte limit.
void SpeciesAndGrade(Integer Code, std::string& Species, std::string& Grade) {
    Species.clear();
    Grade.clear();
    if (!gMastSet) return;
    TStringList parts;
    SplitText(gMastSet->GetSheet(0).GetNameOfCode(Code), "?", parts);
    if (parts.Count() > 0) Species = NcCutBytes(parts[0], 2);
    if (parts.Count() > 1) Grade = NcCutBytes(parts[1], 2);
}

std::vector<std::string> KakoFilterCodes(const TMachineIni& Ini) {
    std::vector<std::string> filter;
    if (Ini.KakoList.Count() > 0) {
        TStringList codes;
        codes.SetCommaText(Ini.KakoList[0]);
        for (int i = 0; i < codes.Count(); ++i) filter.push_back(codes[i]);
    }
    return filter;
}

std::string PanelSideCode(int Direction, int Index, bool Uncut) {
    // The table turns the index by direction: Direction 1 adds 2, so Index 0 becomes side 2 and
    // gives "2" uncut or "4" cut. Sides 1 and 3 share a code, "0" or "5".
    const int t = std::array<int, 4>{0, 2, 3, 1}[static_cast<size_t>(Direction & 3)];
    const int r = (Index + t) % 4;
    if (r == 0) return std::string(Uncut ? "1" : "3");
    if (r == 2) return std::string(Uncut ? "2" : "4");
    return std::string(Uncut ? "0" : "5");
}

std::string FaceSymbol(const TMachineIni& I, bool Vertical, int Face) {
    if (Vertical) return PostFaceMark(I, PostFaceAt(Face));
    // Pointers avoid copying all four marks to return one; the mask keeps the index inside the
    // table.
    const std::string* h[4] = {&I.MarkNear, &I.MarkFar, &I.MarkTop, &I.MarkBottom};
    return *h[Face & 3];
}

// Fills slots 0 to 4 only; code, name and position are left to the caller. With GetEndReal2 9000
// and GetEndReal3 -500 the first measure is 4500 + 500 = 5000, written 50.00.
void BraceSeatParams(const TBeamHiuchi& B, int End, TNCParam& P) {
    P.Params[0] = Mm2(DivTol(B.GetEndReal2(End), 2, 1e-11) + std::fabs(B.GetEndReal3(End)));
    // The diagonal is rounded to whole hundredths before it is formatted: 10000 gives 14142.13,
    // then 14142, written 141.42. NcInt32 also refuses a product past 32 bits.
    P.Params[1] = Mm2(NcInt32(std::sqrt(2.0) * B.GetEndReal1(End)));
    P.Params[2] = Mm2(B.GetEndReal5(End));
    P.Params[3] = Mm2(B.GetEndReal6(End));
    P.Params[4] = Mm2(B.NotchDepth);
}

void AngleBraceParams(const TKakoData& K, TNCParam& P) {
    P.Params[0] = Mm2(K.EndValues.Hiuchi.BraceSeatWidth);
    P.Params[1] = Mm2(K.EndValues.Hiuchi.BraceSeatWidth2);
    P.Params[2] = Mm2(K.EndValues.Hiuchi.BraceNotchOffset);
}

// ------------------------------------------------------------- the frame

bool TTostemWriter::CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet&, TKakoData& Kako, void*) {
    if (!fPrepared) PrepareNcOutput(Set);
    if (!Set.MachineIni) throw Exception("NC機械設定が読み込まれていません。");
    // These are borrowed pointers and must be set before CollectRecords, because the record
    // helpers dereference them without a test.
    fKako = &Kako;
    fIni = Set.MachineIni.get();
    fSet = &Set;
    fVertical = IsPost;
    fFilter = KakoFilterCodes(*fIni);
    try {
        CollectRecords(Kako);
    } catch (ENcFieldValue& E) {
        // The record being filled when its field refused the value.
        E.NameRecord(fParam.Code.empty() ? std::string("部材のレコード") : "加工レコード「" + fParam.Code + "」");
        throw;
    }
    fKako = nullptr;
    fIni = nullptr;
    fSet = nullptr;
    return true;
}

// The project code is read once per run and stays the same for its members. ProjectCodeOf returns
// an empty string for a code that cannot be a file name, and that result is stored here without an
// error.
void TTostemWriter::StartRun() {
    TBuilder b;
    b.Load(gDataDir);
    fProjectCode = ProjectCodeOf(b.GetItem(9));
    fSerial = 0;
    fHead.clear();
    fPending.clear();
}

std::vector<std::string> TTostemWriter::MemberRecordHead(const TKakoData& K, int Number) const {
    const int kind = K.KakoKind;
    std::string species, grade;
    SpeciesAndGrade(K.MasterCode, species, grade);
    // These four roof kinds have their two end addresses exchanged in the last two fields; lengths
    // and positions are not turned round.
    const bool roof = kind == kKakoSumigi || kind == kKakoTanigi || kind == kKakoNoboriBari || kind == kKakoTaru;
    const std::string a0 = ToZenkaku(GridAddress(K.StartGridName)), a1 = ToZenkaku(GridAddress(K.EndGridName));
    // The order matters beyond the format: StartRecords copies the first four of these fields into
    // the head of the processing records.
    return {fProjectCode,
            MemberTypeCode(kind, K.TypeByte, nc_default::cVariantNumber),
            FloorField(fBuilding, K.Floor),
            Serial(Number),
            "0",
            "0000",
            species,
            grade,
            Mm2(K.Length),
            Mm2(K.Width),
            Mm2(K.Height),
            roof ? a1 : a0,
            roof ? a0 : a1};
}

// Fields must hold at least four entries, as the head is copied without a check. Pending records
// not yet moved are dropped here, so MovePending has to run for the previous member first.
void TTostemWriter::StartRecords(const std::vector<std::string>& Fields, TStringList& File) {
    fHead.assign(Fields.begin(), Fields.begin() + 4);
    fHead.push_back("1");
    fSerial = 0;
    File.Add(JoinCommaFields(Fields));
    fPending.clear();
}

// Unsorted, the records keep the order in which they were emitted. The list is emptied either way,
// so a second call adds nothing.
void TTostemWriter::MovePending(TStringList& File, bool Sorted) {
    if (Sorted) ExchangeSortByKey(fPending);
    for (const auto& p : fPending) File.Add(p.Line);
    fPending.clear();
}

// The master is chosen by fVertical, so this is valid only during a collect call. Without a master
// or a name in it, the message falls back to the code number. Entries gather over members until
// TakeUncodedHardware is called.
void TTostemWriter::NoteUncodedHardware(int End, const TKanaRec& J) {
    const TList_MetalData* master = fVertical ? gMastColmMetal.get() : gMastBeamMetal.get();
    const double code = J.Values.get(0);
    std::string name = master ? master->GetNameOfCode(code) : std::string();
    if (name.empty()) name = "金物コード" + FloatToStrTrim(code);
    const char* end = fVertical ? (End == 0 ? "柱脚" : "柱頭") : (End == 0 ? "始端" : "終端");
    fUncoded.push_back(std::string(end) + "：" + name);
}

// Hands the list over and leaves an empty one, so the same fitting is not reported twice.
std::vector<std::string> TTostemWriter::TakeUncodedHardware() { return std::exchange(fUncoded, {}); }

// Clear leaves Code empty, which means nothing is written: the caller must choose a code from the
// returned joint record before it emits.
TKanaRec TTostemWriter::StartEndRecord(int End) {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    P.Clear();
    P.Name = EndSymbol(End);
    P.Pos = End == 0 ? 0 : K.Length;
    P.Text = EndAddress(End);
    return End == 0 ? K.StartJoint : K.EndJoint;
}

// The slots differ by cut kind: two faces use slots 0 and 1, one face 0 to 2, and the pitch is put
// in slot 7 for both. Any other kind emits nothing, though fParam has by then been cleared and
// given the end's name and position.
void TTostemWriter::RoofEndCutRecord(int End, const char* TwoFaces, const char* OneFace, bool WithPitch) {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    const TRoofEdgeCutRec c = End == 0 ? K.StartRoofCut : K.EndRoofCut;
    // An end whose drops all reach the member's height is no step.
    if (!LessEps(c.DropB, K.Height, cTol) && !LessEps(c.DropA, K.Height, cTol) && !LessEps(c.Drop, K.Height, cTol))
        return;
    P.Clear();
    P.Name = End == 0 ? fIni->MarkStart : fIni->MarkEnd;
    P.Pos = End == 0 ? 0 : K.Length;
    if (c.CutKind == kRoofEdgeCutTwoFaces) {
        P.Code = TwoFaces;
        P.Params[0] = Mm2(c.Drop);
        P.Params[1] = Mm2(c.EdgeDist);
    } else if (c.CutKind == kRoofEdgeCutOneFace) {
        P.Code = OneFace;
        P.Params[0] = Mm2(c.DropB);
        P.Params[1] = Mm2(c.DropA);
        P.Params[2] = Mm2(c.EdgeDist);
    } else {
        return;
    }
    if (WithPitch) P.Params[7] = Mm2(c.Pitch);
    Emit(true);
}

// The TopCut arrays count from 1 and FaceSymbol from 0, hence k - 1. The offset is measured from
// the post's middle: width 12000 and run 2000 give 6000 - 2000 = 4000, written 40.00.
void TTostemWriter::PostHeadRecords(const char* Code, bool WithCrossings) {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    for (int k = 1; k <= 4; ++k) {
        if (!(K.PostTopCut.TopCutOn[k] != 0)) continue;
        P.Clear();
        P.Code = Code;
        P.Name = FaceSymbol(k - 1);
        P.Pos = K.Length;
        P.Params[0] = Mm2(K.PostTopCut.TopCutRise[k]);
        P.Params[1] = Mm2(DivTol(K.Width, 2, 1e-11) - K.PostTopCut.TopCutRun[k]);
        if (WithCrossings) {
            // Crossings fill the slots from 2 on and the pitch takes slot 7, so there is room for
            // five at most.
            const std::vector<double> d = nc_fields::TopCutCrossAt(K, k);
            for (size_t i = 0; i < d.size(); ++i) P.Params[2 + i] = Mm2(d[i]);
            P.Params[7] = Mm2(K.PostTopCut.TopCutPitch[k]);
        }
        Emit(false);
    }
}

// Ends are numbered -1 and 1 here, not 0 and 1, and stand for faces 0 and 1. Fill runs after the
// name and position are set and must supply the code, which Clear has emptied.
void TTostemWriter::BraceEndRecords(const std::function<void(const TBeamHiuchi& B, int End)>& Fill) {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    for (int i = 0; i < K.HiuchiList.Count(); ++i) {
        const TBeamHiuchi& b = *K.HiuchiList.GetItem(i);
        for (int e : {-1, 1}) {
            if (b.GetEndFlag(e) == 0) continue;
            P.Clear();
            P.Name = FaceSymbol(e == 1 ? 1 : 0);
            P.Pos = b.Pos;
            Fill(b, e);
            Emit(false);
        }
    }
}

// The index of the seat list is also the face index: on a horizontal member list 0 gets the near
// mark and list 1 the far mark.
void TTostemWriter::RafterSeatRecords(const char* Code, const std::function<void(const TBeamTaru& Seat)>& Fill) {
    const TKakoData& K = *fKako;
    TNCParam& P = fParam;
    for (int s = 0; s < 2; ++s) {
        const auto& list = K.TaruList[static_cast<size_t>(s)];
        for (int i = 0; i < list.Count(); ++i) {
            const TBeamTaru& t = *list.GetItem(i);
            // A seat without a slope has no depth to cut.
            if (IsZeroEps(t.Rise)) continue;
            P.Clear();
            P.Code = Code;
            P.Name = FaceSymbol(s);
            P.Pos = t.Centre;
            Fill(t);
            Emit(false);
        }
    }
}

// The namespace is needed: inside the class the plain name finds this one-argument member, which
// hides the free function.
std::string TTostemWriter::FaceSymbol(int Face) const { return nc_tostem::FaceSymbol(*fIni, fVertical, Face); }

std::string TTostemWriter::EndSymbol(int End) const {
    const TMachineIni& I = *fIni;
    if (fVertical) return End == 0 ? I.MarkColmFoot : I.MarkColmHead;
    return End == 0 ? I.MarkStart : I.MarkEnd;
}

std::string TTostemWriter::EndAddress(int End) const {
    return GridAddress(End == 0 ? fKako->StartGridName : fKako->EndGridName);
}

}  // namespace nc_tostem
