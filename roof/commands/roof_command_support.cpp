/*
 * Serves the roof commands with small helpers that turn cursor positions, captions and lists into
 * the points and calls the editor services take. None of them keeps state: what they need comes in
 * as arguments, apart from the snap settings, which are read from the model's editor services.
 */
#include "roof/commands/roof_command_support.h"

#include <numbers>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "drawing/params/shape_input.h"
#include "model/picking/input_snap.h"
#include "model/picking/object_snap.h"
#include "model/services/editor_services.h"
#include "platform/exceptions.h"

TPF301Reader& RoofParameterPanel(TEditorServices& F) {
    TPF301Reader* p = F.Panel();
    if (!p) throw Exception("TPF301のｲﾝｽﾀﾝｽが無い");
    return *p;
}

TPoint2D RoofSnappedPlanPoint(const BuildingModel& Building, const TPoint2D& Raw) {
    TPoint2D s;
    SnapInputPoint(Building, Raw, false, s);
    // q starts as the input snap, so that point is the answer when SnapToModel leaves q as it was.
    TPoint2D q = s;
    SnapToModel(Building, ModelEditorServices().IsZoomUnchanged(), ModelEditorServices().GetSnapFlags(), Raw, q, s);
    return q;
}

void RoofGuideArrowHead(TShapeGuide& G, const TPoint2D& From, const TPoint2D& Tip) {
    const double d = Pt_Angle(Tip.X, Tip.Y, From.X, From.Y);
    // From (0, 0) and Tip (400, 0) give barbs 100 long, 30 degrees either side of the way back.
    const double len = Pt_Dist(From.X, From.Y, Tip.X, Tip.Y) / 4;
    if (len <= 0) return;
    const TPoint2D l = Pt_Polar(Tip, d + std::numbers::pi / 6, len), r = Pt_Polar(Tip, d - std::numbers::pi / 6, len);
    G.Line(Tip, l);
    G.Line(Tip, r);
    G.Line(l, r);
}

TPanelCall RoofPanelCallAt(TEditorServices& F, const std::string& Caption, bool Silent) {
    TPanelCall call;
    call.Caption = Caption;
    call.Silent = Silent;
    const TPoint at = F.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    return call;
}

void OfferRoofCandidates(TEditorServices& F, const TStringList& List) {
    std::vector<TCandidate> entries;
    for (int k = 0; k < List.Count(); ++k) entries.push_back({List.Strings(k), static_cast<int32_t>(List.Objects(k))});
    F.ShowCandidateMenu(entries, true);
}
