/*
 * Builds report rows whose position is given as plan points. Each AddRow creates a row, copies the
 * caller's numbered fields into it, turns the points into axis labels in the way PosStyle asks,
 * and hands the row to its list. SpanOf sorts a pair of points into a shape once and prepares its
 * labels, so the span styles only choose which text field gets which label. The fields and texts
 * must be complete before the scan for an earlier row, because two of the lists compare finished
 * texts, not coordinates. The building is only read for labels, so a row's texts are fixed when it
 * is added.
 */
#include "report/tables/point_rows.h"

#include "geometry/tolerance.h"
#include "report/tables/axis_labels.h"

namespace {

// On plan coordinates this only absorbs rounding. The load rows also compare their values with it,
// so a larger number would both turn slightly skew spans into straight ones and drop more load
// rows as repeats.
constexpr Extended cRowEps = 1e-4;

std::string XOf(const BuildingModel& Building, const TPoint2D& P) {
    return FormatAxisPosition(Building, kAxisLabelX, P.X);
}
std::string YOf(const BuildingModel& Building, const TPoint2D& P) {
    return FormatAxisPosition(Building, kAxisLabelY, P.Y);
}
std::string Pt(const BuildingModel& Building, const TPoint2D& P) { return FormatAxisPoint(Building, P); }

// Two labels in ascending order of their coordinates (the first unless the
// second lies clearly below it).
void Ascending(const std::string& A, double a, const std::string& B, double b, std::string& First,
               std::string& Second) {
    if (LessEps(b, a, cRowEps)) {
        First = B;
        Second = A;
    } else {
        First = A;
        Second = B;
    }
}
// Ends that are equal within the tolerance keep the order of the arguments, as in Ascending. With
// A at Y 0 and B at Y 91000, B's label becomes First.
void Descending(const std::string& A, double a, const std::string& B, double b, std::string& First,
                std::string& Second) {
    if (LessEps(a, b, cRowEps)) {
        First = B;
        Second = A;
    } else {
        First = A;
        Second = B;
    }
}

enum class TSpanShape { Vertical, Horizontal, Oblique };

// The labels of a straight span, ready to be placed. An oblique span leaves Line, First and Second
// empty, so callers test Oblique before they use them.
struct TSpan {
    TSpanShape Shape = TSpanShape::Oblique;
    std::string Line, First, Second;
    // The position of another point along the span's line.
    std::string Along(const BuildingModel& Building, const TPoint2D& P) const {
        // A vertical span varies in Y only, so a point on it is told by its Y label, and on a
        // horizontal one by its X label. One label cannot place a point on an oblique span, hence
        // the empty text; callers write the full point there.
        return Shape == TSpanShape::Vertical     ? YOf(Building, P)
               : Shape == TSpanShape::Horizontal ? XOf(Building, P)
                                                 : std::string();
    }
};

// Line takes its label from A alone, which is enough because B shares that coordinate within the
// tolerance.
TSpan SpanOf(const BuildingModel& Building, const TPoint2D& A, const TPoint2D& B) {
    TSpan s;
    // X is tested first, so two coinciding points count as a vertical span with the same label at
    // both ends.
    if (EqualEps(A.X, B.X, cRowEps)) {
        s.Shape = TSpanShape::Vertical;
        s.Line = XOf(Building, A);
        Descending(YOf(Building, A), A.Y, YOf(Building, B), B.Y, s.First, s.Second);
    } else if (EqualEps(A.Y, B.Y, cRowEps)) {
        s.Shape = TSpanShape::Horizontal;
        s.Line = YOf(Building, A);
        Ascending(XOf(Building, A), A.X, XOf(Building, B), B.X, s.First, s.Second);
    }
    // A span that failed both tests leaves with the default shape, Oblique, and no labels.
    return s;
}

bool Oblique(const TSpan& S) { return S.Shape == TSpanShape::Oblique; }

}  // namespace

