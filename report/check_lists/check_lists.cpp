/*
 * Builds, saves and reloads the two check lists, each a tree of articles, groups, labels and rows.
 * Loading from a folder tries the stored file first; if that fails, the rules are evaluated, the
 * tree is rebuilt from the group and row tables, and the result is written back. Both lists run
 * through the same templates, and a traits struct gives each shape its own tables. The stream has
 * no field names, so each ReadStream must take its fields in the order the matching WriteStream
 * puts them.
 */
#include "report/check_lists/check_lists.h"

#include <array>
#include <vector>

#include "core/text/data_file_header.h"
#include "geometry/text_stream_helpers.h"
#include "platform/files.h"
#include "report/check_lists/check_list_tables.h"
#include "report/pages/report_stream.h"

std::unique_ptr<TList_KyoSta_ChkList> gKyoStaChkList;
std::unique_ptr<TList_HekSta_ChkList> gHekStaChkList;

namespace {

// The index is the article's Kind. HekStaArticle reads the first eight entries too, so a change
// there shows in both lists, and a reordering must also follow the group tables and the tab ranges
// below.
const std::array<TCheckListArticleInfo, 32> cKyoStaArticles = {{
    {"木材", "(令41条)"},
    {"土台及び基礎", "(令42条)"},
    {"柱の小径", "(令43条)"},
    {"はり等の横架材", "(令44条)"},
    {"筋かい", "(令45条)"},
    {"構造耐力上必要な軸組等", "(令46条)"},
    {"継手又は仕口", "(令47条)"},
    {"外壁内部等の防腐措置等", "(令49条)"},
    {"(1)令46条の壁量計算", ""},
    {"(2)壁のつり合い良い配置の検定", "(平12建告1352号)"},
    {"(3)耐力壁の許容せん断耐力の算定", ""},
    {"(4)地震力・風圧力に対する鉛直構面の検定", ""},
    {"(5)鉛直構面の柱頭柱脚接合部の引抜力の計算", ""},
    {"(6) 鉛直構面の柱頭柱脚接合部の許容引張耐力の検定", ""},
    {"(7)水平力に対する水平構面の許容せん断耐力の検定", ""},
    {"(8)横架材接合部の許容引張耐力の検定", ""},
    {"(9)土台の曲げとアンカーボルトの引張および、せん断の検定", ""},
    {"(1)鉛直荷重による横架材の曲げとたわみに対する断面検定", ""},
    {"(2)鉛直荷重による横架材のせん断に対する検定", ""},
    {"(3)柱の座屈と面外風圧力に対する検定", ""},
    {"(4)土台のめり込みの検定", ""},
    {"(5)屋根風圧力に対する垂木・もや・および接合部の検定", ""},
    {"(6)大きな吹抜に接する耐風梁の面外風圧力に対する検定", ""},
    {"(7)梁上に載る耐力壁", ""},
    {"(8)屋根葺き材の検討", ""},
    {"(1)事前調査と地盤調査", ""},
    {"(2)地盤の許容応力度qaの算定", ""},
    {"(3)軟弱地盤の判定と対応", ""},
    {"(4)基礎形式の選定", ""},
    {"(5)基礎の仕様規定の確認", "(平12建告1347号第1第3項および第4項)"},
    {"(6)接地圧とフーチングの検定", ""},
    {"(7)基礎ばりの検定", ""},
}};

// Indexed by the label number stored in a group. Entries 7 to 9 are used by kind 16 alone, and
// HekStaKouLabel stops at 6.
constexpr std::array<const char*, 10> cKyoStaKous = {
    "", "1", "2", "3", "4", "5", "6", "土台の曲げ検定", "アンカーボルトの引張検定", "アンカーボルトのせん断検定"};

// The groups of an article, each with its 項 labels.
using TGroups = std::vector<std::vector<uint8_t>>;

// The position in the outer list, counted from 1, is what a row's Group refers to; the inner
// numbers are only labels. In kind 2, Group 3 is therefore the group labelled 4, and in kind 5 the
// rows of Group 1 stand under the two labels 1 and 4. The default is one group with the blank
// label 0.
TGroups KyoStaGroups(int Kind) {
    switch (Kind) {
        case 1: return {{1}, {2}};
        case 2: return {{1}, {2}, {4}, {5}, {6}};
        case 4: return {{1}, {2}, {3}, {4}};
        case 5: return {{1, 4}, {3}, {4}};
        case 6: return {{1}};
        case 7: return {{1}, {2}};
        case 16: return {{7}, {8}, {9}};
        default: return {{0}};
    }
}

// Differs from KyoStaGroups in kinds 1 and 2, so Group numbers do not carry over between the row
// tables: Group 2 of kind 2 is labelled 4 here but 2 there.
TGroups HekStaGroups(int Kind) {
    switch (Kind) {
        case 1: return {{0}, {2}};
        case 2: return {{1}, {4}, {5}, {6}};
        case 4: return {{1}, {2}, {3}, {4}};
        case 5: return {{1, 4}, {3}, {4}};
        case 6: return {{1}};
        case 7: return {{1}, {2}};
        default: return {{0}};
    }
}

// Left without a definition, so a further shape does not compile until it has its own
// specialisation.
template <class Shape>
struct TShapeTraits;
template <>
struct TShapeTraits<TKyoStaShape> {
    static constexpr int cKinds = 32;
    static TGroups Groups(int Kind) { return KyoStaGroups(Kind); }
    static std::span<const TCheckListRow> Rows() { return KyoStaRows(); }
};
template <>
struct TShapeTraits<THekStaShape> {
    static constexpr int cKinds = 8;
    static TGroups Groups(int Kind) { return HekStaGroups(Kind); }
    static std::span<const TCheckListRow> Rows() { return HekStaRows(); }
};

}  // namespace

