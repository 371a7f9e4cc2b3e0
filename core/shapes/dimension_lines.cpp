/*
 * Keeps a drawing's dimension lines: builds them from a command's values, loads and saves them as
 * versioned records, draws them and finds the one nearest a point. A line stores its measured
 * points and a leg length in paper units, and OffsetLine turns these into the drawn line for a
 * given scale, both for drawing and for searching. Drawing goes through the installed services
 * object and does nothing until one is set. DrawAll also sets the drawn flag that FindNearest
 * requires, so a new plan line can be found only after it has been drawn.
 */
#include "core/shapes/dimension_lines.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/ex_canvas.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "platform/byte_reader.h"
#include "platform/exceptions.h"
#include "platform/streams.h"
#include "platform/service_seams.h"

namespace {

// Not owned: the installed object must outlive its use here. While it is null, Draw and DrawAll
// return early.
const IDimensionServices* gServices = nullptr;

constexpr int32_t cKnownV1Bytes = 143;

bool LayersContain(int32_t Layers, int32_t Layer) {
    // The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined. Layers 5 (binary 101) contains layers 0 and 2 only.
    return Layer >= 0 && Layer < 32 && ((static_cast<uint32_t>(Layers) >> Layer) & 1u) != 0;
}

// The direction of P1->P2 and the side of P3: -1 clearly right of it, else 1.
int32_t SideAndDirection(const TPoint2D& P1, const TPoint2D& P2, const TPoint2D& P3, double& Dir) {
    Dir = Pt_Angle(P1.X, P1.Y, P2.X, P2.Y);
    double side = 0, before, after;
    // Ends closer than 1e-8 give no usable direction, so the plain distance P1-P3 stands in; it is
    // never negative and yields 1. The offset is rounded to a whole unit before its sign is
    // tested: -0.4 becomes 0 and gives 1, while -0.6 becomes -1 and gives -1.
    double dist = Distance2D(P1.X, P1.Y, P2.X, P2.Y) >= 1e-8 &&
                          PointSegmentOffsets(P1.X, P1.Y, P2.X, P2.Y, P3.X, P3.Y, side, before, after)
                      ? side
                      : Distance2D(P1.X, P1.Y, P3.X, P3.Y);
    return LessEps(static_cast<double>(RoundHalfUp(dist)), 0, 1e-4) ? -1 : 1;
}

// Records of older forms are shorter: what is missing reads as zeros, and a
// text cut short keeps what is there.
std::string PaddedText(TByteReader& r) {
    int32_t n = r.GetPadded<int32_t>();
    if (n <= 0 || r.AtEnd()) return "";
    return r.Bytes(std::min(static_cast<size_t>(n), r.Left()));
}

std::string ReadChecked(TStream& Stream, int64_t N) {
    // The size is compared with the bytes left before anything is read, so a damaged length raises
    // the error instead of asking for a huge string.
    if (N < 0 || N > Stream.Size() - Stream.Position()) throw EInOutError("寸法線データが壊れています");
    return Stream.ReadBytes(static_cast<size_t>(N));
}

}  // namespace

void SetDimensionServices(const IDimensionServices* Services) {
    NoteSeam("DimensionServices", Services != nullptr);
    gServices = Services;
}
const IDimensionServices* DimensionServices() { return gServices; }

// -------------------------------------------------------------- TDimensions

TDimensions::TDimensions() : DrawnSegments(std::make_unique<TList_Line3D>()) {}

