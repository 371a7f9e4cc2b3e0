/*
 * Builds and keeps the list from which the user picks members for stress diagram output. Build
 * gathers the members of the enabled kinds, reads each one's data into a row of text cells and
 * files the row on the page of its group. Switching the load case rewrites the maxima cells, while
 * sorting and selection work on the active page. The check marks live in the rows until Confirm
 * writes them to the building as flag bit 27. A row is tied to its member by OfsIndex, not by its
 * position, which sorting changes.
 */
#include "calc/views/stress_output_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/common/section_roofs.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "core/masters/general_masters.h"
#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_env_globals.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/access/element_lists.h"
#include "model/access/grid_address_names.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/exceptions.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"
#include "core/keisan/keisan_labels.h"

// The position is the page number that PageOfMember returns, so the order here and the numbers
// there must change together.
const char* const cStressPageCaptions[cStressPageCount] = {
    "未分類", "柱",   "小屋束", "梁(床)", "梁(桁)", "梁(胴差)", "梁(小屋梁)", "梁(ﾊﾞﾙｺﾆｰ)", "構造まぐさ", "構造窓台",
    "土台",   "大引き", "母屋",   "棟木",   "隅木",   "谷木",     "登り梁",     "根太",         "垂木"};
// The position is the index into a row's Cells. Column 0 carries the member address and has no
// heading; columns 7 to 9 are the maxima that WriteMaxima fills.
const char* const cStressColumnHeadings[cStressColumnCount] = {
    "", "階", "材種", "等級", "Ｗ", "Ｈ", "番付け", "最大値(せん断)", "最大値(曲げ)", "最大値(たわみ)"};

int32_t StressOutputSortColumn = 0;

