/*
 * Checks the list of CAD records from storage to drawing. The first tests cover the record array,
 * the text pool that records refer to by key, the layer names and the stream form, including
 * damaged streams. The placement tests then pin how mirrors and turns change arc angles, text
 * angles and alignment codes, and the box and drawing tests apply such rules to whole records.
 * Drawing is checked twice: as recorded calls with exact arguments, and as pixels on a real paint
 * box. AddText, AddLine and AddArc build the records for them.
 */
#include "core/shapes/cad_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "geometry/point_lists.h"
#include "platform/exceptions.h"
#include "platform/streams.h"
#include "tests/support/byte_builder.h"
#include "tests/support/recording_canvas.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

int32_t AddText(TList_CadRec& L, const std::string& Text, double X, double Y, float Height, uint8_t Align) {
    int32_t i = L.Add();
    TCadRec& r = L.RecordAt(i);
    r.Kind = cCadText;
    r.SetDouble(cCadX1, X);
    r.SetDouble(cCadY1, Y);
    r.SetSingle(cCadHeight, Height);
    r.SetByte(cCadAlign, Align);
    L.SetText(i, Text);
    return i;
}

int32_t AddLine(TList_CadRec& L, double X1, double Y1, double X2, double Y2) {
    int32_t i = L.Add();
    TCadRec& r = L.RecordAt(i);
    r.Kind = cCadLine;
    r.LineStyle = 1;
    r.SetDouble(cCadX1, X1);
    r.SetDouble(cCadY1, Y1);
    r.SetDouble(cCadX2, X2);
    r.SetDouble(cCadY2, Y2);
    return i;
}

// Serves circles and arcs alike, depending on Kind; the angles are in radians.
int32_t AddArc(TList_CadRec& L, uint8_t Kind, double CX, double CY, double R, double S, double E) {
    int32_t i = L.Add();
    TCadRec& r = L.RecordAt(i);
    r.Kind = Kind;
    r.SetDouble(cCadX1, CX);
    r.SetDouble(cCadY1, CY);
    r.SetDouble(cCadRadius, R);
    r.SetDouble(cCadStartAngle, S);
    r.SetDouble(cCadEndAngle, E);
    return i;
}

// Reading a text past the end gives an empty string, while asking for the record itself raises.
// Deleting at index Count is ignored.
TEST(CadRecordList, AddCapacityAndAccessors) {
    TList_CadRec L;
    EXPECT_EQ(L.Add(), 0);
    EXPECT_EQ(L.Capacity(), 4);
    TCadRec zero{};
    EXPECT_EQ(std::memcmp(L.LastRecord(), &zero, sizeof zero), 0);
    EXPECT_EQ(L.GetText(0), "");
    EXPECT_EQ(L.GetText(5), "");
    EXPECT_THROW(L.Records(1), ERangeError);
    L.Delete(L.Count());  // nothing
    EXPECT_EQ(L.Count(), 1);
}

// Keys start at 1, and 0 stands for no text, so an empty string takes no pool line.
TEST(CadRecordList, PoolKeys) {
    TList_CadRec L;
    EXPECT_EQ(L.PoolNewKey("a"), 1);
    EXPECT_EQ(L.PoolNewKey(""), 0);
    EXPECT_EQ(L.TextPool.Count(), 1);
    L.TextPool.Clear();
    L.TextPool.AddObject("x", 1);
    L.TextPool.AddObject("y", 2);
    L.TextPool.AddObject("z", 4);
    // With 1, 2 and 4 in use the lowest gap, 3, is handed out.
    EXPECT_EQ(L.PoolNewKey("w"), 3);
    int32_t k = 1;
    L.PoolFree(k);
    EXPECT_EQ(k, 0);
    // Key 1 was just freed. Looking it up gives an empty text and also resets the caller's stale
    // key to 0.
    k = 1;
    EXPECT_EQ(L.PoolGet(k), "");
    EXPECT_EQ(k, 0);
    k = 2;
    L.PoolSet(k, "Y2");
    EXPECT_EQ(k, 2);
    EXPECT_EQ(L.PoolGet(k), "Y2");
}