// Delegates to the default constructor so that DrawnSegments exists. The leg is stored independent
// of scale: LegModel 500 entered at Scale 100 becomes 5, which OffsetLine at scale 50 turns into
// 250. A Scale of 0 gives a leg of 0 rather than a division by zero.
TDimensions::TDimensions(const TDimensionInit& I) : TDimensions() {
    Floor = I.Floor;
    Angle = I.Angle;
    Layers = I.Layers;
    LegLength = I.Scale != 0 ? I.LegModel / I.Scale : 0;
    Kind = I.Kind;
    CmdWord = I.CmdWord;
    Z1 = I.Z1, Z2 = I.Z2, Z3 = I.Z3;
    CmdByte = I.CmdByte;
    CmdInt = I.CmdInt;
    TextPosKind = I.TextPosKind;
    Number = I.Number;
    CmdPoint = I.CmdPoint;
    CmdValue = I.CmdValue;
    P1 = I.P1, P2 = I.P2, P3 = I.P3;
    Text = I.Text;
    // One nonzero value is enough for both to be taken as given; only the pair 0, 0 asks for the
    // defaults below.
    if (I.TextPosH != 0 || I.TextPosV != 0) {
        TextPosH = I.TextPosH;
        TextPosV = I.TextPosV;
    } else if (TextPosKind != 0) {
        TextPosH = LessEps(0, LegLength, 1e-4) ? 5 : 1;
        TextPosV = 0;
    } else {
        TextPosH = 3;
        // A positive leg turns the angle by half a turn before it is normalised, so the vertical
        // position depends on the leg's side as well as on the line's direction.
        double t = NormAnglePi(LessEps(0, LegLength, 1e-4) ? Angle + static_cast<double>(cPi) : Angle);
        TextPosV = LessEps(t, static_cast<double>(cPi / 2), 1e-4) ? 3 : 2;
    }
}

TDimensions::~TDimensions() = default;

void TDimensions::Assign(const TDimensions& S) {
    // Copying onto itself must stop here, before the segment list would be assigned from itself.
    // The copy is made field by field and the segments go into this object's own list, so a new
    // field has to be added here as well.
    if (&S == this) return;
    Mark = S.Mark;
    Flags = S.Flags;
    Floor = S.Floor;
    Angle = S.Angle;
    Layers = S.Layers;
    LegLength = S.LegLength;
    Kind = S.Kind;
    CmdWord = S.CmdWord;
    Z1 = S.Z1, Z2 = S.Z2, Z3 = S.Z3;
    CmdByte = S.CmdByte;
    CmdInt = S.CmdInt;
    TextPosH = S.TextPosH;
    TextPosV = S.TextPosV;
    TextPosKind = S.TextPosKind;
    Number = S.Number;
    CmdPoint = S.CmdPoint;
    CmdValue = S.CmdValue;
    P1 = S.P1, P2 = S.P2, P3 = S.P3;
    Text = S.Text;
    ExtraA = S.ExtraA;
    ExtraB = S.ExtraB;
    DrawnSegments->Assign(*S.DrawnSegments);
}

// Up to version 1 the list header gives one size for its records; from version 2 a size stands
// before each record. The whole record is taken from the stream first, so the stream ends up at
// the next record even when this one is longer or shorter than the fields read below. Their order
// must match WriteToStream.
void TDimensions::ReadFromStream(int32_t Version, TStream& Stream, int32_t FixedSize) {
    std::string bytes;
    if (Version <= 1) {
        bytes = ReadChecked(Stream, FixedSize);
    } else {
        int32_t size = Stream.ReadInt32();
        bytes = ReadChecked(Stream, size);
    }
    TByteReader r(bytes);
    Mark = r.GetPadded<uint8_t>();
    Flags = r.GetPadded<int32_t>();
    Floor = r.GetPadded<uint8_t>();
    Angle = r.GetPadded<double>();
    Layers = r.GetPadded<int32_t>();
    LegLength = r.GetPadded<double>();
    Kind = r.GetPadded<uint8_t>();
    CmdWord = r.GetPadded<int16_t>();
    Z1 = r.GetPadded<double>();
    Z2 = r.GetPadded<double>();
    Z3 = r.GetPadded<double>();
    CmdByte = r.GetPadded<uint8_t>();
    CmdInt = r.GetPadded<int32_t>();
    TextPosH = r.GetPadded<int32_t>();
    TextPosV = r.GetPadded<int32_t>();
    TextPosKind = r.GetPadded<uint8_t>();
    Number = r.GetPadded<int32_t>();
    r.ReadPadded(CmdPoint.data(), CmdPoint.size());
    r.ReadPadded(CmdValue.data(), CmdValue.size());
    P1 = r.GetPadded<TPoint2D>();
    P2 = r.GetPadded<TPoint2D>();
    P3 = r.GetPadded<TPoint2D>();
    Text = Version >= 2 ? PaddedText(r) : std::string();
    // Reset first, so that an object read a second time keeps nothing of its former record when
    // the version has no such fields.
    ExtraA = {};
    ExtraB = {};
    if (Version >= 3) {
        r.ReadPadded(ExtraA.data(), ExtraA.size());
        r.ReadPadded(ExtraB.data(), ExtraB.size());
    }
    // Segments are not part of the record; the old ones belong to the former geometry and stay
    // empty until the next Draw.
    DrawnSegments->Clear();
}

