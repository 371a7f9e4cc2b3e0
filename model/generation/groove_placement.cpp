/*
 * Lays grooves and dummy members along an input line and adds hold-downs. For members that are
 * cut, the line becomes a local x axis: occupied stretches are gathered on it, starting with a
 * point at each end, the columns in the way are added, and each long enough gap between
 * neighbouring stretches becomes one record. Column grooves skip the cutting and may be tested
 * against the grooves already there. Strip heights are made absolute before they are compared with
 * those of columns. Lengths are in 1/100 mm.
 */
#include "model/generation/groove_placement.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "platform/dialogs.h"

namespace {

constexpr Double kEps = 1e-4;
constexpr Double kMinPiece = 1000;  // 10 mm

struct TSpan {
    Double From, To;
};

// The span list of one segment: point spans at both ends, then the columns.
class TSpanList {
public:
    TSpanList() { fSpans.reserve(10); }

    // To comes before From in the parameters, unlike in TSpan. Ends are rounded to whole units. A
    // span inside an earlier one adds nothing; one that holds an earlier one takes its place,
    // which is how a column over a line end swallows the end point: -5250 to 5250 replaces 0 to 0,
    // and the first piece starts at 5250.
    void AddOccupiedSpan(Double To, Double From) {
        From = std::round(From);
        To = std::round(To);
        for (TSpan& s : fSpans) {
            if (LessEqEps(s.From, From, kEps) && LessEqEps(To, s.To, kEps)) return;
            if (LessEqEps(From, s.From, kEps) && LessEqEps(s.To, To, kEps)) {
                s = {From, To};
                return;
            }
        }
        if (fSpans.size() == fSpans.capacity()) fSpans.reserve(fSpans.size() + 20);
        fSpans.push_back({From, To});
    }

    // Pairwise exchange sort by From: equal starts keep their order.
    void Sort() {
        for (size_t i = 0; i + 1 < fSpans.size(); ++i)
            for (size_t j = i + 1; j < fSpans.size(); ++j)
                if (fSpans[j].From < fSpans[i].From) std::swap(fSpans[i], fSpans[j]);
    }

    const std::vector<TSpan>& Spans() const { return fSpans; }

private:
    std::vector<TSpan> fSpans;
};

// The segment's own frame: P1 at the origin, P2 on the +x axis.
struct TSegmentFrame {
    TPoint2D Origin;
    Double Theta = 0;
    Double Length = 0;

