/*
 * Changes the dead load code of rooms, roof faces, walls and soffit ceilings that the user marks
 * on the plan. A click is turned into a list of displayed elements, hit-tested against it, and the
 * element found has its mark flipped; when several are hit, a candidate menu decides and its
 * answer comes back as a later event. Confirming opens a panel for the marked family and writes
 * the chosen code into the marked elements. Between events the state lives in TInpVar (the step,
 * the picked id, the marked family) and in the marks on the model records themselves. Step 0 means
 * that any family may be picked, step 1 that picking is held to the family already marked.
 */
#include "commands/calculation/dead_load_change.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "commands/support/command_support.h"
#include "core/masters/general_masters.h"
#include "core/operations/input_state.h"
#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/picking/pick_candidate_lines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "platform/mbcs.h"
#include "model/access/member_type_codes.h"
#include "core/masters/master_columns.h"

namespace {

constexpr int32_t kRoomBase = OfsBaseValue(kBaseRoom);
constexpr int32_t kFaceBase = OfsBaseValue(kBaseRoofFace);
constexpr int32_t kWallBase = OfsBaseValue(kBaseWall);
// Soffits sit in a 0-based list while the other three tables count from 1. The extra 1 makes the
// first soffit's id base + 1, just as the first room's id is its base + 1.
constexpr int32_t kSoffitBase = OfsBaseValue(kBaseNktn) + 1;  // + 0-based index
// Width of the id band of one family. The family of an id is found from its band alone, so an
// index must stay below this width and the bands must not overlap.
constexpr int32_t kRange = 1000000;
constexpr double kEps = 0.0001;

// These two accessors name the general-purpose fields that carry the pick and the marked family
// from one event to the next. Other code that writes Pick1 or Flag4 during the command would
// change what is toggled or confirmed.
int32_t& PickIdx(TInpVar& V) { return V.Pick1; }
uint8_t& MarkKind(TInpVar& V) { return V.Flag4; }

bool InRange(int32_t Id, int32_t Base) { return Id >= Base && Id < Base + kRange; }

// The soffit ceilings under their storage in the model's object lists.
TList_Nktn& Soffits(BuildingModel& Building) { return Building.Lists.Nktn; }

// The wall kinds of the master: 0 外壁, 1 内壁, 5 妻壁, the rest 雑壁.
uint8_t WallMarkKind(Byte WallType) {
    // Every wall type not listed falls into the last family, so a wall never comes back as lmNone,
    // which Toggle takes as "nothing was hit".
    switch (WallType) {
        case kWallOuter: return lmOuterWalls;
        case kWallInner: return lmInnerWalls;
        case kWallGable: return lmGableWalls;
        default: return lmOtherWalls;
    }
}

// The wall families' words, by mark kind 2..5.
const char* WallKindWord(uint8_t Kind) {
    switch (Kind) {
        case lmOuterWalls: return "外壁";
        case lmInnerWalls: return "内壁";
        case lmGableWalls: return "妻壁";
        default: return "雑壁";
    }
}

// The one roof class offered for picking. A face can have several records sharing a FaceNo, and
// listing one class keeps the others from turning up as extra candidates.
Byte UpperFaceClass() { return RoofMemberCategory(0); }

// Repeats the first point at the end unless the outline is already closed, comparing exactly. A
// triangle thus gives 4 entries, which is why callers demand at least 4 and pass size - 1 as the
// corner count. Empty input gives an empty ring.
std::vector<TPoint2D> Ring(const TPoint2D* Points, int32_t N) {
    std::vector<TPoint2D> r(Points, Points + N);
    if (!r.empty() && (r.front().X != r.back().X || r.front().Y != r.back().Y)) r.push_back(r.front());
    return r;
}

// Shoelace sum over X and Y, not halved, since callers need the sign alone. For (0,0), (2,0),
// (2,1) the terms are 0, 2 and 0, so the result is 2 for an area of 1; the reverse order gives -2.
// The modulo joins the last point to the first.
double SignedArea(const TList_Point3D& F) {
    double s = 0;
    const int32_t n = F.Count();
    for (int32_t i = 0; i < n; ++i) {
        const TPoint3D a = F.Items()[i], b = F.Items()[(i + 1) % n];
        s += a.X * b.Y - b.X * a.Y;
    }
    return s;
}

// Winding tells the faces apart: a positive area is an outline, anything else is a hole. A hit in
// a hole rejects the point at once, whereas a hit in an outline is only remembered, because a hole
// may still follow in the list. Result 2 of the point test counts for an outline but not for a
// hole.
bool OnSoffit(const TNktn& N, const TPoint2D& P) {
    bool inOuter = false;
    for (int32_t f = 0; f < N.Faces.Count(); ++f) {
        const TList_Point3D& face = N.Faces.Face(f);
        std::vector<TPoint2D> pts;
        for (int32_t k = 0; k < face.Count(); ++k) pts.push_back({face.Items()[k].X, face.Items()[k].Y});
        const std::vector<TPoint2D> ring = Ring(pts.data(), static_cast<int32_t>(pts.size()));
        if (ring.size() < 4) continue;
        const int where = Poly_PointInside(P, ring.data(), static_cast<int32_t>(ring.size()) - 1);
        if (SignedArea(face) > 0) {
            if (where >= 2) inOuter = true;
        } else if (where == 3) {
            return false;  // in a hole
        }
    }
    return inOuter;
}

// Rooms and roof faces keep their mark in the Mark field, walls and soffits in a flag bit. The
// default branch looks at walls of every family, not just the one asked for.
bool AnyMarked(BuildingModel& Building, uint8_t Kind) {
    auto& m = Building;
    switch (Kind) {
        case lmRooms:
            for (int32_t i = 1; i <= m.Rooms.Count(); ++i)
                if (m.Rooms[i].Mark == 1) return true;
            return false;
        case lmRoofFaces:
            for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
                if (m.RoofFaces[i].Mark == 1) return true;
            return false;
        case lmSoffits:
            for (int32_t i = 0; i < Soffits(Building).Count(); ++i)
                if (Soffits(Building).GetItem(i).Flags & kFlagMarked) return true;
            return false;
        default:
            for (int32_t i = 1; i <= m.Walls.Count(); ++i)
                if (m.Walls[i].Flags & kFlagMarked) return true;
            return false;
    }
}

void UnmarkSoffits(BuildingModel& Building) {
    for (int32_t i = 0; i < Soffits(Building).Count(); ++i) {
        TNktn& n = Soffits(Building).GetItem(i);
        n.Flags &= ~static_cast<Integer>(kFlagMarked);
    }
}

// Event 12: the element named by PickIdx flips its mark.
uint8_t Toggle(TEditorServices& Form, TOpeType Op, TInpVar& V) {
    auto& m = Form.Building();
    const int32_t id = PickIdx(V);
    MarkKind(V) = lmNone;
    if (InRange(id, kRoomBase) && id - kRoomBase >= 1 && id - kRoomBase <= m.Rooms.Count()) {
        // Rooms, faces and walls are changed on a copy, and the flip takes effect only when the
        // record is stored back. Soffits are edited in place through a reference.
        TRoomRec r = m.Rooms[id - kRoomBase];
        r.Mark = r.Mark == 0 ? 1 : 0;
        m.Rooms[id - kRoomBase] = r;
        MarkKind(V) = lmRooms;
    } else if (InRange(id, kFaceBase) && id - kFaceBase >= 1 && id - kFaceBase <= m.RoofFaces.Count()) {
        TRoofFaceRec f = m.RoofFaces[id - kFaceBase];
        f.Mark = f.Mark == 0 ? 1 : 0;
        m.RoofFaces[id - kFaceBase] = f;
        MarkKind(V) = lmRoofFaces;
    } else if (InRange(id, kWallBase) && id - kWallBase >= 1 && id - kWallBase <= m.Walls.Count()) {
        TWallRec w = m.Walls[id - kWallBase];
        w.Flags ^= kFlagMarked;
        m.Walls[id - kWallBase] = w;
        MarkKind(V) = WallMarkKind(w.WallType);
    } else if (InRange(id, kSoffitBase) && id - kSoffitBase < Soffits(Form.Building()).Count()) {
        TNktn& n = Soffits(Form.Building()).GetItem(id - kSoffitBase);
        n.Flags ^= static_cast<Integer>(kFlagMarked);
        MarkKind(V) = lmSoffits;
    }
    if (MarkKind(V) == lmNone) return crNothing;
    // The first mark fixes the family; when the last mark of that family is taken off, the step
    // returns to 0 and any family can be picked again. Clicking one room twice therefore goes 0,
    // 1, 0.
    if (V.Step == 0) V.Step = 1;
    else if (!AnyMarked(Form.Building(), MarkKind(V))) V.Step = 0;
    // The soffit operation works with a single click: the pick itself raises the confirm event, so
    // the panel opens without a separate confirmation.
    if (Op == cOpNktn_AdjChg) Form.DispatchNow(ceConfirm);
    return crRedraw;
}

TPanelChoices Choices(const TStringList& L) {
    TPanelChoices c;
    for (int i = 0; i < L.Count(); ++i) c.emplace_back(L.Strings(i), static_cast<int32_t>(L.Objects(i)));
    return c;
}

// Event 4: the page for the marked kind, then the chosen code into every
// marked element of the family.
uint8_t Confirm(TEditorServices& Form, TInpVar& V) {
    // Step 1 is the sign that something is marked, and MarkKind then says which single family the
    // page is for.
    if (V.Step != 1) return crNothing;
    auto& m = Form.Building();
    TDataWorkFile work;
    // Supplies the project's default codes, used below where an element's own code is -1, meaning
    // none set.
    work.Read(gDataDir);
    const auto& d = work.Danmen;
    const uint8_t kind = MarkKind(V);
    TPF301Reader& panel = CommandPanel(Form);
    auto callFor = [&](const std::string& Caption) { return PanelCallAtCursor(Form, Caption, false); };
    bool written = false;

    if (kind == lmRooms) {
        TLoadChangeRegionValues page;
        TStringList a, b;
        FillDeadLoadNames(1, a);
        FillDeadLoadNames(2, b);
        page.CeilingChoices = Choices(a);
        page.FloorChoices = Choices(b);
        // The first marked room in table order supplies the values shown on the page. The codes
        // chosen there then go to all marked rooms, whatever they had before.
        for (int32_t i = 1; i <= m.Rooms.Count(); ++i) {
            const TRoomRec r = m.Rooms[i];
            if (r.Mark != 1) continue;
            const Integer ceiling = RoomCeilingFinishCode(r), floor = RoomFloorFinishCode(r);
            page.CeilingCode = ceiling == -1 ? d.Ceiling : ceiling;
            page.FloorCode = floor == -1 ? d.Floor : floor;
            break;
        }
        // When the page is not accepted, marks and step stay as they are, so the user can confirm
        // again without picking anew. Roof faces and walls behave the same way.
        if (!panel.ReadLoadSetChgR(callFor("固定荷重変更"), page)) return crNothing;
        for (int32_t i = 1; i <= m.Rooms.Count(); ++i) {
            TRoomRec r = m.Rooms[i];
            if (r.Mark != 1) continue;
            r.Mark = 0;
            r.Attr692 = page.CeilingCode;
            r.Attr700 = page.FloorCode;
            m.Rooms[i] = r;
            written = true;
        }
    } else if (kind == lmRoofFaces) {
        TLoadChangeValues page;
        TStringList a;
        FillDeadLoadNames(0, a);
        page.Choices = Choices(a);
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            const TRoofFaceRec f = m.RoofFaces[i];
            if (f.Mark != 1) continue;
            page.LoadCode = f.LoadCode == -1 ? d.Roof : f.LoadCode;
            break;
        }
        if (!panel.ReadLoadSetChg(callFor("屋根固定荷重変更"), page)) return crNothing;
        // Only the clicked record of a face is marked, so the face numbers are gathered first and
        // the code is written in a second pass. One pass would miss a record of the same face that
        // stands before the marked one in the table.
        std::vector<Word> faces;
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            TRoofFaceRec f = m.RoofFaces[i];
            if (f.Mark != 1) continue;
            faces.push_back(f.FaceNo);
            f.Mark = 0;
            m.RoofFaces[i] = f;
        }
        // Every class record of a marked face carries the code.
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            TRoofFaceRec f = m.RoofFaces[i];
            const Word no = f.FaceNo;
            if (std::find(faces.begin(), faces.end(), no) == faces.end()) continue;
            f.LoadCode = page.LoadCode;
            m.RoofFaces[i] = f;
            written = true;
        }
    } else if (kind >= lmOuterWalls && kind <= lmOtherWalls) {
        TLoadChangeValues page;
        TStringList a;
        FillDeadLoadNames(3, a);
        page.Choices = Choices(a);
        std::string caption = "固定荷重変更";
        for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
            const TWallRec w = m.Walls[i];
            if ((w.Flags & kFlagMarked) == 0) continue;
            const uint8_t k = WallMarkKind(w.WallType);
            // The default follows the family of the first marked wall, and the same family word is
            // put in front of the caption, giving for example 外壁固定荷重変更. The break matters here: a
            // further round would add another word to the caption.
            const Integer def = k == lmOuterWalls ? d.OuterWall
                                : k == lmInnerWalls ? d.InnerWall
                                : k == lmGableWalls ? d.GableWall
                                                    : d.MinorWall;
            const Integer code = WallFrameLoadCode(w);
            page.LoadCode = code == -1 ? def : code;
            caption = std::string(WallKindWord(k)) + caption;
            break;
        }
        if (!panel.ReadLoadSetChg(callFor(caption), page)) return crNothing;
        for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
            TWallRec w = m.Walls[i];
            if ((w.Flags & kFlagMarked) == 0) continue;
            w.Flags &= ~kFlagMarked;
            w.Attr115 = page.LoadCode;
            m.Walls[i] = w;
            written = true;
        }
    } else if (kind == lmSoffits) {
        TLoadChangeValues page;
        TStringList a;
        FillDeadLoadNames(4, a);
        page.Choices = Choices(a);
        for (int32_t i = 0; i < Soffits(Form.Building()).Count(); ++i) {
            const TNktn& n = Soffits(Form.Building()).GetItem(i);
            if ((n.Flags & kFlagMarked) == 0) continue;
            page.LoadCode = n.LoadSettingId;
            break;
        }
        // Unlike the other families, soffits lose their marks when the page is not accepted. In
        // the single-click operation a leftover mark would make the next click on that soffit
        // switch it off, and the confirm that follows would find step 0 and do nothing.
        if (!panel.ReadLoadSetChg(callFor("軒裏天井固定荷重変更"), page)) {
            UnmarkSoffits(Form.Building());
            return crRedraw;
        }
        for (int32_t i = 0; i < Soffits(Form.Building()).Count(); ++i) {
            TNktn& n = Soffits(Form.Building()).GetItem(i);
            if ((n.Flags & kFlagMarked) == 0) continue;
            n.Flags &= ~static_cast<Integer>(kFlagMarked);
            n.LoadSettingId = page.LoadCode;
            written = true;
        }
    } else {
        return crNothing;
    }
    if (!written) return crNothing;
    // The dispatcher keeps the results of this command current; changed
    // loads must not leave old results showing as valid.
    if (Form.Results().Calculated) Form.Results().SetNeedsRecalc(1);
    return crModelChanged;
}

}  // namespace

