/*
 * Checks freshly placed joints for clashes, then frees ends whose partner member has gone;
 * PostPlacementChecks runs both steps for one hardware scheme only. For each housing at a sill or
 * sleeper end, the cut is projected onto the receiving member as a range in hundredths of a
 * millimetre and compared with the bolts, pins and brace bolts on that same member. A clash sets
 * the code of the joint record to 0 and adds an error line. The release step runs second and
 * passes over records with code 0, so a housing dropped by the first step keeps its record and
 * number.
 */
#include "joints/runs/post_placement.h"

#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "joints/services/placement_services.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/element_records.h"
#include "model/access/joint_store.h"
#include "core/settings/nc_joint_env.h"
#include "core/settings/nc_settings.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/masters/master_catalogue.h"
#include "platform/sysutils.h"
#include "core/masters/master_columns.h"

#include <cmath>

std::string ReleasedLocksText(int Count) {
    return "ロック箇所の相手材がなくなったため、\r部材の仕口を解除しました。\r\t全 " + IntToStr(Count) + "件";
}

// The marks are cleared first because the purge at the end deletes whatever is marked. Records are
// only marked during the walk and deleted after it, so the joint table does not shift while
// members are still being visited.
int ReleaseOrphanedLocks(BuildingModel& md) {
    ClearKanaMarks(md);
    int released = 0;
    auto visit = [&](Integer id, Integer j1, Integer j2) {
        const Integer nos[2] = {j1, j2};
        for (Byte e = 0; e <= 1; ++e) {
            const Integer at = FindKanaRec(md, nos[e]);
            if (at == 0) continue;
            const TKanaRec k = md.Kana[at];
            if (k.Code == 0 || k.Partner == 0) continue;
            // A positive partner number that still resolves keeps the joint. One that no longer
            // resolves, or a negative one, goes on to the release.
            if (k.Partner > 0 && ResolveMemberId(md, k.Partner) != 0) continue;
            // The lock bit and the joint number go together, so the end does not keep pointing at
            // a record that the purge is about to delete.
            SetMemberEndFlagBit(md, id, e, 1, 0);
            SetMemberEndJointNo(md, id, e, -1);
            SetKanaMark(md, nos[e], 1);
            ++released;
        }
    };
    auto each = [&](auto& t, int base, auto pred) {
        for (int32_t i = 1; i <= t.Count(); ++i) {
            const auto r = t[i];
            if (pred(r)) visit(OfsAddress(base, r.ID), r.JointNo1, r.JointNo2);
        }
    };
    auto all = [](const auto&) { return true; };
    each(md.Columns, kBaseColumn, all);
    each(md.Beams, kBaseBeam, all);
    each(md.Tuka, kBaseTuka, all);
    each(md.Rosu, kBaseRosu, [](const TRosuRec& r) { return r.Kind == kKindMunagi || r.Kind == kKindMoya; });
    each(md.Sills, kBaseSill, all);
    each(md.Sleepers, kBaseSleeper, all);
    PurgeMarkedKanaRecs(md);
    return released;
}

namespace {

constexpr double kEps = 1e-4;

// Millimetres to whole internal units (hundredths), rounded.
double RoundedMul100(double v) { return std::round(v * 100); }

// The negated distance along R (hundredths) of P placed against R's centre
// line; false when it cannot be placed.
bool AlongHost(const TBuzaiInfoRec& R, const TPoint2D& P, double& Along, double* Side = nullptr,
               double* Rest = nullptr) {
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(R.P1.X / 100, R.P1.Y / 100, R.P2.X / 100, R.P2.Y / 100, P.X / 100, P.Y / 100, side, before,
                       after))
        return false;
    // The value is negative for a point beyond R's start: 1000 mm along R gives -100000. Callers
    // negate it to get a position.
    Along = RoundedMul100(before);
    if (Side) *Side = side;
    if (Rest) *Rest = after;
    return true;
}

// Each range is given by its far end and its length: 105250 with 10500 covers 94750 to 105250.
bool Overlaps(double end1, double len1, double end2, double len2) { return Range_Relation(8, end1, len1, end2, len2, 0); }

struct TMemberEnd {
    Integer Id;
    Byte End;
};

