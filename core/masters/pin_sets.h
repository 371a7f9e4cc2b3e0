#pragma once

// Pin placement tables of the metal maker's "ApplePinSet.ini", and the
// lookup table of drawn sizes of the section window.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/number_lists.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TMemIniFile;

struct TAp_Pichi {
    double Depth = 0;
    Integer Count = 0;  // pitches the row announces
    TList_Double Pitches;
};

class TList_Ap_Pichi {
public:
    int Count() const { return static_cast<int>(fItems.size()); }
    TAp_Pichi* GetItem(int Index) const;
    void Clear() { fItems.clear(); }
    // Appends the section's rows; a row of fewer than two values is skipped.
    void Load(std::string_view Section, const TMemIniFile& Ini);
    // The pitches of the first row of exactly that depth.
    bool GetPitches(TList_Double* Output, double Depth) const;

private:
    std::vector<std::unique_ptr<TAp_Pichi>> fItems;
};

struct TAp_Count {
    double From = 0, To = 0;  // [From, To)
    Integer Pins = 0;
};

class TList_Ap_Count {
public:
    int Count() const { return static_cast<int>(fItems.size()); }
    TAp_Count* GetItem(int Index) const;
    void Clear() { fItems.clear(); }
    void Load(std::string_view Section, const TMemIniFile& Ini);
    Integer PinsFor(double Depth) const;

private:
    std::vector<std::unique_ptr<TAp_Count>> fItems;
};

class TApplePinSet {
public:
    TList_Ap_Pichi Pitch;            // ピッチ
    TList_Ap_Pichi PitchA;           // ピッチ_A
    TList_Ap_Pichi PitchColumn;      // ピッチ_柱
    TList_Ap_Count DepthCount;       // 梁背本数
    TList_Ap_Pichi PitchJoint;       // ピッチ_継手
    TList_Ap_Count DepthCountJoint;  // 梁背本数_継手

    // Folder + "ApplePinSet.ini"; a value that is not a number raises
    // EConvertError naming the section and key.
    void Load(std::string_view Folder);
    static int WidthClass(double Width);
};

struct TDanmenDrawSizeInfo {
    const void* Key = nullptr;  // the drawn object, not owned
    TPoint2D P1, P2;
    double Value = 0;
};

class TList_DanmenDrawSizeInfo {
public:
    int Count() const { return static_cast<int>(fItems.size()); }
    TDanmenDrawSizeInfo* GetItem(int Index) const;
    void Clear() { fItems.clear(); }
    int Add(const void* Key, const TPoint2D& P1, double Value, const TPoint2D& P2);
    int Find(const void* Key, TPoint2D* P1 = nullptr, TPoint2D* P2 = nullptr, double* Value = nullptr) const;

private:
    std::vector<std::unique_ptr<TDanmenDrawSizeInfo>> fItems;
};
