/*
 * Works out the hardware a member needs (fittings, pins, bolts, washers, nuts, lag screws,
 * hold-downs, strap plates) and hands it to the tally list as category 5 lines, while end joints
 * without hardware go out as category 4. The constructor loads five selection sets and two
 * settings once. The take-off methods then read the building model or the member's processing
 * data, pick a row of a set by size and condition, and look up the item it names in a master.
 * Nearly every line passes through AddNamed, most fittings through AddMetal before it. The
 * take-off methods share only the loaded sets, the settings and the debug text, so none relies on
 * another having run first.
 */
#include "tally/joint_hardware.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/masters/joint_code_names.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/paths/open_project.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/text/numeric_helpers.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/outlines/grid_crossings.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/strip_plates.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"
#include "tally/tally_records.h"

using namespace tally_kako;

namespace {

// The result is never null: without a metal folder the list comes back with nothing loaded. That
// is why the selection sets are used below without the null checks the global masters get.
std::unique_ptr<TList_MastGeneral> LoadSet(const char* File) {
    auto list = std::make_unique<TList_MastGeneral>(File);
    if (!gMetalPath.empty()) list->LoadFromFolder(gMetalPath);
    return list;
}

// from * 100 <= v < to * 100
bool InRange100(double v, Integer From, Integer To) {
    // The lower bound is included and the upper one is not, so rows with adjoining ranges cannot
    // both match. With From 105 and To 120, 10500 matches and 12000 belongs to the next row. The
    // tolerance keeps a size that misses a bound by a rounding error on the right side of it.
    return LessEqEps(From * 100.0, v, 1e-4) && LessEps(v, To * 100.0, 1e-4);
}

// The answer decides how faces and marks are read later: vertical members use all four faces and a
// storey, the others read their marks from storey 1.
bool Vertical(int MemberType) { return MemberType == 0 || MemberType == 8; }

// 2 when a mark of the two faces is 2, else Else when one is 1, else 0.
int MarkCondition(int a, int b, int Else) {
    // A 2 outweighs a 1 on the other face, so this test has to come first: marks 1 and 2 give 2,
    // while marks 1 and 0 give Else.
    if (a == 2 || b == 2) return 2;
    if (a == 1 || b == 1) return Else;
    return 0;
}

// Storeys count from 1 and faces from 0. Anything outside the table reads as unmarked, so a storey
// worked out from a height can be passed in without a check.
int Mark(const TFaceMarks& M, int Storey, int Face) {
    if (Storey < 1 || Storey > 6 || Face < 0 || Face > 3) return 0;
    return M[static_cast<size_t>(Storey - 1)][static_cast<size_t>(Face)];
}

// The fittings master counts in 本 when its integer 0 is 1.
std::string UnitOf(Integer Int0) { return Int0 == 1 ? "本" : "個"; }
// The bolt master's unit field is the index of its page's choice: 0 本, 1 個.
std::string BoltUnitOf(Integer Int0) { return Int0 == 1 ? "個" : "本"; }

}  // namespace

TJointHardwareTakeOff::TJointHardwareTakeOff(const BuildingModel& Building, int ReportKind)
    : fBuilding(Building), fReportKind(ReportKind) {
    // The maker kind steers several choices below: kinds 4 and 5 lengthen some column fitting
    // names, 7 drops the end joint pins and limits the holes taken, 0 and 2 force counterbored
    // bolts.
    if (gMetalMaker) fMakerType = gMetalMaker->Kind;
    fPinSet = LoadSet("\\MastPinSet.CSV");
    fBoltSet = LoadSet("\\MastBoltSet.CSV");
    fRagSet = LoadSet("\\MastRagscrewSet.CSV");
    fJSPinSet = LoadSet("\\MastJSPinSet.CSV");
    fJSPinSelfSet = LoadSet("\\MastJSPinSelfSet.CSV");
    if (!gIniSFile.empty()) {
        TMemIniFile joints(gIniSFile);
        fReplaceBolt = joints.ReadBool("金物配置", "ボルト変更チェック", false);
    }
    if (!gDataDir.empty()) {
        TMemIniFile work(ProjectSettingsFile());
        fInsulation = work.ReadBool("建物仕様", "断熱仕様", false);
    }
}

