#include "roof/geometry/roof_panel_edits.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/point_helpers.h"
#include "core/polygon_boolean.h"
#include "core/segment_overlap.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/roof_lines.h"
#include "roof/geometry/roof_panel_extent.h"
#include "roof/geometry/roof_sheathing.h"

namespace {

constexpr size_t kPanelCorners = 20;
constexpr Byte kSheathingArea = 61;

struct TSeg {
    TPoint2D A, B;
};

bool IsLayerKind(Byte Kind) { return Kind == 51 || Kind == 55 || Kind == 56 || Kind == 58 || Kind == 59; }

std::vector<TPoint2D> PanelRing(const TRoplRec& r) {
    std::vector<TPoint2D> p;
    for (size_t k = 0; k <= r.PointCount && k < r.Outline.size(); ++k) p.push_back(r.Outline.get(k));
    return p;
}

// Cuts S[i] at X unless X is at one of its ends; the far part is appended.
void CutAt(std::vector<TSeg>& S, size_t i, const TPoint2D& X) {
    if (Pt_IsNear(X, S[i].A) || Pt_IsNear(X, S[i].B)) return;
    const TSeg rest{X, S[i].B};
    S[i].B = X;
    S.push_back(rest);
}

void PanelFaceAndEave(const TRoplRec& r, Integer& Face, Integer& Eave) {
    Face = FindRoofFace(RoofMemberCategory(r.Kind), r.FaceNo);
    Eave = Face > 0 ? FindKeta(Model().RoofFaces[Face].KetaID) : 0;
}

}  // namespace

void AddRoplEditLine(Word FaceNo, Byte LineKind, const TPoint2D& P1, const TPoint2D& P2, Byte Tag) {
    TRoofRec40 r{};
    r.Tag = Tag;
    r.FaceNo = FaceNo;
    r.LineKind = LineKind;
    r.P1 = P1;
    r.P2 = P2;
    Model().RoofRec40.Append(r);
}

void ClearRoplEditLines() { Model().RoofRec40.Clear(); }

void BuildRoplEditLines(Byte Kind, Byte Floor) {
    ClearRoplEditLines();
    BuildingModel& m = Model();
    const Byte layer = RoofMemberCategory(Kind);
    for (int32_t f = 1; f <= m.RoofFaces.Count(); ++f) {
        const TRoofFaceRec face = m.RoofFaces[f];
        if (face.Layer != layer || face.Floor != Floor) continue;
        const Word faceNo = face.FaceNo;
        const Integer keta = FindKeta(face.KetaID);
        const std::vector<TPoint2D> ring = RoplFaceOutline(Kind, f);
        for (size_t k = 0; k + 1 < ring.size(); ++k)
            AddRoplEditLine(faceNo, ClassifyRoofLine(ring[k], ring[k + 1], keta), ring[k], ring[k + 1], 2);

        std::vector<TSeg> S;
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
            const TRoplRec r = m.Ropl[i];
            if (r.Kind != Kind || r.Floor != Floor || r.FaceNo != faceNo) continue;
            const size_t n = std::min<size_t>(r.PointCount, kPanelCorners);
            for (size_t t = 0; t < n; ++t) {
                const TPoint2D a = r.Outline.get(t), b = r.Outline.get(t + 1);
                const Byte kind = r.EdgeKinds.get(t);
                if (kind == cRoplJointEdge)
                    S.push_back({a, b});
                else
                    AddRoplEditLine(faceNo, kind, a, b, 0);
            }
        }
        // The joint between two panels is stored in both: one line remains.
        for (size_t i = S.size(); i-- > 1;)
            for (size_t j = i; j-- > 0;) {
                TPoint2D c1, c2;
                if (!Seg_OverlapPart(S[j].A, S[j].B, S[i].A, S[i].B, 100, c1, c2)) continue;
                S[j] = {c1, c2};
                S[i] = S.back();
                S.pop_back();
                break;
            }
        for (const TSeg& s : S) AddRoplEditLine(faceNo, cRoplJointEdge, s.A, s.B, 2);
        // Pieces appended while cutting are visited too (the size is re-read).
        for (size_t i = 0; i + 1 < S.size(); ++i)
            for (size_t j = i + 1; j < S.size(); ++j) {
                TPoint2D x;
                if (Seg_Cross(S[i].A, S[i].B, S[j].A, S[j].B, x) != 3) continue;
                CutAt(S, i, x);
                CutAt(S, j, x);
            }
        for (const TSeg& s : S) AddRoplEditLine(faceNo, cRoplJointEdge, s.A, s.B, 0);
    }
}

