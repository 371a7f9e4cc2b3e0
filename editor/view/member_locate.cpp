/*
 * Works out where the plan view should go for an error or a point, and which segments or crosses
 * mark the place. PlanErrorLocation or PlanPointLocation gives a centre, a size and the markers;
 * FitLocateView then adapts the size to the paint box, and LocateWindow turns centre and size into
 * corner coordinates. FlashSchedule supplies the drawing steps and their waits. Apart from these,
 * the unit holds the label list that the drawing code looks up by ID.
 */
#include "editor/view/member_locate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/texts/member_texts.h"
#include "geometry/tolerance.h"
#include "platform/sysutils.h"

namespace {

// Borrowed, not owned: the list has to live until another one or nullptr is installed. Each lookup
// reads it afresh, so a reloaded list in the same place takes effect at once.
const std::vector<TPatternLabel>* gLabels = nullptr;

constexpr double cNearMargin = 200000;  // 2 m
constexpr double cWideView = 500000;    // 5 m

bool InRange(int32_t K, int32_t Lo, int32_t Hi) { return K >= Lo && K <= Hi; }

// Kinds of the beam-size and span-table messages: located always, with a cross.
bool IsTableKind(int32_t K) {
    return InRange(K, 86, 89) || InRange(K, 91, 94) || InRange(K, 99, 120) || K == 130;
}

// A reference of four numbers "x1,y1,x2,y2"; anything else is left out.
bool FourNumbers(const std::string& Text, TSegment2D& S) {
    double v[4];
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t comma = Text.find(',', start);
        // The first three numbers need a comma after them and the fourth must have none, so
        // "1,2,3" fails at the third number and "1,2,3,4,5" at the fourth.
        if ((i < 3) != (comma != std::string::npos)) return false;
        std::string part = Text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        try {
            v[i] = StrToFloat(part);
        } catch (const Exception&) {
            return false;
        }
        start = comma + 1;
    }
    S = {{v[0], v[1]}, {v[2], v[3]}};
    return true;
}

struct TBox {
    // The limits start inverted, so the first point added sets all four and a box without points
    // is recognised by X1 > X2.
    double X1 = std::numeric_limits<double>::max(), Y1 = std::numeric_limits<double>::max();
    double X2 = -std::numeric_limits<double>::max(), Y2 = -std::numeric_limits<double>::max();
    bool Empty() const { return X1 > X2; }
    void Add(const TPoint2D& P) {
        X1 = std::min(X1, P.X), Y1 = std::min(Y1, P.Y), X2 = std::max(X2, P.X), Y2 = std::max(Y2, P.Y);
    }
};

// Half of a size as a whole number, as the view window takes it.
double Half(double V) { return DivTol(V, 2, 1e-11); }

}  // namespace

void InstallLabelList(const std::vector<TPatternLabel>* Labels) {
    gLabels = Labels;
    if (!Labels) {
        SetDrawingTypeLookup({});
        return;
    }
    SetDrawingTypeLookup([](int32_t Id, std::string& CommaText) {
        if (!gLabels) return false;
        for (const TPatternLabel& l : *gLabels)
            if (l.ID == Id) {
                CommaText = l.Text;
                return true;
            }
        return false;
    });
}

bool ExpandLabel(int32_t Id, const TDrawSize& Values, int32_t& Layout, int32_t& Style, std::string& Text) {
    // Cleared first, so a failed lookup does not leave the caller with values from an earlier
    // label.
    Layout = 0;
    Style = 0;
    Text.clear();
    return ExpandDrawingType(Id, Values, Layout, Text, Style);
}