// An empty name drops the line without notice, and callers count on this when a master has no
// entry for their code. The count is not checked here, so a caller that may hold zero must test it
// first.
void TJointHardwareTakeOff::AddNamed(int MemberType, const std::string& Name, const std::string& Unit, Integer Price,
                                     Integer Box, Integer Count, bool Debug) {
    if (Name.empty()) return;
    TPreData r;
    r.ReportKind = fReportKind;
    r.Category = 5;
    r.MemberType = static_cast<Byte>(MemberType);
    r.Floor = 0;
    r.Name = Name;
    r.UnitName = Unit;
    r.UnitPrice = Price;
    r.BoxQuantity = Box;
    r.Count = Count;
    AddOrMergePreData(r);
    if (Debug) fDebug.Add("," + Name + "," + IntToStr(Count));
}

// Returns true only when a line was really added, which callers use to decide on washers, nuts and
// adhesive. NeedCount refuses a count of zero or less. FromSecond also refuses the master's first
// row: a code found at index 0 is taken without the flag and skipped with it. NameTail becomes
// part of the line's name.
bool TJointHardwareTakeOff::AddMetal(int MemberType, Integer MetalCode, Integer Count, bool NeedCount,
                                     bool FromSecond, const std::string& NameTail) {
    if (!gMastMetal || (NeedCount && Count <= 0)) return false;
    const int i = gMastMetal->IndexOfCode(MetalCode);
    if (i < (FromSecond ? 1 : 0)) return false;
    const TMastGeneral* m = gMastMetal->Get(i);
    if (m->Name.empty()) return false;
    AddNamed(MemberType, m->Name + NameTail, UnitOf(m->GetInt(TFittingColumns::Unit)), m->Price,
             m->GetInt(TFittingColumns::BoxQuantity), Count);
    return true;
}

// A zero flag adds nothing. Washers, nuts and adhesive come from no master, so their price and box
// quantity are 0.
void TJointHardwareTakeOff::AddWashers(int MemberType, int Flag, Integer Count) {
    if (Flag != 0) AddNamed(MemberType, "座金", "個", 0, 0, Count);
}
void TJointHardwareTakeOff::AddNuts(int MemberType, Integer Count) { AddNamed(MemberType, "ナット", "個", 0, 0, Count); }
void TJointHardwareTakeOff::AddAdhesive(int MemberType, Integer Count) {
    AddNamed(MemberType, "接着剤", "個", 0, 0, Count);
}

// The first fitting row in file order wins, so the order of rows in the set matters. A row whose
// part is 0 serves both parts. The row still belongs to fPinSet, and null means no pin is chosen.
const TMastGeneral* TJointHardwareTakeOff::PinRow(double Size, int Condition, int Part) const {
    for (int i = 0; i < fPinSet->Count(); ++i) {
        const TMastGeneral* r = fPinSet->Get(i);
        using P = TPinSetColumns;
        const Integer part = r->GetInt(P::Part);
        if (InRange100(Size, r->GetInt(P::SizeFrom), r->GetInt(P::SizeTo)) && r->GetInt(P::Finish) == Condition &&
            (part == 0 || part == Part))
            return r;
    }
    return nullptr;
}

// The result is an index into gMastBoltMastFile, or negative when there is none. A result of 0 or
// more also proves that the master is loaded, which the caller relies on when it fetches the row.
int TJointHardwareTakeOff::GetBoltMasterIndex(Integer BoltCode) const {
    Integer code = BoltCode;
    if (fReplaceBolt && !gIniSFile.empty()) {
        TMemIniFile joints(gIniSFile);
        // The value -1 stands for no entry, and the bolt then keeps its own code.
        const Integer v = joints.ReadInteger("金物配置", "ボルト変更" + IntToStr(BoltCode), -1);
        if (v != -1) code = v;
    }
    return gMastBoltMastFile ? gMastBoltMastFile->IndexOfCode(code) : -1;
}