    TSegmentFrame(const TPoint2D& A, const TPoint2D& B) : Origin(A) {
        Theta = std::atan2(B.Y - A.Y, B.X - A.X);
        Length = std::hypot(B.X - A.X, B.Y - A.Y);
    }
    // Moves P so that Origin is zero, then turns it by -Theta; y is then the signed distance from
    // the segment's line.
    TPoint2D ToLocal(const TPoint2D& P) const {
        const Double dx = P.X - Origin.X, dy = P.Y - Origin.Y;
        const Double c = std::cos(-Theta), s = std::sin(-Theta);
        return {dx * c - dy * s, dx * s + dy * c};
    }
    TPoint2D ToPlan(Double X) const { return {Origin.X + X * std::cos(Theta), Origin.Y + X * std::sin(Theta)}; }
};

// Adds the spans of the columns that the strip [Bottom, Top] × width Size
// along the segment runs through.
void AddColumnSpans(BuildingModel& Building, const TSegmentFrame& F, Double Bottom, Double Top, Double Size,
                    TSpanList& Spans) {
    // Column angles are compared in tenths of a degree, so a line at 45 degrees gives 450.
    const Double theta10 = std::round(F.Theta * 1800 / std::numbers::pi);
    for (int32_t i = 1; i <= Building.Columns.Count(); ++i) {
        const TColmRec c = Building.Columns[i];
        if (c.FloorLo >= 7 || c.FloorHi >= 7) continue;
        const Double cb = Building.LevelHeight(c.FloorLo) + c.Z1, ct = Building.LevelHeight(c.FloorHi) + c.Z2;
        // A column that merely touches the strip's top or bottom does not cut it.
        if (!(cb < Top && Bottom < ct)) continue;
        const Double diff = c.Angle - theta10;
        // Only columns square to the line are cut around; one turned by 30 degrees against it is
        // passed over.
        if (!EqualEps(FloatModTol(std::fabs(diff), 900, 1e-7), 0, 1e-7)) continue;
        const TPoint2D at = F.ToLocal(c.Pos);
        // A multiple of 180 degrees puts the column's Width along the line, an odd multiple of 90
        // its Depth. A column at 0 on a line at 900 has diff -900 and so takes Depth.
        const bool along = EqualEps(FloatModTol(std::fabs(diff), 1800, 1e-7), 0, 1e-7);
        const Double halfLen = (along ? c.Width : c.Depth) / 2, halfWid = (along ? c.Depth : c.Width) / 2;
        // The comparisons are strict on both axes: a column flush with an end or a side of the
        // strip leaves it whole.
        if (LessEps(0, at.X + halfLen, kEps) && LessEps(at.X - halfLen, F.Length, kEps) &&
            LessEps(at.Y - halfWid, Size / 2, kEps) && LessEps(-Size / 2, at.Y + halfWid, kEps))
            Spans.AddOccupiedSpan(at.X + halfLen, at.X - halfLen);
    }
}

// The pieces between neighbouring spans that are at least 10 mm long.
template <class Add>
void EachPiece(const TSegmentFrame& F, TSpanList& Spans, Add add) {
    // Sorting must come first, since each gap is measured between neighbours. A line of 400000
    // with a column at 194750 to 205250 gives the pieces 0 to 194750 and 205250 to 400000.
    // Overlapping neighbours give a negative gap and no piece.
    Spans.Sort();
    const auto& s = Spans.Spans();
    for (size_t i = 1; i < s.size(); ++i)
        if (LessEqEps(kMinPiece, s[i].From - s[i - 1].To, kEps)) add(F.ToPlan(s[i - 1].To), F.ToPlan(s[i].From));
}

TSpanList EndSpans(const TSegmentFrame& F) {
    TSpanList s;
    s.AddOccupiedSpan(0, 0);
    // On a line of zero length this equals the first point span and is dropped, so no piece can
    // arise.
    s.AddOccupiedSpan(F.Length, F.Length);
    return s;
}

// Extended axis of a groove: P1 moved back by StartExt, P2 on by EndExt.
void ExtendedAxis(const TPoint2D& P1, const TPoint2D& P2, Double StartExt, Double EndExt, TPoint2D& A, TPoint2D& B) {
    const Double len = std::hypot(P2.X - P1.X, P2.Y - P1.Y);
    // Coinciding ends have no direction: the unit vector is then zero and the extensions have no
    // effect, instead of a division by zero.
    const Double ux = len > 0 ? (P2.X - P1.X) / len : 0, uy = len > 0 ? (P2.Y - P1.Y) / len : 0;
    A = {P1.X - ux * StartExt, P1.Y - uy * StartExt};
    B = {P2.X + ux * EndExt, P2.Y + uy * EndExt};
}

// Tests in the frame of the new groove's extended axis. Grooves of every kind on the same level
// count, and Bottom and Top are not compared.
bool OverlapsGroove(const BuildingModel& Building, const TWallGrooveRec& New) {
    TPoint2D a, b;
    ExtendedAxis(New.P1, New.P2, New.StartExt, New.EndExt, a, b);
    const TSegmentFrame f(a, b);
    for (int32_t i = 1; i <= Building.WallGrooves.Count(); ++i) {
        const TWallGrooveRec g = Building.WallGrooves[i];
        if (g.Level != New.Level) continue;
        TPoint2D c, d;
        ExtendedAxis(g.P1, g.P2, g.StartExt, g.EndExt, c, d);
        const TPoint2D lc = f.ToLocal(c), ld = f.ToLocal(d);
        if (!EqualEps(lc.Y, ld.Y, kEps)) continue;  // parallel to the new axis
        // With thicknesses of 1200 and 800, axes more than 1000 apart are clear of each other.
        if (GreaterEps(std::fabs(lc.Y), (New.Thickness + g.Thickness) / 2, kEps)) continue;
        const Double otherMid = (lc.X + ld.X) / 2, otherLen = std::fabs(ld.X - lc.X);
        // Two stretches overlap when their middles are closer than half their summed lengths. 0 to
        // 10000 and 10000 to 20000 have middles exactly 10000 apart, so grooves meeting end to end
        // are accepted.
        if (std::fabs(otherMid - f.Length / 2) < (otherLen + f.Length) / 2) return true;
    }
    return false;
}

}  // namespace