void RefreshRoplEdges(Integer Panel, Integer FaceIndex, Integer EaveIndex) {
    BuildingModel& m = Model();
    TRoplRec r = m.Ropl[Panel];
    const std::vector<TPoint2D> outline = RoplFaceOutline(r.Kind, FaceIndex);
    const size_t n = std::min<size_t>(r.PointCount, kPanelCorners);
    for (size_t j = 0; j < n; ++j) {
        const TPoint2D a = r.Outline.get(j), b = r.Outline.get(j + 1);
        Byte kind = cRoplJointEdge;
        for (size_t k = 0; k + 1 < outline.size(); ++k)
            if (Seg_Relation(outline[k], outline[k + 1], a, b, 10, 100, 4)) {
                kind = RoofLineKindAt(a, b, EaveIndex, 0, 99999);
                break;
            }
        r.EdgeKinds.set(j, kind);
    }
    const std::vector<TPoint2D> pts = PanelRing(r);
    double sizeA = r.Width, sizeB = r.Depth;
    RoofPanelExtent(FaceIndex, r.Orientation, r.Direction, int32_t(n), pts, sizeA, sizeB);
    r.Width = sizeA;
    r.Depth = sizeB;
    if (!RoplPieceLargeEnough(r.Kind, sizeB, sizeA)) r.Mark = 2;
    m.Ropl[Panel] = r;
}