// The text and its font name hold one pool line each, so the count is 2 before the delete and 0
// after it. The line record has no pool text and survives.
TEST(CadRecordList, DeletingATextReleasesItsPoolLines) {
    TList_CadRec L;
    AddLine(L, 0, 0, 1, 1);
    int32_t t = AddText(L, "寸法", 0, 0, 3, 1);
    L.SetFontName(t, "ＭＳ 明朝");
    EXPECT_EQ(L.TextPool.Count(), 2);
    EXPECT_EQ(L.GetFontName(t), "ＭＳ 明朝");
    L.Delete(t);
    EXPECT_EQ(L.TextPool.Count(), 0);
    EXPECT_EQ(L.Count(), 1);
}

// Looking up an unknown name adds it; outer blanks and letter case are ignored.
TEST(CadRecordList, LayerIndex) {
    TList_CadRec L;
    EXPECT_EQ(L.LayerIndex("  壁 "), 0);
    EXPECT_EQ(L.LayerIndex("壁"), 0);
    EXPECT_EQ(L.LayerIndex("b"), 1);
    EXPECT_EQ(L.LayerIndex("B"), 1);
    // Fills indexes 2 to 255. The table is then full, and a further name is given the last index
    // instead of a new one.
    for (int i = 2; i < 256; ++i) L.LayerIndex("L" + std::to_string(i));
    EXPECT_EQ(L.LayerIndex("L255"), 255);
    EXPECT_EQ(L.LayerIndex("the 257th"), 255);
}

// The stream form assembled from its layout: count, 116-byte records, then
// the pool and the layers as strings with objects.
TEST(CadRecordList, StreamFormAndRoundTrip) {
    TList_CadRec L;
    AddLine(L, 1, 2, 3, 4);
    AddText(L, "a?b", 5, 6, 2.5f, 3);
    L.LayerIndex("壁");
    TMemoryStream s;
    L.SaveToStream(s);

    TByteBuilder expect;
    expect.i32(2);
    expect.raw(std::string_view(reinterpret_cast<const char*>(&L.Records(0)), 116));
    expect.raw(std::string_view(reinterpret_cast<const char*>(&L.Records(1)), 116));
    // A pool line is the key, a backspace character, the text and a line end, with a question mark
    // in the text written as ?0. The literal is split because the letter a would otherwise be read
    // as a further hex digit of the escape.
    expect.str("1\x08" "a?0b\r\n");
    expect.str(std::string("0\x08") + "壁" + "\r\n");
    EXPECT_EQ(s.Bytes(), expect.b);
    EXPECT_EQ(L.Records(1).GetInt(cCadTextKey), 1);

    s.SetPosition(0);
    TList_CadRec M;
    M.LoadFromStream(s);
    ASSERT_EQ(M.Count(), 2);
    // Compares both records at once, 2 * 116 = 232 bytes, which relies on their lying next to each
    // other in memory.
    EXPECT_EQ(std::memcmp(&M.Records(0), &L.Records(0), 232), 0);
    EXPECT_EQ(M.GetText(1), "a?b");
    EXPECT_EQ(M.Layers[0], "壁");
    EXPECT_EQ(M.Capacity(), 4);

    TList_CadRec C;
    C.Assign(M);
    EXPECT_EQ(C.GetText(1), "a?b");
}

// A failed load must not leave old or half-read records behind, so M starts with one record and
// has to end with none.
TEST(CadRecordList, DamagedStreamsRaiseAndLeaveTheListEmpty) {
    TList_CadRec L;
    AddLine(L, 1, 2, 3, 4);
    TMemoryStream s;
    L.SaveToStream(s);
    std::string whole = s.Bytes();
    // The count takes 4 bytes and the record 116, ending at byte 120. The cuts fall inside the
    // count, inside the record, and one byte before its end.
    for (size_t cut : {size_t{2}, size_t{60}, size_t{119}}) {
        TMemoryStream t(whole.substr(0, cut));
        TList_CadRec M;
        M.Add();
        EXPECT_THROW(M.LoadFromStream(t), EInOutError) << cut;
        EXPECT_EQ(M.Count(), 0);
    }
    std::string bad = whole;
    // Overwrites the count with one far beyond the data that follows; the load must report a
    // stream error for this too.
    int32_t huge = 0x7FFFFFF0;
    std::memcpy(bad.data(), &huge, 4);
    TMemoryStream t(bad);
    TList_CadRec M;
    EXPECT_THROW(M.LoadFromStream(t), EInOutError);
}

