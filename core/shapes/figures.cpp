/*
 * Draws figures made of CAD records at a position, scale, rotation and mirror, and fills in their
 * variable texts. Loading reads a DXF file into Records and measures them into Box, which serves
 * only the bounds; drawing combines Records with the current Placement. A TFigVar then adds one
 * child per text that begins with "?". Values flow from the Variables list into the children, and
 * a change in a child flows back through its Changed to the list and its outline. Children point
 * at records by index, so they must be rebuilt when Records is reloaded.
 */
#include "core/shapes/figures.h"

#include "core/shapes/dxf_reader.h"
#include "geometry/ex_canvas.h"
#include "geometry/point_lists.h"
#include "platform/canvas.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

void RegisterFigureClasses() {
    RegisterDataClasses({&TCustomDrawData::ClassInfo(), &TFigCadrec::ClassInfo(), &TFigVarText::ClassInfo(),
                         &TFigVar::ClassInfo()});
}

// --------------------------------------------------------------- TFigCadrec

const TDataClass& TFigCadrec::ClassInfo() {
    // Built on the first call and kept until the program ends, so its address can be handed to the
    // registry.
    static const TDataClass c{"TFigCadrec", []() -> TCustomData* { return new TFigCadrec; }};
    return c;
}

// The figure owns Records from here to its destructor. Constructed() is left to the public
// constructors, so it runs once, after the last class in the chain is set up.
TFigCadrec::TFigCadrec(const char* Class) : TCustomFigData(Class), Records(new TList_CadRec) { Spare = 0; }

TFigCadrec::~TFigCadrec() {
    // Runs while Records still exists, so whatever it sets off can still read the list.
    BeginDestroy();
    delete Records;
    Records = nullptr;
}

void TFigCadrec::Assign(const TSystemUniqData& Source) {
    TCustomFigData::Assign(Source);
    const auto* src = dynamic_cast<const TFigCadrec*>(&Source);
    if (!src) return;
    // Copies into this figure's own list; sharing the pointer would make both destructors delete
    // it.
    Records->Assign(*src->Records);
    Box = src->Box;
}

void TFigCadrec::Changed(TCustomData* Sender, int32_t Kind) {
    TCustomFigData::Changed(Sender, Kind);
    // Box already includes angle and mirror, so a change of the figure's own data makes it stale.
    if (Kind == cChgOwnData && Records) UpdateBox();
}

void TFigCadrec::UpdateBox() { CadRecordsBox(*Records, Angle, MirrorX != 0, MirrorY != 0, Box); }

void TFigCadrec::GetBounds(TRect2D& R) const {
    double ax = AbsX(), ay = AbsY();
    // A box without width gives the position alone.
    if (Box.MinX >= Box.MaxX) {
        R = {ax, ay, ax, ay};
        return;
    }
    // Scale divides: with AbsX 100, MinX -500 and a scale of 50, the left edge is 100 - 10 = 90.
    double s = EffectiveScale();
    R = {ax + Box.MinX / s, ay + Box.MinY / s, ax + Box.MaxX / s, ay + Box.MaxY / s};
}

TFigPlacement TFigCadrec::Placement() const {
    TFigPlacement p;
    p.PosX = AbsX();
    p.PosY = AbsY();
    p.Scale = EffectiveScale();
    p.Angle = Angle;
    p.MirrorX = MirrorX != 0;
    p.MirrorY = MirrorY != 0;
    return p;
}

void TFigCadrec::Draw(TCanvas& Canvas, TQPaintBox& PaintBox, bool) {
    DrawCadRecords(Canvas, PaintBox, *Records, Placement(), false);
}

void TFigCadrec::DrawXor(TCanvas& Canvas, TQPaintBox& PaintBox, double DX, double DY) {
    // With this pen mode a second drawing at the same offset removes the first. DX and DY are
    // added to the position, so the scale does not divide them.
    Canvas.Pen()->SetMode(pmNotXor);
    TFigPlacement p = Placement();
    p.PosX += DX;
    p.PosY += DY;
    DrawCadRecords(Canvas, PaintBox, *Records, p, true);
}

void TFigCadrec::DrawOn(TExCanvas& Canvas) {
    if (TBrush* b = Canvas.GetBrush()) b->SetStyle(bsClear);
    DrawCadRecordsOn(Canvas, *Records, Placement());
}

void TFigCadrec::Unload() {
    TCustomFigData::Unload();
    Records->Clear();
    Box = TCadBox{};
}

bool TFigCadrec::LoadFromFile(const std::string& Name) {
    FileName = Name;
    SetWidth(0);
    SetHeight(0);
    bool ok = false;
    if (LowerCase(ExtractFileExt(Name)) == ".dxf") {
        try {
            ok = ReadDxfFile(Name, TCadAttrTemplate{}, *Records) > 0;
        } catch (...) {
            // The read can fail with some records already in the list, so Box is brought into line
            // with them before the error goes on.
            UpdateBox();
            throw;
        }
    } else {
        Records->Clear();
    }
    UpdateBox();
    return ok;
}

// ------------------------------------------------------------------ TFigVar

const TDataClass& TFigVar::ClassInfo() {
    static const TDataClass c{"TFigVar", []() -> TCustomData* { return new TFigVar; }};
    return c;
}

void TFigVar::SetVariables(TStringList* List) {
    Variables = List;
    ApplyVariables();
}

