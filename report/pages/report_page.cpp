/*
 * Holds what is drawn on one report page as lists of texts, lines, polygons, circles, pictures and
 * drawings, and moves them to and from a numbered page file. The image is a file header followed
 * by the lists in a fixed order, each a count and then its elements, every element wrapped with
 * its size. No field is named in the image, so each loader must read exactly what its saver
 * writes, in the same order. Loading fills a temporary page first and hands the lists over only
 * when all of them were read.
 */
#include "report/pages/report_page.h"

#include "core/text/data_file_header.h"
#include "platform/sysutils.h"
#include "report/pages/report_stream.h"

namespace {

// X is read before Y in separate statements, which fixes the order. A point takes 16 bytes, the
// figure the polygon loader divides by.
TPoint2D ReadPoint(TByteReader& r) {
    TPoint2D p;
    p.X = r.F64();
    p.Y = r.F64();
    return p;
}

void WritePoint(TStream& s, TPoint2D p) {
    s.WriteDouble(p.X);
    s.WriteDouble(p.Y);
}

// Corner P1 comes before P2, as WriteFrame puts them.
TPageFrame ReadFrame(TByteReader& r) {
    TPageFrame f;
    f.P1 = ReadPoint(r);
    f.P2 = ReadPoint(r);
    return f;
}

void WriteFrame(TStream& s, const TPageFrame& f) {
    WritePoint(s, f.P1);
    WritePoint(s, f.P2);
}

// Reads a list: Read takes one element's own bytes.
template <class List, class F>
void ReadList(List& list, TByteReader& Reader, F&& Read) {
    // Loading replaces the list instead of adding to it. If an element throws, the list stays
    // partly filled, which is why LoadFromBytes reads into a temporary page.
    list.Clear();
    const int32_t n = ReadReportCount(Reader);
    for (int32_t i = 0; i < n; ++i) ReadSizedItem(Reader, Read);
}

template <class List, class F>
void WriteList(const List& list, TStream& Stream, F&& Write) {
    Stream.WriteInt32(list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        // Each element gets its own writer, created before its first field and finished after its
        // last, so that the size covers just that element.
        TSizedItemWriter w(Stream);
        Write(*list.Items(i));
        w.Finish();
    }
}

}  // namespace

// The new element is handed to the list, which then owns it; the result is its index. The base
// name must be spelled out, as plain Add would mean this method with its own parameters.
int TList_Statement_Page_Text::Add(uint8_t Anchor, uint8_t FontIndex, std::string_view Text, double Angle,
                                   TPoint2D Pos) {
    auto t = std::make_unique<TStatement_Page_Text>();
    t->Anchor = Anchor;
    t->FontIndex = FontIndex;
    t->Text = Text;
    t->Angle = Angle;
    t->Pos = Pos;
    return TObjectList::Add(std::move(t));
}

void TList_Statement_Page_Text::LoadFromStream(int32_t, TByteReader& Reader) {
    ReadList(*this, Reader, [&](TByteReader& r) {
        const uint8_t anchor = r.U8();
        const uint8_t font = r.U8();
        std::string text = ReadReportText(r);
        const double angle = r.F64();
        // Only one read may stand inside the call. C++ does not fix the order in which arguments
        // are evaluated, so the earlier fields are first read into locals.
        Add(anchor, font, text, angle, ReadPoint(r));
    });
}

void TList_Statement_Page_Text::SaveToStream(TStream& Stream) const {
    WriteList(*this, Stream, [&](const TStatement_Page_Text& t) {
        Stream.WriteUInt8(t.Anchor);
        Stream.WriteUInt8(t.FontIndex);
        WriteReportText(Stream, t.Text);
        Stream.WriteDouble(t.Angle);
        WritePoint(Stream, t.Pos);
    });
}

int TList_Statement_Page_Line::Add(double X1, double Y1, double X2, double Y2, uint8_t PenStyle, int32_t PenWidth,
                                   int32_t Color) {
    auto l = std::make_unique<TStatement_Page_Line>();
    l->Start = {X1, Y1};
    l->End = {X2, Y2};
    l->PenStyle = PenStyle;
    l->PenWidth = PenWidth;
    l->Color = Color;
    return TObjectList::Add(std::move(l));
}

void TList_Statement_Page_Line::LoadFromStream(int32_t, TByteReader& Reader) {
    ReadList(*this, Reader, [&](TByteReader& r) {
        const TPoint2D a = ReadPoint(r);
        const TPoint2D b = ReadPoint(r);
        const uint8_t style = r.U8();
        const int32_t width = r.I32();
        // The colour is the last field and the single read among the arguments; width has to be
        // taken before it.
        Add(a.X, a.Y, b.X, b.Y, style, width, r.I32());
    });
}