// A mirror reverses the sense of rotation, so start and end trade places. Under MirrorX the arc 0
// to pi/2 becomes pi - pi/2 to pi - 0, under MirrorY -pi/2 to 0. The turn is added to both ends.
TEST(CadPlacement, ArcAnglesUnderMirrors) {
    double s, e;
    PlaceArcAngles(0, kPi / 2, 0, true, false, s, e);
    EXPECT_NEAR(s, kPi / 2, 1e-12);
    EXPECT_NEAR(e, kPi, 1e-12);
    PlaceArcAngles(0, kPi / 2, 0, false, true, s, e);
    EXPECT_NEAR(s, -kPi / 2, 1e-12);
    EXPECT_NEAR(e, 0, 1e-12);
    PlaceArcAngles(0, kPi / 2, kPi / 2, false, false, s, e);
    EXPECT_NEAR(s, kPi / 2, 1e-12);
    EXPECT_NEAR(e, kPi, 1e-12);
}

// MirrorX swaps codes 1 and 7 as well as 3 and 9, MirrorY swaps 1 and 3 as well as 4 and 6, and
// code 12 passes through. One mirror subtracts the text angle, 1 - 0.25 = 0.75; two cancel out,
// giving 1.25.
TEST(CadPlacement, TextCodesUnderMirrors) {
    struct Case {
        uint8_t Code;
        bool MX, MY;
        uint8_t Out;
    } cases[] = {{1, true, false, 7}, {9, true, false, 3}, {5, true, false, 5}, {1, false, true, 3},
                 {6, false, true, 4}, {1, true, true, 9},  {4, true, true, 6},  {12, true, true, 12}};
    for (const Case& c : cases) {
        double a;
        uint8_t code;
        PlaceTextAngle(0.25, c.Code, 1.0, c.MX, c.MY, a, code);
        EXPECT_EQ(code, c.Out) << int(c.Code) << c.MX << c.MY;
        EXPECT_NEAR(a, c.MX != c.MY ? 0.75 : 1.25, 1e-12);
    }
}

TEST(CadBox, EmptyCircleArcAndText) {
    TList_CadRec L;
    TCadBox b;
    // An empty list leaves the box inside out, with the minimum above the maximum, so callers can
    // tell that nothing was found.
    CadRecordsBox(L, 0, false, false, b);
    EXPECT_EQ(b.MinX, 2147483647.0);
    EXPECT_EQ(b.MaxY, -2147483647.0);

    AddArc(L, cCadCircle, 0, 0, 1, 0, 2 * kPi);
    CadRecordsBox(L, 0, false, false, b);
    EXPECT_NEAR(b.MinX, -1, 1e-12);
    EXPECT_NEAR(b.MinY, -1, 1e-12);
    EXPECT_NEAR(b.MaxX, 1, 1e-12);
    EXPECT_NEAR(b.MaxY, 1, 1e-12);

    TList_CadRec A;
    AddArc(A, cCadArc, 0, 0, 2, 0, kPi / 2);  // quarter arc: (0,0)-(2,2) via its ends
    CadRecordsBox(A, 0, false, false, b);
    EXPECT_NEAR(b.MinX, 0, 1e-12);
    EXPECT_NEAR(b.MaxX, 2, 1e-12);
    EXPECT_NEAR(b.MaxY, 2, 1e-12);

    // A text of 4 bytes, height 2, centre-middle: 4 wide, 2 high about its point.
    TList_CadRec T;
    AddText(T, "ABCD", 10, 10, 2, 5);
    CadRecordsBox(T, 0, false, false, b);
    EXPECT_NEAR(b.MinX, 8, 1e-6);
    EXPECT_NEAR(b.MaxX, 12, 1e-6);
    EXPECT_NEAR(b.MinY, 9, 1e-6);
    EXPECT_NEAR(b.MaxY, 11, 1e-6);
    TList_Point2D outline;
    // The outline uses the text passed in, not the one in the list: two bytes at height 2 are 2
    // wide, from 9 to 11. The fifth point closes the outline.
    CadRecordOutline(T.Records(0), "AB", 0, false, false, outline);
    ASSERT_EQ(outline.Count(), 5);
    EXPECT_NEAR(outline.Item(0).X, 9, 1e-6);
    EXPECT_NEAR(outline.Item(2).X, 11, 1e-6);
    EXPECT_NEAR(outline.Item(4).X, 9, 1e-6);
}

