/*
 * Checks the joints of the horizontal members that end at a through column on one level, storing
 * for each a required ratio, an existing ratio and their quotient. CalcGirthJoints first gathers
 * the members meeting the column, because GirthCondition needs the full list to find opposite
 * pairs. The condition then picks the required ratio, while the existing one comes from
 * ReadBeamEndJoint, or from the condition row when the building has no beams. Members are turned
 * to a common direction first, but hardware is looked up by the end in the member's own direction.
 * The building is only read; results go into Root and Warnings.
 */
#include "calc/horizontal/keisan_girth_check.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_member_meeting.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/horizontal/keisan_nvalue_check.h"
#include "calc/results/records/keisan_girth_joints.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/masters/general_masters.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/shapes/point_helpers.h"
#include "core/settings/project_settings.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/strip_plates.h"
#include "model/access/member_type_codes.h"
#include "core/masters/master_columns.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kBraceMin = 9000;   // 90 mm
constexpr double kNearJoint = 1000;  // 10 mm

// The values are the group indexes given to GetItems and GetNames, so they must keep in step with
// the lists of TKeisanAuxHardware.
enum TAuxGroup { kHago = 0, kTanzaku = 1, kKata = 2, kRyou = 3 };

// Opposite faces differ by 2, as 7 and 9; adjoining faces such as 7 and 8 do not count. No face is
// opposite to itself, so a list may be searched without leaving out the entry being asked about.
bool Facing(uint8_t A, uint8_t B) {
    return (A == 7 && B == 9) || (A == 9 && B == 7) || (A == 8 && B == 10) || (A == 10 && B == 8);
}

bool Backward(const TBuzaiInfoRec& M) { return IsBackwardDirection(M.P1.X, M.P1.Y, M.P2.X, M.P2.Y); }

// Turns the ends together with their joint numbers and bottom heights. Nothing else in the record
// is turned, so a caller must remember the swap for whatever is keyed by the original end, such as
// the hardware.
void Normalize(TBuzaiInfoRec& M) {
    std::swap(M.P1, M.P2);
    std::swap(M.JointNoS, M.JointNoE);
    std::swap(M.ZBotS, M.ZBotE);
}

// Column: the master's 倍率.
void AddAux(TKeisanAuxHardware& Aux, int Group, const TList_MastGeneral* Master, int Column, Integer Code,
            bool Always, double& Sum) {
    double capacity = 0;
    const bool found = Master && Master->GetFloatOfCode(Code, Column, capacity);
    if (!found) capacity = 0;
    // Written as a negated comparison so that a capacity that is not a number is dropped like 0.
    // With Always set the item is listed even at 0, which still raises the group's count.
    if (!Always && !(capacity > 0)) return;
    Aux.GetItems(Group).Add(Code);
    // Codes and names are added in pairs, so the same index serves both lists; a code without a
    // master row gets an empty name to keep them level.
    Aux.GetNames(Group).Add(found ? Master->GetNameOfCode(Code) : std::string());
    Sum += capacity;
}

