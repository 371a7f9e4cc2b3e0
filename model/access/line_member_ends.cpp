/*
 * Copies the per-end fields of several member tables into one TLineMemberEnds and back. A position
 * is split into a table base and an index; WithEndViewRecord finds the record, ReadCore and
 * WriteCore carry the shared fields, and the ReadEnds and WriteEnds overloads carry what differs
 * by record type. A write stores the view's fields whole, so a view to be written should first be
 * filled by ReadLineMemberEnds and then edited.
 */
#include "model/access/line_member_ends.h"

#include <type_traits>

#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_table_visitor.h"
#include "model/access/member_record_traits.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/roof_records.h"

namespace {

// The records the end view serves (sills and sleepers share a record).
template <class R>
concept TEndViewRecord = std::is_same_v<R, TSillRec> || std::is_same_v<R, TBeamRec> ||
                         std::is_same_v<R, TRosuRec> || std::is_same_v<R, TTaruRec> ||
                         std::is_same_v<R, TRoofBoardRec>;

// Calls f(record) with a copy of the record at pos when its table is served;
// a writer's copy is stored back.
template <class M, class F>
bool WithEndViewRecord(M& m, Integer pos, F&& f) {
    const int base = OfsBaseOf(pos);
    if (base == kBaseBeamAlias) return false;  // the beam table again, not a member of its own
    const Integer i = pos - base * kOfsBaseStep;
    bool served = false;
    // The visitor's body is compiled for each table type; for a type outside TEndViewRecord it is
    // empty, so served stays false and the callers learn that nothing was done.
    VisitElementTable(m, base, [&](auto& t) {
        using R = TRecordOf<decltype(t)>;
        if constexpr (TEndViewRecord<R>) {
            R r = t[i];
            f(r);
            // With a const model this store is compiled out, so the same helper serves reading and
            // writing.
            if constexpr (!std::is_const_v<M>) t[i] = r;
            served = true;
        }
    });
    return served;
}

// Fields every served record has, found through the record traits.
template <class R>
void ReadCore(const R& r, TLineMemberEnds& e) {
    const TSegment2D line = RecordLine(r);
    e.P = {line.P1, line.P2};
    e.Joint = {r.JointNo1, r.JointNo2};
    if constexpr (TTwoOffsetRecord<R>) {
        e.PerEndHeight = true;
        e.Z = {r.Z1, r.Z2};
    } else {
        // Equal heights at both ends make LineMemberLength3D give the plan length for these
        // records.
        e.Z = {r.Z, r.Z};
    }
    e.Flags = r.Flags;
    e.Width = r.Width;
    e.Depth = r.Depth;
    e.Length = r.Length;
    if constexpr (requires { r.DepthCode; })
        e.HeightCode = r.DepthCode;
    else
        e.HeightCode = r.MatCode3;
    // Other records leave Floor at the view's default of 1; WriteCore does not store Floor.
    if constexpr (TOneStoreyRecord<R>) e.Floor = r.Floor;
}

// Length is stored as the view holds it, not worked out from P, so moving an end alone leaves the
// old length in the record.
template <class R>
void WriteCore(R& r, const TLineMemberEnds& e, int heightEnd) {
    SetRecordLine(r, TSegment2D{e.P[0], e.P[1]});
    r.JointNo1 = e.Joint[0];
    r.JointNo2 = e.Joint[1];
    if constexpr (TTwoOffsetRecord<R>) {
        r.Z1 = e.Z[0];
        r.Z2 = e.Z[1];
    } else {
        // Any heightEnd other than 1 takes the start: with Z {100, 250}, 1 stores 250 and 0 stores
        // 100.
        r.Z = e.Z[heightEnd == 1 ? 1 : 0];
    }
    r.Flags = e.Flags;
    r.Width = e.Width;
    r.Depth = e.Depth;
    r.Length = e.Length;
    if constexpr (requires { r.DepthCode; })
        r.DepthCode = e.HeightCode;
    else
        r.MatCode3 = e.HeightCode;
}

// Sills, sleepers and beams: second line, end codes, end flags, cut angles.
template <class R>
void ReadHorizontalEnds(const R& r, TLineMemberEnds& e) {
    e.HasSecondLine = e.HasEndCode = e.HasFlagSet = e.HasReal = e.HasMarker = true;
    e.Q = {r.Line2.P1, r.Line2.P2};
    e.EndCode = {r.EndCode1, r.EndCode2};
    e.FlagSet = {r.EndFlags1, r.EndFlags2};
    e.Real = {r.CutAngle1, r.CutAngle2};
}

// The view holds end codes as Integer, so they are narrowed to the record's ShortInt here.
template <class R>
void WriteHorizontalEnds(R& r, const TLineMemberEnds& e) {
    r.Line2 = TSegment2D{e.Q[0], e.Q[1]};
    r.EndCode1 = static_cast<ShortInt>(e.EndCode[0]);
    r.EndCode2 = static_cast<ShortInt>(e.EndCode[1]);
    r.EndFlags1 = e.FlagSet[0];
    r.EndFlags2 = e.FlagSet[1];
    r.CutAngle1 = e.Real[0];
    r.CutAngle2 = e.Real[1];
}

// Rafters and roof boards have the core only.
template <class R>
void ReadEnds(const R&, TLineMemberEnds&) {}
// The overloads for sills, beams and roof framing win over this template; a newly served record
// type without an overload would compile and silently lose its own end fields.
template <class R>
void WriteEnds(R&, const TLineMemberEnds&) {}

void ReadEnds(const TSillRec& r, TLineMemberEnds& e) {
    ReadHorizontalEnds(r, e);
    e.Marker = {r.Attr109, r.Attr110};
}

void WriteEnds(TSillRec& r, const TLineMemberEnds& e) {
    WriteHorizontalEnds(r, e);
    r.Attr109 = e.Marker[0];
    r.Attr110 = e.Marker[1];
}

void ReadEnds(const TBeamRec& r, TLineMemberEnds& e) {
    ReadHorizontalEnds(r, e);
    e.HasInt = true;
    e.Int = {r.EndFlags2S, r.EndFlags2E};
    e.Marker = {r.Attr106, r.Attr107};
}

void WriteEnds(TBeamRec& r, const TLineMemberEnds& e) {
    WriteHorizontalEnds(r, e);
    r.EndFlags2S = e.Int[0];
    r.EndFlags2E = e.Int[1];
    r.Attr106 = e.Marker[0];
    r.Attr107 = e.Marker[1];
}

// Roof framing has no cut angles in the view: HasReal stays false and Real is neither read nor
// written.
void ReadEnds(const TRosuRec& r, TLineMemberEnds& e) {
    e.HasSecondLine = e.HasEndCode = e.HasFlagSet = e.HasInt = e.HasMarker = e.HasSecondHeight = true;
    e.Q = {r.Q1, r.Q2};
    e.EndCode = {r.EndByte1, r.EndByte2};
    e.FlagSet = {r.HardwareBits1, r.HardwareBits2};
    e.Int = {r.KerabaCut1, r.KerabaCut2};
    e.Marker = {r.Reserved122, r.Reserved123};
    e.Z2 = {r.Reserved105, r.Reserved113};
}

void WriteEnds(TRosuRec& r, const TLineMemberEnds& e) {
    r.Q1 = e.Q[0];
    r.Q2 = e.Q[1];
    r.EndByte1 = static_cast<ShortInt>(e.EndCode[0]);
    r.EndByte2 = static_cast<ShortInt>(e.EndCode[1]);
    r.HardwareBits1 = e.FlagSet[0];
    r.HardwareBits2 = e.FlagSet[1];
    r.KerabaCut1 = e.Int[0];
    r.KerabaCut2 = e.Int[1];
    r.Reserved122 = e.Marker[0];
    r.Reserved123 = e.Marker[1];
    r.Reserved105 = e.Z2[0];
    r.Reserved113 = e.Z2[1];
}

}  // namespace

