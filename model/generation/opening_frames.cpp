/*
 * Places an opening frame between two base columns and lays the bolts along its members. The line
 * is checked first, then the frame record is appended, then posts, head beam and, for type 2, a
 * foot member are made and their identifiers stored in the record's slots. Bolts come last,
 * because their routine finds the members only through those slots; it can therefore be run again
 * for an existing frame. Slots and bolt hosts hold identifiers (a base value plus the record ID),
 * while the tables are addressed by 1-based index.
 */
#include "model/generation/opening_frames.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/masters/master_catalogue.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_columns.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/generation/beam_placement.h"
#include "model/generation/column_placement.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/access/joint_store.h"
#include "model/tables/model_appends.h"
#include "platform/dialogs.h"

namespace {

constexpr Double kEps = 1e-4;
// Set in Flags of the frame's members: bit 12 for type 2, bit 11 for the other types.
constexpr Cardinal kPortalMark = 1u << 11;
constexpr Cardinal kBoxMark = 1u << 12;
// ReplaceOpeningFrameBolts deletes by these two codes, so AddFrameBolt must write the same ones or
// old rows would pile up.
constexpr Byte kPostBolt = 45;
constexpr Byte kBeamBolt = 31;

// Indices start at 1, which leaves 0 free to mean that no column has this identifier.
int32_t ColumnIndexOf(const BuildingModel& Building, Integer OfsID) {
    const auto& t = Building.Columns;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (OfsBaseValue(kBaseColumn) + t[i].ID == OfsID) return i;
    return 0;
}

Integer ColumnOfs(const BuildingModel& Building, int32_t i) {
    return OfsBaseValue(kBaseColumn) + Building.Columns[i].ID;
}
Integer BeamOfs(const BuildingModel& Building, int32_t i) { return OfsBaseValue(kBaseBeam) + Building.Beams[i].ID; }
Integer SillOfs(const BuildingModel& Building, int32_t i) { return OfsBaseValue(kBaseSill) + Building.Sills[i].ID; }

// Half the footprint's extent along the unit direction (ux, uy).
Double HalfExtent(const TColmRec& c, Double ux, Double uy) {
    // Angle is in tenths of a degree. The direction is turned into the section's own axes and both
    // half sides are projected on it: a 10500 square column gives 5250 along x at angle 0 and
    // about 7425 at 450.
    const Double a = c.Angle * std::numbers::pi / 1800;
    const Double along = ux * std::cos(a) + uy * std::sin(a), across = -ux * std::sin(a) + uy * std::cos(a);
    return std::fabs(along) * c.Width / 2 + std::fabs(across) * c.Depth / 2;
}

// Two segments on one line (within 100) that overlap by a positive length.
bool OnSameLine(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2) {
    const Double len = std::hypot(A2.X - A1.X, A2.Y - A1.Y);
    if (len <= 0) return false;
    const Double ux = (A2.X - A1.X) / len, uy = (A2.Y - A1.Y) / len;
    auto across = [&](const TPoint2D& p) { return -(p.X - A1.X) * uy + (p.Y - A1.Y) * ux; };
    auto along = [&](const TPoint2D& p) { return (p.X - A1.X) * ux + (p.Y - A1.Y) * uy; };
    if (std::fabs(across(B1)) > 100 || std::fabs(across(B2)) > 100) return false;
    // B's stretch is clipped to A's. With A from 0 to 1000 and B from 1000 to 2000, lo and hi are
    // both 1000, so segments that only meet end to end do not overlap.
    const Double lo = std::max<Double>(0, std::min(along(B1), along(B2)));
    const Double hi = std::min(len, std::max(along(B1), along(B2)));
    return hi - lo > kEps;
}

// Changes only the record in hand; the caller must write it back. Call it before copying a member
// for a split, so that both halves carry the marks.
template <class Rec>
void MarkFrameMember(Rec& r, Cardinal mark) {
    r.Flags |= mark;
    r.EndFlags1 |= 1u;
    r.EndFlags2 |= 1u;
}

// Count follows from second alone, so a member in one piece passes 0. A slot never filled keeps
// Count 0 and gets no bolts.
void FillSlot(TFrameSlot& s, Integer first, Integer second) {
    s.Count = second != 0 ? 2 : 1;
    s.First = first;
    s.Second = second;
}

void NotPlaced(const std::string& what) { MessageDlg(what + "を配置できませんでした", mtWarning, {mbOK}); }

// Adds one frame bolt on a post (kind 45, at a height) or a beam or sill
// (kind 31, at a distance from its first end).
void AddFrameBolt(BuildingModel& Building, Integer Member, int Side, Double Position, Integer BoltKind) {
    TBuzaiInfoRec info;
    GetMemberInfo(Building, Member, info);
    const bool post = OfsBaseOf(Member) == kBaseColumn;
    Byte type = 0;
    TPoint2D at = info.P1;
    if (post) {
        // The type is the opposite quarter, (Side + 2) % 4: sides 0, 1, 2, 3 give 2, 3, 0, 1.
        type = Side == 1 ? 3 : Side == 3 ? 1 : Side == 2 ? 0 : 2;
    } else {
        type = Side == 1 ? 1 : 0;
        const Double len = std::hypot(info.P2.X - info.P1.X, info.P2.Y - info.P1.Y);
        // Position is a distance, so it is divided by the length: 30000 on a 120000 beam lies a
        // quarter of the way from P1. A member of no length keeps P1, and so does a post, whose
        // height travels only in params.
        if (len > 0)
            at = {info.P1.X + (info.P2.X - info.P1.X) * Position / len,
                  info.P1.Y + (info.P2.Y - info.P1.Y) * Position / len};
    }
    const Double params[2] = {static_cast<Double>(BoltKind), Position};
    AddBolt(Building, NextFreeBoltNo(Building), Member, type, post ? kPostBolt : kBeamBolt, params, at);
}

Double PieceLength(const BuildingModel& Building, Integer Member) {
    TBuzaiInfoRec info;
    GetMemberInfo(Building, Member, info);
    if (OfsBaseOf(Member) == kBaseColumn) return info.ZTopE - info.ZTopS;  // foot to head
    return std::hypot(info.P2.X - info.P1.X, info.P2.Y - info.P1.Y);
}

// Side codes of the two posts from the frame direction (0..3 quarter turns).
int FrameQuarter(const TPoint2D& P1, const TPoint2D& P2) {
    // Rounding to a tenth of a degree lets slightly inexact coordinates still match a quarter
    // turn. Straight down gives -900, then 2700 and quarter 3; a direction off the axes gives 0.
    const Double t = std::round(std::atan2(P2.Y - P1.Y, P2.X - P1.X) * 1800 / std::numbers::pi);
    const Double d = t < 0 ? t + 3600 : t;
    return d == 900 ? 1 : d == 1800 ? 2 : d == 2700 ? 3 : 0;
}

}  // namespace

