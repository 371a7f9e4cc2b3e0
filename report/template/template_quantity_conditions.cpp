/*
 * Fills the condition table with building-wide tests that decide whether quantity and foundation
 * parts of a report have anything to show. Most predicates search a result list and stop at the
 * first record that qualifies; there is no storey prefix. Where a result record holds just an
 * address or index, the building model is consulted for the kind or the dimensions, with
 * ConditionMemberAt guarding the lookup. Report settings additionally steer the opening loads and
 * the brace-end statement. AddQuantityConditions is the entry point, and its closures read the run
 * when they are evaluated.
 */
#include <cmath>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "model/access/member_info.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "report/composition/tag_expansion.h"
#include "report/template/template_condition_table.h"
#include "report/template/template_run.h"
#include "model/tables/joint_records.h"

namespace {

// Shared threshold for footing dimensions, brace multipliers and joint capacities; values at or
// below it count as zero.
constexpr double cEps = 1e-4;


// An empty list gives false, so nested calls simply find nothing when an inner level has no
// records.
template <typename TList, typename TTest>
bool AnyOf(const TList& List, TTest Test) {
    for (int32_t i = 0; i < List.Count(); ++i)
        if (Test(*List.GetItem(i))) return true;
    return false;
}

// A load, finish or symbol counts as chosen when its name is non-empty; the name is not looked up
// anywhere.
bool Set(const std::string& Spec) { return !Spec.empty(); }

// Timber of the section-check members: the framing ranges, roof framing,
// rafters, wall framing of kind 7 and foundation posts.
bool TimberMember(const BuildingModel& Building, int32_t Address) {
    const int base = Address / kOfsBaseStep;
    // Whole tables count, or members of a kind within a table.
    switch (base) {
        // For these tables the address alone decides, without reading the member. The tables in
        // the next group mix kinds and need the lookup below.
        case kBaseSill: case kBaseSleeper: case kBaseBeam: case kBaseJoist: case kBaseColumn: case kBaseTuka:
        case kBaseKisoTuka: return true;
        case kBaseRosu: case kBaseTaru: case kBaseHagara: break;
        default: return false;
    }
    TBuzaiInfoRec m{};
    if (!ConditionMemberAt(Building, Address, m)) return false;
    // The range covers five consecutive kind codes starting at kKindMunagi and relies on their
    // order.
    if (base == kBaseRosu) return m.Kind >= kKindMunagi && m.Kind <= kKindMunagi + 4;
    if (base == kBaseTaru) return m.Kind == kKindTaru;
    // Only kBaseHagara is left at this point, and it is told apart by SubType instead of Kind.
    return m.SubType == kFrameSujikai;
}

// Values entered for a room or roof face stand for joists or rafters that need not appear among
// the section checks, so they have to be searched separately.
bool AnyEnteredValues(const TKeisanMain& Results) {
    return AnyOf(Results.Rooms, [](const TKeisanRoom& r) { return r.JoistCheck != 0; }) ||
           AnyOf(Results.RoofFaces, [](const TKeisanRosu& f) { return f.RafterCheck != 0; });
}

// One record in either list is enough.
bool AnyConcrete(const TKeisanMain& Results) { return Results.KisoInfos.Count() + Results.FunbInfos.Count() > 0; }

// An entry that is set (not -1) and either 1 or backed by hardware.
bool EntryWithHardware(int32_t Entry, const TKeisanAuxHardware& Aux) {
    // The order matters: -1 rules the entry out even if hardware lists are filled, and 1 accepts
    // it even if they are empty. Any other value, such as 0, needs at least one non-empty list.
    if (Entry == -1) return false;
    if (Entry == 1) return true;
    for (const TList_Longint& l : Aux.Items)
        if (l.Count() > 0) return true;
    return false;
}

bool FloorDiaphragmJoints(const TKeisanMain& Results) {
    const TKeisanFlplPower& p = Results.FlplPower;
    // Storeys run from 1 to the fixed number held by the result type, not to the building's own
    // floor count.
    for (int s = 1; s <= TKeisanFlplPower::cStoreys; ++s) {
        const TKeisanFlplPowerData* d = p.GetStoreyData(s);
        // Both directions are searched area by area; an interval counts once it has at least one
        // division.
        for (const TKeisanFlplPowerXY* xy : {&d->DirY, &d->DirX})
            for (int32_t a = 0; a < xy->Areas.Count(); ++a)
                if (AnyOf(xy->Areas.GetItem(a)->Intervals,
                          [](const TKeisanFlplPowerWallInter& i) { return i.Divisions.Count() > 0; }))
                    return true;
    }
    return false;
}

bool AnyDeadLoad(const TemplateRunState& Run) {
    const TKeisanMain& k = Run.Results;
    // Names on roof faces, eave ceilings, floor beams, rooms and walls are tried first. One set
    // name ends the search before the settings are read.
    if (AnyOf(k.RoofFaces, [](const TKeisanRosu& f) { return Set(f.FinishLoadName) || Set(f.PurlinLoadName); }) ||
        AnyOf(k.EaveCeilings, [](const TKeisanNktn& n) { return Set(n.FinishLoadName); }) ||
        AnyOf(k.FloorBeamLoads, [](const TKeisanFlplBeam& b) { return Set(b.LoadName); }) ||
        AnyOf(k.Rooms, [](const TKeisanRoom& r) { return Set(r.FloorLoadName) || Set(r.CeilingLoadName); }) ||
        AnyOf(k.Walls, [](const TKeisanWall& w) {
            return Set(w.FrameName) || Set(w.FinishName1) || Set(w.FinishName2);
        }))
        return true;
    // Opening loads count solely with this setting on, so a building whose only load names are on
    // openings answers false without it.
    if (!ReportEnv(Run.Window).OpenKazyu) return false;
    const BuildingModel& m = Run.Building;
    return AnyOf(k.Openings, [&](const TKeisanOpen& o) {
        // OpeningIndex is 1-based and is checked against the model before it is used: with 12
        // openings, 0 and 13 are skipped. The model says whether the load applies, the result
        // record carries its name.
        const int32_t i = o.OpeningIndex;
        return i >= 1 && i <= m.Openings.Count() && m.Openings[i].LoadOn != 0 && Set(o.LoadName);
    });
}

// The foundation item of a foundation-beam result, null when its address
// no longer resolves.
const TKiso* KisoOf(const BuildingModel& Building, const TKisoInfo& K) {
    TBuzaiInfoRec m{};
    // The table part of the address is checked first, because an address from another table could
    // resolve to a member whose Index means nothing in the foundation list.
    if (K.FoundationOfsIndex / kOfsBaseStep != kBaseKiso || !ConditionMemberAt(Building, K.FoundationOfsIndex, m))
        return nullptr;
    const auto& list = Building.Lists.Kiso;
    // Index is 0-based here. The pointer refers into the building's own list, so it must not be
    // kept beyond a change to that list.
    return m.Index >= 0 && m.Index < list.Count() ? &list.GetItem(m.Index) : nullptr;
}

// The footing must have thickness and be wider than the stem. Width 450 with stem 150 and
// thickness 150 qualifies; width 150 with the same stem does not.
bool HasFooting(const TKiso& F) { return F.FootingThickness > cEps && F.FootingWidth - F.StemWidth > cEps; }
// Exact comparison without tolerance: an offset in either direction counts, however small.
bool Eccentric(const TKiso& F) { return F.CoreOffset != 0; }

// Footed strip, footed eccentric strip and plain foundation beam.
enum TShape { shNone, shFootedStrip, shFootedEccentric, shPlainBeam };

// Gives each result exactly one shape. The footing is tested before the offset, so an eccentric
// item without a footing is a plain beam.
TShape ShapeOf(const BuildingModel& Building, const TKisoInfo& K) {
    const TKiso* f = KisoOf(Building, K);
    if (!f) return shNone;
    if (!HasFooting(*f)) return shPlainBeam;
    return Eccentric(*f) ? shFootedEccentric : shFootedStrip;
}

bool AnyShape(const TKeisanMain& Results, const BuildingModel& Building, TShape Shape) {
    return AnyOf(Results.KisoInfos, [&](const TKisoInfo& k) { return ShapeOf(Building, k) == Shape; });
}
// An item that resolves always gets some shape, so this overload is true as soon as one foundation
// address resolves.
bool AnyShape(const TKeisanMain& Results, const BuildingModel& Building) {
    return AnyOf(Results.KisoInfos, [&](const TKisoInfo& k) { return ShapeOf(Building, k) != shNone; });
}

// Some foundation item passing the test has section data.
template <typename TTest>
bool AnyFoundationWithSections(const TKeisanMain& Results, const BuildingModel& Building, TTest Test) {
    // The test looks at the model's item while the sections come from the result record; both must
    // hold for the same record.
    return AnyOf(Results.KisoInfos, [&](const TKisoInfo& k) {
        const TKiso* f = KisoOf(Building, k);
        return f && Test(*f) && k.Sections.Count() > 0;
    });
}

}  // namespace

