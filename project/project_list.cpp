/*
 * Holds the rows of the project list in memory and filters, sorts and flattens them into grid
 * columns. Filter only sets each record's Shown flag; SortBy then moves the hidden records to the
 * back, and FillColumns emits the shown ones in list order. Filter alone does not reorder, so
 * SortBy has to follow before a grid row can stand for a list index. The records sit behind
 * unique_ptr, so sorting moves pointers and not texts.
 */
#include "project/project_list.h"

#include <algorithm>
#include <utility>

#include "core/text/text_helpers.h"
#include "platform/exceptions.h"
#include "platform/mbcs.h"

namespace {

// Hiragana and the katakana at the same place.
constexpr std::string_view cHiragana =
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをんぁぃぅぇぉゃゅょっゎ"
    "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ";
constexpr std::string_view cKatakana =
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンァィゥェォャュョッヮ"
    "ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ";
// 81 characters of two bytes each. This holds only while literals are compiled as CP932: in UTF-8
// the same kana would take 243 bytes and the build stops here.
static_assert(cHiragana.size() == 162 && cKatakana.size() == 162);

std::string HiraganaToKatakana(std::string_view S) {
    std::string out;
    out.reserve(S.size());
    for (size_t i = 0; i < S.size();) {
        // Stepping by whole characters keeps the second byte of one character from being taken for
        // the start of another.
        const size_t n = Cp932CharSize(S, i);
        const std::string_view ch = S.substr(i, n);
        i += n;
        if (n == 2) {
            for (size_t k = 0; k < cHiragana.size(); k += 2) {
                if (cHiragana.substr(k, 2) == ch) {
                    out += cKatakana.substr(k, 2);
                    goto next;
                }
            }
        }
        out += ch;
    next:;
    }
    return out;
}

}  // namespace

const std::string& TKoujiData::GetText(int Index) const {
    if (Index < 0 || Index >= cKoujiTextCount) throw ERangeError("Range check error");
    return Texts[static_cast<size_t>(Index)];
}

void TKoujiData::SetText(int Index, std::string_view Text) {
    if (Index < 0 || Index >= cKoujiTextCount) throw ERangeError("Range check error");
    Texts[static_cast<size_t>(Index)] = Text;
}

std::string NormalizeFilterText(std::string_view Text) {
    // Both sides of a filter comparison pass through here: "ab" becomes "ＡＢ" and "あ" becomes "ア".
    return HiraganaToKatakana(ToZenkaku(AnsiUpperCase(Text)));
}

TKoujiData& TList_KoujiData::GetItem(int Index) {
    if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return *fItems[static_cast<size_t>(Index)];
}

const TKoujiData& TList_KoujiData::GetItem(int Index) const {
    return const_cast<TList_KoujiData*>(this)->GetItem(Index);
}

void TList_KoujiData::Add(TKoujiData Rec) { fItems.push_back(std::make_unique<TKoujiData>(std::move(Rec))); }

void TList_KoujiData::Insert(int Index, TKoujiData Rec) {
    if (Index < 0 || Index > Count()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    fItems.insert(fItems.begin() + Index, std::make_unique<TKoujiData>(std::move(Rec)));
}

void TList_KoujiData::Delete(int Index) {
    // Called for its range check alone, which throws before erase could get an invalid iterator.
    GetItem(Index);
    fItems.erase(fItems.begin() + Index);
}

int TList_KoujiData::ShownCount() const {
    int n = 0;
    for (const auto& r : fItems) n += r->Shown ? 1 : 0;
    return n;
}

void TList_KoujiData::Filter(const TKoujiFilter& Texts) {
    TKoujiFilter wanted;
    for (size_t k = 0; k < wanted.size(); ++k) wanted[k] = NormalizeFilterText(Texts[k]);
    for (auto& r : fItems) {
        r->Shown = true;
        // Filter texts combine with AND, and the first one not found ends the test of the record.
        // An empty filter text matches anything.
        for (size_t k = 0; k < wanted.size() && r->Shown; ++k)
            if (!wanted[k].empty() && AnsiPos(wanted[k], NormalizeFilterText(r->Texts[k])) == 0) r->Shown = false;
    }
}

void TList_KoujiData::SortBy(int Index, bool& Ascending) {
    if (Index < 0 || Index >= cKoujiTextCount) throw ERangeError("Range check error");
    // A stable partition keeps the shown records in their order.
    std::stable_partition(fItems.begin(), fItems.end(), [](const auto& r) { return r->Shown; });
    const size_t n = static_cast<size_t>(ShownCount());
    const size_t k = static_cast<size_t>(Index);
    // This exchange sort does not keep equal texts in order: B1, B2, A sorted ascending becomes A,
    // B2, B1, because B1 trades places with A.
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const int c = AnsiCompareText(fItems[i]->Texts[k], fItems[j]->Texts[k]);
            if ((Ascending && c > 0) || (!Ascending && c < 0)) std::swap(fItems[i], fItems[j]);
        }
    // The caller gets back the direction for the next sort, so one that wants to store the
    // direction just used must save it beforehand.
    Ascending = !Ascending;
}

int TList_KoujiData::FillColumns(std::array<std::vector<std::string>, cKoujiTextCount>& Lists) const {
    for (auto& l : Lists) l.reserve(l.size() + fItems.size());
    int n = 0;
    for (const auto& r : fItems) {
        if (!r->Shown) continue;
        for (size_t k = 0; k < Lists.size(); ++k) Lists[k].push_back(r->Texts[k]);
        ++n;
    }
    return n;
}

std::string TList_KoujiData::NewestProject() const {
    const TKoujiData* best = nullptr;
    // Strictly greater, so the earliest record wins among equal texts.
    for (const auto& r : fItems)
        if (!best || r->Texts[kjModified] > best->Texts[kjModified]) best = r.get();
    return best ? best->Texts[kjName] : std::string();
}