// With a positive pitch the row ends with a bolt at EndDistance from its closing end, so the last
// gap may be shorter than the pitch. For L 100, Pitch 30 and both distances 10, the forward run
// gives 10, 40, 70, 90 and the reverse run 90, 60, 30, 10.
std::vector<Double> BoltPositionsAlong(bool Reverse, Double Pitch, Double EndDistance, Double StartDistance,
                                       Double L) {
    std::vector<Double> out;
    if (Pitch <= 0) return out;  // a zero pitch would never reach the end
    // More bolts than this along one frame member is no frame's pitch.
    constexpr size_t kMaxBolts = 10000;
    if (!Reverse) {
        const Double last = L - EndDistance;
        // Stopping kEps short of last prevents two bolts in one place when a step lands on it.
        for (Double p = StartDistance; p < last - kEps && out.size() < kMaxBolts; p += Pitch) out.push_back(p);
        out.push_back(last);
    } else {
        const Double last = EndDistance;
        for (Double p = L - StartDistance; p > last + kEps && out.size() < kMaxBolts; p -= Pitch) out.push_back(p);
        out.push_back(last);
    }
    return out;
}

// The member slots stay zero here; PlaceOpeningFrame fills them once the members exist.
int32_t AddOpeningFrame(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Byte Level,
                        const TOpeningFrameInput& V) {
    TOpeningFrameRec r{};
    r.Level = Level;
    r.FrameType = V.FrameType;
    r.Z = V.Z;
    r.BeamExtension = V.BeamExtension;
    r.Name.set("");
    r.PostBoltKind = V.PostBolts.Kind;
    r.BeamBoltKind = V.BeamBolts.Kind;
    r.PostBoltStart = V.PostBolts.Start;
    r.BeamBoltStart = V.BeamBolts.Start;
    r.PostBoltEnd = V.PostBolts.End;
    r.BeamBoltEnd = V.BeamBolts.End;
    r.PostBoltPitch = V.PostBolts.Pitch;
    r.BeamBoltPitch = V.BeamBolts.Pitch;
    r.ClearTop = V.ClearTop;
    r.ClearBottom = V.ClearBottom;
    r.ClearLeft = V.ClearLeft;
    r.ClearRight = V.ClearRight;
    r.P1 = P1;
    r.P2 = P2;
    return AddOpeningFrame(Building, r);
}