void AddQuantityConditions(TConditionTable& T) {
    // Registers one predicate under the wall-quantity name and the structural name, so the two
    // reports cannot differ for these items. T is captured by reference, which is fine because the
    // helper is used during registration only.
    const auto both = [&T](const char* Item, TConditionPredicate Test) {
        T[std::string("$壁量＿") + Item + "＿数量確認$"] = Test;
        T[std::string("$構造＿") + Item + "＿数量確認$"] = Test;
    };
    both("木材", [](const TemplateRunState& Run) {
        // True for a timber member among the section checks, or for entered joist or rafter values
        // when there is none.
        return AnyOf(Run.Results.SectionChecks,
                     [&](const TDSantei& d) { return TimberMember(Run.Building, d.OfsIndex); }) ||
               AnyEnteredValues(Run.Results);
    });
    both("壁面材", [](const TemplateRunState& Run) {
        return AnyOf(Run.Results.Walls, [](const TKeisanWall& w) { return Set(w.PanelSymbol1) || Set(w.PanelSymbol2); });
    });
    both("筋かい", [](const TemplateRunState& Run) {
        // A brace counts by its multiplier name or by a multiplier above the threshold, so a wall
        // with a value but no name is included.
        return AnyOf(Run.Results.Walls, [](const TKeisanWall& w) { return Set(w.BraceMultName) || w.BraceMult > cEps; });
    });
    both("火打ち構面", [](const TemplateRunState& Run) {
        const TList_KeisanHiuc& braces = Run.Results.Braces;
        return AnyOf(Run.Results.BraceRegions, [&](const TKeisanHiucKouM& r) {
            // A region without a symbol does not count, whatever braces it lists.
            if (r.RegionSymbol.empty()) return false;
            // The region holds brace ids, so at least one of them must belong to a brace in the
            // results; ids without a matching brace leave the region out.
            return AnyOf(braces, [&](const TKeisanHiuc& b) { return r.BraceIds.IndexOf(b.BraceIndex) >= 0; });
        });
    });
    // Fixed and design loads share the same test, giving four names with one answer.
    for (const char* item : {"固定荷重", "設計荷重"}) both(item, AnyDeadLoad);
    both("追加荷重", [](const TemplateRunState& r) {
        const auto& l = r.Building.Lists;
        // Counts the raw items of the model. No element id is resolved here, in contrast to the
        // storey-wise names for additional loads.
        return l.AdjstFace.Count() + l.AdjstLine.Count() + l.AdjstPos.Count() > 0;
    });

    T["$構造＿鉄筋及びアンカーボルト＿数量確認$"] = [](const TemplateRunState& Run) {
        // Concrete is checked first; otherwise one base record with an anchor bolt or a hold-down
        // is enough.
        return AnyConcrete(Run.Results) || AnyOf(Run.Results.BaseInfos, [](const TBaseInfo& b) {
                   return b.AnchorBolts.Count() > 0 || b.HoldDowns.Count() > 0;
               });
    };
    T["$壁量＿柱頭柱脚接合部＿数量確認$"] = [](const TemplateRunState& Run) {
        return AnyOf(Run.Results.NValues, [](const TKeisanNValue& v) {
            return AnyOf(v.Storeys, [](const TKeisanNValueData& d) {
                // Both ends of the column are tried on each storey, and an end without a record is
                // skipped.
                for (int end = 0; end <= 1; ++end) {
                    const TKeisanNValueShiku* j = d.GetShiku(end);
                    // Auxiliary hardware counts on its own, whatever the joint kind; without it
                    // the kind must be kJointHardware.
                    if (j && ((j->JointKind != kJointThrough && j->JointKind == kJointHardware) || j->AuxHardware.Count() > 0)) return true;
                }
                return false;
            });
        });
    };
    T["$構造＿柱頭柱脚接合部＿数量確認$"] = [](const TemplateRunState& Run) {
        return AnyOf(Run.Results.ColmJoints, [](const TColmJoint& j) {
            // Hold-down ids make an end count even when its kind is not hardware. Null ends are
            // skipped.
            for (const TColmJointTopBtm* e : {j.Top.get(), j.Bottom.get()})
                if (e && (e->JointKind == kJointHardware || e->HoldDownIds.Count() > 0)) return true;
            return false;
        });
    };
    T["$壁量＿横架材接合部＿数量確認$"] = [](const TemplateRunState& r) {
        // A model without beams is answered from the floor diaphragm results alone; the column
        // sides and outer beam edges are then not consulted.
        if (r.Building.Beams.Count() == 0) return FloorDiaphragmJoints(r.Results);
        const TKeisanMain& k = r.Results;
        return AnyOf(k.ColmSides,
                     [](const TKeisanColmSide& c) {
                         // The search goes from column side to storey to beam, and each beam entry
                         // follows the -1 and 1 rules of EntryWithHardware.
                         return AnyOf(c.Storeys, [](const TKeisanColmSideData& d) {
                             return AnyOf(d.Beams, [](const TKeisanColmSideBeam& b) {
                                 return EntryWithHardware(b.JointKind, b.AuxHardware);
                             });
                         });
                     }) ||
               AnyOf(k.OutBeamEdges, [](const TKeisanOutBeamEdge& e) {
                   // Either end of the edge is enough, each judged with its own hardware lists.
                   return EntryWithHardware(e.PlusEnd->JointKind, e.PlusEnd->AuxHardware) ||
                          EntryWithHardware(e.MinusEnd->JointKind, e.MinusEnd->AuxHardware);
               });
    };
    T["$構造＿横架材端部接合部＿数量確認$"] = [](const TemplateRunState& Run) {
        return AnyOf(Run.Results.BeamJoints, [](const TBeamJoint& j) {
            for (const TBeamJointData* e : {j.EndMinus.get(), j.EndPlus.get()}) {
                // A through joint is skipped even if bolts are recorded on it; the other end can
                // still qualify.
                if (e->JointKind == kJointThrough) continue;
                // The kind chooses the evidence. A hardware end needs a capacity, so Ta 0 fails
                // even with a strap bolt recorded, while an end of another kind with that one bolt
                // qualifies.
                if (e->JointKind == kJointHardware ? std::fabs(e->Ta) > cEps
                                      : e->StrapBolts.Count() + e->TanzakuMetals.Count() + e->SingleBolts.Count() +
                                                e->DoubleBolts.Count() >
                                            0)
                    return true;
            }
            return false;
        });
    };

    // Foundation shapes.
    T["$基礎形状等＿確認$"] = [](const TemplateRunState& r) { return r.Results.FunbInfos.Count() > 0 || AnyShape(r.Results, r.Building); };
    // Unlike the preceding name, records in FunbInfos do not help here; a foundation item must
    // resolve.
    T["$基礎形状等＿数量確認$"] = [](const TemplateRunState& r) { return AnyShape(r.Results, r.Building); };
    // The three shape names follow ShapeOf. One item answers to a single name, but a building with
    // mixed foundations can make several of them true.
    T["$基礎形状等＿布基礎＿数量確認$"] = [](const TemplateRunState& r) { return AnyShape(r.Results, r.Building, shFootedStrip); };
    T["$基礎形状等＿偏心基礎＿数量確認$"] = [](const TemplateRunState& r) { return AnyShape(r.Results, r.Building, shFootedEccentric); };
    T["$基礎形状等＿基礎ばり＿数量確認$"] = [](const TemplateRunState& r) { return AnyShape(r.Results, r.Building, shPlainBeam); };
    // This name and the next apply their tests independently of ShapeOf, so a footed item with an
    // offset and section data satisfies both.
    T["$布基礎＿数量確認$"] = [](const TemplateRunState& r) { return AnyFoundationWithSections(r.Results, r.Building, HasFooting); };
    T["$偏心布基礎＿数量確認$"] = [](const TemplateRunState& r) { return AnyFoundationWithSections(r.Results, r.Building, Eccentric); };
    // Answered from the section results alone; the foundation's address is not resolved.
    T["$直交偏心基礎ばり＿数量確認$"] = [](const TemplateRunState& Run) {
        return AnyOf(Run.Results.KisoInfos, [](const TKisoInfo& k) {
            return AnyOf(k.Sections, [](const TKisoSectionData& s) { return s.CrossEccentFoundations.Count() > 0; });
        });
    };

    // With the setting off, a hardware joint at a column end of a storey
    // the building has denies the fastening: the joint results carry no
    // fastening flag of their own, so none of them can confirm it.
    T["$筋かい端部の金物が横架材に緊結$"] = [](const TemplateRunState& Run) {
        // With the setting on, the statement holds at once and no joint is examined.
        if (ReportEnv(Run.Window).SujiMetalBeam) return true;
        const int storeys = Run.Building.Info.FloorCount;
        // The search looks for a joint that speaks against the statement, so a building without
        // column joints answers true.
        return !AnyOf(Run.Results.ColmJoints, [storeys](const TColmJoint& j) {
            // Joints outside the building's storeys have no say: in a 2-storey building a hardware
            // joint recorded on storey 3 is ignored.
            if (j.Storey < 1 || j.Storey > storeys) return false;
            for (const TColmJointTopBtm* e : {j.Top.get(), j.Bottom.get()})
                if (e && e->JointKind == kJointHardware) return true;
            return false;
        });
    };
}
