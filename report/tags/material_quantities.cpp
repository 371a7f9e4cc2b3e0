#include "report/tags/material_quantities.h"

#include <functional>
#include <string>
#include <vector>

#include "core/keisan/keisan_report_units.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "report/filler/kinds/ditto_marks.h"
#include "report/pages/report_format.h"
#include "report/composition/report_window_state.h"
#include "report/composition/tag_expansion.h"
#include "report/tables/report_work.h"
#include "report/composition/section_quantity_table.h"

namespace {

constexpr uint8_t cMaterialChapter = 5;
constexpr double cEps = 1e-4;

using TRow = TStatement_Work_Zairyou;
using TMaterialList = TList_Statement_Work_Zairyou;
// The printed text of row R of the material list; Number is the numbered
// form found (0 the plain one).
using TMaterialText = std::function<std::string(const TMaterialList& L, int R, int Number, const TQuantityCall& C)>;

std::string Fmt(uint8_t Source, double Value, const TQuantityCall& C) {
    return FormatValue(C.Results, Source, Value, C.Setting, false);
}

TChapterQuantity Member(int Field, uint8_t Source) {
    TChapterQuantity q;
    q.RowCount = [](const TQuantityCall& C) { return C.State.Work.Buzai.Count(); };
    q.Row = [Field, Source](const TQuantityCall& C, int R, std::string& Value) {
        Value = Fmt(Source, C.State.Work.Buzai.GetItem(R)->Value(Field), C);
        return true;
    };
    return q;
}

TChapterQuantity Material(TMaterialText Text, int LastNumber = 0) {
    TChapterQuantity q;
    q.LastNumber = LastNumber;
    q.RowCount = [](const TQuantityCall& C) { return C.State.Work.Zairyou.Count(); };
    q.Row = [Text = std::move(Text)](const TQuantityCall& C, int R, std::string& Value) {
        Value = Text(C.State.Work.Zairyou, R, C.Number, C);
        return true;
    };
    return q;
}

// A plain field of every row.
TChapterQuantity Field(int K, uint8_t Source) {
    return Material([K, Source](const TMaterialList& L, int R, int, const TQuantityCall& C) {
        return Fmt(Source, L.GetItem(R)->Value(K), C);
    });
}

// The field, or the ditto mark on a row whose symbol repeats the one above.
TChapterQuantity UnlessDitto(int K, uint8_t Source) {
    return Material([K, Source](const TMaterialList& L, int R, int, const TQuantityCall& C) -> std::string {
        const TRow& row = *L.GetItem(R);
        return row.Text(1) == cDittoText ? cDittoText : Fmt(Source, row.Value(K), C);
    });
}

// The field on the first row of a material (Kind 1), Other on the rest.
TChapterQuantity OnFirstRow(int K, uint8_t Source, const char* Other) {
    return Material([K, Source, Other](const TMaterialList& L, int R, int, const TQuantityCall& C) -> std::string {
        const TRow& row = *L.GetItem(R);
        return row.Kind == kMaterialFirstRow ? Fmt(Source, row.Value(K), C) : Other;
    });
}

// The field on even rows (the first of each pair), the ditto mark on odd.
TChapterQuantity EvenRows(int K, uint8_t Source, const char* Odd) {
    return Material([K, Source, Odd](const TMaterialList& L, int R, int, const TQuantityCall& C) -> std::string {
        return R % 2 == 0 ? Fmt(Source, L.GetItem(R)->Value(K), C) : Odd;
    });
}

TChapterQuantity OddRows(int K, uint8_t Source) {
    return Material([K, Source](const TMaterialList& L, int R, int, const TQuantityCall& C) -> std::string {
        return R % 2 == 1 ? Fmt(Source, L.GetItem(R)->Value(K), C) : "";
    });
}

// Numbered forms 1 .. First.size(): form n prints field First[n - 1]; the
// plain form and the forms past them print Rest.
TChapterQuantity ByForm(std::vector<int> First, int Rest, uint8_t Source, int LastNumber) {
    return Material(
        [First = std::move(First), Rest, Source](const TMaterialList& L, int R, int Number, const TQuantityCall& C) {
            const int k = Number >= 1 && Number <= static_cast<int>(First.size()) ? First[Number - 1] : Rest;
            return Fmt(Source, L.GetItem(R)->Value(k), C);
        },
        LastNumber);
}

TChapterQuantity YoungModulus() {
    return Material([](const TMaterialList& L, int R, int, const TQuantityCall& C) -> std::string {
        // The timber rows come in fives; the modulus stands on the third.
        return R % 5 == 2 ? Fmt(22, L.GetItem(R)->Value(13), C) : "";
    });
}

std::vector<TChapterQuantity> TimberAndConcrete() {
    std::vector<TChapterQuantity> q;
    const uint8_t memberSources[] = {1, 1, 4, 7, 10};
    for (int k = 1; k <= 5; ++k) q.push_back(Member(k, memberSources[k - 1]));
    for (int k = 8; k <= 12; ++k) q.push_back(Field(k, 22));
    q.push_back(YoungModulus());
    return q;
}

void AddConcrete(std::vector<TChapterQuantity>& Q) {
    Q.push_back(EvenRows(16, 22, cDittoText));
    Q.push_back(Field(8, 22));
    Q.push_back(Field(11, 22));
    Q.push_back(ByForm({17}, 18, 22, 3));
}

}  // namespace