// The auxiliary hardware at one end of the member, summing the capacities.
void CollectEndHardware(const BuildingModel& Building, Integer Member, Byte End, bool EveryStrip,
                        TKeisanAuxHardware& Aux, double& Sum) {
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.ShikuEnds.Count(); ++i) {
        const TShikuEndRec& r = m.ShikuEnds[i];
        // End is compared as stored in the record, hence in the member's own direction and not in
        // the turned one.
        if (r.Member != Member || r.End != End) continue;
        for (size_t s = 0; s < 8; ++s) {
            if (r.InUse.get(s) == 0) continue;
            const Integer code = EndBoltMasterCode(r, s);
            switch (r.BoltKind.get(s)) {
                case kEndBoltHagoita:
                case kEndBoltHagoitaThrough:
                case kEndBoltHagoitaThroughOther:
                    AddAux(Aux, kHago, gMastHagoBolt.get(), TStrapBoltColumns::Multiplier, code, false, Sum);
                    break;
                case kEndBoltKatabiki:
                    AddAux(Aux, kKata, gMastKataBolt.get(), TStraightBoltColumns::Multiplier, code, false, Sum);
                    break;
                case kEndBoltRyobiki:
                case kEndBoltRyobikiOther:
                    AddAux(Aux, kRyou, gMastRyouBolt.get(), TStraightBoltColumns::Multiplier, code, false, Sum);
                    break;
                default: break;
            }
        }
    }
    for (int i = 0; i < m.Tanzaku.Count(); ++i) {
        const TTanzaku& t = m.Tanzaku.GetItem(i);
        // A strip plate joins two members, so it counts for whichever of them is asked about.
        if (!((t.Member1 == Member && t.End1 == End) || (t.Member2 == Member && t.End2 == End))) continue;
        // No more than three slots are read, whatever the plate count says.
        const int slots = std::min<int>(t.PlateCount, 3);
        for (int s = 0; s < slots; ++s) {
            const auto k = static_cast<size_t>(s);
            // A slot with face value 2 is entered twice. With a capacity of 1.5 it adds 3.0 to the
            // sum and 2 to the strip count that ReadBeamEndJoint matches against the joint master.
            const int times = t.Faces[k] == 2 ? 2 : 1;
            for (int n = 0; n < times; ++n)
                AddAux(Aux, kTanzaku, gMastTanzakuMetal.get(), TStrapPlateColumns::Multiplier, t.MasterCodes[k],
                       EveryStrip, Sum);
        }
    }
}

}  // namespace

void ReadBeamEndJoint(const BuildingModel& Building, Integer JointNo, Integer Member, Byte End, bool EveryStrip,
                      TKeisanAuxHardware& Aux, TBeamEndJoint& Out) {
    const BuildingModel& m = Building;
    TKanaRec rec{};
    // A negative joint number is not looked up. Without a record the kind stays 0, which still has
    // a joint class of its own.
    const Integer at = JointNo >= 0 ? FindKanaRec(Building, JointNo) : 0;
    if (at > 0) rec = m.Kana[at];
    Out = TBeamEndJoint{};
    Out.Kind = at > 0 ? rec.Code : 0;
    double sum = 0;
    // Collected before the kind is examined, so the hardware is listed for the results even when a
    // hardware joint supplies the ratio. Aux is not cleared here: items already in it would spoil
    // the counts compared below.
    CollectEndHardware(Building, Member, End, EveryStrip, Aux, sum);
    if (Out.Kind == kJointHardware) {
        TMetalData metal;
        if (gMastBeamMetal && gMastBeamMetal->CopyOfCode(metal, rec.Values.get(0))) {
            Out.Name = metal.Name;
            Out.Mark = metal.GetText(TBeamHardwareColumns::Symbol);
            Out.Ratio = metal.GetFloat(TBeamHardwareColumns::Multiplier);
        }
        // A hardware joint stops here even when its master row was not found; the ratio is then 0
        // and the summed capacities are not used in its place.
        return;
    }
    const int32_t cls = JointKindClass(Out.Kind);
    const auto count = [&](int g) { return static_cast<Integer>(Aux.GetItems(g).Count()); };
    if (cls >= 0 && gMastShikuSetu)
        for (int i = 0; i < gMastShikuSetu->Count(); ++i) {
            const TMastGeneral& row = *gMastShikuSetu->Get(i);
            using JC = TJointCapacityColumns;
            // The class and all four counts must agree exactly, and the first such row wins. One
            // strap bolt with two strips fits a row of 1, 0, 0, 2 but not one of 1, 0, 0, 1.
            if (row.GetInt(JC::JointKind) == cls && row.GetInt(JC::StrapBoltCount) == count(kHago) &&
                row.GetInt(JC::SingleBoltCount) == count(kKata) && row.GetInt(JC::DoubleBoltCount) == count(kRyou) &&
                row.GetInt(JC::StrapPlateCount) == count(kTanzaku)) {
                Out.Ratio = row.GetFloat(JC::Multiplier);
                return;
            }
        }
    // Reached when the kind has no class, the master is not loaded or no row has this combination
    // of counts.
    Out.Ratio = sum;
}

