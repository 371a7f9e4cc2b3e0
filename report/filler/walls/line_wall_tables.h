#pragma once

// Every wall line of one storey and direction with every wall on it, its
// make-up (facings, brace), openings, multipliers and wall quantity, by
// the performance method (kinds 28 to 31), for the N values (53 to 56)
// and by the building standard (50 to 52 and 19; kind 86 of the
// allowable-stress report with the storey and direction as parameters).

#include <string>

class BuildingModel;
class TKeisanWall;
class TStatement_Work;
struct TReportFillContext;

void FillLineWallRows(TStatement_Work& Work, const TReportFillContext& Context);

// The make-up of a wall as the per-line tables show it: facings with their
// grade marks, the brace label of its framing, openings.
struct TLineWallFacing {
    bool Present = false;
    std::string Label;
    double EffHeight = 0, Ratio = 0, NailFactor = 0, EffRatio = 0;
};

struct TLineWallText {
    TLineWallFacing Facing1, Facing2;
    bool BracePresent = false;
    std::string BraceLabel;
    double BraceAspect = 0, BraceRatio = 0;
    bool Fixed = false;
    bool HasOpening = false;
    double OpeningSum = 0;
    bool Oblique = false;
};

// The performance-method description; with KeepFixed a wall of a fixed
// multiplier keeps its facings and brace and only sets Fixed.
TLineWallText DescribeLineWall(const BuildingModel& Building, const TKeisanWall& W, bool KeepFixed);