void TList_Statement_Page_Line::SaveToStream(TStream& Stream) const {
    WriteList(*this, Stream, [&](const TStatement_Page_Line& l) {
        WritePoint(Stream, l.Start);
        WritePoint(Stream, l.End);
        Stream.WriteUInt8(l.PenStyle);
        Stream.WriteInt32(l.PenWidth);
        Stream.WriteInt32(l.Color);
    });
}

// A null or empty Points gives a polygon without corners, which is still appended and saved with a
// count of 0.
int TList_Statement_Page_Polygon::Add(uint8_t PenStyle, int32_t PenWidth, int32_t PenColor, int32_t BrushColor,
                                      uint8_t BrushStyle, const TList_Point2D* Points) {
    auto p = std::make_unique<TStatement_Page_Polygon>();
    p->PenStyle = PenStyle;
    p->PenWidth = PenWidth;
    p->PenColor = PenColor;
    p->BrushColor = BrushColor;
    p->BrushStyle = BrushStyle;
    if (Points && Points->Count() > 0) p->Points.AddPoints(Points->Items(), Points->Count());
    return TObjectList::Add(std::move(p));
}

void TList_Statement_Page_Polygon::LoadFromStream(int32_t, TByteReader& Reader) {
    ReadList(*this, Reader, [&](TByteReader& r) {
        auto p = std::make_unique<TStatement_Page_Polygon>();
        p->PenStyle = r.U8();
        p->PenWidth = r.I32();
        p->PenColor = r.I32();
        p->BrushColor = r.I32();
        p->BrushStyle = r.U8();
        // At 16 bytes a point, 48 bytes left in the element admit a count of 3 at most. A larger
        // or negative count throws the exception that LoadFromBytes turns into false, before any
        // corner is added.
        const int32_t n = r.I32();
        // The points must lie inside the element: a count is never trusted.
        if (n < 0 || static_cast<size_t>(n) > r.Left() / 16) throw EByteRangeError("point count beyond the element");
        for (int32_t i = 0; i < n; ++i) {
            const TPoint2D q = ReadPoint(r);
            // The file holds only X and Y of a corner, so the third argument is a constant 0.
            p->Points.AddPoint(q.X, q.Y, 0);
        }
        TObjectList::Add(std::move(p));
    });
}

void TList_Statement_Page_Polygon::SaveToStream(TStream& Stream) const {
    WriteList(*this, Stream, [&](const TStatement_Page_Polygon& p) {
        Stream.WriteUInt8(p.PenStyle);
        Stream.WriteInt32(p.PenWidth);
        Stream.WriteInt32(p.PenColor);
        Stream.WriteInt32(p.BrushColor);
        Stream.WriteUInt8(p.BrushStyle);
        // The count goes ahead of the corners because the loader needs it to know how many points
        // follow.
        Stream.WriteInt32(p.Points.Count());
        for (int32_t i = 0; i < p.Points.Count(); ++i) WritePoint(Stream, p.Points.Item(i));
    });
}

int TList_Statement_Page_Circle::Add(TPoint2D Centre, uint8_t PenStyle, int32_t PenWidth, int32_t PenColor,
                                     int32_t BrushColor, uint8_t BrushStyle, double Radius, double StartAngle,
                                     double EndAngle) {
    auto c = std::make_unique<TStatement_Page_Circle>();
    c->Centre = Centre;
    c->PenStyle = PenStyle;
    c->PenWidth = PenWidth;
    c->PenColor = PenColor;
    c->BrushColor = BrushColor;
    c->BrushStyle = BrushStyle;
    c->Radius = Radius;
    c->StartAngle = StartAngle;
    c->EndAngle = EndAngle;
    return TObjectList::Add(std::move(c));
}

// The fields go straight into the new object, one statement each, so the order of the statements
// is the file layout. A field added here must be added at the same place in SaveToStream.
void TList_Statement_Page_Circle::LoadFromStream(int32_t, TByteReader& Reader) {
    ReadList(*this, Reader, [&](TByteReader& r) {
        auto c = std::make_unique<TStatement_Page_Circle>();
        c->Centre = ReadPoint(r);
        c->PenStyle = r.U8();
        c->PenWidth = r.I32();
        c->PenColor = r.I32();
        c->BrushColor = r.I32();
        c->BrushStyle = r.U8();
        c->Radius = r.F64();
        c->StartAngle = r.F64();
        c->EndAngle = r.F64();
        TObjectList::Add(std::move(c));
    });
}