// Old rows go first, even when the pitch is 0 and no new ones follow. In a split post both pieces
// count the start distance from the split and the end distance from the outer end, so the rows
// mirror each other about the middle.
void ReplaceOpeningFrameBolts(BuildingModel& Building, int32_t FrameIndex) {
    const TOpeningFrameRec f = Building.OpeningFrames[FrameIndex];
    const TFrameSlot posts[2] = {f.Post1Slot, f.Post2Slot};
    const TFrameSlot beams[2] = {f.HeadSlot, f.FootSlot};
    auto members = [](const TFrameSlot& s) {
        std::vector<Integer> v;
        if (s.Count >= 1 && s.First != 0) v.push_back(Integer{s.First});  // copied: packed fields
        if (s.Count >= 2 && s.Second != 0) v.push_back(Integer{s.Second});
        return v;
    };
    bool any = false;
    for (int32_t i = 1; i <= Building.Bolts.Count(); ++i) {
        TBoltRec b = Building.Bolts[i];
        // Code and host must both match, so bolts of other kinds on the same members stay.
        bool hit = false;
        for (const TFrameSlot& s : posts)
            for (Integer id : members(s)) hit |= b.Code == kPostBolt && b.Host == id;
        for (const TFrameSlot& s : beams)
            for (Integer id : members(s)) hit |= b.Code == kBeamBolt && b.Host == id;
        if (hit) {
            // Marking first and purging after the loop keeps the indices steady while it runs.
            b.Flags |= kFlagMarked;
            Building.Bolts[i] = b;
            any = true;
        }
    }
    if (any) PurgeMarkedBolts(Building);

    const int q = FrameQuarter(f.P1, f.P2);
    // The posts are bolted on opposite sides: a frame along +x has q 0 and sides 0 and 2.
    const int postSide[2] = {q, (q + 2) % 4};
    if (f.PostBoltPitch > 0)
        for (int k = 0; k < 2; ++k) {
            // The reversal below relies on First holding the lower piece, as PlaceOpeningFrame
            // stores it.
            const std::vector<Integer> pieces = members(posts[k]);
            for (size_t n = 0; n < pieces.size(); ++n) {
                // The lower piece of a split post counts from its far end.
                const bool reverse = pieces.size() == 2 && n == 0;
                for (Double at : BoltPositionsAlong(reverse, f.PostBoltPitch, f.PostBoltEnd, f.PostBoltStart,
                                                    PieceLength(Building, pieces[n])))
                    AddFrameBolt(Building, pieces[n], postSide[k], at, f.PostBoltKind);
            }
        }
    // Each half of a split beam counts from its own first end, so the second half starts afresh at
    // the split.
    if (f.BeamBoltPitch > 0)
        for (int k = 0; k < 2; ++k)
            for (Integer piece : members(beams[k]))
                for (Double at : BoltPositionsAlong(false, f.BeamBoltPitch, f.BeamBoltEnd, f.BeamBoltStart,
                                                    PieceLength(Building, piece)))
                    AddFrameBolt(Building, piece, k == 0 ? 0 : 1, at, f.BeamBoltKind);
}

bool OpeningFrameLineTaken(const BuildingModel& Building, Byte Level, const TPoint2D& P1, const TPoint2D& P2,
                           int32_t Except) {
    for (int32_t i = 1; i <= Building.OpeningFrames.Count(); ++i) {
        if (i == Except) continue;
        const TOpeningFrameRec o = Building.OpeningFrames[i];
        if (o.Level == Level && OnSameLine(P1, P2, o.P1, o.P2)) return true;
    }
    return false;
}

