/*
 * Lets the user pick a member and toggle a code on the face nearest the pointer. A pick leads
 * through ceIndexPicked to ceConfirm, which builds the face lines in the step state and sets Step
 * to 1. Pointer moves then choose the nearest line and show it as a guide, and a click writes or
 * clears its code in the member's record. Step stays 1 after a click, so further faces can be
 * toggled until code 3 ends the choice. Step and Side steer both drawing and erasing of the guide,
 * so it has to be erased before either changes.
 */
#include "commands/edits/member_face_codes.h"

#include <array>
#include <limits>
#include <vector>

#include "commands/support/command_support.h"
#include "commands/support/member_highlight.h"
#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/post_faces.h"
#include "model/picking/element_pick.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/roof_records.h"
#include "platform/string_list.h"

namespace {

const std::vector<Byte> kPickKinds = {1, 88, 89, 2, 17, 18, 21, 15};

// The step state's fields under this command's names; the face lines use the
// first point array (start, end of line i at 2i - 2 and 2i - 1).
int32_t& PickIdx(TInpVar& V) { return V.Pick1; }
int32_t& FaceLineCount(TInpVar& V) { return V.Count1; }
int32_t& Side(TInpVar& V) { return V.Count2; }
TPoint2D& LineStart(TInpVar& V, int I) { return V.PointArrays[0][static_cast<size_t>(2 * I - 2)]; }
TPoint2D& LineEnd(TInpVar& V, int I) { return V.PointArrays[0][static_cast<size_t>(2 * I - 1)]; }

// Two bytes for each storey, one for each pair of opposite faces.
constexpr int32_t kStoreyBytes = 2;

uint8_t Toggled(uint8_t Current, uint8_t Code) { return Current == Code ? 0 : Code; }

// Fills the lines that NearestFaceLine and DrawChosenLine read. It must run again for each newly
// picked member, as the lines stay in the step state.
void BuildFaceLines(const BuildingModel& Building, TInpVar& V) {
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, PickIdx(V), info);
    const Integer index = ResolveMemberId(Building, PickIdx(V));
    std::array<TPoint2D, 5> p{};
    // Indexes 6000001 to 8000000 are the members drawn as a point with a turn, and they get four
    // lines. The others get two. The lower bound is exclusive because rows count from 1 above
    // their table's base.
    if (index > 6000000 && index <= 8000000) {
        PointMemberOutline(info.RefPoint, p, info.W + 5000, info.H + 5000, info.Angle);
        FaceLineCount(V) = 4;
        // Lines 1 to 4 are the faces the codes name, by the plan's compass:
        // the outline's edge that looks to each at the post's turn.
        const TPostFace order[4] = {TPostFace::South, TPostFace::North, TPostFace::East, TPostFace::West};
        for (int i = 1; i <= 4; ++i) {
            const size_t e = static_cast<size_t>(PostEdgeOfFace(order[i - 1], info.Angle));
            // The outline is a closed ring of five points, so edge 3 can take its end from p[4]
            // without wrapping round.
            LineStart(V, i) = p[e];
            LineEnd(V, i) = p[e + 1];
        }
    } else {
        // The outline is made 5000 wider than the member so that the guide lines stand clear of
        // its drawn faces. Only edges 0 to 1 and 2 to 3 are used; the two closing edges at the
        // ends carry no code.
        MemberOutline(info.P1, info.P2, info.W + 5000, p, 0, 0);
        FaceLineCount(V) = 2;
        LineStart(V, 1) = p[0], LineEnd(V, 1) = p[1];
        LineStart(V, 2) = p[2], LineEnd(V, 2) = p[3];
    }
}

// The face line nearest the point on its left; ties keep the lower number.
int NearestFaceLine(TInpVar& V, const TPoint2D& P) {
    int best = 0;
    double bestD = std::numeric_limits<int32_t>::max();
    for (int i = 1; i <= FaceLineCount(V); ++i) {
        const TPoint2D a = LineStart(V, i), b = LineEnd(V, i);
        // A line without length has no direction to measure a side from.
        if (a.X == b.X && a.Y == b.Y) continue;
        double side = 0, before = 0, along = 0;
        Pt_LineRelPos(a.X / 100, a.Y / 100, b.X / 100, b.Y / 100, P.X / 100, P.Y / 100, side, before, along);
        // The offset is compared with its sign, not by its size, so a line that yields a negative
        // value beats one that yields a small positive value.
        const double d = side * 100;
        if (LessEps(d, bestD, 1e-4)) {
            best = i;
            bestD = d;
        }
    }
    return best;
}

// The chosen face line as an XOR guide: drawn twice, it is gone.
void DrawChosenLine(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    // The same test governs drawing and erasing. An erase attempted after Step or Side was reset
    // would do nothing and leave the guide standing.
    if (V.Step != 1 || Side(V) < 1 || Side(V) > FaceLineCount(V)) return;
    if (auto guide = CommandGuide(Form, Box)) guide->Line(LineStart(V, Side(V)), LineEnd(V, Side(V)));
}

void EraseChosenLine(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawChosenLine(Form, Box, V);
    Shown = 0;
}

}  // namespace

uint8_t FaceCodeOfLine(int Side, int Kind) { return static_cast<uint8_t>(10 * ((Side - 1) % 2 + 1) + Kind); }
int FacePairOfLine(int Side) { return (Side - 1) / 2; }

