#pragma once

// One finding of the error search as a record and as the comma text the
// error lists hold, the five error lists of the program, and the duplicate
// test every producer applies before it adds an error.

#include <array>
#include <memory>
#include <string>

#include "errorcheck/error_kinds.h"
#include "geometry/vector_math.h"
#include "platform/string_list.h"
#include "platform/types.h"

// cErrorKindPinwheel (卍組み) entries carry the members involved instead of a
// member, value and point.

class TErrorData {
public:
    TErrorData() { Clear(); }

    Byte Floor = 1;
    Byte Done = 0;
    Integer Kind = 0;
    Integer Member = 0;  // OfsID
    double Value = 0;
    TPoint2D Point;
    TStringList Items;
    bool Ticked = false;

    void Clear();
    void SetFloor(Byte V) { Floor = V; }
    void SetDone(Byte V) { Done = V; }
    void SetKind(Integer V) { Kind = V; }
    void SetMemberId(Integer V) { Member = V; }
    void SetValue(double V) { Value = V; }
    void SetPoint(const TPoint2D& P) { Point = P; }
    double GetPointX() const { return Point.X; }
    double GetPointY() const { return Point.Y; }

    std::string ToCommaText() const;
    // Clears, then reads what fields are present. A floor or done above 255
    // raises ERangeError; a field that is no number EConvertError.
    void FromCommaText(std::string_view Text);
};

// One error list: one TErrorData comma text per line.
class TErrorStringList : public TStringList {};

constexpr int cErrorListCount = 5;
// Names of the five lists (the pages of the error list window).
extern const std::array<const char*, cErrorListCount> cErrorListNames;
// The list of the full search ("JikuError"), the one a user works through.
constexpr Byte cJikuErrorPage = 1;

class TList_ErrorData {
public:
    TList_ErrorData();
    // ERangeError outside 0..4.
    TErrorStringList& GetList(int N);
    void ClearAll();

private:
    std::array<std::unique_ptr<TErrorStringList>, cErrorListCount> fLists;
};

// True when List holds no entry of the same kind and floor whose value is
// within 1e-4 and whose point is nearer than 1 mm, both as stored (two
// decimals).
bool IsNewError(const TStringList& List, Byte Kind, Byte Floor, double Value, const TPoint2D& Point);