// Looks for the beam that meets a column end at the given height: the underside for the upper end,
// the top for the lower end. With ZTopS 28000 and H 2400, an upper end matches at 25600 and a
// lower end at 28000. The first match is returned, and 0 means no beam was found.
double TJointHardwareTakeOff::FindBeamDepthAtColumnEnd(bool Upper, const TPoint2D& At, double Height) const {
    const BuildingModel& m = fBuilding;
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        TBuzaiInfoRec b{};
        FillMemberInfo(m, OfsBaseValue(kBaseBeam) + i, b);
        std::array<TPoint2D, 5> o{};
        MemberOutline(b.P1, b.P2, b.W, o, 0, 0);
        if (PointInPolygon2D(o.data(), 4, At.X, At.Y) == 0) continue;
        const double level = Upper ? b.ZTopS - b.H : b.ZTopS;
        if (EqualEps(level, Height, 1e-4)) return b.H;
    }
    return 0;
}

// Runs in three steps: the hardware or joint line, then nails of kind 4, then pins. The early
// returns leave the whole method, so whatever stops the first step also stops nails and pins.
void TJointHardwareTakeOff::EndJoint(int Type, const TKakoData& Kako, int PinCondition, const TKanaRec& J, int End,
                                     double Width) {
    const int code = J.Code;
    const int hw = HardwareCode(J);
    TMetalData beamRow;
    // Looked up ahead of the branches because the pin step at the end needs the same row for its
    // pin count.
    const bool haveBeamRow = code == 1 && gMastBeamMetal && gMastBeamMetal->CopyOfCode(beamRow, hw);
    if (code == 1) {
        if (!Vertical(Type)) {
            if (PlacementValue(J) == 1) return;  // counted at the partner's end
            if (haveBeamRow) {
                using B = TBeamHardwareColumns;
                AddMetal(Type, beamRow.GetInt(B::Part1), beamRow.GetInt(B::Part1Count), true);
                AddMetal(Type, beamRow.GetInt(B::Part2), beamRow.GetInt(B::Part2Count), true);
                AddMetal(Type, beamRow.GetInt(B::Part3), beamRow.GetInt(B::Part3Count), false);
            }
        } else {
            if (PlacementValue(J) == 2) return;  // the lower post's head carries it
            TMetalData colm;
            if (gMastColmMetal && gMastColmMetal->CopyOfCode(colm, hw)) {
                std::string tail;
                const Integer kind = colm.GetKind(TColumnHardwareColumns::Kind);
                if ((fMakerType == 4 || fMakerType == 5) && (kind == 103 || kind == 104) && Type == 0) {
                    const bool upper = End == 1;
                    const double depth = FindBeamDepthAtColumnEnd(upper, Kako.StartPt, upper ? Kako.EndTop : Kako.StartTop);
                    // Sizes are divided by 100 for the name: a depth of 24000 and a width of 10500
                    // give the tail 240(105). Without a beam at that end only (105) is added.
                    if (depth != 0) tail = FloatToStrTrim(depth / 100);
                    tail += "(" + FloatToStrTrim(Kako.Width / 100) + ")";
                }
                AddMetal(Type, colm.GetInt(TColumnHardwareColumns::Fitting), 1, false, false, tail);
            }
        }
    } else if (code >= 2) {
        // A joint is no hardware line; the list refuses category 4.
        TPreData r;
        r.ReportKind = fReportKind;
        r.Category = 4;
        r.MemberType = static_cast<Byte>(Type);
        if (code < cJointCodeCount) {
            // The name table comes first and the default name fills in where its entry is empty.
            // The bound above keeps codes past the table from indexing it.
            const std::string& shown = JointCodeNames[static_cast<size_t>(code)];
            r.Name = shown.empty() ? std::string(JointCodeDefaultNames[static_cast<size_t>(code)]) : shown;
        }
        r.Count = 1;
        AddOrMergePreData(r);
        // The debug text is written here directly, so the joint shows there even though the list
        // refuses its category.
        fDebug.Add("," + r.Name.str() + ",1");
    }
    const int nails = NailCount(J);
    const bool nailTypes = (Type >= 1 && Type <= 4) || Type == 9;
    // Each nail of this kind counts as one piece of fitting code 5. It stands ahead of the maker
    // test, so maker kind 7 still gets these although it gets no pins.
    if (nails >= 1 && nailTypes && NailKind(J) == 4) AddMetal(Type, 5, nails, false, true);
    if (fMakerType == 7) return;
    const bool pinTypes = (Type >= 1 && Type <= 4) || Type == 9 || Type == 10 || Type == 13;
    if (pinTypes) {
        // For these member types the pin count comes from the beam hardware row, so a joint
        // without such a row brings no pins. The other types derive theirs from the nails instead.
        if (code != 1 || !haveBeamRow) return;
        const Integer n = beamRow.GetInt(TBeamHardwareColumns::Pins);
        if (n <= 0) return;
        if (const TMastGeneral* row = PinRow(Width, PinCondition, 1))
            AddMetal(Type, row->GetInt(TPinSetColumns::Pin), n, false);
    } else if (nails >= 1 && gMastApplMetal) {
        Integer per = 0;
        using A = TAppliedHardwareColumns;
        // The applied hardware master turns nails into pins: 2 nails at 3 pins per nail give 6. A
        // nail kind that is not listed, or has no pins, ends here.
        if (!gMastApplMetal->LookupInt(A::NailKind, NailKind(J), A::PinsPerNail, per) || per <= 0) return;
        if (const TMastGeneral* row = PinRow(Width, PinCondition, 1))
            AddMetal(Type, row->GetInt(TPinSetColumns::Pin), nails * per, false);
    }
}

