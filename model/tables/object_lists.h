#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/shapes/cad_records.h"
#include "geometry/face_list.h"
#include "geometry/vector_math.h"
#include "model/tables/fix_id.h"
#include "platform/exceptions.h"
#include "platform/text_field.h"
#include "platform/types.h"

class TStream;
class TCustomDrawData;
class TList_Line3D;
class TList_Longint;
class TList_Point2D;
class TList_Point3D;

// Object lists of the model: growable lists owning one object per element.
// Positions are 0-based. Stream forms: object_list_streams.h.

template <class Item>
class TModelObjectList {
public:
    int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
    Item& GetItem(int32_t i) { return *fItems[Check(i)]; }
    const Item& GetItem(int32_t i) const { return *fItems[Check(i)]; }
    int32_t Add(std::unique_ptr<Item> item) {
        fItems.push_back(std::move(item));
        return Count() - 1;
    }
    int32_t Add(const Item& item) { return Add(std::make_unique<Item>(item)); }
    void Insert(int32_t i, std::unique_ptr<Item> item) {
        if (i < 0 || i > Count()) throw EListError("List index out of bounds (" + std::to_string(i) + ")");
        fItems.insert(fItems.begin() + i, std::move(item));
    }
    void Delete(int32_t i) { fItems.erase(fItems.begin() + static_cast<std::ptrdiff_t>(Check(i))); }
    void Clear() { fItems.clear(); }

    // Last identifier handed out (lists with a counter).
    Integer LastId = 0;
    // An item named by its list's address base plus its identifier
    // (Item::cAddressedAs names the list) takes no number of the next base;
    // the others run to the last 32-bit number. A counter at its end refuses
    // as an element counter does, so the command that asked is taken back.
    static constexpr Integer cLastId = requires { Item::cAddressedAs; } ? cLastElementID : INT32_MAX;
    Integer NextId() {
        if (LastId >= cLastId) throw EIdentifierCounterFull(CounterFullMessage());
        return ++LastId;
    }
    static std::string CounterFullMessage() {
        std::string what;
        if constexpr (requires { Item::cAddressedAs; }) what = std::string(Item::cAddressedAs) + "の";
        return what + "識別番号が上限の " + std::to_string(cLastId) + " に達しているため、これ以上追加できません。";
    }
    // As NextId, but a counter at its end hands out the lowest number no
    // item holds; refuses only when the list holds every number. Only for
    // the addressed lists: the free-number scan is sized by the counter's end.
    Integer NextOrFreeId()
        requires requires { Item::cAddressedAs; }
    {
        if (LastId < cLastId) return NextId();
        if (const Integer v = LowestFreeNumber(cLastId, [&](std::vector<bool>& used) {
                for (auto& p : fItems)
                    if (p->ID >= 1 && p->ID <= cLastId) used[size_t(p->ID)] = true;
            }))
            return v;
        return NextId();
    }
    Integer LargestId() const {
        Integer m = 0;
        for (auto& p : fItems)
            if (p->ID > m) m = p->ID;
        return m;
    }

private:
    size_t Check(int32_t i) const {
        if (i < 0 || i >= Count()) throw EListError("List index out of bounds (" + std::to_string(i) + ")");
        return static_cast<size_t>(i);
    }
    std::vector<std::unique_ptr<Item>> fItems;
};

// Numbering counters: six slots (1..6) per category 0..18.
class TWariNameDat {
public:
    Integer GetValue(int slot) const { return fValues[Check(slot)]; }
    void SetValue(int slot, Integer v) { fValues[Check(slot)] = v; }
    void Clear() { fValues.fill(0); }

private:
    static size_t Check(int slot) {
        if (slot < 1 || slot > 6) throw ERangeError("Range check error");
        return static_cast<size_t>(slot - 1);
    }
    std::array<Integer, 6> fValues{};
};