// Cuts CP932 text to a byte limit without splitting a double-byte character. With a limit of 5,
// three double-byte characters come back as two (4 bytes), because the third would end at byte 6.
std::string CutToBytes(std::string_view Text, size_t Bytes) {
    size_t i = 0;
    while (i < Text.size()) {
        const size_t n = Cp932CharSize(Text, i);
        if (i + n > Bytes) break;
        i += n;
    }
    return std::string(Text.substr(0, i));
}

// The categories in use are 0 roof, 1 ceiling, 2 floor, 3 wall and 4 soffit. The list is emptied
// before the master is tested, so without a master the caller gets an empty list rather than old
// names.
void FillDeadLoadNames(int32_t Category, TStringList& List) {
    List.Clear();
    if (gMastEtcKajyu) gMastEtcKajyu->FillNamesWhere(TDeadLoadColumns::Part, Category, List);
}

// Collects the ids a click may hit, limited to elements now displayed. WallKind is either one of
// the two special values, for no walls or all walls, or a mark kind that the wall's own family
// must equal.
void ListShownLoadTargets(BuildingModel& Building, bool Rooms, bool Faces, int32_t WallKind, bool Soffits_,
                          TStringList& List) {
    List.Clear();
    auto& m = Building;
    if (Rooms)
        for (int32_t i = 1; i <= m.Rooms.Count(); ++i)
            if (m.Rooms[i].Flags & kFlagDisplayed) List.AddObject("", kRoomBase + i);
    if (Faces) {
        const Byte upper = UpperFaceClass();
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            const TRoofFaceRec f = m.RoofFaces[i];
            if ((f.Flags & kFlagDisplayed) && f.Layer == upper) List.AddObject(f.Name.str(), kFaceBase + i);
        }
    }
    if (WallKind != kNoWalls)
        for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
            const TWallRec w = m.Walls[i];
            if ((w.Flags & kFlagDisplayed) == 0) continue;
            if (WallKind != kAllWallFamilies && WallMarkKind(w.WallType) != WallKind) continue;
            List.AddObject(w.Name.str(), kWallBase + i);
        }
    if (Soffits_)
        for (int32_t i = 0; i < Soffits(Building).Count(); ++i)
            if (Soffits(Building).GetItem(i).Flags & kFlagDisplayed) List.AddObject("軒裏天井", kSoffitBase + i);
}