// Removes the earlier children first, so a second call makes no duplicates. The "?" stays in the
// name: a text "?W" is looked up as "?W" in the list. Two records with the same text get two
// children that share one list entry.
void TFigVar::BuildVariableTexts() {
    RemoveVariableTexts();
    for (int32_t i = 0; i < Records->Count(); ++i) {
        if (!Records->Records(i).IsText()) continue;
        std::string text = Records->GetText(i);
        if (text.empty() || text[0] != '?') continue;
        auto* child = new TFigVarText;
        child->RecordIndex = i;
        child->SetParent(this);
        child->Name = text;
    }
    ApplyVariables();
}

void TFigVar::ApplyVariables() {
    for (int i = 0; i < Children->Count(); ++i) {
        auto* child = dynamic_cast<TFigVarText*>((*Children)[i]);
        if (!child) continue;
        child->SetValue(Variables ? Variables->Values(child->Name) : std::string());
        // Called directly, so the outline is rebuilt whether or not SetValue reports a change.
        UpdateVariableText(*child);
    }
}

void TFigVar::UpdateVariableText(TFigVarText& Child) {
    if (Variables) Variables->SetValue(Child.Name, Child.Value);
    const std::string& shown = Child.Value.empty() ? Child.Name : Child.Value;
    // The index may no longer fit the list, as after Unload clears it; the old outline then stays.
    if (Child.RecordIndex >= 0 && Child.RecordIndex < Records->Count())
        CadRecordOutline(Records->Records(Child.RecordIndex), shown, Angle, MirrorX != 0, MirrorY != 0,
                         *Child.Outline);
    Invalidate();
}

void TFigVar::RemoveVariableTexts() {
    // Goes backwards, so a child that leaves the list on deletion does not shift those still to be
    // visited. Children of other classes stay.
    for (int i = Children->Count() - 1; i >= 0; --i)
        if (auto* child = dynamic_cast<TFigVarText*>((*Children)[i])) delete child;
}

bool TFigVar::LoadFromFile(const std::string& Name) {
    bool ok = TFigCadrec::LoadFromFile(Name);
    // While the figure is suspended the children are left as they are, and the caller has to build
    // them later.
    if (!HasFlag(cDfSuspended)) BuildVariableTexts();
    return ok;
}

void TFigVar::Unload() {
    TFigCadrec::Unload();
    RemoveVariableTexts();
}

TFigPlacement TFigVar::ChildPlacement(const TFigVarText& Child) const {
    // Angle and mirror come from the figure, position and scale from the child, so a text can be
    // moved or resized alone but turns with its figure.
    TFigPlacement p = Placement();
    p.PosX = Child.AbsX();
    p.PosY = Child.AbsY();
    p.Scale = Child.EffectiveScale();
    return p;
}

void TFigVar::Draw(TCanvas& Canvas, TQPaintBox& PaintBox, bool HideEmpty) {
    Canvas.Font()->SetColor(clBlack);
    Canvas.Pen()->SetColor(clBlack);
    DrawCadRecords(Canvas, PaintBox, *Records, Placement(), false);
    for (int i = 0; i < Children->Count(); ++i) {
        TCustomData* c = (*Children)[i];
        if (auto* v = dynamic_cast<TFigVarText*>(c)) {
            if (v->RecordIndex < 0 || v->RecordIndex >= Records->Count()) continue;
            // An empty variable is either skipped or shown by its name in silver, as HideEmpty
            // says.
            if (v->Value.empty() && HideEmpty) continue;
            Canvas.Font()->SetColor(v->Value.empty() ? clSilver : clBlack);
            DrawCadRecord(Canvas, PaintBox, Records->Records(v->RecordIndex), ChildPlacement(*v), false,
                          v->Value.empty() ? v->Name : v->Value, Records->GetFontName(v->RecordIndex));
        } else if (auto* d = dynamic_cast<TCustomDrawData*>(c)) {
            d->Draw(Canvas, PaintBox, HideEmpty);
        }
    }
    Canvas.Font()->SetColor(clBlack);
}

void TFigVar::DrawOn(TExCanvas& Canvas) {
    DrawCadRecordsOn(Canvas, *Records, Placement());
    for (int i = 0; i < Children->Count(); ++i) {
        TCustomData* c = (*Children)[i];
        if (auto* v = dynamic_cast<TFigVarText*>(c)) {
            // Here an empty variable is always left out; its name is a placeholder that only Draw
            // shows.
            if (v->Value.empty() || v->RecordIndex < 0 || v->RecordIndex >= Records->Count()) continue;
            if (TFont* f = Canvas.GetFont()) f->SetColor(clBlack);
            DrawCadRecordOn(Canvas, Records->Records(v->RecordIndex), ChildPlacement(*v), v->Value);
        } else if (auto* d = dynamic_cast<TCustomDrawData*>(c)) {
            d->DrawOn(Canvas);
        }
    }
}

// -------------------------------------------------------------- TFigVarText

const TDataClass& TFigVarText::ClassInfo() {
    static const TDataClass c{"TFigVarText", []() -> TCustomData* { return new TFigVarText; }};
    return c;
}

void TFigVarText::Assign(const TSystemUniqData& Source) {
    TCustomFaceData::Assign(Source);
    // The index has meaning only against the parent's Records, so the copy needs a parent with the
    // same records in the same order.
    if (const auto* src = dynamic_cast<const TFigVarText*>(&Source)) RecordIndex = src->RecordIndex;
}

void TFigVarText::Changed(TCustomData* Sender, int32_t Kind) {
    TCustomFaceData::Changed(Sender, Kind);
    // Inhibited children stay silent, and one whose parent is no TFigVar has nothing to update.
    if ((Flags & cDfInhibit) != 0 || Kind != cChgOwnData) return;
    if (auto* fig = dynamic_cast<TFigVar*>(Parent)) fig->UpdateVariableText(*this);
}