TLocatePlan PlanErrorLocation(const TLocateError& E, const TMemberLineLookup& Line,
                              const TMemberOutlineLookup& Outline) {
    TLocatePlan p;
    p.Centre = E.Point;
    TBox box;
    double margin = 0;
    const int32_t k = E.Kind;
    // Here the references are member IDs. One that is not a number or has no line is skipped, and
    // the centre moves from the error point to the middle of the members found.
    if (k == 16) {
        p.Locate = true;
        for (const std::string& r : E.References) {
            TSegment2D s;
            int32_t id = 0;
            try {
                id = StrToInt(r);
            } catch (const Exception&) {
                continue;
            }
            if (!Line || !Line(id, s)) continue;
            p.Segments.push_back(s);
            box.Add(s.P1), box.Add(s.P2);
        }
        margin = cNearMargin;
        if (!box.Empty()) p.Centre = {(box.X1 + box.X2) / 2, (box.Y1 + box.Y2) / 2};
    } else if (k == 34) {
        // Here each reference carries the coordinates of a segment itself; malformed ones are
        // skipped and the centre stays at the error point.
        p.Locate = E.MemberId > 0;
        for (const std::string& r : E.References) {
            TSegment2D s;
            if (!FourNumbers(r, s)) continue;
            p.Segments.push_back(s);
            box.Add(s.P1), box.Add(s.P2);
        }
        margin = cWideView;
    } else if (k == 70 || k == 71 || InRange(k, 75, 78)) {
        p.Locate = E.MemberId > 0;
        std::vector<TSegment2D> edges;
        // The outline is asked for only when the member ID is positive and a lookup was supplied.
        if (p.Locate && Outline && Outline(E.MemberId, edges))
            for (const TSegment2D& s : edges) {
                p.Segments.push_back(s);
                box.Add(s.P1), box.Add(s.P2);
            }
        margin = cNearMargin;
    } else {
        p.Locate = IsTableKind(k) || E.MemberId > 0;
        p.Crosses.push_back(E.Point);
    }
    if (!box.Empty()) {
        // The margin is the total for both sides: members spanning 400000 in X with a margin of
        // 200000 give a width of 600000, which leaves 100000 on each side.
        p.ViewW = box.X2 - box.X1 + margin;
        p.ViewH = box.Y2 - box.Y1 + margin;
    } else {
        p.ViewW = p.ViewH = cWideView;
        // Reached with no marker when no reference or outline could be resolved; a cross at the
        // centre then stands in. The last branch above has already added its own cross.
        if (p.Segments.empty() && p.Crosses.empty()) p.Crosses.push_back(p.Centre);
    }
    return p;
}

TLocatePlan PlanPointLocation(const TPoint2D& Centre) {
    TLocatePlan p;
    p.Locate = true;
    p.Centre = Centre;
    p.ViewW = p.ViewH = cWideView;
    p.Crosses.push_back(Centre);
    return p;
}

void FitLocateView(double& W, double& H, int32_t PixelW, int32_t PixelH) {
    // Without a usable paint box the size is left as it is, which also avoids a division by zero.
    if (PixelW <= 0 || PixelH <= 0) return;
    // The larger side is kept and the other follows the pixels: W 600000 and H 300000 in 800 by
    // 600 pixels give H = 750 * 600 = 450000. Sides that are equal keep H.
    if (W > H + 1e-4) H = DivTol(W, PixelW, 1e-11) * static_cast<double>(PixelH);
    else W = DivTol(H, PixelH, 1e-11) * static_cast<double>(PixelW);
}

// A centre of (1000000, 500000) with W 500000 and H 300000 gives 750000, 350000, 1250000, 650000.
void LocateWindow(const TPoint2D& C, double W, double H, double Window[4]) {
    double hw = Half(W), hh = Half(H);
    Window[0] = C.X - hw;
    Window[1] = C.Y - hh;
    Window[2] = C.X + hw;
    Window[3] = C.Y + hh;
}

// Normally six steps that wait 3 * (400 + 300) = 2100 ms in total; with Shift held, three steps
// without a wait.
std::vector<TFlashStep> FlashSchedule(bool ShiftHeld) {
    std::vector<TFlashStep> s;
    for (int i = 0; i < 3; ++i) {
        if (ShiftHeld) {
            s.push_back({true, 0});
            continue;
        }
        s.push_back({true, 400});
        s.push_back({true, 300});
    }
    return s;
}