namespace {

constexpr double kEps = 1e-4;

std::string Fixed(double V, int32_t Decimals) {
    char buf[64];
    // The clamp bounds the digits asked of printf, whatever the settings hold.
    std::snprintf(buf, sizeof buf, "%.*f", std::clamp(Decimals, 0, 15), V);
    return buf;
}

// Gives one piece more than there are question marks: "A?B" gives "A" and "B", and a text without
// one comes back whole. An empty text gives one empty piece, so the result is never empty.
std::vector<std::string> SplitAtQuestion(const std::string& S) {
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        const size_t at = S.find('?', from);
        out.push_back(S.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

}  // namespace

int PageOfMember(const TBuzaiInfoRec& Info) {
    switch (Info.Kind) {
        case kKindColumn: return 1;
        case kKindTuka: return 2;
        case kKindBeam:
            // Beam subtypes are not in page order: subtype 1 goes to page 5 and subtype 4 to page
            // 4. Subtypes without a case share page 3.
            switch (Info.SubType) {
                case 4: return 4;
                case 1: return 5;
                case 5: return 6;
                case 6: return 7;
                case 2: return 8;
                case 3: return 9;
                default: return 3;
            }
        case kKindSill: return 10;
        case kKindSleeper: return 11;
        case kKindMoya: return 12;
        case kKindMunagi: return 13;
        case kKindSumigi: return 14;
        case kKindTanigi: return 15;
        case kKindNoboriBari: return 16;
        case kKindJoist: return 17;
        case kKindTaru: return 18;
        default: return 0;
    }
}

std::string StoreyLabel(const BuildingModel& Building, uint8_t Storey) {
    if (Storey == Building.Info.FloorCount + 1) return "R";
    return std::to_string(Storey);
}

int32_t FindRoomAtPoint(const BuildingModel& Building, uint8_t Storey, double X, double Y) {
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Rooms.Count(); ++i) {
        const TRoomRec r = m.Rooms[i];
        if (r.Floor != Storey || r.PointCount < 3) continue;
        std::vector<TPoint2D> ring;
        const int n = std::min<int>(r.PointCount, 40);
        for (int k = 0; k < n; ++k) ring.push_back(r.Outline[k]);
        // The ring is closed by repeating its first point, while the count passed on stays n,
        // without the repeat.
        ring.push_back(ring.front());
        if (Poly_PointInside({X, Y}, ring.data(), n) == 3) return i;
    }
    return 0;
}

bool IsStressOutputCandidate(const BuildingModel& Building, const TBuzaiInfoRec& Info) {
    const BuildingModel& m = Building;
    if (Info.Kind == kKindTaru) {
        const int32_t local = Info.Index;
        if (local < 1 || local > m.Taru.Count()) return true;
        const TTaruRec t = m.Taru[local];
        const int32_t f = FindRoofFace(m, 0, t.FaceNo);
        // A rafter is dropped just when its roof face is found and that face is carried directly.
        // One whose face cannot be found stays listed.
        return f < 1 || f > m.RoofFaces.Count() || !RoofFaceCarriedDirectly(m.RoofFaces[f]);
    }
    // A joist always carries its part of the floor above it.
    return true;
}

// Compares magnitudes over all sections but keeps the sign: after 3.0, a value of -5.0 replaces it
// and is returned as -5.0. A member not in the list gives three zeros.
void StressMaxValues(const TList_DSantei& Members, int32_t OfsIndex, uint8_t LoadCase, double& Q, double& M,
                     double& D) {
    Q = M = D = 0;
    const int32_t i = Members.IndexOfId(OfsIndex);
    if (i < 0) return;
    const TDSantei& m = *Members.GetItem(i);
    for (int32_t k = 0; k < m.Sections.Count(); ++k) {
        const TDSanteiSection& s = *m.Sections.GetItem(k);
        const double q = s.GetStressInfoQ(LoadCase)->MaxValue, mm = s.GetStressInfoM(LoadCase)->MaxValue,
                     d = s.GetDeflectionInfo(LoadCase)->MaxValue;
        if (LessEps(std::fabs(Q), std::fabs(q), kEps)) Q = q;
        if (LessEps(std::fabs(M), std::fabs(mm), kEps)) M = mm;
        if (LessEps(std::fabs(D), std::fabs(d), kEps)) D = d;
    }
}

// Stores the maxima as rounded text. ListCompare reads that text back, so values equal after
// rounding sort as equal.
void TStressOutputChoice::WriteMaxima(TStressChoiceRow& Row, uint8_t LoadCase) const {
    double q, m, d;
    StressMaxValues(fResults.SectionChecks, Row.OfsIndex, LoadCase, q, m, d);
    Row.Cells[7] = Fixed(q, gOuryokuDecimals[0]);
    Row.Cells[8] = Fixed(m, gOuryokuDecimals[1]);
    Row.Cells[9] = Fixed(d, gOuryokuDecimals[2]);
}

TStressOutputChoice::TStressOutputChoice(const BuildingModel& Building, TKeisanMain& Results)
    : fBuilding(Building), fResults(Results) {}

void TStressOutputChoice::Build(const TKeisanEnv& Env, uint8_t CalcKind, bool HeavySnow) {
    for (TStressChoicePage& p : Pages) p.Rows.clear();
    LongSnowEnabled = HeavySnow;
    Calculated = fResults.Calculated != 0;
    const auto& on = CalcKind == cCalcKindAllowable ? Env.KyoSta_Ouryoku : Env.HekSta_Ouryoku;
    // Entry i is the element kind that switch i of the chosen settings group turns on, so the
    // order must match that group.
    const int kinds[9] = {2, 17, 18, 19, 20, 21, 89, 96, 33};
    TElementKindSet set;
    for (int i = 0; i < 9; ++i)
        if (on[static_cast<size_t>(i)]) set.Include(kinds[i]);
    TStringList list;
    ListElementsOfKindsByMark(fBuilding, set, &list, 0);
    for (int i = 0; i < list.Count(); ++i) {
        const int32_t ofs = static_cast<int32_t>(list.Objects(i));
        TBuzaiInfoRec info{};
        try {
            FillMemberInfo(fBuilding, ofs, info);
        } catch (const Exception&) {
            // A member whose data cannot be read is left out, and the listing goes on.
            continue;
        }
        if (!IsStressOutputCandidate(fBuilding, info)) continue;
        const double a = info.Angle;
        // The turn comes before the cells are filled, so the grid address in cell 6 is built from
        // the member info as turned.
        if (LessEps(900, a, kEps) && LessEqEps(a, 2700, kEps)) ReverseMemberInfo(info);
        TStressChoiceRow row;
        row.OfsIndex = ofs;
        // The mark is the inverse of the flag: bit 27 set means left out. Confirm writes it back
        // with the same sense.
        row.Checked = (info.Flags & (1u << 27)) == 0;
        row.Cells[0] = std::to_string(ofs);
        row.Cells[1] = StoreyLabel(fBuilding, info.FloorS);
        const std::string grade = gMastSet ? gMastSet->GetSheet(0).GetNameOfCode(static_cast<double>(info.MatCode1)) : "";
        const std::vector<std::string> pieces = SplitAtQuestion(grade);
        row.Cells[2] = pieces.size() > 0 ? pieces[0] : "";
        row.Cells[3] = pieces.size() > 1 ? pieces[1] : "";
        row.Cells[4] = Inner100ToStr(info.W);
        row.Cells[5] = Inner100ToStr(info.H);
        std::string a1, b1, c1, d1;
        Byte xi = 0, yi = 0;
        GridAddressName(fBuilding, info.P1, xi, yi, a1, 255, b1, 255);
        GridAddressName(fBuilding, info.P2, xi, yi, c1, 255, d1, 255);
        row.Cells[6] = a1 + b1 + " ～ " + c1 + d1;
        // Case 0 agrees with the MaxCaseTag of 0 set at the end. Without a calculation the maxima
        // cells stay empty.
        if (Calculated) WriteMaxima(row, 0);
        Pages[static_cast<size_t>(PageOfMember(info))].Rows.push_back(row);
    }
    ActivePage = FirstVisiblePage();
    SelectedRow = -1;
    MaxCaseTag = 0;
}

int TStressOutputChoice::FirstVisiblePage() const {
    for (int i = 0; i < cStressPageCount; ++i)
        if (Pages[static_cast<size_t>(i)].Visible()) return i;
    // With every page empty, page 0 is returned, so ActivePage still indexes Pages.
    return 0;
}

// Writes to listed members alone; the flags of members outside the list stay as they are. The
// results' aux flag is reset even when no page has rows.
void TStressOutputChoice::Confirm(BuildingModel& Building) const {
    fResults.SetAuxFlag(0);
    for (const TStressChoicePage& p : Pages) {
        if (!p.Visible()) continue;
        for (const TStressChoiceRow& r : p.Rows) {
            if (r.Cells[0].empty()) continue;
            if (r.Checked) ClearMemberFlagBitOfIndex(Building, r.OfsIndex, 27);
            else SetMemberFlagBitOfIndex(Building, r.OfsIndex, 27);
        }
    }
}

uint8_t TStressOutputChoice::LoadCase() const { return MaxCaseTag == 2 ? 2 : (MaxCaseTag == 1 ? 3 : 0); }

void TStressOutputChoice::SwitchMaxCase(int Tag) {
    // Long-term snow is refused unless Build was told of heavy snow, and the former case stays.
    // Without results the tag is still remembered, but no cell is written.
    if (Tag == 2 && !LongSnowEnabled) return;
    MaxCaseTag = Tag;
    if (!Calculated) return;
    // Covers all pages, not just the active one, so changing page later needs no refill.
    for (TStressChoicePage& p : Pages)
        for (TStressChoiceRow& r : p.Rows)
            if (!r.Cells[0].empty()) WriteMaxima(r, LoadCase());
}

void TStressOutputChoice::CheckListItems(int Tag) {
    auto apply = [Tag](TStressChoicePage& P) {
        for (TStressChoiceRow& r : P.Rows) r.Checked = Tag == 0 ? true : (Tag == 1 ? false : !r.Checked);
    };
    if (AllPages) {
        for (TStressChoicePage& p : Pages)
            if (p.Visible()) apply(p);
    } else if (ActivePage >= 0 && ActivePage < cStressPageCount) {
        apply(Pages[static_cast<size_t>(ActivePage)]);
    }
}

void TStressOutputChoice::ListColumnClick(int Column) {
    // A repeated click flips the sign and another column starts ascending: clicking column 3 gives
    // 4, again -4, then column 7 gives 8.
    if (StressOutputSortColumn == Column + 1 || StressOutputSortColumn == -(Column + 1))
        StressOutputSortColumn = -StressOutputSortColumn;
    else
        StressOutputSortColumn = Column + 1;
    SortActivePage();
}

int TStressOutputChoice::ListCompare(const TStressChoiceRow& A, const TStressChoiceRow& B) const {
    const int32_t s = StressOutputSortColumn;
    if (s == 0) return 0;
    const int c = std::abs(s) - 1;
    int r = 0;
    // The maxima compare as numbers by magnitude, so -12.5 ranks after 10.0 when ascending; the
    // other columns compare as text. A sort value of -8 means column 7, descending.
    if (c >= 7 && c <= 9) {
        const double d = std::fabs(StrToFloatLoose(A.Cells[size_t(c)])) - std::fabs(StrToFloatLoose(B.Cells[size_t(c)]));
        r = d < 0 ? -1 : (d > 0 ? 1 : 0);
    } else if (c < cStressColumnCount) {
        r = AnsiCompareStr(A.Cells[size_t(c)], B.Cells[size_t(c)]);
    }
    return s < 0 ? -r : r;
}

void TStressOutputChoice::SortActivePage() {
    if (ActivePage < 0 || ActivePage >= cStressPageCount) return;
    std::vector<TStressChoiceRow>& rows = Pages[static_cast<size_t>(ActivePage)].Rows;
    // SelectedRow is a position, so the member's address is kept over the sort and looked up again
    // afterwards. Address 0 stands for no selection.
    const int32_t selected =
        SelectedRow >= 0 && SelectedRow < static_cast<int>(rows.size()) ? rows[size_t(SelectedRow)].OfsIndex : 0;
    // A stable sort keeps the former order among equal rows, so sorting by one column and then
    // another leaves the first as the secondary order.
    std::stable_sort(rows.begin(), rows.end(),
                     [this](const TStressChoiceRow& A, const TStressChoiceRow& B) { return ListCompare(A, B) < 0; });
    if (selected != 0)
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].OfsIndex == selected) SelectedRow = static_cast<int>(i);
}

int32_t TStressOutputChoice::SelectedMemberIndex() const {
    if (ActivePage < 0 || ActivePage >= cStressPageCount) return -1;
    const std::vector<TStressChoiceRow>& rows = Pages[static_cast<size_t>(ActivePage)].Rows;
    if (SelectedRow < 0 || SelectedRow >= static_cast<int>(rows.size())) return -1;
    const TStressChoiceRow& r = rows[size_t(SelectedRow)];
    if (r.Cells[0].empty()) return -1;
    // This is a position in the section checks, not a row number, and it is negative for a member
    // that has no check there.
    return fResults.SectionChecks.IndexOfId(r.OfsIndex);
}