void TJointHardwareTakeOff::TakeOffEndJointHardware(int Type, const TKakoData& Kako, const TFaceMarks& Marks,
                                                    const TKanaRec& Start, const TKanaRec& End, double Width) {
    // Faces 0 and 2 settle one pin condition for both ends: 2 if either mark is 2, otherwise 3 if
    // either is 1, otherwise 0. The end number passed on tells EndJoint which height to search for
    // a beam.
    const int c = MarkCondition(Mark(Marks, 1, 0), Mark(Marks, 1, 2), 3);
    EndJoint(Type, Kako, c, Start, 0, Width);
    EndJoint(Type, Kako, c, End, 1, Width);
}

void TJointHardwareTakeOff::TakeOffThroughBolts(Integer MemberId, int WasherType) {
    const BuildingModel& m = fBuilding;
    for (Byte end = 0; end < 2; ++end) {
        const Integer at = FindShikuEnd(m, MemberId, end);
        if (at <= 0) continue;
        const TShikuEndRec rec = m.ShikuEnds[at];
        for (size_t s = 0; s < 8; ++s) {
            const int kind = rec.BoltKind.get(s);
            // The comparison leans on the numeric order of the bolt kinds: any kind numbered up to
            // kEndBoltMegane is let through, and one not named below is priced from the hagoita
            // master as type 20.
            if (rec.InUse.get(s) == 0 || !(kind <= kEndBoltMegane || kind == kEndBoltHagoitaThroughOther)) continue;
            const TList_MastGeneral* master = gMastHagoBolt.get();
            int type = 20;
            if (kind == kEndBoltKatabiki)
                master = gMastKataBolt.get(), type = 21;
            else if (kind == kEndBoltRyobiki)
                master = gMastRyouBolt.get(), type = 22;
            else if (kind == kEndBoltMegane)
                master = gMastMeganeBolt.get(), type = 35;
            if (!master) continue;
            const Integer boltCode = EndBoltMasterCode(rec, s);
            const std::string name = master->GetNameOfCode(boltCode);
            if (name.empty()) continue;
            AddNamed(type, name, "本", master->GetPriceOfCode(boltCode), 0, 1, false);
            // Washers are listed under the caller's member type, not the bolt's. Types 21 and 22
            // take two, a plain hagoita bolt one, and the remaining kinds none.
            if (type == 21 || type == 22) AddWashers(WasherType, 1, 2);
            else if (kind == kEndBoltHagoita)
                AddWashers(WasherType, 1, 1);
        }
    }
}

