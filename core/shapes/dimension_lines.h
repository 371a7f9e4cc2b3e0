#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "geometry/vector_math.h"
#include "platform/graphics.h"
#include "platform/lists.h"

class TExCanvas;
class TList_Line3D;
class TStream;
// The plan drawing's parameters of one redraw (declared by the plan drawing).
struct TDrawParam;

// What dimension lines need of the layers above them: the plan drawing,
// member geometry, the editor and the model install it at start-up (tests
// install a fake). Without it nothing is drawn.
class IDimensionServices {
public:
    virtual ~IDimensionServices() = default;
    // The pen colour of an element of a kind with its mark and flags.
    virtual TColor MemberColorDefault(int32_t Kind, uint8_t ColourMode, uint8_t Mark, int32_t Flags) const = 0;
    // The bracket A-B with its extension lines (lengths of the style values
    // times ExtSign) and the text; appends exactly its three segments to
    // Segments when given; draws only when Draw.
    virtual void DrawLabelledLine(TExCanvas& Canvas, const TPoint2D& A, const TPoint2D& B, bool Draw,
                                  TList_Line3D* Segments, const TDrawParam& Settings, const std::string& Text,
                                  TColor Colour, int32_t ExtSign) const = 0;
    // The editor's drawing scale (paper to model, at least 100).
    virtual int32_t DrawScale() const = 0;
    // Fields of the drawing parameters.
    virtual uint8_t DrawFloor(const TDrawParam& Settings) const = 0;
    virtual int32_t DisplayLayer(const TDrawParam& Settings) const = 0;
    virtual uint8_t ColourMode(const TDrawParam& Settings) const = 0;
};
void SetDimensionServices(const IDimensionServices* Services);
const IDimensionServices* DimensionServices();

// Kind of a dimension line made in an elevation (the section window owns it).
constexpr uint8_t kDimensionKindElevation = 2;

// The stored values a command gives a new dimension line.
struct TDimensionInit {
    uint8_t Floor = 0;
    double Angle = 0;
    int32_t Layers = 0;
    double LegModel = 0;  // the leg length in model units
    double Scale = 1;     // the drawing scale it was entered at
    uint8_t Kind = 0;
    int16_t CmdWord = 0;
    double Z1 = 0, Z2 = 0, Z3 = 0;
    uint8_t CmdByte = 0;
    int32_t CmdInt = 0;
    int32_t TextPosH = 0, TextPosV = 0;
    uint8_t TextPosKind = 0;
    int32_t Number = 0;
    std::array<uint8_t, 16> CmdPoint{};
    std::array<uint8_t, 8> CmdValue{};
    TPoint2D P1, P2, P3;
    std::string Text;
};

// One dimension line.
class TDimensions {
public:
    TDimensions();
    explicit TDimensions(const TDimensionInit& Init);
    virtual ~TDimensions();
    TDimensions(const TDimensions&) = delete;
    TDimensions& operator=(const TDimensions&) = delete;

    virtual void Assign(const TDimensions& Source);
    // One record of a list of that version; damaged data raises EInOutError.
    void ReadFromStream(int32_t Version, TStream& Stream, int32_t FixedSize = 0);
    void WriteToStream(TStream& Stream) const;
    int32_t RecordSize() const { return static_cast<int32_t>(Text.size()) + 179; }
    TSegment2D GetSegment() const { return {P1, P2}; }
    void SetSegment(const TSegment2D& Seg) {
        P1 = Seg.P1;
        P2 = Seg.P2;
    }
    // The dimension line A-B for a drawing scale.
    void OffsetLine(double Scale, TPoint2D& A, TPoint2D& B) const;
    std::string ShownText() const;
    void Draw(TExCanvas& Canvas, const TDrawParam& Settings, bool DoDraw, TList_Line3D* Collect);

    uint8_t Mark = 0;
    int32_t Flags = 0;
    uint8_t Floor = 0;
    double Angle = 0;
    int32_t Layers = 0;
    double LegLength = 0;
    uint8_t Kind = 0;
    int16_t CmdWord = 0;
    double Z1 = 0, Z2 = 0, Z3 = 0;
    uint8_t CmdByte = 0;
    int32_t CmdInt = 0;
    int32_t TextPosH = 0, TextPosV = 0;
    uint8_t TextPosKind = 0;
    int32_t Number = 0;
    std::array<uint8_t, 16> CmdPoint{};
    std::array<uint8_t, 8> CmdValue{};
    TPoint2D P1, P2, P3;
    std::string Text;
    std::array<uint8_t, 16> ExtraA{}, ExtraB{};
    std::unique_ptr<TList_Line3D> DrawnSegments;
};

constexpr int32_t cDimDrawnFlag = 1 << 10;

class TList_Dimensions : public TObjectList<TDimensions> {
public:
    int Add(const TDimensionInit& Init);
    int AddUntitled(TDimensionInit Init);
    TDimensions* GetItem(int Index) const { return Items(Index); }
    int32_t NextNumber() const;
    // Present false leaves the list as it is. A damaged list raises
    // EInOutError and leaves the list empty.
    void LoadFromStream(bool Present, TStream& Stream);
    void SaveToStream(TStream& Stream) const;
    void DrawAll(TExCanvas& Canvas, const TDrawParam& Settings);
    // The line nearest Point within MaxDistance, -1 none. With S1 and S2
    // apart it searches the lines made in an elevation of that section,
    // each standing on the height of its floor level in LevelHeights (the
    // building's levels 0..6; a line on any other floor is skipped).
    int32_t FindNearest(const std::array<double, 7>& LevelHeights, const TPoint2D& Point, double RangeFrom,
                        double RangeTo, const TPoint2D& S1, const TPoint2D& S2, double Height, double& Distance,
                        double Scale, double MaxDistance, int32_t Layer) const;
    bool DeleteMarked();
    void ClearMarks();
};