void TList_Statement_Page_Circle::SaveToStream(TStream& Stream) const {
    WriteList(*this, Stream, [&](const TStatement_Page_Circle& c) {
        WritePoint(Stream, c.Centre);
        Stream.WriteUInt8(c.PenStyle);
        Stream.WriteInt32(c.PenWidth);
        Stream.WriteInt32(c.PenColor);
        Stream.WriteInt32(c.BrushColor);
        Stream.WriteUInt8(c.BrushStyle);
        Stream.WriteDouble(c.Radius);
        Stream.WriteDouble(c.StartAngle);
        Stream.WriteDouble(c.EndAngle);
    });
}

int TList_Statement_Page_Bmp::Add(std::string_view FileName, TPoint2D Corner1, TPoint2D Corner2) {
    auto b = std::make_unique<TStatement_Page_Bmp>();
    b->FileName = FileName;
    b->Corner1 = Corner1;
    b->Corner2 = Corner2;
    return TObjectList::Add(std::move(b));
}

void TList_Statement_Page_Bmp::LoadFromStream(int32_t, TByteReader& Reader) {
    ReadList(*this, Reader, [&](TByteReader& r) {
        std::string name = ReadReportText(r);
        const TPoint2D a = ReadPoint(r);
        Add(name, a, ReadPoint(r));
    });
}

// Only the picture's file name and its two corners are stored, not the image itself.
void TList_Statement_Page_Bmp::SaveToStream(TStream& Stream) const {
    WriteList(*this, Stream, [&](const TStatement_Page_Bmp& b) {
        WriteReportText(Stream, b.FileName);
        WritePoint(Stream, b.Corner1);
        WritePoint(Stream, b.Corner2);
    });
}

// Merges a repeated drawing into the entry with the same name, parameter and kind and returns that
// entry's index. Only a non-zero flag overwrites its flag and frame: a call with flags 1, 0
// followed by one with 0, 1 leaves a single entry holding both frames. Stress diagrams skip the
// search, so each call appends a new one.
int TList_Statement_Page_Zumen::Add(std::string_view Name, std::string_view Param, uint8_t Kind, uint8_t Flag1,
                                    uint8_t Flag2, const TPageFrame& Frame1, const TPageFrame& Frame2) {
    if (Kind != kDrawingStressDiagram)
        for (int i = 0; i < Count(); ++i) {
            TStatement_Page_Zumen* z = Items(i);
            if (z->Name != Name || z->Param != Param || z->Kind != Kind) continue;
            if (Flag1) {
                z->Flag1 = Flag1;
                z->Frame1 = Frame1;
            }
            if (Flag2) {
                z->Flag2 = Flag2;
                z->Frame2 = Frame2;
            }
            return i;
        }
    auto z = std::make_unique<TStatement_Page_Zumen>();
    z->Name = Name;
    z->Param = Param;
    z->Kind = Kind;
    z->Flag1 = Flag1;
    z->Flag2 = Flag2;
    z->Frame1 = Frame1;
    z->Frame2 = Frame2;
    return TObjectList::Add(std::move(z));
}

void TList_Statement_Page_Zumen::LoadFromStream(int32_t, TByteReader& Reader) {
    ReadList(*this, Reader, [&](TByteReader& r) {
        auto z = std::make_unique<TStatement_Page_Zumen>();
        z->Name = ReadReportText(r);
        z->Param = ReadReportText(r);
        z->Kind = r.U8();
        z->Flag1 = r.U8();
        z->Flag2 = r.U8();
        z->Frame1 = ReadFrame(r);
        z->Frame2 = ReadFrame(r);
        // Appended as stored: equal drawings of a file stay apart.
        TObjectList::Add(std::move(z));
    });
}

void TList_Statement_Page_Zumen::SaveToStream(TStream& Stream) const {
    WriteList(*this, Stream, [&](const TStatement_Page_Zumen& z) {
        WriteReportText(Stream, z.Name);
        WriteReportText(Stream, z.Param);
        Stream.WriteUInt8(z.Kind);
        Stream.WriteUInt8(z.Flag1);
        Stream.WriteUInt8(z.Flag2);
        WriteFrame(Stream, z.Frame1);
        WriteFrame(Stream, z.Frame2);
    });
}

