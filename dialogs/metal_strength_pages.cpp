/*
 * Describes the hardware strength pages, 27 for beams and 28 for columns, and moves their records
 * between storage, list rows and the edit panel. The field tables of MetalPanelFields drive both
 * directions: ShowMetalRecord and ReadMetalRecord walk the same table and pair values with fields
 * by position. Each field names a slot and an index, so the two need no code for a particular
 * page. List rows are built separately and must follow the heading order of MetalColumns. Other
 * pages get no headings or fields.
 */
#include "dialogs/metal_strength_pages.h"

#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "platform/sysutils.h"

namespace {

using K = TFieldKind;
using S = TFieldSlot;
using B = TBeamHardwareColumns;
using C = TColumnHardwareColumns;

// Every field except a check box is required, since a cleared box is a valid answer while an empty
// edit is not.
TPanelField Field(const char* control, const char* label, K kind, S slot, int index) {
    return {control, label, kind, slot, index, kind != K::Flag, {}, TCodeSource::None, false};
}

std::string Slot(const TMetalData& r, int n) { return IntToStr(r.Ints2[static_cast<size_t>(n)]); }

}  // namespace

std::vector<std::string> MetalColumns(int Page) {
    if (Page == 27)
        return {"名称",           "記号",          "長期許容せん断[N]",  "短期許容せん断[N]", "長期逆せん断[N]",
                "短期逆せん断[N]", "せん断と引張が独立", "短期許容引張[N]", "階乗指数n",         "倍率"};
    if (Page == 28)
        return {"名称", "記号", "短期許容せん断[N]", "せん断と引張が独立", "短期許容引張[N]", "階乗指数n", "倍率",
                "基礎接続"};
    return {};
}

// The code comes first and has no heading, so page 27 gives 11 cells for 10 headings and page 28
// gives 9 for 8.
std::vector<std::string> FormatMetalRow(int Page, const TMetalData& r) {
    // Symbol and multiplier are read through the beam indices for both pages; this stops the build
    // if the column layout ever differs there.
    static_assert(int{B::Symbol} == int{C::Symbol} && int{B::Multiplier} == int{C::Multiplier});
    std::vector<std::string> c{IntToStr(r.Code), r.Name, r.Texts[B::Symbol]};
    const std::string ratio = FloatToStr(r.Floats[B::Multiplier]);
    if (Page == 27) {
        for (int n : {B::LongShear, B::ShortShear, B::LongReverseShear, B::ShortReverseShear}) c.push_back(Slot(r, n));
        c.push_back(r.Ints2[B::Independent] == 1 ? "　独立" : "");
        c.push_back(Slot(r, B::ShortTension));
        c.push_back(Slot(r, B::Exponent));
        c.push_back(ratio);
    } else if (Page == 28) {
        c.push_back(Slot(r, C::ShortShear));
        c.push_back(r.Ints2[C::Independent] == 1 ? "　独立" : "");
        c.push_back(Slot(r, C::ShortTension));
        c.push_back(Slot(r, C::Exponent));
        c.push_back(ratio);
        c.push_back(r.Ints2[C::FoundationJoint] == 1 ? "　○" : "");
    }
    return c;
}