void TDimensions::WriteToStream(TStream& S) const {
    // The size excludes its own four bytes. The fields up to P3 take 143 bytes, the text length 4
    // and the two extra blocks 32, which makes the 179 in RecordSize; a text of 5 bytes gives 184.
    // A field added below must be counted there too.
    S.WriteInt32(RecordSize());
    S.WriteUInt8(Mark);
    S.WriteInt32(Flags);
    S.WriteUInt8(Floor);
    S.WriteDouble(Angle);
    S.WriteInt32(Layers);
    S.WriteDouble(LegLength);
    S.WriteUInt8(Kind);
    S.WriteInt16(CmdWord);
    S.WriteDouble(Z1);
    S.WriteDouble(Z2);
    S.WriteDouble(Z3);
    S.WriteUInt8(CmdByte);
    S.WriteInt32(CmdInt);
    S.WriteInt32(TextPosH);
    S.WriteInt32(TextPosV);
    S.WriteUInt8(TextPosKind);
    S.WriteInt32(Number);
    S.WriteBuffer(CmdPoint.data(), CmdPoint.size());
    S.WriteBuffer(CmdValue.data(), CmdValue.size());
    for (const TPoint2D p : {P1, P2, P3}) {
        S.WriteDouble(p.X);
        S.WriteDouble(p.Y);
    }
    S.WriteInt32(static_cast<int32_t>(Text.size()));
    S.WriteBytes(Text);
    S.WriteBuffer(ExtraA.data(), ExtraA.size());
    S.WriteBuffer(ExtraB.data(), ExtraB.size());
}

// Moves both ends a quarter turn from the direction P1-P2. With P1 (0,0), P2 (1000,0), LegLength 5
// and Scale 100, A is (0,500) and B is (1000,500). A negative leg puts the line on the other side;
// P3 has no influence, as the returned side is ignored.
void TDimensions::OffsetLine(double Scale, TPoint2D& A, TPoint2D& B) const {
    double dir;
    SideAndDirection(P1, P2, P3, dir);
    double offset = Scale * LegLength;
    A = Pt_Polar(P1, dir + static_cast<double>(cPi / 2), offset);
    B = Pt_Polar(P2, dir + static_cast<double>(cPi / 2), offset);
}

std::string TDimensions::ShownText() const {
    // A stored text wins. Without one the length is computed from the current ends, heights Z1 and
    // Z2 included, so it follows when they move.
    if (!Text.empty()) return Text;
    return Inner100ToStr2(Pt3_Dist(P1.X, P1.Y, Z1, P2.X, P2.Y, Z2));
}