// Answers the id when exactly one element is hit. With two or more it answers -1 and leaves the
// choice in Candidates, so the caller must look at that list to tell "several" from "nothing". A
// click inside a room and close to a wall gives two candidates and thus -1.
int32_t PickLoadTargetAt(BuildingModel& Building, const TPoint2D& P, const TStringList& List, TStringList& Candidates,
                         double Dist) {
    Candidates.Clear();
    auto& m = Building;
    double best = Dist;
    int32_t answer = -1;
    // Walls are gathered apart because a nearer wall discards those found before it, while hits on
    // faces, rooms and soffits must all be kept.
    TStringList walls;
    for (int i = 0; i < List.Count(); ++i) {
        const auto id = static_cast<int32_t>(List.Objects(i));
        if (InRange(id, kFaceBase)) {
            const TRoofFaceRec f = m.RoofFaces[id - kFaceBase];
            std::vector<TPoint2D> pts;
            // The cap limits how many outline points are read, whatever PointCount says; rooms
            // have a lower cap of their own.
            for (int32_t k = 0; k < f.PointCount && k < 51; ++k) pts.push_back(f.Outline[k]);
            const auto ring = Ring(pts.data(), static_cast<int32_t>(pts.size()));
            if (ring.size() >= 4 && Poly_PointInside(P, ring.data(), static_cast<int32_t>(ring.size()) - 1) == 3) {
                answer = id;
                // The prefix takes 5 bytes in CP932, so the limit of 25 leaves 20 for the name, or
                // ten double-byte characters. The wall prefix takes 3 bytes and its limit is 23,
                // which leaves the same 20.
                AddMemberCsvLine(id, CutToBytes(std::string("屋根 ") + f.Name.str(), 25), f.Mark == 1, 0,
                                 Candidates, false);
            }
        } else if (InRange(id, kWallBase)) {
            const TWallRec w = m.Walls[id - kWallBase];
            const TPoint2D a = w.P1, b = w.P2;
            const double dist = DistancePointSegment(a.X, a.Y, b.X, b.Y, P.X, P.Y);
            // A nearer wall restarts the list, and walls equally near within kEps then join it.
            // With Dist 50 and walls at 30, 10 and 10, the first is listed, the second replaces it
            // and the third is added, leaving two candidates.
            if (LessEps(dist, best, kEps)) {
                answer = id;
                best = dist;
                walls.Clear();
            }
            if (LessEqEps(dist, best, kEps))
                AddMemberCsvLine(id, CutToBytes(std::string("壁 ") + w.Name.str(), 23), (w.Flags & kFlagMarked) != 0,
                                 0, walls, false);
        } else if (InRange(id, kRoomBase)) {
            const TRoomRec r = m.Rooms[id - kRoomBase];
            std::vector<TPoint2D> pts;
            for (int32_t k = 0; k < r.PointCount && k < 39; ++k) pts.push_back(r.Outline[k]);
            const auto ring = Ring(pts.data(), static_cast<int32_t>(pts.size()));
            if (ring.size() >= 4 && Poly_PointInside(P, ring.data(), static_cast<int32_t>(ring.size()) - 1) == 3) {
                answer = id;
                AddMemberCsvLine(id, "部屋", r.Mark == 1, 0, Candidates, false);
            }
        } else if (InRange(id, kSoffitBase) && id - kSoffitBase < Soffits(Building).Count()) {
            const TNktn& n = Soffits(Building).GetItem(id - kSoffitBase);
            if (OnSoffit(n, P)) {
                answer = id;
                AddMemberCsvLine(id, "軒裏天井", (n.Flags & kFlagMarked) != 0, 0, Candidates, false);
            }
        }
    }
    Candidates.AddStrings(walls);
    return Candidates.Count() >= 2 ? -1 : answer;
}