// The tables are static, so the returned reference stays valid and they are built once. Their
// order is the order of the values in ShowMetalRecord and ReadMetalRecord. It need not match the
// list: 基礎接続 is the last heading on page 28 but the sixth field here.
const std::vector<TPanelField>& MetalPanelFields(int Page) {
    static const std::vector<TPanelField> beam{
        Field("edtBeamMetal_Name", "名称", K::Text, S::Name, 0),
        Field("edtBeamMetal_Spara0", "記号", K::Text, S::Text, B::Symbol),
        Field("edtBeamMetal_param1", "長期許容せん断[N]", K::Int, S::Int, B::LongShear),
        Field("edtBeamMetal_param2", "短期許容せん断[N]", K::Int, S::Int, B::ShortShear),
        Field("edtBeamMetal_param3", "長期逆せん断[N]", K::Int, S::Int, B::LongReverseShear),
        Field("edtBeamMetal_param4", "短期逆せん断[N]", K::Int, S::Int, B::ShortReverseShear),
        Field("chkBeamMetal_Doku", "せん断と引張が独立", K::Flag, S::Int, B::Independent),
        Field("edtBeamMetal_param5", "短期許容引張[N]", K::Int, S::Int, B::ShortTension),
        Field("edtBeamMetal_param7", "階乗指数n", K::Int, S::Int, B::Exponent),
        Field("edtBeamMetal_param6", "倍率", K::Real, S::Float, B::Multiplier)};
    static const std::vector<TPanelField> column{
        Field("edtColmMetal_Name", "名称", K::Text, S::Name, 0),
        Field("edtColmMetal_Spara0", "記号", K::Text, S::Text, C::Symbol),
        Field("edtColmMetal_param1", "短期許容せん断[N]", K::Int, S::Int, C::ShortShear),
        Field("chkColmMetal_Doku", "せん断と引張が独立", K::Flag, S::Int, C::Independent),
        Field("edtColmMetal_param2", "短期許容引張[N]", K::Int, S::Int, C::ShortTension),
        Field("chkColmMetal_Kiso", "基礎接続", K::Flag, S::Int, C::FoundationJoint),
        Field("edtColmMetal_param4", "階乗指数n", K::Int, S::Int, C::Exponent),
        Field("edtColmMetal_param3", "倍率", K::Real, S::Float, C::Multiplier)};
    static const std::vector<TPanelField> none;
    return Page == 27 ? beam : Page == 28 ? column : none;
}

std::vector<TFieldValue> ShowMetalRecord(int Page, const TMetalData& Rec) {
    const auto& fields = MetalPanelFields(Page);
    std::vector<TFieldValue> values(fields.size());
    // The untouched values have index -1, which ReadMetalRecord stores as 0 for a check box.
    if (Rec.Code < 0) return values;  // empty edits, no box ticked
    for (size_t k = 0; k < fields.size(); ++k) {
        const TPanelField& f = fields[k];
        TFieldValue& v = values[k];
        switch (f.Slot) {
            case S::Name: v.Text = Rec.Name; break;
            case S::Text: v.Text = Rec.Texts[static_cast<size_t>(f.Index)]; break;
            case S::Float: v.Text = FloatToStr(Rec.Floats[static_cast<size_t>(f.Index)]); break;
            default: {
                const Integer n = Rec.Ints2[static_cast<size_t>(f.Index)];
                // Only 1 counts as ticked, so a stored 2 shows as cleared and is written back as
                // 0.
                if (f.Kind == K::Flag) v.Index = n == 1 ? 1 : 0;
                else v.Text = IntToStr(n);
            }
        }
    }
    return values;
}

bool ReadMetalRecord(int Page, const std::vector<TFieldValue>& Values, TMetalData& Rec) {
    const auto& fields = MetalPanelFields(Page);
    // The sizes must agree because values are matched by position; a page without fields is
    // refused, not read as an empty success.
    if (Values.size() != fields.size() || fields.empty()) return false;
    for (size_t k = 0; k < fields.size(); ++k)
        if (fields[k].Required && Trim(Values[k].Text).empty()) return false;
    // Starting from Rec keeps its code and the slots that have no field. Working on a copy means
    // that a StrToInt error partway through leaves Rec as it was.
    TMetalData read = Rec;
    for (size_t k = 0; k < fields.size(); ++k) {
        const TPanelField& f = fields[k];
        const TFieldValue& v = Values[k];
        switch (f.Slot) {
            case S::Name: read.Name = v.Text; break;
            case S::Text: read.Texts[static_cast<size_t>(f.Index)] = v.Text; break;
            // Real text goes through the lenient parser, whereas the integer fields below raise
            // the conversion error on text that is no integer.
            case S::Float: read.Floats[static_cast<size_t>(f.Index)] = static_cast<double>(StrToFloatLoose(Trim(v.Text))); break;
            default:
                read.Ints2[static_cast<size_t>(f.Index)] = f.Kind == K::Flag ? (v.Index == 1 ? 1 : 0) : StrToInt(Trim(v.Text));
        }
    }
    Rec = read;
    return true;
}

int GetMetalMakerPlacement() {
    // -1 reports that no maker folder is set, and returning here avoids building a path from an
    // empty folder name.
    if (gMetalPath.empty()) return -1;
    TMetalMaker maker;
    maker.Load(IncludeTrailingPathDelimiter(gMetalPath) + "MetalMaker.ini");
    return maker.Kind;
}