class TWariNameCnt {
public:
    static constexpr int kCategories = 19;
    TWariNameDat& GetCounter(int category) {
        if (category < 0 || category >= kCategories) throw ERangeError("Range check error");
        return fCats[static_cast<size_t>(category)];
    }
    void ClearAll() {
        for (auto& c : fCats) c.Clear();
    }
    void LoadFromStream(int32_t fileVersion, bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;

private:
    std::array<TWariNameDat, kCategories> fCats;
};

// DXF underlay figure: its entities and placement. The binding to the main
// window's reference figure belongs to the drawing layer; without one the
// absolute position is the relative one.
struct TDXFData {
    static constexpr const char* cAddressedAs = "図形データ";
    Integer ID = -1;
    Integer Flags = 0;
    Integer PatternSet = 0;
    Integer ShownStoreys = 0;
    Double ScaleNum = 1;
    Double ScaleDen = 1;
    std::string FileName;
    Double RelX = 0, RelY = 0;
    Double Scale = 1;
    bool FollowPosition = false;
    bool FollowScale = false;
    std::unique_ptr<TList_CadRec> Entities = std::make_unique<TList_CadRec>();
    // The figure variable the placement follows (not owned); none: the
    // relative values are absolute.
    const TCustomDrawData* Reference = nullptr;

    // dxf_underlays.cpp
    void SetX(Double V);
    void SetY(Double V);
    void SetScale(Double V);
    Double AbsX() const;
    Double AbsY() const;
    // The scale it is drawn at: the reference's when the scale follows and
    // there is one, 1 / DrawingScale (the drawing-scale value) when it follows
    // without one, else its own.
    Double DrawScale(Double DrawingScale) const;
    // Its entities' box in model units; false when it has none.
    bool ModelBounds(Double DrawingScale, TRect2D& R) const;
};

// User-placed position of an element's label on one storey.
struct TDrawPosi {
    Integer ID = 0;
    Integer Flags = 0;
    Integer Element = 0;
    Byte Storey = 0;
    Byte LabelKind = 0;
    Byte LabelSubKind = 0;
    Integer LabelNumber = 0;
    Byte PosSet = 0;
    TPoint3D Pos;
    Byte Pos2Set = 0;
    TPoint3D Pos2;
    Byte Shown = 1;
};

// Kinds of an insulation or board piece (PieceKind) by the face it covers;
// 3 to 6 are the outer-wall pieces.
enum TPieceKind : Byte {
    kPieceFloor = 0,         // 床
    kPieceFloorOutside = 1,  // 外気面床
    kPieceCeiling = 2,       // 天井
    kPieceOuterWall = 3,     // 外壁
    kPieceOpeningWall = 4,   // 開口外壁
    kPieceBalconyWall = 5,   // ﾊﾞﾙｺﾆｰ外壁
    kPieceGableWall = 6,     // 外壁 of a gable wall (kWallGable)
};

// Insulation piece.
struct TDanNet {
    static constexpr const char* cAddressedAs = "断熱材";
    Integer ID = 0;
    Integer Flags = 0;
    Byte PieceKind = 0;
    Integer Orientation = 0;
    TText<20> Name;
    Byte Storey = 0;
    Double Height = 0;
    Double Thickness = 0;
    std::array<Integer, 4> MatValues{};
    std::vector<TPoint3D> Outline;
    TLine3D BaseLine;
    Integer Wall = 0;
    Integer SecondNo = 0;
    Byte Byte1 = 0;
    Integer Group = -1;
};

// Board piece.
struct TGohan {
    static constexpr const char* cAddressedAs = "面材";
    Integer ID = 0;
    Integer Flags = 0;
    Byte PieceKind = 0;
    Integer Orientation = 0;
    TText<20> Name;
    Byte Storey = 0;
    Double Height = 0;
    Double Thickness = 0;
    std::array<Integer, 4> MatValues{};
    std::vector<TPoint3D> Outline;
    TLine3D BaseLine;
    Integer Wall = 0;
    Integer SecondNo = 0;
    std::vector<TPoint3D> Outline2;
    std::vector<TLine3D> JointLines;
};

// Entered lower height (depth) of a member.
struct TInpLowerH {
    Integer Element = 0;
    Double Depth = 0;
};

struct TAdjstPos {
    Integer Element = 0;
    Integer Flags = 0;
    TPoint2D Pos;
    Double Value = 0;
};

struct TAdjstLine {
    Integer Element = 0;
    Integer Flags = 0;
    TSegment2D Seg;
    Double Value = 0;
};

struct TAdjstFace {
    Integer Flags = 0;
    Double Value = 0;
    Byte Storey = 0;
    Byte VertexCount = 0;
    std::array<TPoint2D, 41> Vertices{};
};

struct TLoadFlow {
    Integer Flags = 0;
    Integer Member = 0;
    Integer Receiver = 0;
    Byte FlowKind = 0;
    Byte Dir1 = 2;
    Byte Dir2 = 2;
    Double Angle = 0;
    TPoint2D Pos;
    Byte LoadKind = 0;
};

struct TOutTyo {
    Integer Flags = 0;
    TLine3D Line;
    Double Length = 0;
};

// The shapes of an annotation figure (THojoData::FigType).
enum TAnnotationShape : Byte {
    kAnnotationLine = 0,    // 記入線
    kAnnotationRect = 1,    // 記入矩形
    kAnnotationCircle = 2,  // 記入円
};

// Annotation figure. Points carry one attribute each (point list form).
struct THojoData {
    Integer ID = 0;
    Byte Mark = 0;
    Integer Flags = 0;
    Integer PatternSet = 0;
    Byte FigType = 0;  // TAnnotationShape
    Byte Window = 0;
    Byte Storey = 0;
    Byte SectionDir = 0;
    Integer Section = -1;
    Integer Colour = 0;
    Integer LineType = 0;
    Integer LineWidth = 0;
    std::vector<TPoint3D> Points;
    std::vector<Integer> PointAttrs;
    Byte HatchType = 0;
    Integer HatchLineType = 0;
    Double HatchPitch = 0;
    std::vector<Integer> GroupPath;