bool JoinRopl(Integer First, Integer Second, Byte CommandKind) {
    BuildingModel& m = Model();
    TRoplRec a = m.Ropl[First];
    const TRoplRec b = m.Ropl[Second];
    Integer face = 0, eave = 0;
    PanelFaceAndEave(a, face, eave);
    if (face == 0 || eave == 0) return false;

    const std::vector<TPoint2D> ra = PanelRing(a), rb = PanelRing(b);
    if (ra.size() < 4 || rb.size() < 4) return false;
    std::vector<TPoint2D> u;
    const int32_t rings =
        Poly_Boolean(ra.data(), int32_t(ra.size()) - 1, rb.data(), int32_t(rb.size()) - 1, 3);
    if (rings == 1) {
        int32_t high = 0;
        Poly_GetP(1, u, high);
    }
    Poly_FreeWork();
    if (u.size() >= 2 && Pt_IsNear(u.front(), u.back())) u.pop_back();
    // A ring the record cannot hold is refused, never written in part.
    if (u.size() < 3 || u.size() > kPanelCorners) return false;
    // Panels meeting only at a corner give a ring pinched there: not one panel.
    for (size_t i = 0; i < u.size(); ++i)
        for (size_t j = i + 1; j < u.size(); ++j)
            if (Pt_IsNear(u[i], u[j])) return false;

    bool changed = u.size() != a.PointCount;
    for (size_t k = 0; !changed && k < u.size(); ++k) changed = !Pt_IsNear(u[k], ra[k]);
    if (!changed) return false;

    if (a.Kind == kSheathingArea) {
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
            TRoplRec& s = m.Ropl[i];
            if (s.Kind != cKindSheathing || (s.FaceNo != a.FaceNo && s.FaceNo != b.FaceNo)) continue;
            const std::vector<TPoint2D> sp = PanelRing(s);
            auto allInside = [&](const std::vector<TPoint2D>& area, int32_t edges) {
                for (size_t k = 0; k + 1 < sp.size(); ++k)
                    if (Poly_PointInside(sp[k], area.data(), edges) == 0) return false;
                return true;
            };
            std::vector<TPoint2D> closed = u;
            closed.push_back(u.front());
            if (allInside(closed, int32_t(u.size())) || allInside(rb, int32_t(rb.size()) - 1)) s.Mark = 1;
        }
    }
    a.PointCount = static_cast<Byte>(u.size());
    for (size_t k = 0; k < u.size(); ++k) a.Outline.set(k, u[k]);
    a.Outline.set(u.size(), u.front());

    // Unlike the layout, the edge directions need not agree with the outline.
    const std::vector<TPoint2D> outline = RoplFaceOutline(a.Kind, face);
    for (size_t j = 0; j < u.size(); ++j) {
        const TPoint2D p = u[j], q = u[(j + 1) % u.size()];
        Byte kind = cRoplJointEdge;
        for (size_t k = 0; k + 1 < outline.size(); ++k)
            if (Seg_Relation(p, q, outline[k], outline[k + 1], 10, 100, 4)) {
                kind = RoofLineKindAt(p, q, eave, 0, 99999);
                break;
            }
        a.EdgeKinds.set(j, kind);
    }
    double sizeA = a.Width, sizeB = a.Depth;
    std::vector<TPoint2D> pts = u;
    pts.push_back(u.front());
    RoofPanelExtent(face, a.Orientation, a.Direction, int32_t(u.size()), pts, sizeA, sizeB);
    a.Width = sizeA;
    a.Depth = sizeB;
    m.Ropl[First] = a;
    m.Ropl[Second].Mark = 1;
    // The frame records of the panel that goes would be left pointing at nothing.
    if (b.PanelNo != a.PanelNo) {
        if (MarkPanelFramesOfPanel(b.PanelNo) > 0) PurgeMarkedPanelFrames();
        if (MarkUrethanePortsOfPanel(b.PanelNo) > 0) PurgeMarkedUrethanePorts();
        if (MarkScrewNailHolesOfPanel(b.PanelNo) > 0) PurgeMarkedScrewNailHoles();
        if (MarkLiftingFixturesOfPanel(b.PanelNo) > 0) PurgeMarkedLiftingFixtures();
    }
    if (CommandKind == 50)
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
            TRoplRec& s = m.Ropl[i];
            if (IsLayerKind(s.Kind) && (s.PanelNo == a.PanelNo || s.PanelNo == b.PanelNo)) s.Mark = 1;
        }
    PurgeMarkedRopl();
    return true;
}

