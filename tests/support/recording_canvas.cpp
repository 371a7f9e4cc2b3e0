/*
 * Keeps a drawing as a list of calls instead of painting it. The drawing methods pass their name
 * and numbers to Record, the text methods go through RecordText, and both append to Calls with the
 * pen, brush and font of that moment. Line, LineTo and MoveTo also share CurX and CurY, where the
 * next LineTo starts. FindLine, CallsOf, Count and Dump read Calls back without changing it.
 */
#include "tests/support/recording_canvas.h"

#include <cmath>
#include <sstream>

#include "platform/exceptions.h"

// The reference points into Calls and holds only until the next call is recorded, as the vector
// may move its elements when it grows. RecordText uses it at once.
TRecordedCall& TRecordingCanvas::Record(const std::string& Op, std::vector<double> Args) {
    TRecordedCall c;
    c.Op = Op;
    c.Args = std::move(Args);
    // The tools are copied by value, so a pen changed later leaves earlier records as they were.
    c.PenColor = Pen.Color();
    c.PenWidth = Pen.Width();
    c.PenStyle = Pen.Style();
    c.PenMode = Pen.Mode();
    c.BrushColor = Brush.Color();
    c.BrushStyle = Brush.Style();
    c.FontColor = Font.Color();
    c.FontName = Font.Name();
    Calls.push_back(std::move(c));
    return Calls.back();
}

void TRecordingCanvas::RecordText(const std::string& Op, const std::string& Text, uint8_t Align, double X,
                                  double Y, double Angle, double Height, uint8_t Flag) {
    TRecordedCall& c = Record(Op, {X, Y, Angle, Height});
    c.Text = Text;
    c.Align = Align;
    c.Flag = Flag;
}

void TRecordingCanvas::Arc(double CX, double CY, double R, double StartAngle, double EndAngle) {
    Record("Arc", {CX, CY, R, StartAngle, EndAngle});
}
void TRecordingCanvas::Circle(double CX, double CY, double R) { Record("Circle", {CX, CY, R}); }
void TRecordingCanvas::Ellipse(double X1, double Y1, double X2, double Y2) { Record("Ellipse", {X1, Y1, X2, Y2}); }

void TRecordingCanvas::Line(double X1, double Y1, double X2, double Y2) {
    Record("Line", {X1, Y1, X2, Y2});
    CurX = X2;
    CurY = Y2;
}

void TRecordingCanvas::LineTo(double X, double Y) {
    // The start point is recorded before the position moves on: after Line(0, 0, 10, 5),
    // LineTo(10, 20) gives 10 5 10 20.
    Record("LineTo", {CurX, CurY, X, Y});
    CurX = X;
    CurY = Y;
}

void TRecordingCanvas::MoveTo(double X, double Y) {
    Record("MoveTo", {X, Y});
    CurX = X;
    CurY = Y;
}

void TRecordingCanvas::Polygon(std::span<const TPoint2D> Points, int32_t Count) {
    // Count is the index of the last point, not the number of points: 3 needs four points and
    // gives eight numbers. The test for a negative Count is needed, as -1 would wrap to a required
    // size of 0 and pass the size test.
    if (Count < 0 || Points.size() < size_t(Count) + 1) throw ERangeError("Range check error");
    std::vector<double> args;
    for (int32_t i = 0; i <= Count; ++i) {
        args.push_back(Points[i].X);
        args.push_back(Points[i].Y);
    }
    Record("Polygon", std::move(args));
}

void TRecordingCanvas::Segments(std::span<const TPoint2D> Points, int32_t Count) {
    // Here Count is the number of segments, two points apiece: 2 needs four points.
    if (Count < 0 || Points.size() < 2 * size_t(Count)) throw ERangeError("Range check error");
    std::vector<double> args;
    for (int32_t i = 0; i < 2 * Count; ++i) {
        args.push_back(Points[i].X);
        args.push_back(Points[i].Y);
    }
    Record("Segments", std::move(args));
}

void TRecordingCanvas::Rectangle(double X1, double Y1, double X2, double Y2) {
    Record("Rectangle", {X1, Y1, X2, Y2});
}

void TRecordingCanvas::StretchDraw(const TPoint2D& P1, const TPoint2D& P2, TGraphic*) {
    Record("StretchDraw", {P1.X, P1.Y, P2.X, P2.Y});
}

void TRecordingCanvas::TextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle,
                               double Height, uint8_t MultiLine) {
    RecordText("TextOut", Text, Align, X, Y, Angle, Height, MultiLine);
}
void TRecordingCanvas::StyledTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle,
                                     double Height, uint8_t Unused) {
    RecordText("StyledTextOut", Text, Align, X, Y, Angle, Height, Unused);
}
void TRecordingCanvas::MarkupTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle,
                                     double Height, uint8_t Style) {
    RecordText("MarkupTextOut", Text, Align, X, Y, Angle, Height, Style);
}
void TRecordingCanvas::FormulaTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle,
                                      double Height, uint8_t Unused) {
    RecordText("FormulaTextOut", Text, Align, X, Y, Angle, Height, Unused);
}

void TRecordingCanvas::TextExtent(const std::string& Text, uint8_t Align, double X, double Y, double Angle,
                                  double Height, TExTextSize& Size) {
    RecordText("TextExtent", Text, Align, X, Y, Angle, Height, 0);
    // Truncated after the product, not per byte: Height 2.5 with three bytes gives 3.75, so 3 wide
    // and 2 high.
    Size.cx = static_cast<int32_t>(std::trunc(Height / 2 * double(Text.size())));
    Size.cy = static_cast<int32_t>(std::trunc(Height));
}

void TRecordingCanvas::SetPixel(double X, double Y) { Record("SetPixel", {X, Y}); }

TColor TRecordingCanvas::GetPixel(double X, double Y) {
    Record("GetPixel", {X, Y});
    // SetPixel does not change this answer; a test sets PixelColor itself.
    return PixelColor;
}

// The result points into Calls, so it is lost at the next recorded call or Clear. Each axis is
// compared strictly, so a Tol of 0 finds nothing.
const TRecordedCall* TRecordingCanvas::FindLine(const TPoint2D& A, const TPoint2D& B, double Tol) const {
    auto near = [&](double x, double y, const TPoint2D& p) { return std::fabs(x - p.X) < Tol && std::fabs(y - p.Y) < Tol; };
    for (const TRecordedCall& l : Calls) {
        if (l.Op != "Line") continue;
        if ((near(l.Args[0], l.Args[1], A) && near(l.Args[2], l.Args[3], B)) ||
            (near(l.Args[0], l.Args[1], B) && near(l.Args[2], l.Args[3], A)))
            return &l;
    }
    return nullptr;
}

// Copies, so the result outlives Clear and further drawing.
std::vector<TRecordedCall> TRecordingCanvas::CallsOf(const std::string& Op) const {
    std::vector<TRecordedCall> out;
    for (const TRecordedCall& c : Calls)
        if (c.Op == Op) out.push_back(c);
    return out;
}

int TRecordingCanvas::Count(const std::string& Op) const {
    int n = 0;
    for (const TRecordedCall& c : Calls)
        if (c.Op == Op) ++n;
    return n;
}

std::string TRecordingCanvas::Dump() const {
    std::ostringstream out;
    for (const TRecordedCall& c : Calls) {
        out << c.Op;
        // Numbers print with the stream's default six significant digits: 1234567 comes out as
        // 1.23457e+06.
        for (double a : c.Args) out << ' ' << a;
        if (!c.Text.empty()) out << " \"" << c.Text << '"';
        out << '\n';
    }
    return out.str();
}