    // annotation_figures.cpp: coordinates of point Index; beyond the point
    // list getters answer 0 and setters do nothing.
    Double GetX(int32_t Index) const;
    Double GetY(int32_t Index) const;
    Double GetZ(int32_t Index) const;
    void SetX(int32_t Index, Double V);
    void SetY(int32_t Index, Double V);
    void SetZ(int32_t Index, Double V);
    void GetPoint(int32_t Index, TPoint2D& P) const;
    void SetPoint(int32_t Index, const TPoint2D& P);
    void GetLine(TSegment2D& S) const;
    void SetLine(const TSegment2D& S);
    Integer GetGroup() const;
    void SetGroup(Integer Group);
};

// Temporary line (仮線) of a section window.
struct TKariLine {
    Integer ID = 0;
    Integer Flags = 0;
    Integer PatternSet = 0;
    Byte Direction = 0;
    Integer Section = 0;
    TPoint3D Point;
};

// Foundation.
struct TKiso {
    static constexpr const char* cAddressedAs = "基礎";
    Integer ID = 0;
    Integer Flags = 0;
    std::string Symbol;
    Integer Concrete = 0;
    Double StemWidth = 0, FootingWidth = 0;
    Integer CoreOffset = 0;
    Double Dg = 0, Df = 0, FootingThickness = 0, TopCover = 0, BottomCover = 0;
    Byte StirrupHook = 0;
    Integer Stirrup = 0;
    Double StirrupPitch = 0;
    Integer CrossBar = 0;
    Double CrossBarPitch = 0;
    Double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    std::array<std::vector<Integer>, 4> Bars;  // edge top, edge bottom, centre top, centre bottom

