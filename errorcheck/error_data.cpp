/*
 * Converts error records to comma text and back, keeps the five lists, and tests for duplicates.
 * The text is positional, so ToCommaText and FromCommaText must change together. Entries of kind
 * cErrorKindPinwheel leave out four fields, which shifts what follows.
 */
#include "errorcheck/error_data.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

// The position is the list number: cJikuErrorPage is 1 and must stay on "JikuError".
const std::array<const char*, cErrorListCount> cErrorListNames = {"ShikuAutoError", "JikuError", "SectionCompute",
                                                                  "SecCompErr", "JidouFusezu"};

namespace {

std::string Num(double V) { return FormatFloat2(false, V); }

Byte ByteField(const std::string& S) {
    const Integer v = StrToInt(S);
    // Without this test the cast would wrap, and a floor of 256 would read as 0.
    if (v < 0 || v > 255) throw ERangeError("Range check error");
    return static_cast<Byte>(v);
}

}  // namespace

void TErrorData::Clear() {
    Floor = 1;
    Done = 0;
    Kind = 0;
    Member = 0;
    Value = 0;
    Point = {0, 0};
    Items.Clear();
    Ticked = false;
}

std::string TErrorData::ToCommaText() const {
    TStringList f;
    f.Add(IntToStr(Floor));
    f.Add(IntToStr(Done));
    f.Add(IntToStr(Kind));
    if (Kind != cErrorKindPinwheel) {
        f.Add(IntToStr(Member));
        f.Add(Num(Value));
        f.Add(Num(Point.X));
        f.Add(Num(Point.Y));
    }
    // The count goes before the items because it tells the reader where the tick field stands.
    f.Add(IntToStr(Items.Count()));
    for (int i = 0; i < Items.Count(); ++i) f.Add(Items[i]);
    f.Add(Ticked ? "1" : "0");
    return f.CommaText();
}

void TErrorData::FromCommaText(std::string_view Text) {
    Clear();
    TStringList f;
    f.SetCommaText(Text);
    const int n = f.Count();
    if (n > 0) Floor = ByteField(f[0]);
    if (n > 1) Done = ByteField(f[1]);
    if (n > 2) Kind = StrToInt(f[2]);
    int countAt = 3;
    if (Kind != cErrorKindPinwheel) {
        if (n > 3) Member = StrToInt(f[3]);
        if (n > 4) Value = static_cast<double>(StrToFloat(f[4]));
        if (n > 5) Point.X = static_cast<double>(StrToFloat(f[5]));
        if (n > 6) Point.Y = static_cast<double>(StrToFloat(f[6]));
        countAt = 7;
    }
    const int c = n > countAt ? StrToInt(f[countAt]) : 0;
    // A count larger than the fields present takes what is there, and the tick then stays false.
    for (int i = 0; i < c; ++i)
        if (countAt + 1 + i < n) Items.Add(f[countAt + 1 + i]);
    // An ordinary entry with 2 items has its count in field 7, the items in 8 and 9 and the tick
    // in 10.
    const int tickAt = countAt + 1 + c;
    if (c >= 0 && tickAt < n) Ticked = f[tickAt] == "1";
}

TList_ErrorData::TList_ErrorData() {
    for (auto& l : fLists) l = std::make_unique<TErrorStringList>();
}

TErrorStringList& TList_ErrorData::GetList(int N) {
    if (N < 0 || N >= cErrorListCount) throw ERangeError("Range check error");
    return *fLists[N];
}

void TList_ErrorData::ClearAll() {
    for (auto& l : fLists) l->Clear();
}

bool IsNewError(const TStringList& List, Byte Kind, Byte Floor, double Value, const TPoint2D& Point) {
    TErrorData probe;
    probe.SetKind(Kind);
    probe.SetFloor(Floor);
    probe.SetValue(Value);
    probe.SetPoint(Point);
    // Rounds the probe as the stored entries are. A value of 100.004 is stored as 100.00, and
    // compared unrounded it would differ by more than 1e-4 and pass as new.
    probe.FromCommaText(probe.ToCommaText());
    TErrorData e;
    for (int i = 0; i < List.Count(); ++i) {
        e.FromCommaText(List[i]);
        // The member is not compared, so two members with the same kind, floor, value and point
        // count as one error.
        if (e.Kind == probe.Kind && e.Floor == probe.Floor && std::fabs(e.Value - probe.Value) < 1e-4 &&
            Pt_Near(e.Point, probe.Point))
            return false;
    }
    return true;
}