void TJointHardwareTakeOff::TakeOffHoleHardware(int Type, const TKakoData& Kako, const TFaceMarks& Marks) {
    const bool vertical = Vertical(Type);
    const int n = std::min<int>(Kako.HoleCount, 100);
    for (int i = 1; i <= n; ++i) {
        const THoleRec h = Kako.Holes[i];
        const int kind = HoleKind(h), fixing = FixingByte(h), face = h.Face;
        // The hole's height is measured along the member, so the start height is added to find the
        // storey. A hole at 30000 with no level offset on a column starting at 5000 lies at 35000.
        const int storey = vertical ? LevelOfHeight(fBuilding, HoleHeight(h) - LevelOffset(h) + Kako.StartTop) : 1;
        // Counts the bolt lines added for this hole. It stays 0 for pins and lag screws, so the
        // washer line at the end of the loop is skipped for them.
        int bolts = 0;
        if ((kind == kHoleHardware || kind == kHolePin) && (fixing == 0 || fixing == 2)) {
            bool accepted = true;
            // For maker kind 7 a hole counts only if the partner's column hardware is known and
            // has one of three kinds. A missing master or code leaves the hole out.
            if (fMakerType == 7) {
                Integer k = -1;
                accepted = gMastColmMetal &&
                           gMastColmMetal->GetKindOfCode(TColumnHardwareColumns::Kind, k, PartnerCode(h)) &&
                           (k == 30 || k == 31 || k == 50);
            }
            if (!accepted) continue;
            // Picks the member dimension that selects the row, which depends on the face: on a
            // vertical member faces 0 and 2 use the height, on the others faces 2 and 3 do.
            const bool deep = vertical ? (face == 0 || face == 2) : (face == 2 || face == 3);
            const double size = deep ? Kako.Height : Kako.Width;
            if (fixing == 2) {
                int c = 0, mode = 1;
                if (!vertical) {
                    c = MarkCondition(Mark(Marks, 1, 0), Mark(Marks, 1, 2), 3);
                } else if (face == 1 || face == 3) {
                    mode = 2;
                    const int a = Mark(Marks, storey, 1), b = Mark(Marks, storey, 3);
                    // The order sets the priority: a mark of 2 first, then the face flags, and the
                    // insulation setting only when neither applies.
                    if (a == 2 || b == 2) c = 2;
                    else if (FaceFlag(Kako, 5) || FaceFlag(Kako, 11)) c = 1;
                    else if (fInsulation) c = 3;
                } else {
                    mode = 2;
                    const int a = Mark(Marks, storey, 0), b = Mark(Marks, storey, 2);
                    // Here the face flags come before a mark of 1, and the insulation setting is
                    // not consulted, unlike on faces 1 and 3.
                    if (a == 2 || b == 2) c = 2;
                    else if (FaceFlag(Kako, 2) || FaceFlag(Kako, 8)) c = 1;
                    else if (a == 1 || b == 1) c = 3;
                }
                if (const TMastGeneral* row = PinRow(size, c, mode))
                    AddMetal(Type, row->GetInt(TPinSetColumns::Pin), 1, false);
            } else {
                // 配置 0 and 2 counterbore every bolt.
                int z = fMakerType == 0 || fMakerType == 2 ? 1 : (h.Counterbore > 0 ? 1 : 0);
                // The far side of a vertical member is two faces on, so face 3 looks at face 1. On
                // other members face 2 looks at face 0, and any other face at face 2.
                const int opposite = vertical ? Mark(Marks, storey, (face + 2) % 4) : Mark(Marks, 1, face == 2 ? 0 : 2);
                if (InsulationMark(h) == 2 || opposite == 1) z = 2;
                // Comes last on purpose of precedence: bolt kind 1 selects rows with 0 whatever
                // the counterbore or insulation gave before.
                if (BoltKind(h) == 1) z = 0;
                for (int r = 0; r < fBoltSet->Count(); ++r) {
                    using B = TBoltSetColumns;
                    const TMastGeneral* row = fBoltSet->Get(r);
                    if (!InRange100(size, row->GetInt(B::SizeFrom), row->GetInt(B::SizeTo)) ||
                        row->GetInt(B::BothSides) != BoltKind(h) || row->GetInt(B::Counterbore) != z)
                        continue;
                    AddMetal(Type, row->GetInt(B::Other1), 1, false, true);
                    AddMetal(Type, row->GetInt(B::Other2), 1, false, true);
                    // The washers depend on this bolt alone, so the two extra items above do not
                    // set the count. The break after it keeps a hole to its first matching row.
                    if (AddMetal(Type, row->GetInt(B::Bolt), 1, false)) bolts = 1;
                    break;
                }
            }
        } else if (kind == kHoleHoldDown) {
            // Both branches only gather bolt codes here. The shared loop below replaces, names and
            // counts them, so a replacement setting applies to either branch.
            std::vector<Integer> codes;
            if (!vertical) {
                if (PositionCode(h) < 3 && gMastHoleDownPartFile) {
                    // The master's ranges are whole tenths, so a height of 10500 becomes 1050.
                    // Rounding first lets the plain integer comparison work without a tolerance.
                    // Every matching row adds its bolt, where the bolt set above stops at the
                    // first.
                    const Integer s1 = static_cast<Integer>(Round(Kako.Height / 100 * 10));
                    const Integer s2 = static_cast<Integer>(Round(LengthValue(h) / 100 * 10));
                    for (int r = 0; r < gMastHoleDownPartFile->Count(); ++r) {
                        const TMastGeneral* row = gMastHoleDownPartFile->Get(r);
                        using HP = THoldDownPartnerBoltColumns;
                        if (row->GetInt(HP::WidthFrom) <= s1 && s1 < row->GetInt(HP::WidthTo) &&
                            row->GetInt(HP::PitchFrom) <= s2 && s2 < row->GetInt(HP::PitchTo) &&
                            row->GetInt(HP::Mounting) == PositionCode(h))
                            codes.push_back(row->GetInt(HP::Bolt));
                    }
                }
            } else if (IsZeroEps(OffsetValue(h))) {
                // A zero offset means no bolt is looked up. The lag screw carries no price and
                // leaves the bolt count at 0.
                AddNamed(Type, "ﾗｸﾞｽｸﾘｭｰ", "本", 0, 0, 1, false);
            } else if (gMastHoleDownSelfFile) {
                const double across = (face == 0 || face == 2) ? Kako.Height : Kako.Width;
                const Integer s1 = static_cast<Integer>(Round(across / 100 * 10));
                const Integer bored = h.Counterbore >= 1e-4 ? 1 : 0;
                for (int r = 0; r < gMastHoleDownSelfFile->Count(); ++r) {
                    const TMastGeneral* row = gMastHoleDownSelfFile->Get(r);
                    using SW = TSelfWidthBoltColumns;
                    if (row->GetInt(SW::WidthFrom) <= s1 && s1 < row->GetInt(SW::WidthTo) &&
                        row->GetInt(SW::Counterbore) == bored)
                        codes.push_back(row->GetInt(SW::Bolt));
                }
            }
            // Each code found adds one bolt, and a code without a master row or name is passed
            // over without raising the washer count.
            for (Integer code : codes) {
                const int at = GetBoltMasterIndex(code);
                if (at < 0) continue;
                const TMastGeneral* b = gMastBoltMastFile->Get(at);
                if (b->Name.empty()) continue;
                AddNamed(Type, b->Name, BoltUnitOf(b->GetInt(TBoltColumns::Unit)), b->Price, 0, 1, false);
                ++bolts;
            }
        }
        if (WasherFlag(h) && bolts >= 1) AddWashers(Type, 1, bolts);
    }
    // Lag screws of the hardware at the partner faces.
    const int part = vertical ? 0 : 1;
    for (int j = 1; j <= std::min<int>(Kako.MidJointCount, 100); ++j) {
        const TMidJointRec mj = Kako.MidJoints[j];
        // A vertical member is checked on all four faces, any other only on faces 2 and 3.
        for (int f = vertical ? 0 : 2; f < 4; ++f) {
            const TKanaRec fj = mj.FaceJoint.get(static_cast<size_t>(f));
            if (mj.FaceUsed.get(static_cast<size_t>(f)) == 0 || fj.Code != 1) continue;
            const int hw = HardwareCode(fj);
            for (int r = 0; r < fRagSet->Count(); ++r) {
                using L = TLagScrewSetColumns;
                const TMastGeneral* row = fRagSet->Get(r);
                // There is no break after a match, so several rows for the same hardware add up. A
                // row's second screw is skipped when its count is 0.
                if (row->GetInt(L::Hardware) != hw || row->GetInt(L::BeamHardware) != part) continue;
                AddMetal(Type, row->GetInt(L::Screw1), row->GetInt(L::Count1), true);
                AddMetal(Type, row->GetInt(L::Screw2), row->GetInt(L::Count2), true);
            }
        }
    }
}

