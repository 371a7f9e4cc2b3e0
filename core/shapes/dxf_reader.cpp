/*
 * Reads DXF text, from memory or a file, into a list of CAD records. TDxfLines delivers single
 * lines, and TDxfReader takes them as pairs of a group code and a value, skipping ahead to the
 * ENTITIES section and noting the text encoding on the way. From there each supported entity has a
 * loop that ends at group code 0, whose value already names the next entity. Polylines are broken
 * into separate line records, with their state kept between entities until the end marker. A value
 * no drawing can hold stops the reading, empties the list and reaches the caller as EInOutError.
 */
#include "core/shapes/dxf_reader.h"

#include <array>
#include <climits>
#include <cmath>
#include <memory>

#include "core/text/drawing_values.h"
#include "geometry/tolerance.h"
#include "geometry/vector_math.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/mbcs.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

namespace {

// Longest line kept; the rest of a longer line is dropped (DXF values are
// at most a few thousand bytes).
constexpr size_t cMaxLine = 65536;

// Lines of a DXF text from memory or from a file read in blocks. Past the
// end every line reads as empty and Eof() holds.
class TDxfLines {
public:
    // Only a view is kept, so the caller's text must outlive this object.
    explicit TDxfLines(std::string_view Text) : fBuf(Text), fFromMemory(true) {}
    explicit TDxfLines(TStream* Stream) : fStream(Stream) {}

    // May read the next block to find out, since a used-up buffer does not yet mean the end of the
    // file.
    bool Eof() {
        if (fPos < fBuf.size()) return false;
        return !Fill();
    }

