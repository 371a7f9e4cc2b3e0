// Every number field of every NC writer, at its limit and one past it, and
// with values no field holds (1e300, the infinities, NaN): the value at the
// limit is written whole, every other one raises ENcFieldValue instead of a
// text cut to the field, wrapped, or "inf". The limits are the fields'
// widths as the record formats lay them out: fixed fields by their digit
// count (minus sign included, none where zeros pad), free-form fields (comma
// or blank separated) by the ten digits before the point that a free-form
// field holds.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "machining/kako_record.h"
#include "machining/nc_field_values.h"
#include "nc/OU006/mark_member_file.h"
#include "nc/OU010/ou010_writer.h"
#include "nc/OU013/ou013_writer.h"
#include "nc/OU014/ou014_writer.h"
#include "nc/coderecord/code_record_writer.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/nc_text.h"
#include "nc/common/tostem_records.h"
#include "nc/hundegger/hundegger_file.h"
#include "platform/string_list.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct TField {
    const char* Name;  // the writers and the field
    std::function<std::string(double)> Write;
    double Limit;          // the value at the field's limit
    const char* AtLimit;   // its text
    double Past;           // the next value the field cannot hold
    bool Reals = true;     // false: an integer field, no non-number reaches it
};

// The header of a marking file for member number N.
std::string MarkHeader(double N) {
    TStringList codes;
    TMarkMemberFile f(codes, false, 0, false, false);
    TKakoData k;
    k.Width = 10500, k.Height = 24000, k.Length = 364000;
    f.Begin(static_cast<int>(N), k, "土台", "ヒノキ", "未指定");
    return f.FinishLines()[0];
}

using namespace nc_hundegger;

// Lengths are the model's unit (mm x 100) where the formatter takes them so.
const TField kFields[] = {
    // Hundegger BVN (フンデガー, フンデガー(ダイテック)): processing parameters in
    // tenths, eight columns; the part header's section and length, six.
    {"BVN 加工値 8桁", [](double v) { return FormatTenths(v, 8); }, 9999999.9, "99999999", 10000000},
    {"BVN 加工値 8桁 負", [](double v) { return FormatTenths(v, 8); }, -999999.9, "-9999999", -1000000},
    {"BVN 部材寸法 6桁", [](double v) { return FormatTenths(v, 6); }, 99999.9, "999999", 100000},
    {"BVN 整数 8桁", [](double v) { return FormatIntRight(static_cast<int64_t>(v), 8); }, 99999999, "99999999",
     100000000, false},
    // Code records (kinds 1, 8, 9 and the makers sharing their writer):
    // the position, 6 digits of tenths; sizes, 4 digits; zeros pad, so a
    // minus sign has no room.
    {"コードレコード 位置 6桁", [](double v) { return nc_coderec::FormatNumberField(6, 1, '0', v); }, 9999990, "999999", 10000000},
    {"コードレコード 位置 6桁 負", [](double v) { return nc_coderec::FormatNumberField(6, 1, '0', v); }, 0, "000000", -10},
    {"コードレコード 寸法 4桁", [](double v) { return nc_coderec::FormatNumberField(4, 0, '0', v); }, 999900, "9999", 1000000},
    {"コードレコード 寸法 3桁", [](double v) { return nc_coderec::FormatNumberField(3, 1, '0', v); }, 9990, "999", 10000},
    // 丸仲 work files (kind 10): length 5 zero-padded, section 3, parameters
    // 6 blank-padded in tenths, species and grade 2.
    {"OU010 材長 5桁", [](double v) { return nc_ou010::FormatScaled(5, '0', 0, v); }, 9999900, "99999", 10000000},
    {"OU010 材長 5桁 負", [](double v) { return nc_ou010::FormatScaled(5, '0', 0, v); }, 0, "00000", -100},
    {"OU010 断面 3桁", [](double v) { return nc_ou010::FormatScaled(3, ' ', 0, v); }, 99900, "999", 100000},
    {"OU010 加工値 6桁", [](double v) { return nc_ou010::FormatParam(v); }, 9999990, "999999", 10000000},
    {"OU010 加工値 6桁 負", [](double v) { return nc_ou010::FormatParam(v); }, -999990, "-99999", -1000000},
    {"OU010 樹種 2桁", [](double v) { return nc_ou010::FormatInt(2, '0', static_cast<long long>(v)); }, 99, "99", 100,
     false},
    // Marking files (kind 6): "D" and six characters of millimetres; the
    // header's member number, four digits.
    {"OU006 墨位置 6桁", [](double v) { return MarkPositionText(v); }, 999990, "D9999.9", 1000000},
    {"OU006 墨位置 6桁 負", [](double v) { return MarkPositionText(v); }, 0, "D0000.0", -10},
    {"OU006 見出し 部材番号 4桁", MarkHeader, 9999, "H9999,105,240,3640.0", 10000, false},
    // Free-form fields: ten digits before the point (limits a double holds
    // exactly where a writer prints more decimals than it keeps).
    {"OU008・コードレコード mm 小数1桁", [](double v) { return NcMm1(v); }, 999999999990, "9999999999.9", 1e12},
    {"OU003・OU005 mm 小数2桁", [](double v) { return nc_tostem::Mm2(v); }, 999999999999, "9999999999.99", 1e12},
    {"OU002・OU003・OU005・OU006 小数2桁", [](double v) { return NcDecimal(v, 2); }, 9999999999.99, "9999999999.99",
     1e10},
    {"OU011・OU014 整数", [](double v) { return NcWholeText(v); }, 9999999999, "9999999999", 1e10},
    {"OU011・OU013・OU014 mm", [](double v) { return nc_ou014::Fine(v); }, 999999999950, "9999999999.5", 1e12},
    {"OU003・OU005・OU014 数量", [](double v) { return nc_ou014::Plain(v); }, 9999999999, "9999999999", 1e10},
    {"OU013 長さ", [](double v) { return nc_ou013::LengthText(v); }, 999999999950, "9999999999.5", 1e12},
    {"OU013 整数", [](double v) { return nc_ou013::IntegerText(v); }, 9999999999, "9999999999", 1e10},
    {"OU014 長さ 小数1桁", [](double v) { return nc_ou014::Tenths(v); }, 999999999990, "9999999999.9", 1e12},
    {"OU014 コード", [](double v) { return nc_ou014::Code5(v); }, 9999999999, "9999999999", 1e10},
    // Codes, counts and positions the writers take as 32-bit integers.
    {"OU002・OU003・OU005・OU011・OU013・OU014 32ビット整数", [](double v) { return std::to_string(NcInt32(v)); },
     2147483647, "2147483647", 2147483647.5},
    {"OU002・OU003・OU005・OU011・OU013・OU014 32ビット整数 負", [](double v) { return std::to_string(NcInt32(v)); },
     -2147483648.0, "-2147483648", -2147483649.0},
};