// The fallback is static because a reference is returned; it has to outlive the call.
const TCheckListArticleInfo& KyoStaArticle(int Kind) {
    static const TCheckListArticleInfo none{"", ""};
    return Kind >= 0 && Kind < 32 ? cKyoStaArticles[static_cast<size_t>(Kind)] : none;
}

const TCheckListArticleInfo& HekStaArticle(int Kind) {
    static const TCheckListArticleInfo none{"", ""};
    return Kind >= 0 && Kind < 8 ? cKyoStaArticles[static_cast<size_t>(Kind)] : none;
}

// The ranges cover 0 to 31 without a gap, so 0 comes back only for a kind outside the article
// table.
int KyoStaArticleTab(int Kind) {
    if (Kind >= 0 && Kind <= 7) return 1;
    if (Kind >= 8 && Kind <= 16) return 2;
    if (Kind >= 17 && Kind <= 24) return 3;
    if (Kind >= 25 && Kind <= 31) return 4;
    return 0;
}

const char* KyoStaKouLabel(int No) { return No >= 0 && No < 10 ? cKyoStaKous[static_cast<size_t>(No)] : ""; }
const char* HekStaKouLabel(int No) { return No >= 0 && No < 7 ? cKyoStaKous[static_cast<size_t>(No)] : ""; }

// Looks up by position, which is right only while row i of the table has TextNo i and the table
// holds at least cKyoStaRowCount rows.
const char* KyoStaRowText(int TextNo) {
    return TextNo >= 0 && TextNo < cKyoStaRowCount ? KyoStaRows()[static_cast<size_t>(TextNo)].Text : "";
}
const char* HekStaRowText(int TextNo) {
    return TextNo >= 0 && TextNo < cHekStaRowCount ? HekStaRows()[static_cast<size_t>(TextNo)].Text : "";
}

template <class Shape>
void TChkListKou<Shape>::ReadStream(int32_t, TByteReader& Reader) {
    No = Reader.U8();
}
template <class Shape>
void TChkListKou<Shape>::WriteStream(TStream& Stream) const {
    Stream.WriteUInt8(No);
}

