#include "report/filler/members/beam_sill_joint_tables.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "platform/string_list.h"
#include "report/filler/rows/horizontal_force_rows.h"
#include "report/filler/members/joint_tension_tables.h"
#include "report/filler/rows/member_sorts.h"
#include "report/filler/rows/row_helpers.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

constexpr double cEps = 1e-4;

// The member's line run in the positive sense.
void ForwardLine(const BuildingModel& Building, int32_t OfsIndex, TPoint2D& S, TPoint2D& E) {
    TBuzaiInfoRec m{};
    FillMemberInfo(Building, OfsIndex, m);
    S = m.P1, E = m.P2;
    if (IsBackwardDirection(S.X, S.Y, E.X, E.Y)) std::swap(S, E);
}

std::string BeamEndJointText(const BuildingModel& Building, const TBeamJointData& E) {
    if (E.JointKind == kJointThrough) return "通し";
    const int32_t low = E.JointKind & 0xFF;
    if (low == 0) return {};
    if (low == 1) return E.MetalSymbol;
    return JointCodeNameOf(Building, low);
}

std::string AuxHardwareText(const TBeamJointData& E) {
    std::string s;
    const std::pair<const TList_Longint*, const TStringList*> groups[4] = {{&E.StrapBolts, &E.StrapBoltNames},
                                                                            {&E.TanzakuMetals, &E.TanzakuMetalNames},
                                                                            {&E.SingleBolts, &E.SingleBoltNames},
                                                                            {&E.DoubleBolts, &E.DoubleBoltNames}};
    for (const auto& [ids, names] : groups) {
        const int n = ids->Count();
        if (n <= 0) continue;
        if (!s.empty()) s += "、";
        if (names->Count() > 0) s += (*names)[0];
        if (n > 1) s += "×" + ToZenkaku(std::to_string(n));
    }
    return s;
}

double LargerOf(double Seismic, double Wind, bool Absolute) {
    const double a = Absolute ? std::fabs(Seismic) : Seismic, b = Absolute ? std::fabs(Wind) : Wind;
    return LessEps(a, b, cEps) ? Wind : Seismic;
}

}  // namespace

void FillBeamEndJointRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    if (!ReadHorizontalForceTable(Context, t)) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const int kind = Context.TableKind, s = t.Sense;
    const TList_BeamJoint& list = main.BeamJoints;
    std::vector<int> idx(static_cast<size_t>(list.Count()));
    idx.resize(static_cast<size_t>(SelectBeamJoints(*Context.Building, list, kind == kTableBeamEndTensionShear, t.Storey, idx)));
    struct TItem {
        const TBeamJoint* Joint;
        TPoint2D S, E;
        int Orientation;
    };
    std::vector<TItem> items;
    for (const int i : idx) {
        TItem it{list.GetItem(i), {}, {}, 3};
        ForwardLine(*Context.Building, it.Joint->OfsIndex, it.S, it.E);
        if (EqualEps(it.S.X, it.E.X, cEps)) {
            it.Orientation = 1;
            std::swap(it.S.Y, it.E.Y);
        } else if (EqualEps(it.S.Y, it.E.Y, cEps)) {
            it.Orientation = 2;
        }
        items.push_back(it);
    }
    auto sameRun = [](const TItem& A, const TItem& B) {
        if (A.Orientation != B.Orientation) return false;
        if (A.Orientation == 1) return EqualEps(A.S.X, B.S.X, cEps);
        if (A.Orientation == 2) return EqualEps(A.S.Y, B.S.Y, cEps);
        return true;
    };
    const bool braceFixed = Context.Env && Context.Env->SujiMetalBeam;
    for (size_t first = 0; first < items.size();) {
        size_t end = first + 1;
        while (end < items.size() && sameRun(items[first], items[end])) ++end;
        for (size_t p = first; p < end; ++p) {
            const TItem& it = items[p];
            const TBeamJointData* ends[2] = {it.Joint->GetEndData(it.Orientation == 1 ? 1 : 0),
                                             it.Joint->GetEndData(it.Orientation == 1 ? 0 : 1)};
            THorizontalForceRow r;
            r.P1 = it.S, r.P2 = it.E;
            r.PosStyle = 21;
            r.Int(2) = static_cast<int32_t>(end - first);
            r.Int(6) = static_cast<int32_t>(p - first) + 1;
            r.SetFlags(11, 12, 1);
            for (int x = 0; x < 2; ++x) {
                const TBeamJointData& e = *ends[x];
                switch (kind) {
                    case kTableBeamEndTension: {
                        int spanCount = 0;
                        const TList_KeisanSectionData* spans = nullptr;
                        if (ResultStoreyInRange(t.Storey - 1)) {
                            spans = it.Orientation == 1 ? main.SectionCalc.GetSpansX(t.Storey - 1)
                                                        : main.SectionCalc.GetSpansY(t.Storey - 1);
                            spanCount = spans->Count();
                        }
                        const bool tn2 = e.EndConnect && e.PerimeterBeam && e.SectionIndex != -1 &&
                                         e.SectionIndex >= 0 && e.SectionIndex < spanCount;
                        r.Flag(7 + x) = B01(tn2);
                        if (tn2) {
                            r.Value(1 + x) = LargerOf(e.GetSeismicMomentAtPos(s), e.GetWindMomentAtPos(s), true);
                            r.Value(3 + x) = spans->GetItem(e.SectionIndex)->Depth;
                            r.Value(5 + x) = LargerOf(e.GetSeismicRequiredTN2(s), e.GetWindRequiredTN2(s), false);
                        }
                        const bool tn3 = e.EndConnect && e.BraceWall != -1 && !braceFixed;
                        r.Flag(9 + x) = B01(tn3);
                        if (tn3) {
                            r.Value(11 + x) = e.GetBraceWallPa(s);
                            r.Value(13 + x) = e.ReductionCmu;
                            r.Value(7 + x) = e.GetRequiredTN3(s);
                        }
                        r.Value(9 + x) = e.GetRequiredTN(s);
                        break;
                    }
                    case kTableBeamEndTensionCheck: {
                        r.Text(1 + x) = BeamEndJointText(*Context.Building, e);
                        r.Text(3 + x) = AuxHardwareText(e);
                        const bool hardware = (e.JointKind & 0xFF) != 0 || !r.Text(3 + x).empty();
                        r.Flag(7 + x) = B01(hardware);
                        if (hardware) r.Value(1 + x) = e.Ta;
                        r.Flag(9 + x) = B01(e.EndConnect);
                        if (e.EndConnect) {
                            r.Value(3 + x) = e.GetRequiredTN(s);
                            r.Value(5 + x) = e.GetTensionValue(s);
                        }
                        r.Flag(1 + x) = e.EndConnect ? StoredVerdictCode(e.GetTensionOk(s)) : 3;
                        break;
                    }
                    default: {
                        r.Text(1 + x) = BeamEndJointText(*Context.Building, e);
                        r.Flag(7 + x) = B01(e.EndConnect);
                        if (e.EndConnect) r.Value(1 + x) = e.GetTensionValue(s);
                        const bool combined = e.IndependentFlag == 0;
                        r.Flag(9 + x) = B01(combined);
                        if (combined) {
                            r.Text(3 + x) = FloatToStrTrimTwin(e.ExponentN);
                            r.Value(3 + x) = e.GetRequiredQN(1);
                            const double qa = e.GetAllowableShearQa(1);
                            r.Value(5 + x) = LessEps(qa, 0, cEps) ? e.GetAllowableReverseShearQa(1) : qa;
                            r.Value(7 + x) = e.GetTensionShearValue(s);
                            r.Flag(1 + x) = StoredVerdictCode(e.GetTensionShearOk(s));
                        }
                        break;
                    }
                }
            }
            r.Add(*Context.Building, Work);
        }
        first = end;
    }
}

namespace {

const char* FixKindName(uint8_t Kind) {
    static const char* const names[] = {"なし", "アンカーボルト", "柱", "丸鋼", "異形鉄筋", "単純ばり", "片持ち"};
    return Kind < std::size(names) ? names[Kind] : "";
}

std::string SillNameText(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main,
                         const TBaseInfo& Sill) {
    std::string kind, grade, label, number;
    MemberNameText(Building, Work, Main, Sill.SillIndex, -1, -1, kind, grade, label, number);
    return number;
}

std::vector<int> Sills(const BuildingModel& Building, const TKeisanMain& Main, int Selector) {
    std::vector<int> idx(static_cast<size_t>(Main.BaseInfos.Count()));
    idx.resize(static_cast<size_t>(SelectSills(Building, Main.BaseInfos, Selector, idx)));
    return idx;
}

}  // namespace

void FillSillBendingRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const std::vector<int> sills = Sills(*Context.Building, main, 1);
    const int32_t c = static_cast<int32_t>(sills.size());
    for (size_t i = 0; i < sills.size(); ++i) {
        const TBaseInfo& sill = *main.BaseInfos.GetItem(sills[i]);
        TPoint2D a, b;
        ForwardLine(*Context.Building, sill.SillIndex, a, b);
        const bool alongY = a.X == b.X;
        const std::string name = SillNameText(*Context.Building, Work, main, sill);
        const int n = sill.Columns.Count();
        for (int j = 0; j < n; ++j) {
            const TBaseColmInfo& col = *sill.Columns.GetItem(alongY ? n - 1 - j : j);
            THorizontalForceRow r;
            r.Text(1) = name;
            for (int side = 0; side < 2; ++side) {
                const uint8_t fix = col.GetFixKind(side);
                const int at = alongY ? 1 - side : side;
                r.Text(2 + at) = fix == 0 ? "-" : FixKindName(fix);
                r.Value(2 + at) = fix == 0 ? 0 : col.GetDistance(side);
                r.Flag(9 + at) = B01(fix != 0);
            }
            r.Value(1) = col.Data->GetTension(0);
            r.Value(7) = col.Data->GetBendStress(0);
            r.Value(8) = col.Data->GetBendValue(0);
            r.Flag(1) = StoredVerdictCode(col.Data->GetBendOk(0));
            if (j == 0) {
                r.Value(4) = sill.SectionModulus;
                r.Value(5) = sill.Columns.GetItem(0)->BendLossRatio;
                r.Value(6) = sill.AllowableBendFb;
            }
            r.P1 = a, r.P2 = b, r.P3 = MemberPlanPoint(*Context.Building, col.ColumnIndex);
            r.PosStyle = 22;
            r.Ints = {c, n, 1, 1, static_cast<int32_t>(i) + 1, j + 1, 1, 1};
            r.Flag(7) = r.Flag(8) = B01(j == 0);
            r.SetFlags(11, 12, 1);
            r.Add(*Context.Building, Work);
        }
    }
}

void FillSillAnchorRows(TStatement_Work& Work, const TReportFillContext& Context) {
    THorizontalForceTable t;
    t.Sense = Context.TableParam3 == 0 ? 0 : 1;
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const BuildingModel& model = *Context.Building;
    const std::vector<int> sills = Sills(model, main, 2);
    const int32_t c = static_cast<int32_t>(sills.size());
    const int s = t.Sense;
    for (size_t i = 0; i < sills.size(); ++i) {
        const TBaseInfo& sill = *main.BaseInfos.GetItem(sills[i]);
        TPoint2D a, b;
        ForwardLine(*Context.Building, sill.SillIndex, a, b);
        std::vector<int> entries(static_cast<size_t>(sill.AnchorBolts.Count() + sill.HoldDowns.Count()));
        entries.resize(static_cast<size_t>(SelectAnchorsAlongLine(model, sill, a, b, entries)));
        const std::string name = SillNameText(model, Work, main, sill);
        const int32_t n = static_cast<int32_t>(entries.size());
        for (int32_t j = 0; j < n; ++j) {
            const int e = entries[static_cast<size_t>(j)];
            const bool holdDown = e >= cHoldDownIndexBase;
            const TKeisanBoltCommon& bolt = holdDown
                                                ? static_cast<const TKeisanBoltCommon&>(
                                                      *sill.HoldDowns.GetItem(e - cHoldDownIndexBase))
                                                : *sill.AnchorBolts.GetItem(e);
            const int32_t address = holdDown ? sill.HoldDowns.GetItem(e - cHoldDownIndexBase)->HoldDownIndex
                                             : sill.AnchorBolts.GetItem(e)->BoltIndex;
            const int32_t record = address % kOfsBaseStep;
            // The hook byte of the record is its cone-check switch, as the
            // sill check reads it.
            uint8_t cone = 0;
            double embedment = 0;
            if (holdDown && record >= 1 && record <= model.HoldDowns.Count()) {
                const THoldDownRec h = model.HoldDowns[record];
                cone = h.Hook, embedment = h.EmbedLength;
            } else if (!holdDown && record >= 1 && record <= model.AnkBolts.Count()) {
                const TAnkBoltRec k = model.AnkBolts[record];
                cone = k.Hook, embedment = k.Embedment;
            }
            const TPoint2D p = MemberPlanPoint(*Context.Building, address);
            const TBoltHdwnData& d = *bolt.Check;
            THorizontalForceRow r;
            r.Text(1) = name;
            r.Text(2) = bolt.Name;
            r.P1 = a, r.P2 = b, r.P3 = p;
            r.PosStyle = 22;
            r.Ints = {c, n, 1, 1, static_cast<int32_t>(i) + 1, j + 1, 1, 1};
            r.Flag(1) = StoredVerdictCode(d.GetTensionOk(s));
            r.Flag(2) = StoredVerdictCode(d.GetBondOk(s));
            r.Flag(3) = cone == 0 ? 3 : StoredVerdictCode(d.GetConeBreakOk(s));
            r.Flag(4) = StoredVerdictCode(d.GetWasherBearingOk(s));
            r.Flag(7) = r.Flag(8) = B01(j == 0);
            r.SetFlags(9, 12, 1);
            r.Values = {d.GetRequiredT(s),
                        bolt.Perimeter,
                        Div100(embedment),
                        bolt.Area,
                        bolt.GetAllowableTension(1),
                        bolt.ConcreteStrengthF,
                        bolt.BondFa,
                        bolt.ConeAreaAc,
                        bolt.AllowableTensionTa,
                        d.GetTensionValue(s),
                        bolt.BondCapacity,
                        d.GetBondValue(s),
                        bolt.ConeBreakCapacity,
                        d.GetConeBreakValue(s),
                        bolt.WasherArea,
                        sill.AllowableBearingFm,
                        bolt.BearingAllowableTa,
                        d.GetWasherBearingValue(s)};
            r.Add(*Context.Building, Work);
        }
    }
}

void FillAnchorShearRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const int d = Context.TableParam2 == 0 ? 0 : 1;
    const TList_KeisanStreetData& lines = StoreyLines(main, 1, d);
    const std::vector<int> order = LineOrder(lines, d);
    for (size_t i = 0; i < order.size(); ++i) {
        const TKeisanStreetData& l = *lines.GetItem(order[i]);
        if (l.SillInfos.Count() == 0) continue;
        std::vector<std::string> names, species, counts;
        for (int k = 0; k < l.SillInfos.Count(); ++k) {
            const int32_t at = main.BaseInfos.IndexOfId(l.SillInfos.GetItem(k));
            if (at < 0) continue;
            const TBaseInfo& sill = *main.BaseInfos.GetItem(at);
            std::string kind;
            if (gMastSet) {
                TStringList parts;
                SplitText(gMastSet->GetSheet(0).GetNameOfCode(static_cast<double>(sill.Species)), "?", parts);
                if (parts.Count() > 0) kind = parts[0];
                if (parts.Count() > 1) kind += parts[1];
            }
            auto tally = [&](const std::string& Name) {
                for (size_t e = 0; e < names.size(); ++e)
                    if (names[e] == Name && species[e] == kind) {
                        counts[e] = std::to_string(std::stoi(counts[e]) + 1);
                        return;
                    }
                names.push_back(Name), species.push_back(kind), counts.push_back("1");
            };
            for (int b = 0; b < sill.AnchorBolts.Count(); ++b) tally(sill.AnchorBolts.GetItem(b)->Name);
            for (int h = 0; h < sill.HoldDowns.Count(); ++h) tally(sill.HoldDowns.GetItem(h)->Name);
        }
        for (size_t k = 0; k < names.size(); ++k) {
            THorizontalForceRow r;
            r.Text(1) = names[k], r.Text(2) = species[k], r.Text(3) = counts[k];
            r.P1 = LinePositionPoint(d, l.Position);
            r.PosStyle = LinePositionStyle(d);
            r.Int(1) = lines.Count();
            r.Int(2) = static_cast<int32_t>(names.size());
            r.Int(5) = static_cast<int32_t>(i) + 1;
            r.Int(6) = static_cast<int32_t>(k) + 1;
            r.Flag(7) = B01(k == 0);
            r.SetFlags(8, 12, 1);
            if (k == 0) {
                r.Value(1) = l.GetLineAllowShearPa(0);
                r.Value(2) = l.GetLineAllowShearPa(1);
                r.Value(3) = l.AnchorShearQa;
                r.Value(4) = l.GetAnchorShearRatio(0);
                r.Value(5) = l.GetAnchorShearRatio(1);
                r.Flag(1) = StoredVerdictCode(l.GetAnchorShearVerdict(0));
                r.Flag(2) = StoredVerdictCode(l.GetAnchorShearVerdict(1));
            }
            r.Add(*Context.Building, Work);
        }
    }
}