// The view is reset first, so nothing of an earlier record remains, and after a failed read it
// holds the defaults with Base −1.
bool ReadLineMemberEnds(const BuildingModel& m, Integer pos, TLineMemberEnds& e) {
    e = TLineMemberEnds{};
    if (pos < 1) return false;
    const bool served = WithEndViewRecord(m, pos, [&](const auto& r) {
        ReadCore(r, e);
        ReadEnds(r, e);
    });
    e.Base = served ? OfsBaseOf(pos) : -1;
    return served;
}

// Nothing reports a position that is not served. The record's type, not the view's Has flags,
// decides which fields are stored.
void WriteLineMemberEnds(BuildingModel& m, Integer pos, const TLineMemberEnds& e, int heightEnd) {
    if (pos < 1) return;
    WithEndViewRecord(m, pos, [&](auto& r) {
        WriteCore(r, e, heightEnd);
        WriteEnds(r, e);
    });
}

Double LineMemberLength3D(const TLineMemberEnds& e) {
    // Heights count in the same internal unit as the plan: a distance of 12345.6 rounds to 12346
    // and gives 123.46 mm.
    double d = Pt3_Dist(e.P[0].X, e.P[0].Y, e.Z[0], e.P[1].X, e.P[1].Y, e.Z[1]);
    return static_cast<Double>(RoundHalfUp(d)) / 100;
}
