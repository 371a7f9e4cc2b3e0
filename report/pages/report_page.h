#pragma once

// One report page in page millimetres: texts, lines, polygons, circles and
// arcs, bitmaps and framed drawings, with its page file <n>.dat.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "geometry/point_lists.h"
#include "geometry/vector_math.h"
#include "platform/byte_reader.h"
#include "platform/lists.h"
#include "platform/streams.h"

class TStatement_Page_Text {
public:
    TStatement_Page_Text() = default;
    virtual ~TStatement_Page_Text() = default;
    uint8_t Anchor = 1;  // 1..9, +100 for a formula
    uint8_t FontIndex = 0;
    std::string Text;
    double Angle = 0;  // radians
    TPoint2D Pos;
};

class TStatement_Page_Line {
public:
    TStatement_Page_Line() = default;
    virtual ~TStatement_Page_Line() = default;
    TPoint2D Start, End;
    uint8_t PenStyle = 0;
    int32_t PenWidth = 0;
    int32_t Color = 0;
};

class TStatement_Page_Polygon {
public:
    TStatement_Page_Polygon() = default;
    virtual ~TStatement_Page_Polygon() = default;
    uint8_t PenStyle = 0;
    int32_t PenWidth = 0;
    int32_t PenColor = 0;
    int32_t BrushColor = 0;
    uint8_t BrushStyle = 0;
    TList_Point2D Points;
};

class TStatement_Page_Circle {
public:
    TStatement_Page_Circle() = default;
    virtual ~TStatement_Page_Circle() = default;
    TPoint2D Centre;
    uint8_t PenStyle = 0;
    int32_t PenWidth = 0;
    int32_t PenColor = 0;
    int32_t BrushColor = 0;
    uint8_t BrushStyle = 0;
    double Radius = 0;
    double StartAngle = 0, EndAngle = 0;
};

class TStatement_Page_Bmp {
public:
    TStatement_Page_Bmp() = default;
    virtual ~TStatement_Page_Bmp() = default;
    std::string FileName;
    TPoint2D Corner1, Corner2;
};

// Two corner points of a rectangle on the page.
struct TPageFrame {
    TPoint2D P1, P2;
};

// What a drawing element of a page shows.
enum TPageDrawingKind : uint8_t {
    kDrawingPlan = 0,           // a pattern of the report's first drawing-pattern list
    kDrawingSection = 1,        // a pattern of the second (section) list
    kDrawingStressDiagram = 2,  // a stress diagram
};

class TStatement_Page_Zumen {
public:
    TStatement_Page_Zumen() = default;
    virtual ~TStatement_Page_Zumen() = default;
    std::string Name;
    std::string Param;
    uint8_t Kind = kDrawingPlan;
    uint8_t Flag1 = 0, Flag2 = 0;
    TPageFrame Frame1, Frame2;
};

class TList_Statement_Page_Text : public TObjectList<TStatement_Page_Text> {
public:
    int Add(uint8_t Anchor, uint8_t FontIndex, std::string_view Text, double Angle, TPoint2D Pos);
    TStatement_Page_Text* GetItem(int Index) const { return Items(Index); }
    void LoadFromStream(int32_t Version, TByteReader& Reader);
    void SaveToStream(TStream& Stream) const;
};

class TList_Statement_Page_Line : public TObjectList<TStatement_Page_Line> {
public:
    int Add(double X1, double Y1, double X2, double Y2, uint8_t PenStyle, int32_t PenWidth, int32_t Color);
    TStatement_Page_Line* GetItem(int Index) const { return Items(Index); }
    void LoadFromStream(int32_t Version, TByteReader& Reader);
    void SaveToStream(TStream& Stream) const;
};

class TList_Statement_Page_Polygon : public TObjectList<TStatement_Page_Polygon> {
public:
    int Add(uint8_t PenStyle, int32_t PenWidth, int32_t PenColor, int32_t BrushColor, uint8_t BrushStyle,
            const TList_Point2D* Points);
    TStatement_Page_Polygon* GetItem(int Index) const { return Items(Index); }
    void LoadFromStream(int32_t Version, TByteReader& Reader);
    void SaveToStream(TStream& Stream) const;
};

class TList_Statement_Page_Circle : public TObjectList<TStatement_Page_Circle> {
public:
    int Add(TPoint2D Centre, uint8_t PenStyle, int32_t PenWidth, int32_t PenColor, int32_t BrushColor,
            uint8_t BrushStyle, double Radius, double StartAngle, double EndAngle);
    TStatement_Page_Circle* GetItem(int Index) const { return Items(Index); }
    void LoadFromStream(int32_t Version, TByteReader& Reader);
    void SaveToStream(TStream& Stream) const;
};

class TList_Statement_Page_Bmp : public TObjectList<TStatement_Page_Bmp> {
public:
    int Add(std::string_view FileName, TPoint2D Corner1, TPoint2D Corner2);
    TStatement_Page_Bmp* GetItem(int Index) const { return Items(Index); }
    void LoadFromStream(int32_t Version, TByteReader& Reader);
    void SaveToStream(TStream& Stream) const;
};

class TList_Statement_Page_Zumen : public TObjectList<TStatement_Page_Zumen> {
public:
    // Merges into an element of the same name, parameter and kind unless the
    // kind is 2 (stress diagrams never merge); the element's index.
    int Add(std::string_view Name, std::string_view Param, uint8_t Kind, uint8_t Flag1, uint8_t Flag2,
            const TPageFrame& Frame1, const TPageFrame& Frame2);
    TStatement_Page_Zumen* GetItem(int Index) const { return Items(Index); }
    void LoadFromStream(int32_t Version, TByteReader& Reader);
    void SaveToStream(TStream& Stream) const;
};

class TStatement_Page {
public:
    TStatement_Page() = default;
    TStatement_Page(const TStatement_Page&) = delete;
    TStatement_Page& operator=(const TStatement_Page&) = delete;

    TList_Statement_Page_Text Texts;
    TList_Statement_Page_Line Lines;
    TList_Statement_Page_Polygon Polygons;
    TList_Statement_Page_Circle Circles;
    TList_Statement_Page_Bmp Bmps;
    TList_Statement_Page_Zumen Zumens;

    void Clear();
    std::string SaveToBytes() const;
    // False (and the page unchanged) for a foreign, undated or damaged image.
    bool LoadFromBytes(std::string_view Bytes);
};

// "<n>.dat".
std::string PageFileName(int32_t PageNo);

// The window's page buttons, which LoadPageFile updates when asked.
struct TPageButtons {
    bool PrevEnabled = false;
    bool NextEnabled = false;
    int32_t PageTotal = 0;  // the total the window shows
};

// Reads <n>.dat of the folder into the page. A missing, foreign or damaged
// file leaves the page as it was; false then. The buttons follow n when given.
bool LoadPageFile(TStatement_Page& Page, std::string_view ReportFolder, int32_t PageNo,
                  TPageButtons* Buttons = nullptr);
void SavePageFile(const TStatement_Page& Page, std::string_view ReportFolder, int32_t PageNo);
// Page file PageNo holding Bytes, a page's SaveToBytes.
void SavePageBytes(std::string_view Bytes, std::string_view ReportFolder, int32_t PageNo);