void TStatement_Page::Clear() {
    Texts.Clear();
    Lines.Clear();
    Polygons.Clear();
    Circles.Clear();
    Bmps.Clear();
    Zumens.Clear();
}

// The order of the lists here must match LoadFromBytes, since nothing in the image tells which
// list comes next.
std::string TStatement_Page::SaveToBytes() const {
    TMemoryStream m;
    const TDataFileHeader header = MakeDataFileHeader(TDataFileKind::StaPage);
    m.WriteBuffer(header.data(), static_cast<Int64>(header.size()));
    Texts.SaveToStream(m);
    Lines.SaveToStream(m);
    Polygons.SaveToStream(m);
    Circles.SaveToStream(m);
    Bmps.SaveToStream(m);
    Zumens.SaveToStream(m);
    return m.Bytes();
}

// Returns false with this page unchanged when the image is too short, its header is not accepted
// or a read runs past the bytes. Other exceptions pass through to the caller.
bool TStatement_Page::LoadFromBytes(std::string_view Bytes) {
    if (Bytes.size() < cDataFileHeaderSize) return false;
    TDataFileHeaderInfo info;
    if (ReadDataFileHeader(TDataFileKind::StaPage, reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size(),
                           info) != THeaderCheck::Ok)
        return false;
    TStatement_Page read;
    try {
        TByteReader r(Bytes);
        // The header was checked from the raw bytes above, so the reader starts just behind it.
        r.Seek(cDataFileHeaderSize);
        read.Texts.LoadFromStream(info.version, r);
        read.Lines.LoadFromStream(info.version, r);
        read.Polygons.LoadFromStream(info.version, r);
        read.Circles.LoadFromStream(info.version, r);
        read.Bmps.LoadFromStream(info.version, r);
        read.Zumens.LoadFromStream(info.version, r);
    } catch (const EByteRangeError&) {
        return false;
    }
    // Moves elements one by one from the front of the source to the end of the target, which keeps
    // their order. Extract gives up ownership, so the temporary page has nothing left to destroy;
    // the old elements of the target go first.
    auto take = [](auto& to, auto& from) {
        to.Clear();
        while (from.Count() > 0) to.Insert(to.Count(), from.Extract(from.First()));
    };
    take(Texts, read.Texts);
    take(Lines, read.Lines);
    take(Polygons, read.Polygons);
    take(Circles, read.Circles);
    take(Bmps, read.Bmps);
    take(Zumens, read.Zumens);
    return true;
}

std::string PageFileName(int32_t PageNo) { return IntToStr(PageNo) + ".dat"; }

// The result tells whether the page was read; on false, Page keeps what it held. The folder is
// ensured even for reading, unless its name is empty.
bool LoadPageFile(TStatement_Page& Page, std::string_view ReportFolder, int32_t PageNo, TPageButtons* Buttons) {
    if (!ReportFolder.empty()) EnsureReportFolder(ReportFolder);
    std::string bytes;
    // The tests stop at the first failure, so with an empty folder no path is built, and bytes are
    // parsed only after the file was read.
    const bool read = !ReportFolder.empty() &&
        ReadReportFile(ReportFilePath(ReportFolder, PageFileName(PageNo)), bytes) && Page.LoadFromBytes(bytes);
    // Buttons may be null. They are set even when the read failed, and PageTotal must be filled in
    // by the caller: with 3 pages, page 1 enables only next and page 3 only previous.
    if (Buttons) {
        Buttons->PrevEnabled = PageNo > 1;
        Buttons->NextEnabled = PageNo < Buttons->PageTotal;
    }
    return read;
}

void SavePageFile(const TStatement_Page& Page, std::string_view ReportFolder, int32_t PageNo) {
    // Leaves before the image is built, which would be wasted work without a folder. SavePageBytes
    // tests again because it can be called directly.
    if (ReportFolder.empty()) return;
    SavePageBytes(Page.SaveToBytes(), ReportFolder, PageNo);
}

void SavePageBytes(std::string_view Bytes, std::string_view ReportFolder, int32_t PageNo) {
    if (ReportFolder.empty()) return;
    // The folder must exist before the file is created in it. Creating the file discards an
    // earlier page of the same number.
    EnsureReportFolder(ReportFolder);
    // A work file, rebuilt on every run of the report: written in place and
    // never flushed to the disk (a report of thousands of pages would wait
    // on the disk at every page). The finished PDF and the archive keep
    // their safe writes.
    TFileStream f(ReportFilePath(ReportFolder, PageFileName(PageNo)), fmCreate);
    f.WriteBytes(Bytes);
}