void PlaceGroove(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Byte Level, Byte Kind,
                 Double Thickness, Double Bottom, Double Top, Double StartExt, Double EndExt, bool CheckOverlap) {
    TWallGrooveRec r{};
    r.Level = Level;
    r.Kind = Kind;
    r.Thickness = Thickness;
    r.Bottom = Bottom;
    r.Top = Top;
    r.StartExt = StartExt;
    r.EndExt = EndExt;
    if (Kind == kKindColumnGroove) {
        r.P1 = P1;
        r.P2 = P2;
        if (CheckOverlap && OverlapsGroove(Building, r)) {
            MessageDlg("柱シャクリと重なりがあり配置できません。", mtInformation, {mbOK});
            return;
        }
        AddWallGroove(Building, r);
        return;
    }
    const TSegmentFrame f(P1, P2);
    TSpanList spans = EndSpans(f);
    const Double base = Building.LevelHeight(Level);
    // The line is cut between P1 and P2 without the extensions; each piece carries StartExt and
    // EndExt unchanged. CheckOverlap has no part in this branch.
    AddColumnSpans(Building, f, base + Bottom, base + Top, Thickness, spans);
    EachPiece(f, spans, [&](const TPoint2D& a, const TPoint2D& b) {
        r.P1 = a;
        r.P2 = b;
        AddWallGroove(Building, r);
    });
}

void PlaceDummyMember(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Integer NameCode, Byte Level,
                      Double Top, Double Width, Double Height, Double UpperGroove, Double LowerGroove,
                      Double SideGroove, Double StartExt, Double EndExt) {
    TDummyMemberRec r{};
    r.NameCode = NameCode;
    r.Level = Level;
    r.Width = Width;
    r.Height = Height;
    r.Top = Top;
    r.UpperGroove = UpperGroove;
    r.LowerGroove = LowerGroove;
    r.SideGroove = SideGroove;
    r.StartExt = StartExt;
    r.EndExt = EndExt;
    const TSegmentFrame f(P1, P2);
    TSpanList spans = EndSpans(f);
    // Top is the upper face, so the strip tested reaches down from it by Height.
    const Double top = Building.LevelHeight(Level) + Top;
    AddColumnSpans(Building, f, top - Height, top, Width, spans);
    EachPiece(f, spans, [&](const TPoint2D& a, const TPoint2D& b) {
        r.P1 = a;
        r.P2 = b;
        AddDummyMember(Building, r);
    });
}

bool PlaceHoldDown(BuildingModel& Building, const TPoint2D& Position, Integer HardwareCode, Integer HostID,
                   Integer UpperColumnID, Integer LowerColumnID, bool Machining, Double P, Integer CounterboreFlags,
                   Double WasherSize, Double EmbedLength, bool Hook) {
    const auto& t = Building.HoldDowns;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const THoldDownRec h = t[i];
        if (h.HostID != HostID || h.UpperColumnID != UpperColumnID || h.LowerColumnID != LowerColumnID) continue;
        // The hardware is not compared: a request at the same spot with another HardwareCode
        // leaves the existing record as it is. The distance is taken per axis, so the zone is a
        // square, not a circle.
        if (EqualEps(h.Position.X, Position.X, 1000) && EqualEps(h.Position.Y, Position.Y, 1000)) return true;
    }
    THoldDownRec r{};
    r.Flags = static_cast<Cardinal>(CounterboreFlags);
    r.HardwareCode = HardwareCode;
    r.HostID = HostID;
    r.UpperColumnID = UpperColumnID;
    r.LowerColumnID = LowerColumnID;
    r.Machining = Machining ? 1 : 0;
    r.P = P;
    r.WasherSize = WasherSize;
    r.EmbedLength = EmbedLength;
    r.Hook = Hook ? 1 : 0;
    r.Position = Position;
    AddHoldDown(Building, r);
    return false;
}