void TJointHardwareTakeOff::TakeOffHoldDowns(Integer MemberId) {
    const BuildingModel& m = fBuilding;
    for (int32_t i = 1; i <= m.HoldDowns.Count(); ++i) {
        const THoldDownRec d = m.HoldDowns[i];
        if (d.HostID != MemberId || !gMastHoleDown) continue;
        // One piece for each column joined, above and below: a record with both gives 2, with one
        // gives 1, and with neither is skipped. The lines are filed under member type 0.
        const Integer count = (d.UpperColumnID != 0 ? 1 : 0) + (d.LowerColumnID != 0 ? 1 : 0);
        if (count <= 0) continue;
        AddNamed(0, gMastHoleDown->GetNameOfCode(d.HardwareCode), "個", gMastHoleDown->GetPriceOfCode(d.HardwareCode), 0,
                 count);
    }
}

void TJointHardwareTakeOff::TakeOffStraps(int Type, Integer MemberId) {
    if (!gMastTanzakuMetal) return;
    for (int i = 0; i < fBuilding.Tanzaku.Count(); ++i) {
        const TTanzaku& t = fBuilding.Tanzaku.GetItem(i);
        // A plate joins two members; it is counted once, with its first.
        if (t.Member1 != MemberId) continue;
        // At most three plates are read from a record, whatever its plate count says. A face value
        // of 2 counts that plate twice, any other value once.
        for (int k = 0; k < std::min<int>(t.PlateCount, 3); ++k) {
            const Integer code = t.MasterCodes[static_cast<size_t>(k)];
            AddNamed(Type, gMastTanzakuMetal->GetNameOfCode(code), "個", gMastTanzakuMetal->GetPriceOfCode(code), 0,
                     t.Faces[static_cast<size_t>(k)] == 2 ? 2 : 1);
        }
    }
}