    // foundations.cpp
    void GetStartPoint(TPoint2D& P) const { P = {StartX, StartY}; }
    void GetEndPoint(TPoint2D& P) const { P = {EndX, EndY}; }
    void GetSegment(TSegment2D& S) const { S = {{StartX, StartY}, {EndX, EndY}}; }
    void SetStartPoint(const TPoint2D& P) { StartX = P.X, StartY = P.Y; }
    void SetEndPoint(const TPoint2D& P) { EndX = P.X, EndY = P.Y; }
};

// Floor-beam load area.
struct TFlplBeamLoad {
    static constexpr const char* cAddressedAs = "床ばり荷重";
    Integer ID = 0;
    Integer Flags = 0;
    Byte Byte1 = 0;
    Byte Generated = 0;
    Byte Storey = 0;
    Integer Load = 0;
    Integer PointCount = 0;
    std::array<TPoint2D, 41> Points{};
};

struct TKouzouBlockLine {
    Integer ID = 0;
    Byte Byte1 = 0;
    Integer Flags = 0;
    Byte Storey = 0;
    TSegment2D Seg;
};

struct TKouzouBlock {
    Integer ID = 0;
    Byte Mark = 0;
    Integer Flags = 0;
    Byte Byte1 = 0;
    Byte LayoutDir = 0;
    TSegment2D LabelSeg;
    std::vector<TPoint3D> Outline;
};

// Ventilation layer.
struct TTsuukiSo {
    Integer ID = 0;
    Integer Flags = 0;
    Byte Kind = 0;
    TLine3D Line;
};

struct TBuzaiMemo {
    Integer Element = 0;
    std::string Memo;
};

// Soffit ceilings (Nktn.prs) and incline ceilings (in RoofData.prs); the
// lists and their file forms: soffit_ceilings.cpp.
struct TNktn {
    static constexpr const char* cAddressedAs = "軒裏天井";
    TList_Face3D Faces;  // kept exactly: faces of any size, point tags included
    Integer ID = 0;
    Integer Flags = 0;
    Integer RoofFaceNo = 0;
    Byte Storey = 0;
    Integer LoadSettingId = -1;  // -1: the default load setting

    TNktn() = default;
    TNktn(const TNktn& Other) { Assign(Other); }
    TNktn& operator=(const TNktn& Other) {
        if (this != &Other) Assign(Other);
        return *this;
    }
    void Assign(const TNktn& Other);
    void Clear();
};
struct TInclineCeilling {
    static constexpr const char* cAddressedAs = "勾配天井";
    TList_Point3D Points;  // outline as entered, z = 0
    Integer ID = 0;
    Integer Flags = 0;
    Byte Storey = 0;
    Double Value = 0;  // stored and shown, never computed