// A refused member does not stop the others: the beams are set out from the computed post centres,
// not from stored posts.
Byte PlaceOpeningFrame(BuildingModel& Building, Byte Level, Integer BaseColumn1, Integer BaseColumn2,
                       const TPoint2D& P1, const TPoint2D& P2, const TOpeningFrameInput& V) {
    // Must come before the append, or the new record would be found on its own line.
    if (OpeningFrameLineTaken(Building, Level, P1, P2)) {
        MessageDlg("配置できません", mtInformation, {mbOK});
        return 255;
    }
    const int32_t c1 = ColumnIndexOf(Building, BaseColumn1), c2 = ColumnIndexOf(Building, BaseColumn2);
    const int32_t fi = AddOpeningFrame(Building, P1, P2, Level, V);
    if (c1 == 0 || c2 == 0) {
        NotPlaced("開口フレーム");
        return 255;
    }
    const TColmRec col1 = Building.Columns[c1], col2 = Building.Columns[c2];
    const int q = FrameQuarter(P1, P2);
    const Double ux = q == 1 ? 0 : q == 2 ? -1 : q == 3 ? 0 : 1, uy = q == 1 ? 1 : q == 3 ? -1 : 0;
    const Double lv = Building.LevelHeight(Level);
    // The post foot relative to Level, taken from column 1 alone. With its floor and the level
    // both at 50000, Z1 -2000 and a clearance of 1000, it is -1000.
    const Double bottom = Building.LevelHeight(col1.FloorLo) + col1.Z1 - lv + V.ClearBottom;
    const Double top = V.Z - V.ClearTop;
    const Cardinal mark = V.FrameType == 2 ? kBoxMark : kPortalMark;

    // Post centres: from each facing face, the clearance, then half the post.
    const Double off1 = HalfExtent(col1, ux, uy) + V.ClearLeft + V.Post.Width / 2;
    const Double off2 = HalfExtent(col2, ux, uy) + V.ClearRight + V.Post.Width / 2;
    // A 10500 column, a clearance of 1000 and a 12000 post give 5250 + 1000 + 6000 = 12250 between
    // centres. Column 2 is measured backwards, towards column 1.
    const TPoint2D centre[2] = {{col1.Pos.X + ux * off1, col1.Pos.Y + uy * off1},
                                {col2.Pos.X - ux * off2, col2.Pos.Y - uy * off2}};
    TFrameSlot slots[2] = {};
    for (int k = 0; k < 2; ++k) {
        // Foot and head are both tied to Level, so bottom and top are passed unchanged.
        const Integer at =
            PlaceColumnOrStrut(Building, Building.Columns.Count(), centre[k], centre[k], V.Post.Material,
                               V.Post.WidthCode, V.Post.DepthCode, V.Post.Width, V.Post.Depth, q % 2 == 0 ? 0 : 900, 0,
                               Level, Level, 1, 1, bottom, top, 0, 0, 0, 0, 0, 0, false);
        if (at <= 0) {
            NotPlaced(k == 0 ? "1本目の柱" : "2本目の柱");
            continue;
        }
        TColmRec c = Building.Columns[at];
        MarkFrameMember(c, mark);
        Integer second = 0;
        if (V.FrameType == 2) {
            // The absolute mid height is turned back into an offset from each piece's floor. With
            // both floors at 50000, Z1 2000 and Z2 242000, mid is 172000 and the two pieces meet
            // at offset 122000.
            const Double mid = (Building.LevelHeight(c.FloorLo) + c.Z1 + Building.LevelHeight(c.FloorHi) + c.Z2) / 2;
            TColmRec upper = c;
            c.Z2 = mid - Building.LevelHeight(c.FloorHi);
            upper.Z1 = mid - Building.LevelHeight(upper.FloorLo);
            Building.Columns[at] = c;
            second = ColumnOfs(Building, AddColm(Building, upper, false));
        } else {
            Building.Columns[at] = c;
        }
        FillSlot(slots[k], ColumnOfs(Building, at), second);
    }

    // The beams run between the posts' inner faces.
    const Double h = V.Post.Width / 2;
    const TPoint2D a{centre[0].X + ux * h, centre[0].Y + uy * h}, b{centre[1].X - ux * h, centre[1].Y - uy * h};
    const TPoint2D mid{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    const bool split = V.FrameType == 1 || V.FrameType == 2;
    const TElementKindSet kinds{1, 2, 15, 88, 89};
    TFrameSlot head{}, foot{};
    const Byte upperLevel = static_cast<Byte>(Level + 1);
    // The head beam belongs to the level above, so its height is converted: level 50000, top
    // 245000 and upper level 340000 give -45000.
    const Double headTop = lv + top - Building.LevelHeight(upperLevel);
    if (PlaceBeam(Building, kKindBeam, kinds, a, b, a, b, V.Beam.Material, V.Beam.WidthCode, V.Beam.DepthCode, 0,
                  upperLevel, V.Beam.Width, V.Beam.Depth, headTop, 0, 0, 0) > 0) {
        // The new beam is taken from the end of the table, so nothing may be appended between
        // PlaceBeam and this line.
        const int32_t at = Building.Beams.Count();
        TBeamRec r = Building.Beams[at];
        MarkFrameMember(r, mark);
        Integer second = 0;
        if (split) {
            // Copied while r still has its full length, so the second half keeps the far end and
            // only its start moves to mid.
            TBeamRec rest = r;
            r.Line.P2 = mid;
            rest.Line.P1 = mid;
            Building.Beams[at] = r;
            second = BeamOfs(Building, AddBeam(Building, rest, 0, 0));
        } else {
            Building.Beams[at] = r;
        }
        FillSlot(head, BeamOfs(Building, at), second);
    } else {
        NotPlaced("梁");
    }

    if (V.FrameType == 2) {
        // On level 1 the foot member is a sill with the Sill section, elsewhere a beam with the
        // Beam section.
        const bool sill = Level == 1;
        const TOpeningFrameMember& s = sill ? V.Sill : V.Beam;
        // The depth is added because the height passed is that of the top: bottom 2000 and depth
        // 12000 give 14000.
        const Double footTop = bottom + s.Depth;
        if (PlaceBeam(Building, sill ? kKindSill : kKindBeam, kinds, a, b, a, b, s.Material, s.WidthCode, s.DepthCode,
                      0, Level, s.Width, s.Depth, footTop, 0, 0, 0) > 0) {
            if (sill) {
                const int32_t at = Building.Sills.Count();
                TSillRec r = Building.Sills[at];
                MarkFrameMember(r, mark);
                TSillRec rest = r;
                r.Line.P2 = mid;
                rest.Line.P1 = mid;
                Building.Sills[at] = r;
                FillSlot(foot, SillOfs(Building, at), SillOfs(Building, AddSill(Building, rest)));
            } else {
                const int32_t at = Building.Beams.Count();
                TBeamRec r = Building.Beams[at];
                MarkFrameMember(r, mark);
                TBeamRec rest = r;
                r.Line.P2 = mid;
                rest.Line.P1 = mid;
                Building.Beams[at] = r;
                FillSlot(foot, BeamOfs(Building, at), BeamOfs(Building, AddBeam(Building, rest, 0, 0)));
            }
        } else {
            NotPlaced(sill ? "土台" : "下の梁");
        }
    }

    // The slots must be written back before the bolt call, which reads them from the table and
    // would otherwise find no members.
    TOpeningFrameRec f = Building.OpeningFrames[fi];
    f.Post1Slot = slots[0];
    f.Post2Slot = slots[1];
    f.HeadSlot = head;
    f.FootSlot = foot;
    Building.OpeningFrames[fi] = f;
    ReplaceOpeningFrameBolts(Building, fi);

    // The joint at the middle of a split portal head beam.
    if (V.FrameType != 2 && head.Count == 2 && gMastBeamMetal) {
        const Integer row = gMastBeamMetal->CodeOfKind(TBeamHardwareColumns::Kind, 100);
        const Integer code = row >= 0 ? gMastBeamMetal->Get(row)->Code : -1;
        const Double values[7] = {};
        // Each joint record names the opposite half: j1 holds head.Second and goes on end 1 of
        // head.First, j2 the reverse on end 0 of head.Second, as these two ends meet at mid.
        const Integer j1 = AddKanaRec(Building, head.Second, 6, 0, values, 0, 0, 0, code, 0, 0, 0, 0);
        const Integer j2 = AddKanaRec(Building, head.First, 6, 0, values, 0, 0, 0, code, 0, 0, 0, 0);
        SetMemberEndJointNo(Building, head.First, 1, j1);
        SetMemberEndJointNo(Building, head.Second, 0, j2);
    }
    return 255;
}