// Finds the bolt standing inside the column's outline at P1 and lists its fitting. Only the first
// such bolt in the table is used, since the method returns after it.
void TJointHardwareTakeOff::TakeOffReinforcementColumnHardware(const TBuzaiInfoRec& Info) {
    const BuildingModel& m = fBuilding;
    std::array<TPoint2D, 5> box{};
    PointMemberOutline(Info.P1, box, Info.W, Info.H, Info.Angle);
    for (int32_t i = 1; i <= m.Bolts.Count(); ++i) {
        const TBoltRec b = m.Bolts[i];
        const TPoint2D at{b.X, b.Y};
        if (PointInPolygon2D(box.data(), 4, at.X, at.Y) == 0) continue;
        // The bolt values are start, pitch, count and the bolt's fitting.
        const Integer count = static_cast<Integer>(Round(b.Params.get(2)));
        const Integer code = static_cast<Integer>(Round(b.Params.get(3)));
        // Nuts and adhesive follow only when the fitting line went in. That success also proves
        // gMastMetal is loaded, so it can be used inside without a check.
        if (AddMetal(41, code, count, true)) {
            const std::string name = gMastMetal->GetNameOfCode(code);
            if (name.find("ボルト188") != std::string::npos || name.find("MB150") != std::string::npos) {
                AddNuts(41, count);
                AddAdhesive(41, 1);
            }
        }
        AddWashers(41, 1, count);
        return;
    }
}

