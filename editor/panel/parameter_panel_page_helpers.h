#pragma once

// Small helpers the page readers share: master codes of combos, radio
// groups and the level records of the model.

#include <string>
#include <string_view>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_combos.h"
#include "core/text/numeric_helpers.h"
#include "editor/panel/parameter_panel_controls.h"
#include "model/access/master_code_check.h"
#include "model/tables/building_model.h"

namespace panel_pages {

inline const TMastSheet* Sheet(int N) { return gMastSet ? &gMastSet->GetSheet(N) : nullptr; }

inline int32_t CodeOf(const TComboState& C, int SheetIndex) { return QCombo_GetCode(C, Sheet(SheetIndex)); }

// The length a size code names (0 for an absent code or a name that is no
// size: the commands refuse that row when the page is confirmed).
inline double LengthOfCode(int SheetIndex, int32_t Code) { return SizeRowInner100(SheetIndex, Code); }

inline bool Contains(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

inline double Hundredths(const TPanelControl& C) { return static_cast<double>(StrToInner100(C.Text)); }

inline int32_t ObjectOf(const TComboState& C) {
    return C.ItemIndex >= 0 ? static_cast<int32_t>(C.Items.Objects(C.ItemIndex)) : -1;
}

inline void SelectObject(TComboState& C, int32_t Code, bool FallBack) {
    int line = C.Items.IndexOfObject(Code);
    if (line < 0 && FallBack && C.Items.Count() > 0) line = 0;
    C.Select(line);
    if (line < 0) C.Text.clear();
}

// The radio helpers live beside the page model, shared with the roof panel.
using ::CheckedTag;
using ::CheckTag;
using ::ForgetStoredTag;
using ::ShowStoredTag;

// A bulk change page's finish radios: the finish every marked member shares
// checked, none when they differ. A shared finish no radio carries checks
// none and is said; read back unknown, each member keeps its own.
inline void ShowSharedFinish(TPanelPage& P, std::string_view Group, const TChgValueRec& Finish) {
    ShowStoredTag(P, Group, Finish.Known ? Finish.Code : -1);
    if (Finish.Known) return;
    for (TPanelControl& c : P.Controls())
        if (c.Kind == TPanelControlKind::Radio && c.RadioGroup == Group) c.Hint.clear();
}

inline bool HasGrid(int32_t Record) { return Record >= 1 && Record <= Model().Grids.Count(); }

// Height of a level record's level, and the record's own offset.
inline double LevelOf(int32_t Record) {
    if (!HasGrid(Record)) return 0;
    const TGridRec g = Model().Grids[Record];
    return g.Floor <= 6 ? static_cast<double>(Model().LevelHeight(g.Floor)) : 0;
}

inline double OffsetOf(int32_t Record) { return HasGrid(Record) ? static_cast<double>(Model().Grids[Record].Z) : 0; }

inline uint8_t LevelByteOf(int32_t Record) { return HasGrid(Record) ? Model().Grids[Record].Floor : 0; }

// A stored height shown in millimetres, rounded to four decimals.
inline std::string HeightText(double Value) { return FloatToStrTrim(RoundToPow10(Value / 100.0L, -4)); }

// W, H (mm, from the size sheets' names, half up), kind and distance of a
// hiuchi master row.
// The hiuchi master's kind (field 3) of a steel hiuchi.
constexpr Integer kHiuchiSteel = 1;

struct THiuchiSizes {
    Extended W = 0, H = 0, Distance = 0;
    Integer Kind = 0;
};

// The kinds of a storm-shutter reinforcement pattern (雨戸補強ﾊﾟﾀｰﾝ).
enum TStormPatternKind : Byte {
    kStormShutter = 0,   // 雨戸
    kStormBackDoor = 1,  // 勝手口
};
THiuchiSizes HiuchiMasterSizes(const TMastGeneral& Row);

// The steel hiuchi height (mm) of a storey from the project's joint
// settings; the storey over the top one is always key 6.
Extended SteelHiuchiHeight(uint8_t Storey, int StoreyCount);

}  // namespace panel_pages