const TChapterQuantityTable& AllowableStressMaterialQuantities() {
    static const TChapterQuantityTable table = [] {
        std::vector<TChapterQuantity> q = TimberAndConcrete();
        // Bars and anchor bolts: a material is a Kind-1 row and the rows
        // that follow it; its long- and short-term rows carry the tension.
        q.push_back(OnFirstRow(4, 4, cDittoText));
        q.push_back(OnFirstRow(14, 1, cDittoText));
        q.push_back(Material([](const TMaterialList& L, int R, int, const TQuantityCall& C) -> std::string {
            const bool pairRow =
                L.GetItem(R)->Kind == kMaterialFirstRow || (R > 0 && L.GetItem(R - 1)->Kind == kMaterialFirstRow);
            return pairRow ? Fmt(22, L.GetItem(R)->Value(9), C) : cDittoText;
        }));
        q.push_back(Material([](const TMaterialList& L, int R, int, const TQuantityCall& C) -> std::string {
            const TRow& row = *L.GetItem(R);
            if (row.Text(1).empty() && EqualEps(row.Value(15), 0, cEps)) return "";
            if (row.Text(1) == cDittoText) return cDittoText;
            return Fmt(18, row.Value(15), C);
        }));
        AddConcrete(q);
        // Column-end joints: the hardware's tension is handed over in the
        // stress unit, so it prints as stored whatever force unit is set.
        q.push_back(Field(9, 22));
        q.push_back(Field(11, 18));
        q.push_back(OddRows(9, 22));
        q.push_back(ByForm({19}, 20, 18, 3));
        q.push_back(Field(15, 18));
        q.push_back(Field(1, 0));
        q.push_back(OnFirstRow(2, 0, "-"));
        q.push_back(Field(21, 0));
        q.push_back(ByForm({1, 22}, 23, 0, 4));
        q.push_back(Field(15, 21));
        q.push_back(UnlessDitto(3, 0));
        q.push_back(UnlessDitto(4, 6));
        q.push_back(Material([](const TMaterialList& L, int R, int, const TQuantityCall& C) -> std::string {
            const int32_t n = L.GetItem(R)->Number;
            return n == 0 ? cDittoText : Fmt(0, n, C);
        }));
        q.push_back(UnlessDitto(5, 6));
        q.push_back(Field(6, 1));
        q.push_back(Field(15, 21));
        q.push_back(UnlessDitto(11, 21));
        q.push_back(Field(15, 21));
        q.push_back(UnlessDitto(3, 0));
        q.push_back(Field(24, 24));
        return SectionQuantityTable(1, std::move(q));
    }();
    return table;
}

const TChapterQuantityTable& WallQuantityMaterialQuantities() {
    static const TChapterQuantityTable table = [] {
        std::vector<TChapterQuantity> q = TimberAndConcrete();
        AddConcrete(q);
        q.push_back(Field(1, 0));
        q.push_back(Field(1, 0));
        q.push_back(Field(1, 0));
        q.push_back(OnFirstRow(2, 0, "-"));
        q.push_back(Field(1, 0));
        q.push_back(UnlessDitto(1, 0));
        q.push_back(UnlessDitto(3, 0));
        q.push_back(UnlessDitto(4, 6));
        q.push_back(UnlessDitto(5, 6));
        q.push_back(Field(6, 1));
        q.push_back(Field(1, 0));
        q.push_back(UnlessDitto(7, 0));
        q.push_back(UnlessDitto(1, 0));
        q.push_back(UnlessDitto(3, 0));
        return SectionQuantityTable(11, std::move(q));
    }();
    return table;
}

void InstallMaterialChapterQuantities() {
    SetChapterQuantityTable(cAllowableStressReport, cMaterialChapter, &AllowableStressMaterialQuantities());
    SetChapterQuantityTable(cWallQuantityReport, cMaterialChapter, &WallQuantityMaterialQuantities());
}