bool ToggleMemberFaceCode(BuildingModel& Building, Integer OfsId, int Side, int Kind, int Storey) {
    const Integer index = ResolveMemberId(Building, OfsId);
    if (index <= 0 || Side < 1) return false;
    // One is subtracted first so that row 1000000 still counts to its own table. Index 7000003
    // gives base 7 and row 3.
    const int base = (index - 1) / 1000000;
    const Integer n = index - base * 1000000;
    const uint8_t code = FaceCodeOfLine(Side, Kind);
    BuildingModel& m = Building;
    auto line = [&](auto& Table) {
        if (Side > 2) return false;
        auto r = Table[n];
        r.AttrA = Toggled(r.AttrA, code);
        Table[n] = r;
        return true;
    };
    // A byte of storey 1..6 and pair 0 or 1.
    auto slot = [&](auto& Bytes) {
        if (Storey < 1 || Storey > 6 || Side > 4) return false;
        const size_t at = static_cast<size_t>((Storey - 1) * kStoreyBytes + FacePairOfLine(Side));
        Bytes[at] = Toggled(Bytes[at], code);
        return true;
    };
    // Line members keep one code byte, posts one per storey and face pair.
    switch (base) {
        case kBaseSill: return line(m.Sills);
        case kBaseSleeper: return line(m.Sleepers);
        case kBaseBeam: return line(m.Beams);
        case kBaseRosu: return line(m.Rosu);
        case kBaseColumn: {
            TColmRec r = m.Columns[n];
            // A refused storey or side leaves before the copy is stored, so the row keeps its
            // contents.
            if (!slot(r.SideData)) return false;
            m.Columns[n] = r;
            return true;
        }
        case kBaseTuka: {
            TTukaRec r = m.Tuka[n];
            if (!slot(r.Reserved129)) return false;
            m.Tuka[n] = r;
            return true;
        }
        default: return false;
    }
}

uint8_t Cmd_MemberFaceCode(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                           uint8_t, TInpVar& V, uint8_t& Shown) {
    switch (Event) {
        case cePress: case ceMove: case ceRelease: {
            TPoint2D p;
            const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
            if (code == 0 && V.Step == 1) {
                const int side = NearestFaceLine(V, p);
                if (side != Side(V)) {
                    // Erase, change Side, draw: the guide vanishes only if it is redrawn on the
                    // very line it was drawn on.
                    EraseChosenLine(Form, Box, V, Shown);
                    Side(V) = side;
                    DrawChosenLine(Form, Box, V);
                    if (side >= 1) Shown = 255;
                }
                return crNothing;
            }
            // Picking, toggling and cancelling act on the release, so one click cannot trigger
            // them twice.
            if (Event != ceRelease) return crNothing;
            if (code == 1 && V.Step == 0) {
                TStringList list;
                Byte end = 0;
                const Integer found = PickElementAt(Form.Building(), true, true, p, Form.PickDistance(), kPickKinds,
                                                    end, &list, nullptr, false);
                PickIdx(V) = found;
                return PostPickOrOfferCandidates(Form, found, list, PickIdx(V), false);
            }
            if (code == 1 && V.Step == 1) {
                EraseChosenLine(Form, Box, V, Shown);
                // The face is taken anew from the point of the click, so it does not depend on a
                // preceding move event.
                Side(V) = NearestFaceLine(V, p);
                const int kind = Op == cOpDanS_Dan ? 2 : 1;
                ToggleMemberFaceCode(Form.Building(), PickIdx(V), Side(V), kind, Form.CurrentFloor());
                DrawMemberByOfsID(Form, Box, false, PickIdx(V), 0);
                return crModelChanged;
            }
            if (code == 3 && V.Step == 1) {
                // The member is shown unselected and the guide removed while Step and Side are
                // still valid; the resets come last.
                DrawMemberByOfsID(Form, Box, true, PickIdx(V), 0);
                EraseChosenLine(Form, Box, V, Shown);
                Side(V) = 0;
                V.Step = 0;
            }
            return crNothing;
        }
        case ceConfirm:
            if (PickIdx(V) <= 0) return crNothing;
            BuildFaceLines(Form.Building(), V);
            Side(V) = 0;
            V.Step = 1;
            return crNothing;
        case ceRestart:
            // The guide is drawn afresh without an erase, and Shown is then set by the same
            // conditions that DrawChosenLine tests.
            Shown = 0;
            DrawChosenLine(Form, Box, V);
            if (V.Step == 1 && Side(V) >= 1 && Side(V) <= FaceLineCount(V)) Shown = 255;
            return crNothing;
        case ceCandidatePicked:
            PickIdx(V) = StepPickedCandidate(V);
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked:
            // The picked member shows selected while its face is chosen.
            DrawMemberByOfsID(Form, Box, true, PickIdx(V), 1);
            Form.PostCommandEvent(ceConfirm);
            return crNothing;
        default: return crNothing;
    }
}

void InstallMemberFaceCodeCommands(TCommandHandlerTable& Table) {
    // The table holds the handler under a string that differs from the function's name, so a
    // search for one does not find the other.
    Table.Install("Cmd_SectionMarkStop", Cmd_MemberFaceCode);
}