uint8_t Cmd_LoadSettingChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                              uint8_t, TInpVar& V, uint8_t&) {
    if (Op != cOpLoadSet_Chg && Op != cOpNktn_AdjChg) return crNothing;
    switch (Event) {
        case ceCandidatePicked:
            // The menu's answer arrives in PickTag, but Toggle reads only the picked id, so it is
            // copied there first. An index pick goes straight on with the id already held.
            PickIdx(V) = V.PickTag;
            return Toggle(Form, Op, V);
        case ceIndexPicked: return Toggle(Form, Op, V);
        case ceConfirm: return Confirm(Form, V);
        case ceEnd:
            if (Op == cOpNktn_AdjChg) UnmarkSoffits(Form.Building());
            return crNothing;
        default: break;
    }
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    if (pt.Code != 1) return crNothing;
    TStringList list, candidates;
    const bool all = Op == cOpLoadSet_Chg;
    // With nothing marked the whole plan is open to picking, or just the soffits in the soffit
    // operation. Once something is marked, only its family is listed, for walls even the same wall
    // kind. Confirm depends on this, as it opens one page for one family.
    if (V.Step == 0) {
        ListShownLoadTargets(Form.Building(), all, all, all ? kAllWallFamilies : kNoWalls, true, list);
    } else {
        const uint8_t k = MarkKind(V);
        const bool walls = k >= lmOuterWalls && k <= lmOtherWalls;
        ListShownLoadTargets(Form.Building(), k == lmRooms, k == lmRoofFaces, walls ? k : kNoWalls, k == lmSoffits,
                             list);
    }
    PickIdx(V) = PickLoadTargetAt(Form.Building(), pt.Raw, list, candidates, Form.PickDistance());
    if (PickIdx(V) >= 0) return Toggle(Form, Op, V);
    // No single answer but something under the pointer: the menu is shown, and the choice comes
    // back as ceCandidatePicked. A click that hits nothing leaves marks and step unchanged.
    if (candidates.Count() > 0) {
        std::vector<TCandidate> entries;
        for (int i = 0; i < candidates.Count(); ++i)
            entries.push_back({candidates.Strings(i), static_cast<int32_t>(candidates.Objects(i))});
        Form.ShowCandidateMenu(entries, true);
    }
    return crNothing;
}

void InstallDeadLoadCommands(TCommandHandlerTable& Table) { Table.Install("Cmd_LoadSettingChange", Cmd_LoadSettingChange); }
