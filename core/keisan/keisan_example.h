#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/keisan/keisan_row_list.h"

// Example figures of the calculation reports: while the plan, elevation and
// load-position drawings paint, they record here, in world coordinates, the
// primitives of one element of each kind; the report window lays them out
// with their names under them.

// One drawn primitive of a figure.
class TKeisanExampleZumen {
public:
    uint8_t Kind = 0;    // 0 line, 2 circle, 3 text (1 is not used)
    int32_t StyleA = 0;  // first line attribute of the recording routine; 0 for texts
    int32_t StyleB = 0;  // second line attribute; the height of a text
    double Radius = 0;   // of a circle
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // mm; a circle's centre or a text's anchor twice
    std::string Text;
};

constexpr uint8_t cExampleLine = 0;
constexpr uint8_t cExampleRect = 1;  // a rectangle over the two corners
constexpr uint8_t cExampleCircle = 2;
constexpr uint8_t cExampleText = 3;

// The items of one figure in drawing order.
class TList_KeisanExampleZumen : public TKeisanRowList<TKeisanExampleZumen> {
public:
    int32_t AddLine(int32_t StyleA, int32_t StyleB, double X1, double Y1, double X2, double Y2);
    int32_t AddCircle(int32_t StyleA, int32_t StyleB, double X, double Y, double Radius);
    int32_t AddText(int32_t StyleB, const std::string& Text, double X, double Y);
    int32_t AddItem(uint8_t Kind, int32_t StyleA, int32_t StyleB, double Radius, double X1, double Y1, double X2,
                    double Y2, const std::string& Text);
    // Shifts every item so that the smallest X and Y of their points become
    // 0 (a circle's radius does not count).
    void NormalizeToOrigin();
};

// Report figure kinds (1..31) that sort or compare apart.
enum TReportFigureKind : uint8_t {
    kFigureHardwareText = 23,  // a joint's hardware names as text
    kFigureWallFraming = 31,   // 間柱
};

// One figure.
class TKeisanExample {
public:
    uint8_t Kind = 0;     // 1..31; 0 sorts last
    int32_t Number = 0;   // second sort key, such as a room's storey
    TList_KeisanExampleZumen Items;
    std::string Name;     // caption; a figure without one is dropped

    void SetKind(uint8_t AKind) { Kind = AKind; }
    void SetNumber(int32_t ANumber) { Number = ANumber; }
    void SetName(const std::string& AName) { Name = AName; }
};

// Sort key of a figure kind: kind k of 1..30 is (k - 1) * 100, kind 31
// (wall framing) 101, kind 0 and any unknown kind last.
int32_t FigureOrder(uint8_t Kind);

class TList_KeisanExample : public TKeisanRowList<TKeisanExample> {
public:
    // Appends a new empty figure and returns its index.
    int32_t AddNew();
    // Deletes figure Index and returns false when another figure has the
    // same name and the same items (kinds, points within the global
    // tolerance, texts); true when it stays.
    bool DropDuplicate(int32_t Index);
    // Deletes the unnamed figures and puts the rest in report order.
    void DeleteUnnamed();
};

// The one figure list of the program.
extern TList_KeisanExample gKeisanExample;