// The shape of Start to End decides the form of all position texts of the row, including those of
// the three sub-spans. Every call appends a row; nothing is merged here.
int TList_Statement_Work_Hari::AddRow(const BuildingModel& Building, const TRowTexts<3>& Texts, const TRowInts<3>& Ints,
                                      const TRowFlags<4>& Flag1To4, uint8_t ShowSpans, const TRowFlags<2>& Flag5To6,
                                      const TRowFlags<3>& SpanFlags, const TRowFlags<4>& Flag7To10,
                                      const TPoint2D& Start, const TPoint2D& End, const TSegment2D& Span1,
                                      const TSegment2D& Span2, const TSegment2D& Span3, const TRowValues<59>& Values) {
    auto r = std::make_unique<TStatement_Work_Hari>();
    const TSpan main = SpanOf(Building, Start, End);
    // An oblique beam needs both coordinates of each end and fills two texts; a straight one names
    // its grid line first and then its two ends, filling three.
    if (Oblique(main)) {
        r->PosText1 = Pt(Building, Start) + "～";
        r->PosText2 = Pt(Building, End);
    } else {
        r->PosText1 = main.Line + "通り";
        r->PosText2 = main.First + "～";
        r->PosText3 = main.Second;
    }
    // Sub-spans follow the shape of the whole beam and are not classified themselves. On a
    // vertical beam only their Y labels are written, since the X is already in PosText1. Their
    // ends stay in the order P1, P2 and are not sorted, unlike the ends of the beam.
    auto spanText = [&](const TSegment2D& S, uint8_t Flag) -> std::string {
        if (!ShowSpans || !Flag) return {};
        switch (main.Shape) {
            case TSpanShape::Vertical: return YOf(Building, S.P1) + "～" + YOf(Building, S.P2);
            case TSpanShape::Horizontal: return XOf(Building, S.P1) + "～" + XOf(Building, S.P2);
            default: return Pt(Building, S.P1) + "～" + Pt(Building, S.P2);
        }
    };
    r->Span1Text = spanText(Span1, SpanFlags[0]);
    r->Span2Text = spanText(Span2, SpanFlags[1]);
    r->Span3Text = spanText(Span3, SpanFlags[2]);
    r->Text.Put(1, Texts);
    r->Int.Put(1, Ints);
    r->Flag.Put(1, Flag1To4);
    r->Flag.Put(5, Flag5To6);
    // The span flags are stored even when ShowSpans suppresses the texts. They have fields of
    // their own, so the numbered flags run on from 6 to 7 without a gap.
    r->Span1Flag = SpanFlags[0];
    r->Span2Flag = SpanFlags[1];
    r->Span3Flag = SpanFlags[2];
    r->Flag.Put(7, Flag7To10);
    r->StartPoint = Start;
    r->EndPoint = End;
    r->Value.Put(1, Values);
    return Append(std::move(r));
}

int TList_Statement_Work_Suihei82::AddRow(const BuildingModel& Building, const TRowTexts<4>& Texts, const TPoint2D& P1,
                                          const TPoint2D& P2, const TPoint2D& P3, const TPoint2D& P4, uint8_t PosStyle,
                                          uint8_t Flag13, uint8_t Flag14, const TRowInts<8>& Ints,
                                          const TRowFlags<12>& Flag1To12, const TRowValues<22>& Values) {
    auto r = std::make_unique<TStatement_Work_Suihei82>();
    // The numbered fields go in before the position texts: the switch reads Int(6), Flag(8) and
    // Flag(9) back from the row, and style 16 overwrites Text(2), which a later Put would undo.
    r->Text.Put(1, Texts);
    r->Flag.Put(1, Flag1To12);
    r->Flag(13) = Flag13;
    r->Flag(14) = Flag14;
    r->Int.Put(1, Ints);
    r->Value.Put(1, Values);
    std::string& t1 = r->PosText1;
    std::string& t2 = r->PosText2;
    std::string& t3 = r->PosText3;
    std::string& t4 = r->PosText4;
    // Int(6) equal to 2 gives the fixed word for the middle whatever the label; other values give
    // the label with the side suffix. The lambda reads the row, so Int must be filled by then.
    auto side = [&](const std::string& Label) { return r->Int(6) == 2 ? std::string("中央") : Label + "側"; };
    switch (PosStyle) {
        // P1 gives the grid line, P2 and P3 the two ends along it. Style 2 is the same with the
        // axes exchanged.
        case 1:
            t1 = YOf(Building, P1) + "通り";
            Ascending(XOf(Building, P2), P2.X, XOf(Building, P3), P3.X, t2, t3);
            break;
        case 2:
            t1 = XOf(Building, P1) + "通り";
            Descending(YOf(Building, P2), P2.Y, YOf(Building, P3), P3.Y, t2, t3);
            break;
        case 3:
        case 8: t1 = YOf(Building, P1) + "通り"; break;
        case 4:
        case 9: t1 = XOf(Building, P1) + "通り"; break;
        // Here P1 and P2 are the ends and P3 the side, so no grid line is written. Style 7 does
        // the same along X.
        case 6:
            Descending(YOf(Building, P1), P1.Y, YOf(Building, P2), P2.Y, t1, t2);
            t3 = side(YOf(Building, P3));
            break;
        case 7:
            Ascending(XOf(Building, P1), P1.X, XOf(Building, P2), P2.X, t1, t2);
            t3 = side(XOf(Building, P3));
            break;
        case 10:
        case 19: Descending(YOf(Building, P1), P1.Y, YOf(Building, P2), P2.Y, t1, t2); break;
        case 11:
        case 20: Ascending(XOf(Building, P1), P1.X, XOf(Building, P2), P2.X, t1, t2); break;
        case 12: t1 = YOf(Building, P1); break;
        case 13: t1 = XOf(Building, P1); break;
        case 14: t1 = "合計"; break;
        case 15: t1 = "Ca"; break;
        case 17: t1 = Pt(Building, P1); break;
        // P2 and P3 are written only if Flag(8) and Flag(9) are set; otherwise their texts stay
        // empty and the points do not matter.
        case 18:
            t1 = Pt(Building, P1);
            if (r->Flag(8)) t2 = Pt(Building, P2);
            if (r->Flag(9)) t3 = Pt(Building, P3);
            break;
        case 5:
        case 16:
        case 21:
        case 22: {
            // Four styles share the span and differ in suffixes and in the extra point P3. For a
            // vertical span with labels X3, Y7 and Y1, style 22 gives "X3通り", "Y7～", "Y1" and the
            // Y label of P3, while style 16 gives "X3", "Y7", "Y1" and the same fourth text.
            const TSpan s = SpanOf(Building, P1, P2);
            if (Oblique(s)) {
                // PosText1 stays empty for an oblique span, as there is no grid line to name; the
                // ends keep the second and third place and the order of the points.
                t2 = Pt(Building, P1) + (PosStyle == 22 ? "～" : "");
                t3 = Pt(Building, P2);
                if (PosStyle == 16 || PosStyle == 22) t4 = Pt(Building, P3);
            } else {
                const bool through = PosStyle == 5 || PosStyle == 22;
                t1 = s.Line + (through ? "通り" : "");
                t2 = s.First + (PosStyle == 22 ? "～" : "");
                t3 = s.Second;
                if (PosStyle == 16 || PosStyle == 22) t4 = s.Along(Building, P3);
            }
            // Style 16 replaces the caller's Text(2) with the point P4, for straight and oblique
            // spans alike.
            if (PosStyle == 16) r->Text(2) = Pt(Building, P4);
            break;
        }
        default: break;
    }
    // Rows of these styles accumulate. The scan runs over the whole list, whatever style the
    // earlier rows were added with, and stops at the first match.
    if (PosStyle >= 8 && PosStyle <= 11) {
        for (int i = 0; i < Count(); ++i) {
            TStatement_Work_Suihei82& old = *GetItem(i);
            if (old.Int(5) == r->Int(5) && old.PosText1 == r->PosText1 && old.PosText2 == r->PosText2 &&
                old.Text(1) == r->Text(1) && old.Text(2) == r->Text(2)) {
                // Only these two values grow: 1.5 in the earlier row and 2.0 in the new one leave
                // 3.5. The other fields keep what the earlier row had, and the new row is
                // destroyed on return.
                old.Value(2) += r->Value(2);
                old.Value(3) += r->Value(3);
                return -1;
            }
        }
    }
    return Append(std::move(r));
}