TEST(NcFieldLimits, EveryFieldHoldsItsLimitAndRefusesWhatLiesPast) {
    for (const TField& f : kFields) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(f.Write(f.Limit), f.AtLimit);
        EXPECT_THROW(f.Write(f.Past), ENcFieldValue) << f.Past;
        const double beyond = f.Limit < 0 || f.Past < 0 ? -1e300 : 1e300;
        if (!f.Reals) continue;
        for (const double v : {beyond, kInf, -kInf, std::nan("")}) EXPECT_THROW(f.Write(v), ENcFieldValue) << v;
    }
}

// What the refusal says: the record its writer names, the value as the file
// would have held it, and the field's width.
TEST(NcFieldLimits, TheRefusalNamesTheRecordAndTheValue) {
    try {
        NcInRecord("加工行「0400」", [] { return FormatTenths(1e20, 8); });
        ADD_FAILURE() << "1e20 went into an eight-column field";
    } catch (const ENcFieldValue& E) {
        EXPECT_EQ(E.Record(), "加工行「0400」");
        EXPECT_EQ(E.MessageFor("12", "C012"), "部材 12（C012）の加工行「0400」の値 1e+20 はNCデータの欄（8桁）に入りません。");
    }
    try {
        NcInRecord("加工行「0400」", [] { return FormatTenths(kInf, 8); });
        ADD_FAILURE() << "an infinity went into a field";
    } catch (const ENcFieldValue& E) {
        EXPECT_EQ(E.MessageFor("12", "C012"), "部材 12（C012）の加工行「0400」の値が数値ではありません（+∞）。");
    }
    EXPECT_EQ(NcFieldValueText(21474836.48), "21474836.48");
    EXPECT_EQ(NcFieldValueText(-2000), "-2000");
}

}  // namespace