template <class Shape>
void TChkListKitei<Shape>::ReadStream(int32_t, TByteReader& Reader) {
    TextNo = Reader.U8();
    Check = Reader.U8();
}
template <class Shape>
void TChkListKitei<Shape>::WriteStream(TStream& Stream) const {
    Stream.WriteUInt8(TextNo);
    Stream.WriteUInt8(Check);
}

// The list is emptied before reading, so an exception part way leaves it partly filled.
// LoadFromBytes therefore reads into a separate set.
template <class Item>
void TChkListOf<Item>::ReadStream(int32_t Version, TByteReader& Reader) {
    this->Clear();
    const int32_t n = ReadReportCount(Reader);
    for (int32_t i = 0; i < n; ++i)
        ReadSizedItem(Reader, [&](TByteReader& r) {
            auto item = std::make_unique<Item>();
            item->ReadStream(Version, r);
            // Added only once its read has returned; if that throws, the unique_ptr frees the
            // half-read item.
            this->Add(std::move(item));
        });
}

template <class Item>
void TChkListOf<Item>::WriteStream(TStream& Stream) const {
    Stream.WriteInt32(this->Count());
    for (int i = 0; i < this->Count(); ++i) {
        // Counterpart of ReadSizedItem: all bytes of the item, nested lists included, must go out
        // between this construction and Finish.
        TSizedItemWriter w(Stream);
        this->Items(i)->WriteStream(Stream);
        w.Finish();
    }
}

template <class Shape>
void TChkListData<Shape>::ReadStream(int32_t Version, TByteReader& Reader) {
    Kous.ReadStream(Version, Reader);
    Kiteis.ReadStream(Version, Reader);
    Tadashis.ReadStream(Version, Reader);
}
template <class Shape>
void TChkListData<Shape>::WriteStream(TStream& Stream) const {
    Kous.WriteStream(Stream);
    Kiteis.WriteStream(Stream);
    Tadashis.WriteStream(Stream);
}

template <class Shape>
void TChkListArticle<Shape>::ReadStream(int32_t Version, TByteReader& Reader) {
    Kind = Reader.U8();
    Datas.ReadStream(Version, Reader);
}
template <class Shape>
void TChkListArticle<Shape>::WriteStream(TStream& Stream) const {
    Stream.WriteUInt8(Kind);
    Datas.WriteStream(Stream);
}

template <class Shape>
std::string TChkListSet<Shape>::SaveToBytes() const {
    TMemoryStream m;
    const TDataFileHeader header = MakeDataFileHeader(TDataFileKind::StaChkList);
    m.WriteBuffer(header.data(), static_cast<Int64>(header.size()));
    this->WriteStream(m);
    return m.Bytes();
}

// Works in two stages: the image is parsed into a local set, and this list is touched only after
// the whole parse has succeeded.
template <class Shape>
bool TChkListSet<Shape>::LoadFromBytes(std::string_view Bytes) {
    if (Bytes.size() < cDataFileHeaderSize) return false;
    TDataFileHeaderInfo info;
    if (ReadDataFileHeader(TDataFileKind::StaChkList, reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size(),
                           info) != THeaderCheck::Ok)
        return false;
    TChkListSet read;
    try {
        TByteReader r(Bytes);
        // The header has been checked above, so reading resumes right behind it, where SaveToBytes
        // starts the list.
        r.Seek(cDataFileHeaderSize);
        read.ReadStream(info.version, r);
    } catch (const EByteRangeError&) {
        return false;
    }
    // Extract hands over ownership, and taking the first item each time keeps the articles in
    // order.
    this->Clear();
    while (read.Count() > 0) this->Add(read.Extract(read.First()));
    return true;
}

template <class Shape>
void TChkListSet<Shape>::SaveToFolder(std::string_view Folder) const {
    if (Folder.empty()) return;
    EnsureReportFolder(Folder);
    TMemoryStream(SaveToBytes()).SaveToFile(ReportFilePath(Folder, cCheckListFile));
}