bool FindRoplStrip(int Axis, Integer Panel, bool MarkOthers, std::vector<TPoint2D>& Points, TSegment2D& SideA,
                   TSegment2D& SideB) {
    BuildingModel& m = Model();
    const TRoplRec p = m.Ropl[Panel];
    const Integer faceIndex = FindRoofFace(RoofMemberCategory(p.Kind), p.FaceNo);
    if (faceIndex == 0) return false;
    const TRoofFaceRec face = m.RoofFaces[faceIndex];
    const bool column = Axis != 0;
    auto across = [column](const TPoint2D& q) { return column ? q.X : q.Y; };
    auto along = [column](const TPoint2D& q) { return column ? q.Y : q.X; };
    auto point = [column](double ac, double al) { return column ? TPoint2D{ac, al} : TPoint2D{al, ac}; };

    const std::vector<TPoint2D> panel = PanelRing(p);
    double lo = across(panel[0]), hi = lo;
    for (const TPoint2D& q : panel) lo = std::min(lo, across(q)), hi = std::max(hi, across(q));
    std::vector<TPoint2D> ring;
    const int32_t n = std::clamp<Integer>(Integer(face.PointCount), 0, 50);
    for (int32_t k = 0; k <= n && n >= 3; ++k) ring.push_back(face.Outline.get(size_t(k)));
    if (ring.size() < 4) return false;
    double alongLo = along(ring[0]), alongHi = alongLo;
    for (const TPoint2D& q : ring) alongLo = std::min(alongLo, along(q)), alongHi = std::max(alongHi, along(q));

    bool cornerLo = false, cornerHi = false;
    double cLo = 0, cHi = 0, dLo = 0, dHi = 0;
    for (size_t k = 0; k + 1 < ring.size(); ++k) {
        const double c = across(ring[k]);
        if (c <= lo + 100) {
            if (!cornerLo || std::fabs(c - lo) < dLo) cornerLo = true, cLo = c, dLo = std::fabs(c - lo);
        } else if (c >= hi - 100) {
            if (!cornerHi || std::fabs(c - hi) < dHi) cornerHi = true, cHi = c, dHi = std::fabs(c - hi);
        }
    }
    Integer lineLo = 0, lineHi = 0;
    double lLo = 0, lHi = 0;
    const auto& lines = m.RoofRec40;
    for (int32_t i = 1; i <= lines.Count(); ++i) {
        const TRoofRec40 l = lines[i];
        if (l.Tag != 2 || l.FaceNo != face.FaceNo) continue;
        const TPoint2D a = l.P1, b = l.P2;
        if (std::fabs(across(a) - across(b)) > 10) continue;
        if (across(a) <= lo + 100) {
            if (lineLo == 0 || std::fabs(across(a) - lo) < lLo) lineLo = i, lLo = std::fabs(across(a) - lo);
        } else if (across(b) >= hi - 100) {
            if (lineHi == 0 || std::fabs(across(b) - hi) < lHi) lineHi = i, lHi = std::fabs(across(b) - hi);
        }
    }
    if ((lineLo == 0 && !cornerLo) || (lineHi == 0 && !cornerHi)) return false;
    // A bounding line must reach the face boundary at both its ends.
    auto crossesFace = [&](Integer li) {
        const TRoofRec40 l = lines[li];
        for (const TPoint2D end : {TPoint2D(l.P1), TPoint2D(l.P2)}) {
            bool reached = false;
            for (size_t k = 0; !reached && k + 1 < ring.size(); ++k) {
                TPoint2D x;
                reached = Seg_Cross(l.P1, l.P2, ring[k], ring[k + 1], x) != -1 && Pt_IsNear(x, end);
            }
            if (!reached) return false;
        }
        return true;
    };
    if ((lineLo != 0 && !crossesFace(lineLo)) || (lineHi != 0 && !crossesFace(lineHi))) return false;
    const double low = lineLo != 0 ? across(TPoint2D(lines[lineLo].P1)) : cLo;
    const double high = lineHi != 0 ? across(TPoint2D(lines[lineHi].P2)) : cHi;
    SideA = {point(low, alongLo), point(low, alongHi)};
    SideB = {point(high, alongLo), point(high, alongHi)};

    const std::vector<TPoint2D> strip = {point(low, alongLo), point(high, alongLo), point(high, alongHi),
                                         point(low, alongHi), point(low, alongLo)};
    std::vector<TPoint2D> part;
    const int32_t rings = Poly_Boolean(strip.data(), 4, ring.data(), int32_t(ring.size()) - 1, 1);
    for (int32_t k = 1; k <= rings && part.empty(); ++k) {
        std::vector<TPoint2D> r;
        int32_t high2 = 0;
        Poly_GetP(k, r, high2);
        if (r.size() >= 2 && !Pt_IsNear(r.front(), r.back())) r.push_back(r.front());
        if (Poly_OverlapSingle(r.data(), int32_t(r.size()), panel.data(), int32_t(panel.size())) != 0) part = r;
    }
    Poly_FreeWork();
    if (part.empty()) return false;

    bool result = false;
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        if (i == Panel) continue;
        TRoplRec& q = m.Ropl[i];
        if (q.Floor != p.Floor || q.FaceNo != p.FaceNo || q.Kind != p.Kind) continue;
        const std::vector<TPoint2D> qr = PanelRing(q);
        if (qr.size() < 4 || Poly_OverlapSingle(part.data(), int32_t(part.size()), qr.data(), int32_t(qr.size())) == 0)
            continue;
        if (q.Mark == 0) q.Mark = 3;
        result = true;
        bool onA = false, onB = false, off = false;
        for (size_t k = 0; k + 1 < qr.size(); ++k) {
            if (std::fabs(across(qr[k]) - across(qr[k + 1])) > 10) continue;
            const bool a = Seg_Relation(SideA.P1, SideA.P2, qr[k], qr[k + 1], 10, 100, 1);
            const bool b = Seg_Relation(SideB.P1, SideB.P2, qr[k], qr[k + 1], 10, 100, 1);
            onA = onA || a, onB = onB || b, off = off || (!a && !b);
        }
        // A neighbour wider than the strip on one side only still belongs to it.
        if (off && onA == onB) {
            result = false;
            break;
        }
    }
    if (result) Points = part;
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        TRoplRec& q = m.Ropl[i];
        if (q.Mark == 3) q.Mark = result && MarkOthers ? 1 : 0;
    }
    return result;
}

