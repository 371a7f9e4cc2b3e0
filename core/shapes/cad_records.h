#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/string_list.h"

class TCanvas;
class TExCanvas;
class TQPaintBox;
class TStream;
class TList_Point2D;
class TDrawingValues;

// Record kinds of a CAD record list.
enum : uint8_t {
    cCadPoint = 0,
    cCadLine = 1,
    cCadCircle = 2,
    cCadArc = 3,
    cCadText = 4,
    cCadPathPoint = 5,
    cCadRect = 6,
    cCadEllipse = 7,
};

// Byte offsets of the kind part. Geometry kinds: X1 Y1 Z1 X2 Y2 Z2 (a
// circle or an arc keeps radius, start and end angle where a line keeps
// X2 Y2 Z2).
enum : int {
    cCadX1 = 42,
    cCadY1 = 50,
    cCadZ1 = 58,
    cCadX2 = 66,
    cCadY2 = 74,
    cCadZ2 = 82,
    cCadRadius = 66,
    cCadStartAngle = 74,
    cCadEndAngle = 82,
    // text
    cCadUseDefaultFont = 82,
    cCadAlign = 84,
    cCadHeight = 85,
    cCadCharWidth = 89,
    cCadSpacing = 93,
    cCadTextAngle = 97,
    cCadFontKey = 101,
    cCadTextKey = 105,
    // path point
    cCadPenUp = 42,
    cCadPathX = 45,
    cCadPathY = 53,
};

// One drawing record of 116 bytes, stored byte for byte. The kind part is
// read and written through the typed accessors at the offsets above, so
// no reference to an unaligned field is ever made.
#pragma pack(push, 1)
struct TCadRec {
    uint8_t Reserved0[5];
    uint8_t Attr[27];  // offsets 5..31 of the caller's attribute template
    uint8_t LineStyle;
    uint8_t Color;
    uint8_t Reserved34[2];
    uint8_t Layer;
    uint8_t Reserved37[4];
    uint8_t Kind;
    uint8_t Body[74];

    double GetDouble(int Offset) const { return Get<double>(Offset); }
    void SetDouble(int Offset, double V) { Set(Offset, V); }
    float GetSingle(int Offset) const { return Get<float>(Offset); }
    void SetSingle(int Offset, float V) { Set(Offset, V); }
    int32_t GetInt(int Offset) const { return Get<int32_t>(Offset); }
    void SetInt(int Offset, int32_t V) { Set(Offset, V); }
    uint8_t GetByte(int Offset) const { return Get<uint8_t>(Offset); }
    void SetByte(int Offset, uint8_t V) { Set(Offset, V); }

    bool IsText() const { return Kind == cCadText; }

private:
    template <class T>
    T Get(int Offset) const {
        T v;
        std::memcpy(&v, reinterpret_cast<const uint8_t*>(this) + Offset, sizeof(T));
        return v;
    }
    template <class T>
    void Set(int Offset, T v) {
        std::memcpy(reinterpret_cast<uint8_t*>(this) + Offset, &v, sizeof(T));
    }
};
#pragma pack(pop)
static_assert(sizeof(TCadRec) == 116);
static_assert(offsetof(TCadRec, LineStyle) == 32 && offsetof(TCadRec, Color) == 33);
static_assert(offsetof(TCadRec, Layer) == 36 && offsetof(TCadRec, Kind) == 41 && offsetof(TCadRec, Body) == 42);

// The positions, sizes and angles that a record of its kind is drawn from,
// for the readers' check of what a drawing can hold.
void CadRecordValues(const TCadRec& Rec, TDrawingValues& V);

// The 36-byte attribute template copied into bytes 5..40 of new records.
struct TCadAttrTemplate {
    uint8_t Bytes[36] = {};
};
void ApplyCadTemplate(TCadRec& Rec, const TCadAttrTemplate& Template);

// Default text settings of records with UseDefaultFont.
struct TIni_MojiSyu {
    uint8_t Lead = 1;
    std::string FontName = "ＭＳ ゴシック";
    double Height = 3.0;
    double Width = 0.0;
    double Spacing = 0.0;
};
extern TIni_MojiSyu gDefaultMojiSyu;