    // Joins a line that runs over several blocks: without a line feed in the buffer, the loop
    // takes what is there and fills again. A last line without a line feed is returned as it
    // stands.
    std::string Read() {
        ++fLine;
        std::string line;
        while (true) {
            if (fPos >= fBuf.size() && !Fill()) break;
            size_t lf = fBuf.find('\n', fPos);
            size_t end = lf == std::string_view::npos ? fBuf.size() : lf;
            // Beyond the limit nothing more is appended, but fPos still moves on to the line's
            // end, so the next Read starts on the right line.
            if (line.size() < cMaxLine) line.append(fBuf.substr(fPos, std::min(end - fPos, cMaxLine - line.size())));
            fPos = end;
            if (lf != std::string_view::npos) {
                ++fPos;
                break;
            }
        }
        // Removed only after the pieces are joined, because a block may end between the carriage
        // return and the line feed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
    // The number of the line read last, from 1.
    size_t Line() const { return fLine; }

private:
    // Call it only when the buffer is used up, because the new block overwrites the old one that
    // fBuf points into. At the end the stream pointer is dropped, so later calls return false
    // without reading again.
    bool Fill() {
        if (fFromMemory || !fStream) return false;
        fBlock.resize(1 << 16);
        Int64 n = fStream->Read(fBlock.data(), static_cast<Int64>(fBlock.size()));
        if (n <= 0) {
            fStream = nullptr;
            return false;
        }
        fBlock.resize(static_cast<size_t>(n));
        fBuf = fBlock;
        fPos = 0;
        return true;
    }

    std::string_view fBuf;
    size_t fPos = 0;
    std::string fBlock;
    TStream* fStream = nullptr;
    bool fFromMemory = false;
    size_t fLine = 0;
};

// A value no drawing holds: the file is refused.
struct TDxfDamage {
    std::string Why;
};

struct TLStyle {
    const char* Name;
    uint8_t Code;
};

// The first entry that begins the name wins, so the order matters: DASHED1 has to stand before
// DASHED, otherwise it would get 2 instead of 3.
constexpr std::array<TLStyle, 20> cLineStyles = {{
    {"CONTINUOUS", 1}, {"DASHED1", 3},  {"DASHED2", 2},  {"DASHED3", 2},  {"DASHEDX2", 2},
    {"CENTER1", 4},    {"CENTER2", 4},  {"CENTERX2", 4}, {"PHANTOM1", 5}, {"PHANTOM2", 5},
    {"PHANTOMX2", 5},  {"HIDDEN1", 0},  {"HIDDEN2", 0},  {"DASHED", 2},   {"DASHDOT", 4},
    {"CENTER", 4},     {"PHANTOM", 5},  {"HIDDEN", 0},   {"DOT", 3},      {"DIVIDE", 3},
}};

bool StartsWith(std::string_view S, std::string_view P) { return S.substr(0, P.size()) == P; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// N hexadecimal digits at S[At..]; -1 when cut short.
int32_t HexAt(std::string_view S, size_t At, int N) {
    if (At + static_cast<size_t>(N) > S.size()) return -1;
    // Callers ask for at most four digits, so the value stays within 0xFFFF and cannot overflow. A
    // character that is no hexadecimal digit gives -1 as well.
    int32_t v = 0;
    for (int i = 0; i < N; ++i) {
        int d = HexDigit(S[At + static_cast<size_t>(i)]);
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

// Three bytes are enough because the code points come from four hexadecimal digits. For example
// 0x2205 becomes E2 88 85.
std::string Utf8Of(uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

enum TEntity { eNone, ePoint, eLine, eCircle, eArc, eText, ePolyline, eVertex, eSeqEnd, eLwPolyline };

TEntity EntityOf(std::string_view Value) {
    static constexpr std::array<std::pair<const char*, TEntity>, 9> names = {{
        {"POINT", ePoint},
        {"LINE", eLine},
        {"CIRCLE", eCircle},
        {"ARC", eArc},
        {"TEXT", eText},
        {"POLYLINE", ePolyline},
        {"VERTEX", eVertex},
        {"SEQEND", eSeqEnd},
        {"LWPOLYLINE", eLwPolyline},
    }};
    // Compares beginnings, so a longer name that starts with one of these counts as that entity,
    // while MTEXT matches none and is skipped. No name in the table begins with another, so their
    // order is free.
    for (const auto& [name, kind] : names)
        if (StartsWith(Value, name)) return kind;
    return eNone;
}

// A group code: the line's number truncated, -1 when it is none.
int32_t CodeOf(std::string_view Line) {
    double v = DxfLineValue(Line);
    // The range is checked before the cast, which is undefined for a value that does not fit. The
    // entity loops read no value for -1, so a line that is no number is passed over and the next
    // line is tried as a code.
    if (!std::isfinite(v) || v < -1.0 || v > 1.0e6) return -1;
    return static_cast<int32_t>(v);
}

// A whole value for colours, flags and justifications; NaN and far values
// give cNoWhole, which no field accepts.
constexpr int64_t cNoWhole = INT64_MIN;
int64_t WholeOf(double V, bool HalfUp) {
    // The limit keeps the conversion to an integer within range. Colours are rounded to the
    // nearest whole number, flags and justifications downwards.
    if (!std::isfinite(V) || std::fabs(V) > 1.0e9) return cNoWhole;
    return HalfUp ? RoundHalfUp(V) : static_cast<int64_t>(std::floor(V));
}

class TDxfReader {
public:
    // Holds references only; the lines, the template and the list must outlive the reader.
    TDxfReader(TDxfLines& Lines, const TCadAttrTemplate& Template, TList_CadRec& List)
        : L(Lines), fTemplate(Template), fList(List) {}

    // Reads pairs until the text ends. After ReadEntity the next entity's name is already in
    // fValue, and pending keeps the loop from reading another pair over it, which would lose that
    // entity.
    void Run() {
        bool pending = false;
        while (!fStop && (pending || !L.Eof())) {
            if (!pending) {
                fCodeLine = Trim(L.Read());
                fValue = Trim(UpperCase(L.Read()));
                fCode = -1;
            }
            pending = false;
            if (!fInEntities) {
                if (fValue == "ENTITIES" && fCodeLine == "2") {
                    fInEntities = true;
                } else if (fValue == "$ACADVER") {
                    // The version stands in the next pair; this drops its group code line. AC1021
                    // gives 1021, above 1020, so names and texts are then converted from UTF-8;
                    // AC1015 leaves them as they are.
                    L.Read();
                    std::string ver = Trim(UpperCase(L.Read()));
                    Extended n;
                    if (StartsWith(ver, "AC") && TryStrToFloat(ver.substr(2), n)) fUtf8 = n > 1020;
                }
                continue;
            }
            // Between entities only a pair with group code 0 names one, so a
            // layer or a text that happens to read "LINE" starts nothing.
            if (fCodeLine != "0") continue;
            TEntity e = EntityOf(fValue);
            if (e == eNone) continue;
            fEntityName = fValue;
            // Handled without ReadEntity: the remaining pairs of the end marker have codes other
            // than 0, and the main loop skips them.
            if (e == eSeqEnd) {
                EndPolyline();
                continue;
            }
            ReadEntity(e);
            pending = !fStop;
        }
        // A file cut inside a polyline keeps the segments read so far.
    }

private:
    // Reads the next group code; false at the end of the file.
    bool NextCode() {
        // The entity loops break on false and then go on to their closing steps, so an entity cut
        // off by the end of the file is still stored with the groups read so far.
        if (L.Eof()) {
            fStop = true;
            return false;
        }
        fCode = CodeOf(L.Read());
        return true;
    }
    // The value line of the current group.
    std::string Value() { return L.Read(); }
    double Number() { return DxfLineValue(L.Read()); }

    void ColorGroup(TCadRec& Rec) {
        int64_t c = WholeOf(Number(), true);
        // For example -7 becomes 7. Values outside 0 to 255 after this, such as 256, leave the
        // record's colour unchanged.
        if (c < 0 && c > -256) c = -c;  // a layer switched off keeps its colour
        if (c >= 0 && c <= 255) Rec.Color = static_cast<uint8_t>(c);
    }
    std::string TextValue() {
        std::string s = Value();
        if (fUtf8) s = Utf8ToCp932(s);
        return s;
    }

    TCadRec NewRecord(uint8_t Kind) {
        // The template is applied first so that it cannot override the kind and the line style set
        // after it.
        TCadRec r{};
        ApplyCadTemplate(r, fTemplate);
        r.Kind = Kind;
        r.LineStyle = 1;
        return r;
    }
    void Append(const TCadRec& Rec) {
        fList.Add();
        *fList.LastRecord() = Rec;
    }
    // A position, length or size, and an angle in degrees, as a drawing
    // can hold them: any other value refuses the file, naming its line.
    double Length() { return Checked(false); }
    double Degrees() { return Checked(true); }
    double Checked(bool Angle) {
        const double x = Number();
        TDrawingValues v;
        if (Angle) v.Angle(x);
        else v.Length(x);
        // Tested straight after the value is read, so Line() still gives the number of the
        // offending line. The exception leaves all the nested loops at once, and ReadChecked turns
        // it into the error the caller sees.
        if (v.Bad())
            throw TDxfDamage{std::to_string(L.Line()) + "行目 (" + fEntityName + ") の" + v.What() +
                             " は図面にない値です"};
        return x;
    }

    // The group loop of one entity; ends with the next entity's name read.
    void ReadEntity(TEntity E) {
        switch (E) {
            case ePoint: ReadGeometry(cCadPoint); break;
            case eLine: ReadGeometry(cCadLine); break;
            case eCircle: ReadGeometry(cCadCircle); break;
            case eArc: ReadGeometry(cCadArc); break;
            case eText: ReadText(); break;
            case ePolyline: ReadPolyline(); break;
            case eVertex: ReadVertex(); break;
            case eLwPolyline: ReadLwPolyline(); break;
            default: break;
        }
        // The loop stopped on group code 0, so this line is the name of the next entity. Setting
        // fCodeLine to 0 lets it pass the test in Run like a freshly read pair.
        if (!fStop) fValue = Trim(UpperCase(L.Read()));
        fCodeLine = "0";
    }

    void ReadGeometry(uint8_t Kind) {
        TCadRec r = NewRecord(Kind);
        if (Kind == cCadCircle) {
            // A circle is stored as a full arc from 0 to 2π, since the file gives it no angles.
            r.SetDouble(cCadStartAngle, 0.0);
            r.SetDouble(cCadEndAngle, static_cast<double>(c2Pi));
        }
        // Starting with -1 makes the first pass do nothing but fetch a code.
        fCode = -1;
        while (fCode != 0) {
            switch (fCode) {
                case -1: break;
                case 6:
                    if (Kind != cCadPoint) r.LineStyle = DxfLineStyleCode(Value());
                    else Value();
                    break;
                case 8: r.Layer = LayerOf(Value()); break;
                case 62: ColorGroup(r); break;
                case 10: r.SetDouble(cCadX1, Length()); break;
                case 20: r.SetDouble(cCadY1, Length()); break;
                case 11:
                    if (Kind == cCadLine) r.SetDouble(cCadX2, Length());
                    else Value();
                    break;
                case 21:
                    if (Kind == cCadLine) r.SetDouble(cCadY2, Length());
                    else Value();
                    break;
                case 40:
                    if (Kind == cCadCircle || Kind == cCadArc) r.SetDouble(cCadRadius, Length());
                    else Value();
                    break;
                case 50:
                    // The file holds degrees, the record radians: 90 becomes π/2.
                    if (Kind == cCadArc) r.SetDouble(cCadStartAngle, Degrees() * static_cast<double>(cPi) / 180);
                    else Value();
                    break;
                case 51:
                    if (Kind == cCadArc) r.SetDouble(cCadEndAngle, Degrees() * static_cast<double>(cPi) / 180);
                    else Value();
                    break;
                default: Value();
            }
            if (!NextCode()) break;
        }
        Append(r);
    }

    void ReadText() {
        TCadRec r = NewRecord(cCadText);
        r.Color = 1;
        // The same number the formula below gives for h 0 and v 1, so a text without justification
        // groups agrees with it.
        r.SetByte(cCadAlign, 3);
        std::string text;
        double factor = 1.0, ax = 0, ay = 0;
        bool alignGiven = false;
        int64_t h = 0, v = 1;
        fCode = -1;
        while (fCode != 0) {
            switch (fCode) {
                case -1: break;
                case 1:
                    // Converted to CP932 before the escapes are decoded, because the decoder steps
                    // through the text by CP932 characters.
                    text = TextValue();
                    DecodeDxfEscapes(text);
                    break;
                case 8: r.Layer = LayerOf(Value()); break;
                case 62: ColorGroup(r); break;
                case 10: r.SetDouble(cCadX1, Length()); break;
                case 20: r.SetDouble(cCadY1, Length()); break;
                case 11: ax = Length(), alignGiven = true; break;
                case 21: ay = Length(), alignGiven = true; break;
                case 40: r.SetSingle(cCadHeight, static_cast<float>(Length())); break;
                case 41: factor = Length(); break;
                case 50: r.SetSingle(cCadTextAngle, static_cast<float>(Degrees() * static_cast<double>(cPi) / 180)); break;
                case 72: h = WholeOf(Number(), false); break;
                case 73: v = WholeOf(Number(), false); break;
                default: Value();
            }
            if (!NextCode()) break;
        }
        double height = r.GetSingle(cCadHeight);
        // Half the height times the factor: height 200 and factor 0.8 give 80. A factor of 1 is
        // stored as 0.
        r.SetSingle(cCadCharWidth, factor != 1.0 ? static_cast<float>(factor * height / 2) : 0.0f);
        // Aligned (3) and fit (5) texts run from their first point; the
        // baseline-left default (0, 0) places by its first point too.
        bool middle = h == 4;
        if (middle) h = 1, v = 2;
        // Must be decided before h is limited below, where 3 and 5 turn into 0 and could no longer
        // be told from a left-aligned text.
        bool useAlign = alignGiven && !(h == 3 || h == 5) && (h != 0 || v != 0 || middle);
        if (h < 0 || h > 2) h = 0;
        if (v < 1 || v > 3) v = 1;
        if (useAlign) {
            r.SetDouble(cCadX1, ax);
            r.SetDouble(cCadY1, ay);
            // With h from 0 to 2 and v from 1 to 3 the result lies between 1 and 9: centred in the
            // middle, h 1 and v 2, gives 5; right and top, h 2 and v 3, gives 7.
            r.SetByte(cCadAlign, static_cast<uint8_t>(3 * h + 4 - v));
        }
        double ex, ey;
        // The second point marks the text's end along its angle, at half the height per byte. Six
        // bytes at height 200 reach 600, and a two-byte character counts as a full height. It uses
        // the first point, so it has to follow the alignment step.
        PolarPoint(r.GetDouble(cCadX1), r.GetDouble(cCadY1), r.GetSingle(cCadTextAngle),
                   static_cast<double>(text.size()) * height / 2, ex, ey);
        r.SetDouble(cCadX2, ex);
        r.SetDouble(cCadY2, ey);
        Append(r);
        // The text is attached by index, so the record has to be in the list first.
        fList.SetText(fList.Count() - 1, text);
    }

    // Stores no record itself: it prepares fPoly with the layer, colour and style that the
    // following vertices use. A polyline still open at this point is dropped without its closing
    // line.
    void ReadPolyline() {
        fPoly = NewRecord(cCadLine);
        fInPolyline = true;
        fHaveFirst = false;
        fClosed = false;
        fCode = -1;
        while (fCode != 0) {
            switch (fCode) {
                case -1: break;
                case 6: fPoly.LineStyle = DxfLineStyleCode(Value()); break;
                case 8: fPoly.Layer = LayerOf(Value()); break;
                case 62: ColorGroup(fPoly); break;
                // Only the lowest bit counts: 1 and 129 close the polyline, 128 does not. A far
                // value arrives as cNoWhole, which is even and leaves it open.
                case 70: fClosed = (WholeOf(Number(), false) & 1) != 0; break;
                default: Value();
            }
            if (!NextCode()) break;
        }
    }

    void ReadVertex() {
        // Starts from the previous vertex, which fPoly holds as its end point, so a missing
        // coordinate repeats the former one. The vertex's own layer and colour are read over.
        double x = fPoly.GetDouble(cCadX2), y = fPoly.GetDouble(cCadY2);
        fCode = -1;
        while (fCode != 0) {
            switch (fCode) {
                case -1: break;
                case 10: x = Length(); break;
                case 20: y = Length(); break;
                default: Value();
            }
            if (!NextCode()) break;
        }
        // A vertex outside a polyline (of a block or a mesh) draws nothing.
        if (fInPolyline) AddVertex(x, y);
    }

    void AddVertex(double X, double Y) {
        // The old end becomes the new start. The vertices (0,0), (10,0) and (10,5) give two lines,
        // (0,0)-(10,0) and (10,0)-(10,5); the first vertex is only remembered.
        fPoly.SetDouble(cCadX1, fPoly.GetDouble(cCadX2));
        fPoly.SetDouble(cCadY1, fPoly.GetDouble(cCadY2));
        fPoly.SetDouble(cCadX2, X);
        fPoly.SetDouble(cCadY2, Y);
        if (fHaveFirst) {
            Append(fPoly);
        } else {
            fHaveFirst = true;
            fFirstX = X;
            fFirstY = Y;
        }
    }

    // The closing line (only of a closed polyline) from the first vertex.
    void EndPolyline() {
        if (fInPolyline && fHaveFirst && fClosed) {
            // The end point is still the last vertex, so only the start is replaced. For the
            // example in AddVertex this adds (0,0)-(10,5).
            fPoly.SetDouble(cCadX1, fFirstX);
            fPoly.SetDouble(cCadY1, fFirstY);
            Append(fPoly);
        }
        fHaveFirst = false;
        fInPolyline = false;
    }

    // All vertices stand in this one entity as repeated groups 10 and 20, and no end marker
    // follows, so it calls EndPolyline itself. The closed flag may come anywhere, but a layer,
    // colour or style affects only the lines appended after it.
    void ReadLwPolyline() {
        fPoly = NewRecord(cCadLine);
        fInPolyline = true;
        fHaveFirst = false;
        fClosed = false;
        bool haveX = false;
        double x = 0;
        fCode = -1;
        while (fCode != 0) {
            switch (fCode) {
                case -1: break;
                case 6: fPoly.LineStyle = DxfLineStyleCode(Value()); break;
                case 8: fPoly.Layer = LayerOf(Value()); break;
                case 62: ColorGroup(fPoly); break;
                case 70: fClosed = (WholeOf(Number(), false) & 1) != 0; break;
                case 10:
                    // The waiting X is completed with Y 0 before the new one replaces it. A Y
                    // without an X before it is read and dropped.
                    if (haveX) AddVertex(x, 0);  // an X without its Y
                    x = Length();
                    haveX = true;
                    break;
                case 20:
                    if (haveX) AddVertex(x, Length());
                    else Value();
                    haveX = false;
                    break;
                default: Value();
            }
            if (!NextCode()) break;
        }
        // An X still waiting when the entity ends becomes the last vertex; it must be added before
        // the polyline is closed.
        if (haveX) AddVertex(x, 0);
        EndPolyline();
    }

    uint8_t LayerOf(std::string Name) {
        if (fUtf8) Name = Utf8ToCp932(Name);
        return fList.LayerIndex(Name);
    }

    TDxfLines& L;
    const TCadAttrTemplate& fTemplate;
    TList_CadRec& fList;
    std::string fCodeLine, fValue;
    int32_t fCode = -1;
    bool fInEntities = false, fUtf8 = false, fStop = false;
    // The segment being built. Its end point carries the last vertex from one VERTEX entity to the
    // next.
    TCadRec fPoly{};
    bool fInPolyline = false, fHaveFirst = false, fClosed = false;
    double fFirstX = 0, fFirstY = 0;
    std::string fEntityName;  // as the file spells it
};

// Reads the whole text; a value no drawing holds leaves the list empty and
// raises EInOutError with Where in front of the reason.
void ReadChecked(TDxfLines& Lines, const TCadAttrTemplate& Template, TList_CadRec& List, const std::string& Where) {
    try {
        TDxfReader(Lines, Template, List).Run();
    } catch (const TDxfDamage& d) {
        List.Clear();
        throw EInOutError(Where + d.Why);
    }
}

}  // namespace

double DxfLineValue(std::string_view S) {
    Extended v;
    if (!TryStrToFloat(S, v)) return -1.0;
    // Tested after narrowing, because a number that fits Extended can become infinite as a double.
    // Callers see -1 for unreadable text and cannot tell it from a real -1.
    if (!std::isfinite(static_cast<double>(v))) return -1.0;
    return static_cast<double>(v);
}

uint8_t DxfLineStyleCode(std::string_view Name) {
    std::string n = UpperCase(Trim(Name));
    for (const TLStyle& s : cLineStyles)
        if (StartsWith(n, s.Name)) return s.Code;
    // An unknown or empty name is treated like CONTINUOUS.
    return 1;
}

void DecodeDxfEscapes(std::string& S) {
    if (S.find("\\U+") == std::string::npos && S.find("\\M+") == std::string::npos) return;
    std::string out;
    size_t i = 0;
    while (i < S.size()) {
        // Moves by whole characters because the second byte of a CP932 character can be 0x5C, the
        // code of the backslash, and must not be taken for the start of an escape.
        size_t n = Cp932CharSize(S, i);
        if (n != 1 || S[i] != '\\' || i + 1 >= S.size()) {
            out.append(S, i, n);
            i += n;
            continue;
        }
        char next = S[i + 1];
        if (next == '\\') {
            // The pair is copied whole and stepped over, so a U+ sequence after a doubled
            // backslash stays plain text.
            out += "\\\\";
            i += 2;
            continue;
        }
        if (next == 'U' && i + 2 < S.size() && S[i + 2] == '+') {
            int32_t cp = HexAt(S, i + 3, 4);
            if (cp >= 0) {
                std::string c = Utf8ToCp932(Utf8Of(static_cast<uint32_t>(cp)));
                // A question mark that the escape did not ask for means CP932 has no such
                // character. U+2205 is then written as φ; others keep their seven characters of
                // escape, so nothing is lost.
                if (c == "?" && cp != '?') {
                    if (cp == 0x2205) out += "φ";
                    else out.append(S, i, 7);
                } else {
                    out += c;
                }
                i += 7;
                continue;
            }
        } else if (next == 'M' && i + 2 < S.size() && S[i + 2] == '+' && i + 3 < S.size() && S[i + 3] == '1') {
            // The digit 1 is followed by the two bytes in hexadecimal: \M+182A0 gives 82 A0, which
            // is あ.
            int32_t lead = HexAt(S, i + 4, 2), trail = HexAt(S, i + 6, 2);
            if (lead >= 0 && trail >= 0) {
                std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
                bool valid = IsCp932LeadByte(static_cast<unsigned char>(lead)) &&
                             IsCp932TrailByte(static_cast<unsigned char>(trail)) &&
                             Utf8ToCp932(Cp932ToUtf8(pair)) == pair;
                out += valid ? pair : S.substr(i, 8);
                i += 8;
                continue;
            }
        }
        // No complete escape: only the backslash is copied, and the characters after it go through
        // the loop in the usual way.
        out += '\\';
        ++i;
    }
    S = std::move(out);
}

int32_t ReadDxfText(std::string_view Text, const TCadAttrTemplate& Template, TList_CadRec& List) {
    List.Clear();
    TDxfLines lines(Text);
    ReadChecked(lines, Template, List, "");
    return List.Count();
}

int32_t ReadDxfFile(std::string_view FileName, const TCadAttrTemplate& Template, TList_CadRec& List) {
    List.Clear();
    // A missing file is no error: the list is empty and the count 0. A file that exists but cannot
    // be opened raises EInOutError.
    if (!FileExists(FileName)) return 0;
    // Read in place: no copy under a guessable name in a shared folder.
    std::unique_ptr<TFileStream> f;
    try {
        f = std::make_unique<TFileStream>(FileName, fmOpenRead | fmShareDenyNone);
    } catch (const EStreamError& e) {
        throw EInOutError(e.Message());
    }
    // Uses the stream without owning it; f is declared earlier and is therefore destroyed later.
    TDxfLines lines(f.get());
    try {
        // The line break puts the file name on its own line above the reason.
        ReadChecked(lines, Template, List, std::string(FileName) + "\n");
    } catch (const EStreamError& e) {
        throw EInOutError(e.Message());
    }
    return List.Count();
}
