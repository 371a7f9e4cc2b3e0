/*
 * Holds one figure read from a DXF file together with the text lines it shows, and paints it at
 * the sheet's corner. Load and SetTexts both pass the stored lines on to the figure, so they may
 * be called in either order. Range works apart from the loaded figure: it reads the file again
 * under the stored name and hands the texts and their positions to FrameRangeOf. The free
 * functions gather the values those texts can show and give access to the one shared frame.
 */
#include "editor/view/plan_frame.h"

#include <algorithm>

#include "core/shapes/cad_records.h"
#include "core/shapes/dxf_reader.h"
#include "core/shapes/figures.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "editor/view/frame_texts.h"
#include "geometry/ex_canvas.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/files.h"
#include "platform/string_list.h"

namespace {

TFigVar* NewFigure() {
    RegisterFigureClasses();
    return new TFigVar;
}

}  // namespace

TPlanFrame::TPlanFrame() : fFigure(NewFigure()), fTexts(new TStringList) {}

TPlanFrame::~TPlanFrame() {
    delete fFigure;
    delete fTexts;
}

void TPlanFrame::Load(const std::string& FileName) {
    try {
        fFigure->LoadFromFile(FileName);
    } catch (...) {
        // The name is set after Unload, so FileName and Range still refer to the file that failed
        // to load.
        fFigure->Unload();
        fFigure->FileName = FileName;
        throw;
    }
    fFigure->SetVariables(fTexts);
}

void TPlanFrame::Unload() { fFigure->Unload(); }

const std::string& TPlanFrame::FileName() const { return fFigure->FileName; }

bool TPlanFrame::Empty() const { return fFigure->Records->Count() == 0; }

void TPlanFrame::SetTexts(const std::vector<std::string>& Lines) {
    fTexts->Clear();
    for (const std::string& l : Lines) fTexts->Add(l);
    fFigure->SetVariables(fTexts);
}

void TPlanFrame::Draw(TExCanvas& Canvas, const TPoint2D& Origin, int32_t Scale) {
    if (Empty() || Scale <= 0) return;
    // The figure takes the reciprocal: a Scale of 5000 gives 0.0002. The test above keeps zero out
    // of this division.
    fFigure->SetScale(1.0 / Scale);
    fFigure->SetX(Origin.X);
    fFigure->SetY(Origin.Y);
    if (TPen* p = Canvas.GetPen()) {
        p->SetColor(clBlack);
        p->SetStyle(psSolid);
        p->SetMode(pmCopy);
    }
    if (TFont* f = Canvas.GetFont()) {
        f->SetName("ＭＳＰ ゴシック");
        f->SetColor(clBlack);
    }
    fFigure->DrawOn(Canvas);
    // The font name ends at this fixed value, not at the one found on entry, and the pen settings
    // and black font colour also stay.
    if (TFont* f = Canvas.GetFont()) f->SetName("ＭＳ 明朝");
}

std::optional<TSheetRange> TPlanFrame::Range() const {
    const std::string& name = fFigure->FileName;
    if (name.empty() || !FileExists(name)) return std::nullopt;
    TList_CadRec records;
    try {
        ReadDxfFile(name, TCadAttrTemplate{}, records);
    } catch (const Exception&) {
        // Unlike Load, a read error is not passed on here; the caller just gets no range.
        return std::nullopt;
    }
    std::vector<TFrameText> texts;
    for (int32_t i = 0; i < records.Count(); ++i) {
        const TCadRec& r = records.Records(i);
        if (!r.IsText()) continue;
        TPoint2D at;
        at.X = r.GetDouble(cCadX1);
        at.Y = r.GetDouble(cCadY1);
        texts.push_back({records.GetText(i), at});
    }
    return FrameRangeOf(texts);
}

double RoofSlopeOfFloor(const BuildingModel& M, int32_t I) {
    for (int32_t f = 1; f <= M.RoofFaces.Count(); ++f) {
        const TRoofFaceRec& face = M.RoofFaces[f];
        // Floor 1 looks for faces with Floor 2. The first match decides: if its roof body is not
        // found the result is -1, and later faces are not tried.
        if (face.Floor != I + 1) continue;
        const int32_t body = FindKeta(M, face.KetaID);
        if (body < 1 || body > M.Keta.Count()) return -1;
        return M.Keta[body].SlopeNum;
    }
    return -1;
}

TPlanFrame& PlanFrame() {
    // Built on the first call and shared from then on, so the window and the PDF draw the same
    // loaded file.
    static TPlanFrame frame;
    return frame;
}

TFrameTextSource ProjectFrameTextSource(const BuildingModel& M, const std::string& FloorText,
                                        const std::string& DrawingName, TDateTime When) {
    TFrameTextSource src;
    if (!gDataDir.empty()) {
        src.ProjectName = ExtractFileName(gDataDir);
        TBuilder owner;
        for (int i = 0; i < 10; ++i) src.Owner[static_cast<size_t>(i)] = owner.ReadItem(gDataDir, i);
    }
    src.Today = FormatDateTime("yyyy/mm/dd", When);
    src.Now = FormatDateTime("hh:nn", When);
    src.Module = OpenBuildInfo().Module;
    src.FloorText = FloorText;
    for (int i = 1; i <= std::min<int>(OpenBuildInfo().FloorCount, 5); ++i) {
        // Both lists grow together, so entry 0 of each belongs to floor 1. The top storey's height
        // needs the level above it: with two floors, level 3 is read.
        src.StoreyHeights.push_back(M.LevelHeight(i + 1) - M.LevelHeight(i));
        src.RoofSlopes.push_back(RoofSlopeOfFloor(M, i));
    }
    src.Scale = gScale;
    src.DrawingName = DrawingName;
    return src;
}