// Gives two entries per member, following the order of the bases and then of the table. A base
// other than the four tested below adds nothing.
std::vector<TMemberEnd> EndsOf(const BuildingModel& md, std::initializer_list<int> bases) {
    std::vector<TMemberEnd> out;
    auto add = [&](auto& t, int base) {
        for (int32_t i = 1; i <= t.Count(); ++i)
            for (Byte e = 0; e <= 1; ++e) out.push_back({OfsAddress(base, t[i].ID), e});
    };
    for (int b : bases) {
        if (b == kBaseSill) add(md.Sills, kBaseSill);
        if (b == kBaseSleeper) add(md.Sleepers, kBaseSleeper);
        if (b == kBaseColumn) add(md.Columns, kBaseColumn);
        if (b == kBaseTuka) add(md.Tuka, kBaseTuka);
    }
    return out;
}

// The record at a member end; 0 when none.
Integer EndRecord(const BuildingModel& md, Integer Id, Byte End, TKanaRec& K) {
    Integer no = -1;
    GetMemberEndJointNo(md, Id, End, no);
    const Integer at = FindKanaRec(md, no);
    // K is written only when a record is found, so callers must test the result before they read
    // it.
    if (at != 0) K = md.Kana[at];
    return at;
}

}  // namespace

// Tests each housing (code 19) against bolts at other sill and sleeper ends, then pins, then brace
// bolts, and stops at its first clash so that it is reported once. Dropping one housing cannot
// change the result for another, because the joint ends it is compared with must have code 1.
void CheckHousingConflicts(BuildingModel& md, const TNCSet& NC, TStringList* ErrorLines) {
    double pin = 0, unused = 0, bolt23 = 0, seat23 = 0, bolt24 = 0, seat24 = 0;
    PlacementErrorThresholds(22, pin, unused);
    PlacementErrorThresholds(23, bolt23, seat23);
    PlacementErrorThresholds(24, bolt24, seat24);
    const double braceBolt = NC.EnvIni ? NC.EnvIni->HiuchiBoltDistance : 0;
    const std::vector<TMemberEnd> housed = EndsOf(md, {kBaseSill, kBaseSleeper});
    const std::vector<TMemberEnd> pins = EndsOf(md, {kBaseColumn, kBaseTuka});
    for (const TMemberEnd& me : housed) {
        TKanaRec k{};
        const Integer at = EndRecord(md, me.Id, me.End, k);
        if (at == 0 || k.Code != 19) continue;
        TBuzaiInfoRec m;
        GetMemberInfo(md, me.Id, m);
        const TPoint2D p = me.End == 0 ? m.P1 : m.P2;
        const double h = me.End == 0 ? m.ZTopS : m.ZTopE;
        const double angle = me.End == 0 ? m.CutAngleA : m.CutAngleB;
        double w = m.W;
        // An oblique end cuts a wider slot in the receiving member: a width of 10500 at 45 degrees
        // becomes 14849.
        if (std::fabs(angle) > kEps) {
            // Near a right angle the widened cut has no finite width: keep the width.
            const double c = std::cos(angle);
            if (std::fabs(c) >= 1e-4) w = std::round(m.W / c);
        }
        const Integer owner = k.Partner;
        if (owner == 0) continue;
        TBuzaiInfoRec r;
        GetMemberInfo(md, owner, r);
        double a = 0;
        if (!AlongHost(r, p, a)) continue;
        // Far edge of the cut along the receiving member: an axis at 100000 with a width of 10500
        // gives 105250.
        const double housingEnd = -a + std::floor(w / 2);
        auto conflict = [&](Byte row) {
            TKanaRec now = md.Kana[at];
            now.Code = 0;
            md.Kana[at] = now;
            AddPlacementError(ErrorLines, row, me.Id, p, h, m.FloorS);
        };
        auto boltHits = [&](const TMemberEnd& ne, double size) {
            TKanaRec nk{};
            // Only a joint into the same receiving member can clash, as positions along different
            // members are not comparable.
            if (EndRecord(md, ne.Id, ne.End, nk) == 0 || nk.Code != 1 || nk.Partner != owner) return false;
            TBuzaiInfoRec n;
            GetMemberInfo(md, ne.Id, n);
            double b = 0;
            if (!AlongHost(r, ne.End == 0 ? n.P1 : n.P2, b)) return false;
            return Overlaps(-b + std::floor(size / 2), size, housingEnd, w);
        };
        bool found = false;
        for (const TMemberEnd& ne : housed) {
            if (ne.Id == me.Id) continue;
            Integer code = 0;
            GetMemberEndCode(md, ne.Id, ne.End, code);
            if (boltHits(ne, RoundedMul100(code > 0 ? seat23 : bolt23))) {
                conflict(23);
                found = true;
                break;
            }
        }
        if (found) continue;
        for (const TMemberEnd& ne : pins)
            if (boltHits(ne, RoundedMul100(pin))) {
                conflict(22);
                found = true;
                break;
            }
        if (found) continue;
        double rTop = 0, rBottom = 0;
        GetMemberHeights(md, owner, 0, rTop, rBottom);
        for (int32_t i = 1; i <= md.Hiuchi.Count() && !found; ++i) {
            const THiuchiRec br = md.Hiuchi[i];
            Integer through = 0;
            // Without the brace catalogue, or for a brace whose master entry does not have 1 in
            // the bolt column, there is nothing to compare.
            if (!gMastHiuchi || !gMastHiuchi->GetValueOfCode(THiuchiColumns::Bolt, through, br.MasterCode) || through != 1) continue;
            const Integer id = OfsAddress(kBaseHiuchi, br.ID);
            double top = 0, bottom = 0;
            GetMemberHeights(md, id, 0, top, bottom);
            if (!Val_Range(8, top, bottom, rTop, rBottom, 0)) continue;
            for (Byte e = 0; e <= 1 && !found; ++e) {
                const TPoint2D E = e == 0 ? br.Line.P1 : br.Line.P2;
                double side = 0, t1 = 0, t2 = 0, along = 0;
                if (!AlongHost(r, E, along, &side, &t2)) continue;
                t1 = along / 100;
                // The brace end must lie on a side face of the receiving member and strictly
                // between its ends, where both distances are negative. With a width of 10500 the
                // offset from the centre line must be 5250.
                if (std::fabs(RoundedMul100(std::fabs(side)) - std::floor(r.W / 2)) >= kEps || t1 >= 0 || t2 >= 0) continue;
                const TPoint2D mid{(br.Line.P1.X + br.Line.P2.X) / 2, (br.Line.P1.Y + br.Line.P2.Y) / 2};
                double deg = (std::atan2(E.X - mid.X, E.Y - mid.Y) - std::atan2(r.P2.X - r.P1.X, r.P2.Y - r.P1.Y)) *
                             180 / M_PI;
                // The double fmod brings negative differences into 0 to 360 as well: -135 becomes
                // 225.
                deg = std::fmod(std::fmod(deg, 360) + 360, 360);
                const int whole = static_cast<int>(std::floor(deg + 0.5));
                const int kSign = (whole >= 120 && whole <= 150) || (whole >= 210 && whole <= 240) ? 1 : -1;
                const double W = std::floor(std::sqrt(2.0) * br.Width / 2 + 0.5);
                // The bolt sits off the brace end by the set distance less W, and the sign decides
                // to which side. With the end at 50000, a distance of 10000 and a brace width of
                // 9000, W is 6364 and the bolt lies at 53636 for sign 1 or 46364 for sign -1.
                const double pos = t1 - std::round(kSign * (braceBolt - W)) / 100;
                const Byte endCode = e == 0 ? br.Counterbore1 : br.Counterbore2;
                // The cast matters: a stored byte of 255 reads as -1 and so takes the bolt size,
                // not the seat size.
                const double s = RoundedMul100(static_cast<signed char>(endCode) > 0 ? seat24 : bolt24);
                if (Overlaps(-RoundedMul100(pos) + std::floor(s / 2), s, housingEnd, w)) {
                    conflict(24);
                    found = true;
                }
            }
        }
    }
}

void PostPlacementChecks(BuildingModel& Building, TStringList* ErrorLines) {
    TMetalMaker maker;
    if (!gMetalPath.empty()) maker.Load(IncludeTrailingPathDelimiter(gMetalPath) + "MetalMaker.ini");
    // bare: a hardware maker type; the maker settings number their makers without names
    if (maker.Kind != 6) return;
    const TNCSet nc(gMastDir, gIniSFile, gIniMFile);
    CheckHousingConflicts(Building, nc, ErrorLines);
    const int released = ReleaseOrphanedLocks(Building);
    if (released > 0) ShowJointNotice("仕口の解除", ReleasedLocksText(released));
}