bool RoplFitsFace(int Mode, Integer Panel) {
    std::vector<TPoint2D> part;
    TSegment2D a{}, b{};
    return FindRoplStrip(Mode, Panel, false, part, a, b);
}

void MarkRoplFitAfterMove(Byte Kind, Byte Floor) {
    BuildingModel& m = Model();
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec r = m.Ropl[i];
        if (r.Mark != 0 || r.Kind != Kind || r.Floor != Floor) continue;
        if (RoplFitsFace(-1, i) || RoplFitsFace(0, i)) m.Ropl[i].Mark = 1;
    }
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        TRoplRec& r = m.Ropl[i];
        if (r.Mark == 0)
            r.Mark = 2;
        else if (r.Mark == 1)
            r.Mark = 0;
    }
}

namespace {

std::vector<std::vector<TPoint2D>> Difference(const std::vector<TPoint2D>& A, const std::vector<TPoint2D>& B) {
    std::vector<std::vector<TPoint2D>> out;
    const int32_t rings = Poly_Boolean(A.data(), int32_t(A.size()) - 1, B.data(), int32_t(B.size()) - 1, 2);
    for (int32_t k = 1; k <= rings; ++k) {
        std::vector<TPoint2D> r;
        int32_t high = 0;
        Poly_GetP(k, r, high);
        if (r.size() >= 2 && Pt_IsNear(r.front(), r.back())) r.pop_back();
        if (r.size() >= 3) out.push_back(std::move(r));
    }
    Poly_FreeWork();
    return out;
}

void SetOutline(TRoplRec& r, const std::vector<TPoint2D>& ring) {
    r.PointCount = static_cast<Byte>(ring.size());
    for (size_t k = 0; k < ring.size(); ++k) r.Outline.set(k, ring[k]);
    r.Outline.set(ring.size(), ring.front());
}

// A new piece of panel From: all its fields but the identifier, frame and outline.
void AddPiece(const TRoplRec& From, const std::vector<TPoint2D>& Ring, Integer Face, Integer Eave) {
    TRoplRec r = From;
    if (!IsLayerKind(r.Kind)) r.PanelNo = NewPanelFrameId();
    const int32_t i = AddRopl(r, Ring, {});
    TRoplRec& n = Model().Ropl[i];
    n.Name = From.Name;
    n.Flags = From.Flags;
    n.Mark = 1;
    RefreshRoplEdges(i, Face, Eave);
}

}  // namespace