int TList_Statement_Work_Kajyuu::AddRow(const BuildingModel& Building, const TRowTexts<5>& Texts, const TPoint2D& P1,
                                        const TPoint2D& P2, uint8_t PosStyle, const TRowInts<6>& Ints,
                                        const TRowFlags<14>& Flags, const TRowValues<35>& Values) {
    auto r = std::make_unique<TStatement_Work_Kajyuu>();
    r->Text.Put(1, Texts);
    r->Int.Put(1, Ints);
    r->Flag.Put(1, Flags);
    r->Value.Put(1, Values);
    // Style 2 moves this text into a position text and then clears Text(5), so that it does not
    // stand in the row twice.
    const std::string text5 = Texts[4];
    switch (PosStyle) {
        case 1:
            r->PosText1 = XOf(Building, P1);
            r->PosText2 = YOf(Building, P1);
            break;
        case 5: r->PosText1 = Pt(Building, P1); break;
        case 2:
        case 3:
        case 4:
        case 6: {
            // Styles 3 and 4 each write one end of the span but need both points, because the
            // order of the ends depends on the pair.
            const TSpan s = SpanOf(Building, P1, P2);
            const bool oblique = Oblique(s);
            if (PosStyle == 2) {
                r->PosText1 = oblique ? Pt(Building, P1) : s.Line + "通り" + text5;
                r->PosText2 = oblique ? Pt(Building, P2) + text5 : s.First + "～" + s.Second;
                r->Text(5).clear();
            } else if (PosStyle == 3) {
                // With P1 at Y 0 and P2 at Y 91000 on a vertical span, style 3 writes the label of
                // P2 and style 4 that of P1. On an oblique span style 3 takes P1 and style 4 takes
                // P2, and PosText1 stays empty.
                if (!oblique) r->PosText1 = s.Line;
                r->PosText2 = oblique ? Pt(Building, P1) : s.First;
            } else if (PosStyle == 4) {
                if (!oblique) r->PosText1 = s.Line;
                r->PosText2 = oblique ? Pt(Building, P2) : s.Second;
            } else {
                // Style 6 puts the whole span into PosText1 and leaves PosText2 empty.
                r->PosText1 = oblique ? Pt(Building, P1) + "～" + Pt(Building, P2)
                                      : s.Line + "通り" + "　" + s.First + "～" + s.Second;
                r->Text(5).clear();
            }
            break;
        }
        default: break;
    }
    // A repeat is judged by the position texts, Flag(11) to Flag(13), Text(1) and the values. A
    // difference in the other texts, flags or integers alone does not keep the new row.
    if (PosStyle == 5) {
        for (int i = 0; i < Count(); ++i) {
            const TStatement_Work_Kajyuu& old = *GetItem(i);
            if (old.PosText1 != r->PosText1 || old.PosText2 != r->PosText2 || old.PosText3 != r->PosText3) continue;
            if (old.Flag(11) != r->Flag(11) || old.Flag(12) != r->Flag(12) || old.Flag(13) != r->Flag(13)) continue;
            if (old.Text(1) != r->Text(1)) continue;
            bool same = true;
            // Values are compared within the tolerance, as computed numbers may differ in their
            // last digits. The bound 35 is the size of Value and must change with it.
            for (int k = 1; k <= 35 && same; ++k) same = EqualEps(old.Value(k), r->Value(k), cRowEps);
            if (same) return -1;
        }
    }
    return Append(std::move(r));
}