int32_t GirthCondition(const BuildingModel& Building, const TGirthEntry& Entry, const TBuzaiInfoRec& Member,
                       const std::vector<TGirthEntry>& Entries) {
    // Opposite girths are looked for first, so condition 1 wins over condition 2 when both hold.
    for (const TGirthEntry& e : Entries)
        if (Facing(e.Side, Entry.Side)) return 1;
    const BuildingModel& m = Building;
    const double dx = Member.P2.X - Member.P1.X, dy = Member.P2.Y - Member.P1.Y;
    const double len = std::hypot(dx, dy);
    if (!(len > 0)) return 0;
    // The relation names the end in the turned direction, so Member must have been normalized
    // before the call.
    const double under = Entry.Relation == 5 ? Member.ZBotS : Member.ZBotE;
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        const THagaraRec& h = m.Hagara[i];
        if (h.FrameKind != kFrameSujikai) continue;
        if (!LessEqEps(kBraceMin, h.Width, kEps) || !LessEqEps(kBraceMin, h.Depth, kEps)) continue;
        // The brace may be recorded from either end; after the swap hi is its upper end, the one
        // that has to meet the girth's underside.
        TPoint2D lo = h.P1, hi = h.P2;
        double zLo = CalcFloorLevel(Building, h.FloorLo) + h.Z1, zHi = CalcFloorLevel(Building, h.FloorHi) + h.Z2;
        if (LessEps(zHi, zLo, kEps)) {
            std::swap(lo, hi);
            std::swap(zLo, zHi);
        }
        if (!EqualEps(zHi, under, kEps)) continue;
        const double qx = hi.X - Member.P1.X, qy = hi.Y - Member.P1.Y;
        // The brace top is split into a distance along the girth and one square to it. For a girth
        // from (0, 0) to (400000, 0) and a brace top at (600, 200), along is 600 and across is
        // 200. With relation 5 the distance to the joint is 600, below 1000, giving condition 2;
        // with relation 6 it is 399400, and the brace does not count.
        const double along = (qx * dx + qy * dy) / len;
        const double across = std::fabs(qx * dy - qy * dx) / len;
        if (!LessEps(across, HalfWidthReach(Member.W), kEps)) continue;
        // The projected point must fall within the girth's length; a brace beyond either end is
        // passed over.
        if (LessEps(along, 0, kEps) || LessEps(len - along, 0, kEps)) continue;
        const double toJoint = Entry.Relation == 5 ? along : len - along;
        if (LessEps(toJoint, kNearJoint, kEps)) return 2;
    }
    return 0;
}

