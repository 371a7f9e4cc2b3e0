#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"

class TCanvas;
class TKeisanSiki;

// The parts of a formula node, in order; a node owns the nodes it holds.
using TList_TKeisanSiki = std::vector<std::unique_ptr<TKeisanSiki>>;

// The kinds of a formula node (see TKeisanSiki).
enum TFormulaKind : int32_t {
    kFormulaRun = -1,  // a text run or a row of nodes
    kFormulaFraction = 0,
    kFormulaScriptsAfter = 1,
    kFormulaScriptsBefore = 2,
    kFormulaLimits = 3,
    kFormulaBrackets = 4,
    kFormulaRoot = 5,
    kFormulaBars = 6,
};

// One node of a typeset formula: a text run, a row of nodes or a construct
// (kind 0 fraction, 1 scripts after, 2 scripts before, 3 limits, 4 round
// brackets, 5 square root, 6 absolute-value bars) with up to two parts.
// Markup: "\/{a\/\b\/}" is a over b; each kind has an opening, separator and
// closing token made of a backslash, its character and "{", "\" or "}".
class TKeisanSiki {
public:
    TKeisanSiki() = default;
    TKeisanSiki(const TKeisanSiki&) = delete;
    TKeisanSiki& operator=(const TKeisanSiki&) = delete;

    // Binds the canvas (not owned); the pen becomes solid.
    void SetCanvas(TCanvas* ACanvas);
    void DrawFormula(const std::string& Face, TColor Color, double AFontHeight, double ACharWidth, double AAngle,
                     const std::string& AText, uint8_t Align, double X, double Y, double ACharSpacing,
                     uint8_t Style);
    void ResetFormula();
    void Parse(const std::string& S);

    TKeisanSiki* AddPart1Child(int32_t AKind);
    TKeisanSiki* AddPart2Child(int32_t AKind);
    TKeisanSiki* PrevSibling() const;
    TKeisanSiki* NextSibling() const;

    // Metrics: width, height, and the distance from the top to the axis.
    double Width() const;
    double Height() const;
    double Axis() const;
    // Y is the axis line, X the left edge.
    void Draw(double Y, double X) const;

    TCanvas* Canvas = nullptr;
    double Angle = 0;
    double FontHeight = 10;
    double CharWidth = 10;
    double CharSpacing = 0;
    int32_t Kind = kFormulaRun;
    std::string Text;
    double Scale = 1;
    double YDir = 1;
    TList_TKeisanSiki* Siblings = nullptr;
    TList_TKeisanSiki Part1;
    TList_TKeisanSiki Part2;

private:
    struct TMetrics {
        double W = 0, H = 0, A = 0;
    };
    TMetrics Metrics() const;
    static TMetrics ListMetrics(const TList_TKeisanSiki& List);
    static void DrawList(const TList_TKeisanSiki& List, double Y, double X);
    TKeisanSiki* AddChild(TList_TKeisanSiki& List, int32_t AKind);
    bool IsTextRun() const { return Kind == kFormulaRun && Part1.empty() && Part2.empty(); }
    // The run's text as drawn: without its last character when a limits
    // construct follows (that construct draws it).
    std::string RunText() const;
    std::string LastChar() const;
    double TextWidth(const std::string& S) const;
    double TextHeight(const std::string& S) const;
    void DrawText(const std::string& S, double X, double Y) const;
    void StrokeLine(int32_t Width, double X1, double Y1, double X2, double Y2) const;
    void StrokeArc(double CX, double CY, double R, double FromDeg, double ToDeg) const;
    void DrawBracketOrBar(bool Left, bool Bar, double X, double T, double B) const;
    mutable bool fMeasuring = false;
};

// Draws Text as a formula with the alignment code's point of its box on
// (X, Y): a node is made for the call and freed after it.
void DrawFormulaText(TCanvas& Canvas, const std::string& Face, TColor Color, double FontHeight, double CharWidth,
                     double CharSpacing, double Angle, uint8_t Style, const std::string& Text, uint8_t Align,
                     double X, double Y);