// A flat list of CAD records with the pool of their texts (key = the
// line's object) and the layer names (position = layer number).
class TList_CadRec {
public:
    TList_CadRec() = default;
    virtual ~TList_CadRec() = default;
    TList_CadRec(const TList_CadRec&) = delete;
    TList_CadRec& operator=(const TList_CadRec&) = delete;

    virtual void Clear();
    virtual void Assign(const TList_CadRec& Source);
    // Damaged data (a negative count, a stream shorter than announced)
    // raises EInOutError and leaves the list empty.
    virtual void LoadFromStream(TStream& Stream);
    virtual void SaveToStream(TStream& Stream) const;
    virtual int32_t Add();
    virtual void InsertBlank(int32_t Index, int32_t N);
    virtual void Delete(int32_t Index);
    virtual void Exchange(int32_t I, int32_t J);

    int32_t Count() const { return fCount; }
    int32_t Capacity() const { return static_cast<int32_t>(fRecords.size()); }
    void SetCapacity(int32_t N);
    // Raises ERangeError outside 0 .. Count - 1.
    const TCadRec& Records(int32_t Index) const;
    TCadRec& RecordAt(int32_t Index);
    TCadRec* LastRecord();

    std::string GetFontName(int32_t Index) const;
    std::string GetText(int32_t Index) const;
    void SetText(int32_t Index, const std::string& Text);
    void SetFontName(int32_t Index, const std::string& Name);
    uint8_t LayerIndex(const std::string& Name);

    // Pool operations on a record's key field.
    int32_t PoolNewKey(const std::string& Text);
    std::string PoolGet(int32_t& Key) const;
    void PoolSet(int32_t& Key, const std::string& Text);
    void PoolFree(int32_t& Key);

    TStringList TextPool;
    TStringList Layers;

private:
    int PoolLine(int32_t Key) const;
    void ReleaseKeys(TCadRec& Rec);

    int32_t fCount = 0;
    std::vector<TCadRec> fRecords;
};

// Placement of a figure: absolute position, effective scale, angle in
// radians and the mirrors.
struct TFigPlacement {
    double PosX = 0, PosY = 0;
    double Scale = 1;
    double Angle = 0;
    bool MirrorX = false, MirrorY = false;
};

// Bounding box MinX, MinY, MaxX, MaxY; "empty" is +/-2147483647.
struct TCadBox {
    double MinX = 2147483647.0, MinY = 2147483647.0, MaxX = -2147483647.0, MaxY = -2147483647.0;
};

// The placed form of one record's angles and alignment code.
void PlaceArcAngles(double Start, double End, double Angle, bool MirrorX, bool MirrorY, double& OStart,
                    double& OEnd);
void PlaceTextAngle(double TextAngle, uint8_t Align, double Angle, bool MirrorX, bool MirrorY, double& OAngle,
                    uint8_t& OAlign);
// A figure point in world coordinates.
void PlaceCadPoint(const TFigPlacement& P, double X, double Y, double& WX, double& WY);

void DrawCadRecords(TCanvas& Canvas, TQPaintBox& PaintBox, const TList_CadRec& List, const TFigPlacement& P,
                    bool PixelText);
void DrawCadRecord(TCanvas& Canvas, TQPaintBox& PaintBox, const TCadRec& Rec, const TFigPlacement& P,
                   bool PixelText, const std::string& Text, const std::string& FontName);
void DrawCadRecordsOn(TExCanvas& Canvas, const TList_CadRec& List, const TFigPlacement& P);
void DrawCadRecordOn(TExCanvas& Canvas, const TCadRec& Rec, const TFigPlacement& P, const std::string& Text);
void CadRecordsBox(const TList_CadRec& List, double Angle, bool MirrorX, bool MirrorY, TCadBox& Box);
void CadRecordOutline(const TCadRec& Rec, const std::string& Text, double Angle, bool MirrorX, bool MirrorY,
                      TList_Point2D& Outline);
