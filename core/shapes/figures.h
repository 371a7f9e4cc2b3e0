#pragma once

#include <cstdint>
#include <string>

#include "core/shapes/cad_records.h"
#include "core/text/data_registry.h"

class TStringList;

// A drawing read from a DXF file and placed in the world at a position,
// scale, rotation and mirror.
class TFigCadrec : public TCustomFigData {
public:
    TFigCadrec() : TFigCadrec("TFigCadrec") { Constructed(); }
    ~TFigCadrec() override;
    static const TDataClass& ClassInfo();
    const char* ClassName() const override { return "TFigCadrec"; }
    TCustomData* CreateSame() const override { return new TFigCadrec; }

    void Assign(const TSystemUniqData& Source) override;
    void Changed(TCustomData* Sender, int32_t Kind) override;
    void GetBounds(TRect2D& R) const override;
    void Draw(TCanvas& Canvas, TQPaintBox& PaintBox, bool Flag) override;
    void DrawXor(TCanvas& Canvas, TQPaintBox& PaintBox, double DX, double DY) override;
    void DrawOn(TExCanvas& Canvas) override;
    void Unload() override;
    bool LoadFromFile(const std::string& FileName) override;

    // The placement the drawing routines take.
    TFigPlacement Placement() const;
    void UpdateBox();

    TList_CadRec* Records;
    TCadBox Box;

protected:
    explicit TFigCadrec(const char* Class);
};

class TFigVarText;

// A figure whose texts beginning with "?" are variables: each shows the
// value of its name from a Name=Value list, or its name in grey.
class TFigVar : public TFigCadrec {
public:
    TFigVar() : TFigVar("TFigVar") { Constructed(); }
    static const TDataClass& ClassInfo();
    const char* ClassName() const override { return "TFigVar"; }
    TCustomData* CreateSame() const override { return new TFigVar; }

    void Draw(TCanvas& Canvas, TQPaintBox& PaintBox, bool HideEmpty) override;
    void DrawOn(TExCanvas& Canvas) override;
    void Unload() override;
    bool LoadFromFile(const std::string& FileName) override;

    // List is the caller's and must outlive its use here.
    void SetVariables(TStringList* List);
    void BuildVariableTexts();
    void ApplyVariables();
    void UpdateVariableText(TFigVarText& Child);
    void RemoveVariableTexts();

    TStringList* Variables = nullptr;

protected:
    explicit TFigVar(const char* Class) : TFigCadrec(Class) {}

private:
    TFigPlacement ChildPlacement(const TFigVarText& Child) const;
};

// One variable text of a TFigVar: its name is the record's text.
class TFigVarText : public TCustomFaceData {
public:
    TFigVarText() : TFigVarText("TFigVarText") { Constructed(); }
    static const TDataClass& ClassInfo();
    const char* ClassName() const override { return "TFigVarText"; }
    TCustomData* CreateSame() const override { return new TFigVarText; }

    void Assign(const TSystemUniqData& Source) override;
    void Changed(TCustomData* Sender, int32_t Kind) override;

    int32_t RecordIndex = 0;

protected:
    explicit TFigVarText(const char* Class) : TCustomFaceData(Class) {}
};

// Registers this module's classes (and the base drawable) once.
void RegisterFigureClasses();