void TDimensions::Draw(TExCanvas& Canvas, const TDrawParam& Settings, bool DoDraw, TList_Line3D* Collect) {
    DrawnSegments->Clear();
    const IDimensionServices* svc = gServices;
    if (!svc) return;
    TColor colour = svc->MemberColorDefault(4, svc->ColourMode(Settings), Mark, Flags);
    if (TPen* pen = Canvas.GetPen()) pen->SetColor(colour);
    double dir;
    int32_t side = SideAndDirection(P1, P2, P3, dir);
    TPoint2D a, b;
    OffsetLine(svc->DrawScale(), a, b);
    // The side of P3 only sets the sign of the extension lines; where the line itself lies comes
    // from LegLength. The segments are collected even when DoDraw is false.
    svc->DrawLabelledLine(Canvas, a, b, DoDraw, DrawnSegments.get(), Settings, ShownText(), colour, -side);
    if (Collect)
        for (int32_t i = 0; i < DrawnSegments->Count(); ++i) {
            const TLine3D l = DrawnSegments->Item(i);
            Collect->AddSegment(l.P1, l.P2, DrawnSegments->Tags()[i]);
        }
}

// --------------------------------------------------------- TList_Dimensions

int TList_Dimensions::Add(const TDimensionInit& Init) { return TObjectList::Add(std::make_unique<TDimensions>(Init)); }

int TList_Dimensions::AddUntitled(TDimensionInit Init) {
    // Init is a copy, so the caller's text survives. The empty text makes ShownText show the
    // measured length.
    Init.Text.clear();
    return Add(Init);
}

// An empty list gives 1. Gaps are not filled: 1, 2 and 5 give 6. The limit is tested before the
// addition because signed overflow is undefined.
int32_t TList_Dimensions::NextNumber() const {
    int32_t top = 0;
    for (int i = 0; i < Count(); ++i) top = std::max(top, Items(i)->Number);
    if (top == INT32_MAX) throw EIntOverflow("Integer overflow");
    return top + 1;
}

void TList_Dimensions::LoadFromStream(bool Present, TStream& Stream) {
    if (!Present) return;
    Clear();
    try {
        int32_t version = Stream.ReadInt32();
        int32_t count = Stream.ReadInt32();
        int32_t fixed = 0;
        if (version <= 1) fixed = Stream.ReadInt32();
        int64_t left = Stream.Size() - Stream.Position();
        // The fewest bytes a record can take: the fixed size, raised to 1 to avoid dividing by
        // zero, or the four-byte size in front of a newer record. With 100 bytes left in version
        // 3, a count above 25 is refused before any record is created.
        int64_t least = version <= 1 ? std::max<int64_t>(fixed, 1) : 4;
        if (count < 0 || fixed < 0 || count > left / least) throw EInOutError("寸法線データが壊れています");
        for (int32_t i = 0; i < count; ++i) {
            auto d = std::make_unique<TDimensions>();
            d->ReadFromStream(version, Stream, fixed);
            TObjectList::Add(std::move(d));
        }
    } catch (const EStreamError&) {
        Clear();
        throw EInOutError("寸法線データが壊れています");
    } catch (...) {
        Clear();
        throw;
    }
}

void TList_Dimensions::SaveToStream(TStream& Stream) const {
    // The list is written as version 3 whatever version it was loaded from, in the form
    // WriteToStream produces.
    Stream.WriteInt32(3);
    Stream.WriteInt32(Count());
    for (int i = 0; i < Count(); ++i) Items(i)->WriteToStream(Stream);
}

void TList_Dimensions::DrawAll(TExCanvas& Canvas, const TDrawParam& Settings) {
    const IDimensionServices* svc = gServices;
    if (!svc) return;
    uint8_t floor = svc->DrawFloor(Settings);
    int32_t layer = svc->DisplayLayer(Settings);
    for (int i = 0; i < Count(); ++i) {
        TDimensions* d = Items(i);
        if (d->Floor != floor || d->Kind >= 2 || !LayersContain(d->Layers, layer)) continue;
        // FindNearest passes over lines without this bit. It is set before Draw, which hands Flags
        // to the colour lookup, and it is saved with the record. Elevation lines were skipped
        // above, so theirs is not set here.
        d->Flags |= cDimDrawnFlag;
        d->Draw(Canvas, Settings, true, nullptr);
    }
}