Byte DivideMarkedRoofPanels(const TPoint2D& P) {
    BuildingModel& m = Model();
    if (m.Ropl.Count() == 0) return 0;
    TPoint2D lo = m.Ropl[1].Outline.get(0), hi = lo;
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec r = m.Ropl[i];
        for (size_t k = 0; k < std::min<size_t>(r.PointCount, kPanelCorners); ++k) {
            const TPoint2D q = r.Outline.get(k);
            if (q.X < lo.X - 1e-4) lo.X = q.X;
            else if (q.X > hi.X + 1e-4) hi.X = q.X;
            if (q.Y < lo.Y - 1e-4) lo.Y = q.Y;
            else if (q.Y > hi.Y + 1e-4) hi.Y = q.Y;
        }
    }
    auto rect = [](double x1, double y1, double x2, double y2) {
        return std::vector<TPoint2D>{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
    };
    Byte result = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const bool vertical = pass == 0;
        const double c = vertical ? P.X : P.Y, a = vertical ? lo.X : lo.Y, b = vertical ? hi.X : hi.Y;
        if (!(a < c - 1e-4 && c < b - 1e-4)) continue;
        const TPoint2D l1 = vertical ? TPoint2D{P.X, lo.Y} : TPoint2D{lo.X, P.Y};
        const TPoint2D l2 = vertical ? TPoint2D{P.X, hi.Y} : TPoint2D{hi.X, P.Y};
        const std::vector<TPoint2D> cutA = vertical ? rect(P.X, lo.Y, hi.X, hi.Y) : rect(lo.X, P.Y, hi.X, hi.Y);
        const std::vector<TPoint2D> cutB = vertical ? rect(lo.X, lo.Y, P.X, hi.Y) : rect(lo.X, lo.Y, hi.X, P.Y);
        const int32_t present = m.Ropl.Count();
        for (int32_t i = 1; i <= present; ++i) {
            TRoplRec r = m.Ropl[i];
            if (r.Mark != 1) continue;
            Integer face = 0, eave = 0;
            PanelFaceAndEave(r, face, eave);
            if (face == 0 || eave == 0) continue;
            const std::vector<TPoint2D> outline = PanelRing(r);
            if (outline.size() < 4) continue;
            bool crossed = false;
            for (size_t t = 0; !crossed && t + 1 < outline.size(); ++t) {
                TPoint2D x;
                const int32_t k = Seg_Cross(l1, l2, outline[t], outline[t + 1], x);
                crossed = k == 2 || k == 3;
            }
            if (!crossed) continue;
            const auto keep = Difference(outline, cutA);
            if (keep.empty()) continue;
            const auto other = Difference(outline, cutB);
            // A piece the record cannot hold refuses the whole cut of this panel.
            bool fits = true;
            for (const auto* set : {&keep, &other})
                for (const auto& ring : *set) fits = fits && ring.size() <= kPanelCorners;
            if (!fits) continue;

            if (r.Kind == kSheathingArea)
                for (int32_t j = 1; j <= m.Ropl.Count(); ++j) {
                    TRoplRec& s = m.Ropl[j];
                    if (s.Mark != 0 || s.FaceNo != r.FaceNo || s.Kind != cKindSheathing) continue;
                    const std::vector<TPoint2D> sp = PanelRing(s);
                    bool inside = sp.size() >= 4;
                    for (size_t k = 0; inside && k + 1 < sp.size(); ++k)
                        inside = Poly_PointInside(sp[k], outline.data(), int32_t(outline.size()) - 1) != 0;
                    if (inside) s.Mark = 2;
                }
            SetOutline(r, keep[0]);
            m.Ropl[i] = r;
            RefreshRoplEdges(i, face, eave);
            r = m.Ropl[i];
            if (!IsLayerKind(r.Kind)) {
                for (int32_t j = 1; j <= m.Ropl.Count(); ++j) {
                    TRoplRec& s = m.Ropl[j];
                    if (j != i && s.Mark == 0 && s.PanelNo == r.PanelNo && IsLayerKind(s.Kind)) s.Mark = 2;
                }
                if (MarkPanelFramesOfPanel(r.PanelNo) > 0) PurgeMarkedPanelFrames();
                if (MarkUrethanePortsOfPanel(r.PanelNo) > 0) PurgeMarkedUrethanePorts();
                if (MarkScrewNailHolesOfPanel(r.PanelNo) > 0) PurgeMarkedScrewNailHoles();
                if (MarkLiftingFixturesOfPanel(r.PanelNo) > 0) PurgeMarkedLiftingFixtures();
            }
            for (size_t k = 1; k < keep.size(); ++k) AddPiece(r, keep[k], face, eave);
            for (const auto& ring : other) AddPiece(r, ring, face, eave);
            result = 255;
        }
    }
    if (result == 0) {
        ClearRoplMarks();
        return 0;
    }
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        TRoplRec& r = m.Ropl[i];
        r.Mark = r.Mark == 2 ? 1 : 0;
    }
    PurgeMarkedRopl();
    return result;
}