// Takes up to two joints by number, where 0 or less means none, and lists pins for the partner's
// side and the member's own side from separate sets.
void TJointHardwareTakeOff::TakeOffPanelJointHardware(int Type, int SubKind, const std::string& MemberName,
                                                      Integer JointNo1, Integer JointNo2, double MemberSize) {
    for (Integer no : {JointNo1, JointNo2}) {
        if (no <= 0 || FindKanaRec(fBuilding, no) <= 0) continue;
        TKanaRec j{};
        CopyKanaRec(fBuilding, no, j);
        if (j.Code != 1) continue;
        const int hw = HardwareCode(j);
        // Without a partner the size stays 0, so the partner set can match only a row whose range
        // takes in 0.
        double partnerSize = 0;
        if (j.Partner > 0) {
            TBuzaiInfoRec p{};
            GetMemberInfo(fBuilding, j.Partner, p);
            partnerSize = p.H;
        }
        struct TSide {
            const TList_MastGeneral* Set;
            double Size;
            const char* Label;
        };
        for (const TSide& side : {TSide{fJSPinSet.get(), partnerSize, "相手側"}, TSide{fJSPinSelfSet.get(), MemberSize, "自材側"}}) {
            for (int r = 0; r < side.Set->Count(); ++r) {
                using J = TJointPinSetColumns;
                const TMastGeneral* row = side.Set->Get(r);
                if (row->GetInt(J::HardwareKind) != SubKind || row->GetInt(J::Hardware) != hw ||
                    !InRange100(side.Size, row->GetInt(J::SizeFrom), row->GetInt(J::SizeTo)))
                    continue;
                for (int k = 0; k < 3; ++k) {
                    // Pin and count columns alternate, so the step is 2: k = 1 reads the columns
                    // two after Pin1 and Count1. Changing that column order would pair pins with
                    // wrong counts.
                    const Integer metal = row->GetInt(J::Pin1 + 2 * k), count = row->GetInt(J::Count1 + 2 * k);
                    const int at = gMastMetal ? gMastMetal->IndexOfCode(metal) : -1;
                    // The master's first row is refused along with unknown codes, as AddMetal does
                    // with FromSecond.
                    if (at < 1) continue;
                    const TMastGeneral* item = gMastMetal->Get(at);
                    if (item->Name.empty()) continue;
                    AddNamed(Type, item->Name, UnitOf(item->GetInt(TFittingColumns::Unit)), item->Price,
                             item->GetInt(TFittingColumns::BoxQuantity), count, false);
                    // AddNamed is told not to write its own debug text because this one adds the
                    // member and the side.
                    fDebug.Add("," + MemberName + "," + side.Label + "," + item->Name + "," + IntToStr(count));
                }
                break;
            }
        }
    }
}
