#pragma once

// Pieces the tag rules of both report expanders share: judgement marks, the
// storey label of row tags and the one-line-per-row loop.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/sysutils.h"
#include "report/composition/tag_expansion.h"

namespace report_tags {

inline constexpr const char* cDitto = "〃1〃";

inline int StoreyCount(const TTagCall& c) { return c.Building.Info.FloorCount; }

inline std::string Judge(uint8_t J, const char* Pass, const char* Fail, const char* Undecided) {
    return J == 1 ? Pass : J == 2 ? Fail : Undecided;
}
inline std::string OkNg(uint8_t J, const char* Undecided = "") { return Judge(J, "OK", "NG", Undecided); }

// An enumerated setting out of its table (a hand-edited file) prints empty.
template <size_t M>
std::string Pick(const char* const (&Names)[M], long long Index) {
    return Index >= 0 && Index < static_cast<long long>(M) ? Names[Index] : "";
}

enum class TStoreyStyle { Plain, Mixed, RoofWord };

// The storey of a row, "〃1〃" when it repeats the row above.
class TStoreyLabel {
public:
    TStoreyLabel(TStoreyStyle Style, bool Mixed, int Storeys) : fStyle(Style), fMixed(Mixed), fStoreys(Storeys) {}
    std::string operator()(int N) {
        if (N == fPrevious) return cDitto;
        fPrevious = N;
        const bool roof = N == fStoreys + 1;
        if (roof && fStyle == TStoreyStyle::RoofWord) return "屋根";
        if (fStyle == TStoreyStyle::Plain || !fMixed) return roof ? "R" : IntToStr(N);
        if (roof) return "木造R";
        return N >= 2 ? "木造" + IntToStr(N) : IntToStr(N);
    }

private:
    TStoreyStyle fStyle;
    bool fMixed;
    int fStoreys;
    int fPrevious = 0;
};

// One line per row with the item F gives; no item skips the row.
template <class TList, class F>
void EachRow(TTagCall& c, const TList& List, F Item) {
    for (int i = 0; i < List.Count(); ++i) {
        const std::optional<std::string> item = Item(*List.GetItem(i), i);
        if (item) c.AddLine(*item);
    }
}

}  // namespace report_tags