void CalcGirthJoints(const BuildingModel& Building, int32_t Level, int32_t Column, TKeisanMain& Root,
                     const TDataWorkFile& Work, TList_KeisanWarning& Warnings, const TKeisanEnv& Env) {
    const BuildingModel& m = Building;
    if (Column < 1 || Column > m.Columns.Count()) return;
    const TColmRec& c = m.Columns[Column];
    const bool topThrough = c.HeadFlag != 0;
    if (c.ColmType != 0 && !topThrough) return;
    const int32_t foot = c.FloorLo, head = c.FloorHi;
    // The foot level is excluded, and the head level counts only when the column runs on there. A
    // column from 1 to 3 is through at level 2, and at level 3 only with HeadFlag set.
    const bool through = topThrough ? (foot < Level && Level <= head) : (foot < Level && Level < head);
    if (!through) return;

    // The column's entry is shared by its levels and made on first use. The storey row below is
    // added without a search, so a second call for the same level adds a second row.
    int32_t at = Root.ColmSides.IndexOfId(Column);
    if (at < 0) {
        auto made = std::make_unique<TKeisanColmSide>(Root.RoundingMode);
        made->SetColumnIndex(Column);
        at = Root.ColmSides.Add(std::move(made));
    }
    auto row = std::make_unique<TKeisanColmSideData>(Root.RoundingMode);
    row->SetStorey(static_cast<uint8_t>(Level));
    TKeisanColmSideData& data = *row;
    Root.ColmSides.GetItem(at)->Storeys.Add(std::move(row));

    const bool beams = m.Beams.Count() > 0;
    const Integer colAddress = OfsAddress(kBaseColumn, Column);
    std::vector<TGirthEntry> entries;
    // Without beams in the building, the walls whose lower floor is this level stand in for the
    // girths.
    const int32_t members = beams ? m.Beams.Count() : m.Walls.Count();
    for (int32_t i = 1; i <= members; ++i) {
        const int32_t level = beams ? m.Beams[i].Floor : m.Walls[i].FloorLo;
        if (level != Level) continue;
        const Integer address = OfsAddress(beams ? kBaseBeam : kBaseWall, i);
        uint8_t relation = 0, side = 0;
        MemberJointRelation(Building, address, colAddress, relation, side, !beams);
        if (relation == 5 || relation == 6) entries.push_back(TGirthEntry{address, side, relation});
    }

    const TDataWorkKouzou& k = Work.Kouzou;
    const bool graded = (k.SeismicGrade & 0xFF) != 0 || (k.WindGrade & 0xFF) != 0;
    for (const TGirthEntry& e : entries) {
        TBuzaiInfoRec info{};
        FillMemberInfo(Building, e.Address, info);
        const bool swapped = Backward(info);
        if (swapped) Normalize(info);
        auto beam = std::make_unique<TKeisanColmSideBeam>(Root.RoundingMode);
        TKeisanColmSideBeam& b = *beam;
        data.Beams.Add(std::move(beam));
        b.SetBeamOfsIndex(e.Address);
        const int32_t cond = GirthCondition(Building, e, info, entries);
        // The condition is used directly as an index, so ColmDusa needs rows 0 to 2.
        const TColmDusa& row3 = Env.ColmDusa[static_cast<size_t>(cond)];
        b.SetCondition(row3.Code);
        b.SetRequiredRatio(row3.Required);
        if (beams) {
            // Translates the turned end back to the member's own end index: relation 5 is end 0
            // normally, but end 1 when the member was swapped. The joint number needs no such step
            // because Normalize has moved it.
            const Byte end = e.Relation == 5 ? (swapped ? 1 : 0) : (swapped ? 0 : 1);
            TBeamEndJoint j;
            ReadBeamEndJoint(Building, e.Relation == 5 ? info.JointNoS : info.JointNoE, info.OfsID, end, false,
                             b.AuxHardware, j);
            b.SetJointKind(j.Kind);
            b.SetHardwareName(j.Name);
            b.SetHardwareMark(j.Mark);
            b.SetJointRatio(j.Ratio);
        } else {
            b.SetJointKind(0);
            b.SetJointRatio(row3.Rate);
        }
        double judge = 0;
        // With neither a requirement nor a joint the result is 0 and passes; a requirement without
        // a joint gives 9999 and fails. Otherwise 1.4 required against 2.8 existing gives 0.5.
        if (EqualEps(b.JointRatio, 0, kEps) && EqualEps(b.RequiredRatio, 0, kEps)) judge = 0;
        else if (EqualEps(b.JointRatio, 0, kEps)) judge = 9999;
        else judge = SafeDivide(b.RequiredRatio, b.JointRatio);
        b.SetJudgeValue(judge);
        const bool ok = LessEqEps(b.JudgeValue, 1.0, kEps);
        b.SetJudgeOk(ok ? 255 : 0);
        // The judgement is stored in either case; the warning is added only when a seismic or wind
        // grade is set.
        if (!ok && graded)
            Warnings.AddWarning(TCalcWarning::GirthThroughColumnJoint, e.Address, static_cast<uint8_t>(Level), {}, {},
                                0, -1);
    }
}