// Scale divides: at 0.01 a length of 10 becomes 1000. The order is mirror and scale, then turn,
// then move.
TEST(CadDrawOn, PlacedRecordsOnTheRecordingCanvas) {
    TList_CadRec L;
    AddLine(L, 10, 0, 10, 5);
    L.RecordAt(0).LineStyle = 2;
    AddArc(L, cCadArc, 0, 0, 10, 0, kPi / 2);
    // The leading question mark marks this text as a variable, so no TextOut call may come from
    // it.
    AddText(L, "?名前", 0, 0, 3, 1);
    AddText(L, "AB", 10, 0, 4, 1);
    TFigPlacement p;
    p.PosX = 1000;
    p.PosY = 2000;
    p.Scale = 0.01;
    p.Angle = kPi / 2;
    p.MirrorX = true;
    TRecordingCanvas c;
    DrawCadRecordsOn(c, L, p);
    ASSERT_EQ(c.Count("Line"), 1);
    const TRecordedCall line = c.CallsOf("Line")[0];
    // (10, 0): mirrored and scaled to (-1000, 0), turned to (0, -1000), moved.
    EXPECT_NEAR(line.Args[0], 1000, 1e-6);
    EXPECT_NEAR(line.Args[1], 1000, 1e-6);
    EXPECT_NEAR(line.Args[2], 500, 1e-6);  // (10, 5) -> (-1000, 500) -> (-500, -1000)
    EXPECT_NEAR(line.Args[3], 1000, 1e-6);
    EXPECT_EQ(line.PenStyle, psDash);
    EXPECT_EQ(line.BrushStyle, bsClear);
    const TRecordedCall arc = c.CallsOf("Arc")[0];
    EXPECT_NEAR(arc.Args[2], 1000, 1e-6);
    EXPECT_NEAR(arc.Args[3], kPi, 1e-9);        // pi - pi/2 + pi/2
    EXPECT_NEAR(arc.Args[4], -kPi / 2, 1e-9);   // pi - 0 + pi/2, normalised
    ASSERT_EQ(c.Count("TextOut"), 1);  // the variable is left to the figure
    const TRecordedCall text = c.CallsOf("TextOut")[0];
    EXPECT_EQ(text.Text, "AB");
    // Alignment 1 turns into 7 under MirrorX, as in TextCodesUnderMirrors.
    EXPECT_EQ(text.Align, 7);
    EXPECT_NEAR(text.Args[2], kPi / 2, 1e-6);  // A - angle
    EXPECT_NEAR(text.Args[3], 400, 1e-3);      // height / scale
}

}  // namespace

#include "geometry/paint_box.h"
#include "platform/canvas.h"

namespace {

// Counts pixels that are not exactly white, so the surface has to be filled with white before
// drawing.
int CountNonWhite(TQPaintBox& Box) {
    int n = 0;
    for (int y = 0; y < Box.Height(); ++y)
        for (int x = 0; x < Box.Width(); ++x) n += Box.Canvas()->GetPixel(x, y) != clWhite;
    return n;
}

// Pixel texts (the rubber band of a moved figure) show only upright and
// below 400 pixels high; drawing one twice restores the surface.
TEST(CadDrawDevice, PixelTextsOnlyUprightAndSmall) {
    // The second case breaks the rule on the angle alone and the third the rule on the height
    // alone.
    struct Case {
        float Angle;
        float Height;
        bool Shown;
    } cases[] = {{0, 10, true}, {0.5f, 10, false}, {0, 500, false}};
    for (const Case& c : cases) {
        TQPaintBox box(200, 200);
        box.ZoomToWorldRect(false, 0, 0, 200, 200);
        box.Canvas()->Brush()->SetColor(clWhite);
        box.Canvas()->FillRect({0, 0, 200, 200});
        TList_CadRec L;
        int32_t i = AddText(L, "AB", 50, 50, c.Height, 1);
        L.RecordAt(i).SetSingle(cCadTextAngle, c.Angle);
        TFigPlacement p;
        box.Canvas()->Font()->SetColor(clBlack);
        DrawCadRecords(*box.Canvas(), box, L, p, true);
        EXPECT_EQ(CountNonWhite(box) > 0, c.Shown) << c.Angle << " " << c.Height;
        // The same call again takes the text off the surface. For the two hidden cases the count
        // is 0 both times.
        DrawCadRecords(*box.Canvas(), box, L, p, true);
        EXPECT_EQ(CountNonWhite(box), 0);
    }
}

}  // namespace