int TList_Statement_Work_Kiso::AddRow(const BuildingModel& Building, const TRowTexts<7>& Texts, const TPoint2D& P1,
                                      const TPoint2D& P2, const TPoint2D& P3, const TPoint2D& P4, uint8_t PosStyle,
                                      uint8_t Flag7, uint8_t Flag8, const TRowInts<4>& Ints,
                                      const TRowFlags<6>& Flag1To6, const TRowValues<30>& Values) {
    auto r = std::make_unique<TStatement_Work_Kiso>();
    r->Text.Put(1, Texts);
    r->Flag.Put(1, Flag1To6);
    // Flag(7) and Flag(8) also decide how many grid rows the record groups give this row, so they
    // affect the layout as well as the texts.
    r->Flag(7) = Flag7;
    r->Flag(8) = Flag8;
    r->Int.Put(1, Ints);
    r->Value.Put(1, Values);
    std::string& t1 = r->PosText1;
    std::string& t2 = r->PosText2;
    std::string& t3 = r->PosText3;
    std::string& t4 = r->PosText4;
    switch (PosStyle) {
        case 2:
            t1 = Pt(Building, P1);
            t2 = Pt(Building, P2);
            break;
        case 6:
            t1 = XOf(Building, P1);
            t2 = YOf(Building, P1);
            break;
        case 1: {
            // Only the shape and the line label of the span are used here; First and Second would
            // be sorted, and this style must keep the direction from P1 to P2.
            const TSpan s = SpanOf(Building, P1, P2);
            if (Oblique(s)) {
                t1 = Pt(Building, P1) + "～";
                t2 = Pt(Building, P2);
            } else {
                // The ends in the order of the points.
                t1 = s.Line + "通り";
                t2 = s.Along(Building, P1) + "～";
                t3 = s.Along(Building, P2);
            }
            break;
        }
        case 3:
        case 4:
        case 5: {
            const TSpan s = SpanOf(Building, P1, P2);
            if (Oblique(s)) {
                // For oblique spans style 5 starts at PosText1, while 3 and 4 leave it empty and
                // start at PosText2. For straight spans 3 and 5 give the same texts.
                if (PosStyle == 5) {
                    t1 = Pt(Building, P1) + "～";
                    t2 = Pt(Building, P2);
                } else {
                    t2 = Pt(Building, P1) + "～";
                    t3 = Pt(Building, P2);
                    // P3 counts only in style 4 with Flag7 set; otherwise PosText4 stays empty.
                    if (PosStyle == 4 && Flag7) t4 = Pt(Building, P3);
                }
            } else {
                t1 = s.Line + "通り";
                t2 = s.First + "～";
                t3 = s.Second;
                if (PosStyle == 4 && Flag7) t4 = s.Along(Building, P3);
            }
            break;
        }
        case 7:
        case 8: {
            const TSpan s = SpanOf(Building, P1, P2);
            if (Oblique(s)) {
                t2 = Pt(Building, P1) + "～" + Pt(Building, P2);
            } else {
                t1 = s.Line + "通り";
                t2 = s.First + "～" + s.Second;
            }
            // The second span is written as two full points whatever its direction, so P3 and P4
            // are not sorted.
            if (PosStyle == 8) t3 = Pt(Building, P3) + "～" + Pt(Building, P4);
            break;
        }
        default: break;
    }
    return Append(std::move(r));
}