int32_t TList_Dimensions::FindNearest(const std::array<double, 7>& LevelHeights, const TPoint2D& Point,
                                      double RangeFrom, double RangeTo, const TPoint2D& S1, const TPoint2D& S2,
                                      double Height, double& Distance, double Scale, double MaxDistance,
                                      int32_t Layer) const {
    // Distance doubles as the running limit and the result: it starts at MaxDistance and still
    // holds that when -1 is returned.
    Distance = MaxDistance;
    int32_t best = -1;
    const bool plan = Point2DEqualEps(S1, S2, 1e-4);
    // A point on the section line as the section view shows it.
    auto along = [&](const TPoint2D& P, double& Pos, double& Side) {
        double before, after;
        if (!Pt_LineRelPos(S1.X, S1.Y, S2.X, S2.Y, P.X, P.Y, Side, before, after)) Side = before = 0;
        Pos = -before;
    };
    TPoint2D q = Point;
    // In a section the search runs in the view's own plane: position along the section line
    // across, height upwards. Point gives only the first coordinate and Height the second.
    if (!plan) {
        double pos, side;
        along(Point, pos, side);
        q = {pos, Height};
    }
    for (int i = 0; i < Count(); ++i) {
        const TDimensions* d = Items(i);
        if ((d->Flags & cDimDrawnFlag) == 0 || !LayersContain(d->Layers, Layer)) continue;
        TPoint2D a, b;
        if (plan) {
            if (d->Kind >= kDimensionKindElevation) continue;
            d->OffsetLine(Scale, a, b);
        } else {
            if (d->Kind != kDimensionKindElevation) continue;
            // Accepts only a section parallel to an axis, and lines whose two ends share the
            // coordinate along it. For a section along X, a line from (4,1) to (4,3) passes; an
            // oblique section finds nothing.
            bool across = (EqualEps(S1.Y, S2.Y, 1e-4) && EqualEps(d->P1.X, d->P2.X, 1e-4)) ||
                          (EqualEps(S1.X, S2.X, 1e-4) && EqualEps(d->P1.Y, d->P2.Y, 1e-4));
            if (!across) continue;
            double pos1, side1, pos2, side2, pos3, side3;
            along(d->P1, pos1, side1);
            along(d->P2, pos2, side2);
            along(d->P3, pos3, side3);
            if (!(LessEqEps(RangeFrom, side1, 1e-4) && LessEqEps(side1, RangeTo, 1e-4) &&
                  LessEqEps(RangeFrom, side2, 1e-4) && LessEqEps(side2, RangeTo, 1e-4)))
                continue;
            if (d->Floor > 6) continue;  // no level to stand on
            const double level = LevelHeights[d->Floor];
            // A temporary line in view coordinates lets OffsetLine serve the section as it does
            // the plan. The Z values are relative to the floor, hence the added level.
            TDimensions view;
            view.LegLength = d->LegLength;
            view.P1 = {pos1, d->Z1 + level};
            view.P2 = {pos2, d->Z2 + level};
            view.P3 = {pos3, d->Z3 + level};
            view.OffsetLine(Scale, a, b);
        }
        double dist = DistancePointSegment(a.X, a.Y, b.X, b.Y, q.X, q.Y);
        // Only a clearly smaller distance replaces the best one, so among equally near lines the
        // first in the list wins.
        if (LessEps(dist, Distance, 1e-4)) {
            Distance = dist;
            best = i;
        }
    }
    return best;
}

bool TList_Dimensions::DeleteMarked() {
    bool any = false;
    // Runs backwards because Delete moves the later items down, which would make a forward loop
    // skip one. Marks other than 1 stay.
    for (int i = Count() - 1; i >= 0; --i)
        if (Items(i)->Mark == 1) {
            Delete(i);
            any = true;
        }
    return any;
}

void TList_Dimensions::ClearMarks() {
    for (int i = 0; i < Count(); ++i) Items(i)->Mark = 0;
}