template <class Shape>
void TChkListSet<Shape>::LoadFromFolder(std::string_view Folder, const BuildingModel& Building,
                                       const TKeisanMain& Results, uint8_t Reset) {
    // Without a folder the defaults exist in memory only; nothing is read or written.
    if (Folder.empty()) {
        BuildDefaults(Building, Results);
        return;
    }
    EnsureReportFolder(Folder);
    const std::string path = ReportFilePath(Folder, cCheckListFile);
    // Only the value 1 resets. With the old file gone, the read below finds nothing and the
    // defaults take over.
    if (Reset == 1 && FileExists(path)) DeleteToRecycleBin(path, 2, nullptr);
    std::string bytes;
    // A file that cannot be read is no file: the defaults replace it.
    if (ReadReportFile(path, bytes) && LoadFromBytes(bytes)) return;
    BuildDefaults(Building, Results);
    SaveToFolder(Folder);
}

template <class Shape>
void TChkListSet<Shape>::BuildDefaults(const BuildingModel& Building, const TKeisanMain& Results) {
    BuildDefaultsFrom(EvaluateCheckListRules(CheckListInputsFromProgram(Building, Results)));
}

// Every kind gets an article and every group a data record, even when no row belongs to it, so an
// article's index equals its Kind.
template <class Shape>
void TChkListSet<Shape>::BuildDefaultsFrom(const TCheckListRuleValues& Rules) {
    using Traits = TShapeTraits<Shape>;
    this->Clear();
    for (int kind = 0; kind < Traits::cKinds; ++kind) {
        auto article = std::make_unique<TChkListArticle<Shape>>();
        article->Kind = static_cast<uint8_t>(kind);
        const TGroups groups = Traits::Groups(kind);
        for (size_t g = 0; g < groups.size(); ++g) {
            auto data = std::make_unique<TChkListData<Shape>>();
            for (uint8_t label : groups[g]) {
                auto kou = std::make_unique<TChkListKou<Shape>>();
                kou->No = label;
                data->Kous.Add(std::move(kou));
            }
            // Rows come in text-number order, so each list is ascending.
            for (const TCheckListRow& row : Traits::Rows()) {
                // Group counts from 1 and g from 0. For kind 16, a row with Group 2 is taken at g
                // = 1 and lands under label 8. A row whose Group exceeds the article's group count
                // would appear nowhere.
                if (row.Kind != kind || row.Group != g + 1) continue;
                auto kitei = std::make_unique<TChkListKitei<Shape>>();
                kitei->TextNo = row.TextNo;
                kitei->Check = Rules.CheckOf(row.Default);
                (row.List == 0 ? data->Kiteis : data->Tadashis).Add(std::move(kitei));
            }
            article->Datas.Add(std::move(data));
        }
        this->Add(std::move(article));
    }
}

// The member templates are defined in this file only, so other sources link against these
// instantiations. A new shape needs its own set here.
template class TChkListSet<TKyoStaShape>;
template class TChkListSet<THekStaShape>;
template class TChkListKou<TKyoStaShape>;
template class TChkListKitei<TKyoStaShape>;
template class TChkListData<TKyoStaShape>;
template class TChkListArticle<TKyoStaShape>;
template class TChkListOf<TKyoSta_ChkListKou>;
template class TChkListOf<TKyoSta_ChkListKitei>;
template class TChkListOf<TKyoSta_ChkListData>;
template class TChkListOf<TKyoSta_ChkList>;
template class TChkListKou<THekStaShape>;
template class TChkListKitei<THekStaShape>;
template class TChkListData<THekStaShape>;
template class TChkListArticle<THekStaShape>;
template class TChkListOf<THekSta_ChkListKou>;
template class TChkListOf<THekSta_ChkListKitei>;
template class TChkListOf<THekSta_ChkListData>;
template class TChkListOf<THekSta_ChkList>;