    void Assign(const TInclineCeilling& Other) { *this = Other; }
    void Clear();
};

// Figures and label positions take a new identifier whenever they are added.
class TList_DXFData : public TModelObjectList<TDXFData> {
public:
    int32_t Add(std::unique_ptr<TDXFData> item) {
        Insert(Count(), std::move(item));
        return Count() - 1;
    }
    void Insert(int32_t i, std::unique_ptr<TDXFData> item) {
        item->ID = NextId();
        item->Reference = fFigureVar;
        TModelObjectList<TDXFData>::Insert(i, std::move(item));
    }
    void LoadFromStream(bool legacyForm, bool oldItemVersion, bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
    void LoadExtFromStream(int32_t fileVersion, bool present, TStream& stream);
    // dxf_underlays.cpp: bind every figure, and each one added later, to it.
    void SetFigureVar(const TCustomDrawData* FigureVar);
    const TCustomDrawData* FigureVar() const { return fFigureVar; }

private:
    const TCustomDrawData* fFigureVar = nullptr;
};
class TList_DrawPosi : public TModelObjectList<TDrawPosi> {
public:
    int32_t Add(std::unique_ptr<TDrawPosi> item) {
        Insert(Count(), std::move(item));
        return Count() - 1;
    }
    int32_t Add(const TDrawPosi& item) { return Add(std::make_unique<TDrawPosi>(item)); }
    void Insert(int32_t i, std::unique_ptr<TDrawPosi> item) {
        item->ID = NextId();
        TModelObjectList<TDrawPosi>::Insert(i, std::move(item));
    }
    void LoadFromStream(int32_t fileVersion, bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
    void LoadExtFromStream(int32_t fileVersion, bool present, TStream& stream);
    void SaveExtToStream(TStream& stream) const;
    // First label position of (element, storey, number, kind, sub-kind); -1 when none.
    int32_t IndexOf(Integer element, Byte storey, Byte number, Byte kind, Byte subKind) const;
};
class TList_DanNet : public TModelObjectList<TDanNet> {
public:
    // insulation_boards.cpp
    bool Split(int32_t Position, const TPoint3D& P, const TPoint3D& Q);
    bool FindByWall(Integer Wall, bool& BothFaces) const;
    void LoadFromStream(int32_t fileVersion, bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
    void LoadExtFromStream(int32_t fileVersion, bool present, TStream& stream);
    void SaveExtToStream(TStream& stream) const;
};
class TList_Gohan : public TModelObjectList<TGohan> {
public:
    // insulation_boards.cpp
    using TModelObjectList<TGohan>::Add;
    int32_t Add(Byte PieceKind, Byte Storey, Integer Wall, Integer SecondNo, Double Height,
                const std::array<Integer, 4>& MatValues, Double Thickness, int32_t LastIndex,
                std::span<const TPoint3D> Points, const TLine3D& BaseLine, const TList_Line3D* JointLines,
                Integer Orientation);
    bool FindByWall(Integer Wall, bool& BothFaces) const;
    void LoadFromStream(int32_t fileVersion, bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
    void LoadExtFromStream(int32_t fileVersion, bool present, TStream& stream);
    void SaveExtToStream(TStream& stream) const;
};
class TList_InpLowerH : public TModelObjectList<TInpLowerH> {
public:
    void LoadFromStream(bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
    void Set(Integer element, Double depth);
    bool DeleteOf(Integer element);
    int32_t IndexOf(Integer element) const;
};
class TList_AdjstPos : public TModelObjectList<TAdjstPos> {
public:
    void LoadFromStream(bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
};
class TList_AdjstLine : public TModelObjectList<TAdjstLine> {
public:
    void LoadFromStream(bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
    // The member's item with the same ends within 1 mm (either way round)
    // takes the value; otherwise a new item is appended.
    void Set(Integer element, const TSegment2D& seg, Double value);
    // -1 when the member has no item with those ends.
    int32_t IndexOf(Integer element, const TSegment2D& seg) const;
};
class TList_AdjstFace : public TModelObjectList<TAdjstFace> {
public:
    void LoadFromStream(bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
};
class TList_LoadFlow : public TModelObjectList<TLoadFlow> {
public:
    void LoadFromStream(bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
};
class TList_OutTyo : public TModelObjectList<TOutTyo> {
public:
    void LoadFromStream(bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
};
class TList_HojoData : public TModelObjectList<THojoData> {
public:
    // annotation_figures.cpp
    using TModelObjectList<THojoData>::Add;
    int32_t Add(Integer PatternSet, Byte FigType, Byte Window, Byte Storey, Byte SectionDir, Integer Section,
                Integer Colour, Integer LineType, Integer LineWidth, const TPoint2D& P0, const TPoint2D& P1, Double Z0,
                Double Z1, Byte HatchType, Integer HatchLineType, Double HatchPitch);
    int32_t AddPolyline(Integer PatternSet, Byte Window, Byte Storey, Byte SectionDir, Integer Section, Integer Colour,
                        Integer LineType, Integer LineWidth, Byte HatchType, Integer HatchLineType, Double HatchPitch,
                        const TList_Point3D& Points);
    int32_t AddPolyline2D(Integer PatternSet, Byte Window, Byte Storey, Byte SectionDir, Integer Section,
                          Integer Colour, Integer LineType, Integer LineWidth, Byte HatchType, Integer HatchLineType,
                          Double HatchPitch, const TList_Point2D& Points);
    int32_t AddArc(Integer PatternSet, Byte Window, Byte Storey, Byte SectionDir, Integer Section, Integer Colour,
                   Integer LineType, Integer LineWidth, const TPoint3D& Centre, const TPoint3D& Start,
                   const TPoint3D& End);
    void CountByType(Integer& Lines, Integer& Rects, Integer& Circles, Integer& Polylines, Integer& Ellipses) const;
    void GetGroupMembers(Integer Group, TList_Longint& List) const;
    void LoadFromStream(bool legacyForm, bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
    void LoadExtFromStream(int32_t fileVersion, bool present, TStream& stream);
};
class TList_KariLine : public TModelObjectList<TKariLine> {
public:
    void LoadFromStream(int32_t fileVersion, bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
    // -1 when an equal line exists, else the new item's position.
    int32_t AddUnique(Integer patternSet, Byte direction, Integer section, const TPoint3D& p);
};
class TList_Kiso : public TModelObjectList<TKiso> {
public:
    // foundations.cpp
    using TModelObjectList<TKiso>::Add;
    int32_t Add(const std::string& Symbol, Integer Concrete, Double StemWidth, Double FootingWidth, Integer CoreOffset,
                Double Dg, Double Df, Double FootingThickness, Double TopCover, Double BottomCover, Byte StirrupHook,
                Integer Stirrup, Double StirrupPitch, Integer CrossBar, Double CrossBarPitch, Double StartX,
                Double StartY, Double EndX, Double EndY, const TList_Longint& EdgeTop, const TList_Longint& EdgeBottom,
                const TList_Longint& CentreTop, const TList_Longint& CentreBottom);
    void LoadFromStream(int32_t fileVersion, bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
};
class TList_FlplBeamLoad : public TModelObjectList<TFlplBeamLoad> {
public:
    void LoadFromStream(int32_t fileVersion, bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
};
class TList_KouzouBlockLine : public TModelObjectList<TKouzouBlockLine> {
public:
    void LoadFromStream(int32_t fileVersion, bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
    Integer NextFreeId() const;
    // foundations.cpp: -1 when the segment overlaps a line of the storey.
    int32_t AddOrMerge(Byte Storey, const TSegment2D& Seg);
};
class TList_KouzouBlock : public TModelObjectList<TKouzouBlock> {
public:
    void LoadFromStream(int32_t fileVersion, bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
};
class TList_TsuukiSo : public TModelObjectList<TTsuukiSo> {
public:
    void LoadFromStream(int32_t fileVersion, bool present, TStream& stream);
    void SaveToStream(TStream& stream) const;
    int32_t Add(Byte kind, const TLine3D& line);
    using TModelObjectList<TTsuukiSo>::Add;
};
class TList_BuzaiMemo : public TModelObjectList<TBuzaiMemo> {
public:
    int32_t IndexOf(Integer element) const;
    std::string GetMemo(Integer element) const;
    bool DeleteMemo(Integer element);
    void MoveMemo(Integer element, Integer newElement);
    // The element's memo replaced by Memo; an empty text removes it.
    void SetMemo(Integer element, const std::string& Memo);
};
class TList_Nktn : public TModelObjectList<TNktn> {
public:
    using TModelObjectList<TNktn>::Add;
    // A new soffit with the next identifier (past the counter's end the
    // lowest one no soffit holds) and a copy of the faces.
    int32_t Add(Integer RoofFaceNo, Byte Storey, const TList_Face3D& Faces);
};
class TList_InclineCeilling : public TModelObjectList<TInclineCeilling> {
public:
    using TModelObjectList<TInclineCeilling>::Add;
    int32_t Add(Byte Storey, const TList_Point3D& Points);
    // The first Count plan points at z = 0 (EListError beyond the array).
    int32_t AddFromPlanPoints(Byte Storey, int32_t Count, std::span<const TPoint2D> Points);
    // The block of RoofData.prs: header (length 16, version 1, LastId, count),
    // then records of stated length. Load raises EReadError on a damaged block
    // and then leaves the list as it was.
    void SaveToStream(TStream& Stream) const;
    void LoadFromStream(TStream& Stream);
};

// Every object list of the model.
struct TModelObjects {
    TList_DXFData DXFData;
    TWariNameCnt WariNameCnt;
    TList_DrawPosi DrawPosi;
    TList_DanNet DanNet;
    TList_Gohan Gohan;
    TList_InpLowerH InpLowerH;
    TList_AdjstPos AdjstPos;
    TList_AdjstLine AdjstLine;
    TList_AdjstFace AdjstFace;
    TList_LoadFlow LoadFlow;
    TList_OutTyo OutTyo;
    TList_HojoData HojoData;
    TList_KariLine KariLine;
    TList_Kiso Kiso;
    TList_FlplBeamLoad FlplBeamLoad;
    TList_KouzouBlockLine KouzouBlockLine;
    TList_KouzouBlock KouzouBlock;
    TList_TsuukiSo TsuukiSo;
    TList_BuzaiMemo BuzaiMemo;
    TList_Nktn Nktn;
    TList_InclineCeilling InclineCeilling;
};
