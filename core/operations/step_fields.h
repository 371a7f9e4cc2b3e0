#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "core/operations/input_state.h"
#include "geometry/vector_math.h"

// The roles of the step state's fields. TInpVar keeps the generic field
// names of its record; the dispatcher and the command handlers reach the
// fields through these names, one field each.

// Fields the dispatcher reads and clears.
inline uint8_t& StepGuideShown(TInpVar& Step) { return Step.Flag0; }
inline int32_t& StepHighlightedFace(TInpVar& Step) { return Step.IntE; }
inline int32_t& StepRoofBody(TInpVar& Step) { return Step.IntD; }
inline int32_t& StepPickedCandidate(TInpVar& Step) { return Step.PickTag; }
// The list index a view command picked (the section mark the elevation opens on).
inline int32_t& StepPickedIndex(TInpVar& Step) { return Step.Pick1; }
inline std::string& StepTitleText(TInpVar& Step) { return Step.Text1; }
inline std::string& StepPromptText(TInpVar& Step) { return Step.Text2; }
// Set by a command while its input is under way (the menu asks before it
// interrupts the section computation).
inline uint8_t& StepInputUnderWay(TInpVar& Step) { return Step.Flag10; }

// The names the plan commands use. Bound to one step state for one call.
class TStepFields {
public:
    explicit TStepFields(TInpVar& V)
        : Var(V),
          InputPoint(*V.InputPoint),
          LineList(*V.Lines),
          PointList(*V.Points),
          TextList(*V.Names),
          BandShown(V.Flag0),
          PointCount(V.Step),
          VertexCount(V.Count1),
          VertexMax(V.Limit),
          PolygonCount(V.Count2),
          Vertices(V.PointArrays[0]),
          Vertices2(V.PointArrays[1]),
          Vertices3(V.PointArrays[2]),
          Pt1(V.Pt1),
          Pt2(V.Pt2),
          Pt3(V.Pt3),
          Side(V.IntB),
          PickTag(V.PickTag),
          PickFlag(V.Flag3),
          Pick1(V.Pick1),
          Pick2(V.Pick2),
          Pick3(V.Pick3),
          Angle(V.Len3),
          BasePoint(V.Pt4),
          PickKind(V.Flag4),
          ShowAngle(V.Flag5),
          HighlightIndex(V.IntE),
          Dist1(V.Len1),
          Dist2(V.Len2),
          MemberWidth(V.Len4),
          DialogMode(V.Flag6) {}

    // SideLines -1..1 and GuidePoints 0..4 share the record's work bytes.
    TSegment2D SideLine(int Index) const { return Get<TSegment2D>(Var.Work1.data(), Index + 1); }
    void SetSideLine(int Index, const TSegment2D& S) { Put(Var.Work1.data(), Index + 1, S); }
    TPoint2D GuidePoint(int Index) const { return Get<TPoint2D>(Var.Work2.data(), Index); }
    void SetGuidePoint(int Index, const TPoint2D& P) { Put(Var.Work2.data(), Index, P); }

    TInpVar& Var;
    TInputPoint& InputPoint;
    TList_Line3D& LineList;
    TList_Point3D& PointList;
    TStringList& TextList;
    uint8_t& BandShown;      // 255 while the XOR band is on the canvas
    uint8_t& PointCount;     // points or picks taken in the current input
    int32_t& VertexCount;
    int32_t& VertexMax;
    int32_t& PolygonCount;
    TInpVar::TPointArray& Vertices;
    TInpVar::TPointArray& Vertices2;
    TInpVar::TPointArray& Vertices3;
    TPoint2D& Pt1;
    TPoint2D& Pt2;
    TPoint2D& Pt3;
    int32_t& Side;           // -1, +1 the faces, 0 the centre line, +-2 through an end member
    int32_t& PickTag;
    uint8_t& PickFlag;
    int32_t& Pick1;
    int32_t& Pick2;
    int32_t& Pick3;
    double& Angle;
    TPoint2D& BasePoint;
    uint8_t& PickKind;
    uint8_t& ShowAngle;
    int32_t& HighlightIndex;
    double& Dist1;
    double& Dist2;
    double& MemberWidth;
    uint8_t& DialogMode;

private:
    template <class T>
    static T Get(const uint8_t* Base, int Index) {
        T v;
        std::memcpy(&v, Base + sizeof(T) * static_cast<size_t>(Index), sizeof(T));
        return v;
    }
    template <class T>
    static void Put(uint8_t* Base, int Index, const T& Value) {
        std::memcpy(Base + sizeof(T) * static_cast<size_t>(Index), &Value, sizeof(T));
    }
    static_assert(sizeof(TInpVar::Work1) >= 3 * sizeof(TSegment2D));
    static_assert(sizeof(TInpVar::Work2) >= 5 * sizeof(TPoint2D));
};
