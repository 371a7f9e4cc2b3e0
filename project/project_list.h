#pragma once

// The rows of the project list window (TKoujiData) and their list
// (TList_KoujiData): filtering, sorting and the columns the grid shows.
// The shown records always come first, in grid-row order, so that grid row
// i is list record i.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

constexpr int cKoujiTextCount = 8;
// Record text indices.
enum : int {
    kjName = 0,          // 工事名
    kjCode = 1,          // 邸コード
    kjCreated = 2,       // 新規作成日時
    kjModified = 3,      // 最終更新日時
    kjPerson = 4,        // 担当者
    kjDeliveryCode = 5,  // 納入先ｺｰﾄﾞ
    kjDelivery = 6,      // 納入先
    kjMaker = 7,         // 仕口
};

using TKoujiFilter = std::array<std::string, cKoujiTextCount>;

class TKoujiData {
public:
    bool Shown = true;
    std::array<std::string, cKoujiTextCount> Texts;

    // ERangeError outside 0..7.
    const std::string& GetText(int Index) const;
    void SetText(int Index, std::string_view Text);
    void Assign(const TKoujiData& Source) { *this = Source; }
};

// Upper case, half-width to full-width, hiragana to katakana: the form in
// which filter texts and record texts are compared.
std::string NormalizeFilterText(std::string_view Text);

class TList_KoujiData {
public:
    int Count() const { return static_cast<int>(fItems.size()); }
    // EListError outside 0..Count-1.
    TKoujiData& GetItem(int Index);
    const TKoujiData& GetItem(int Index) const;
    void Clear() { fItems.clear(); }
    void Reserve(int N) { fItems.reserve(static_cast<size_t>(N > 0 ? N : 0)); }
    void Add(TKoujiData Rec);
    // Index 0..Count.
    void Insert(int Index, TKoujiData Rec);
    void Delete(int Index);
    int ShownCount() const;

    // Shown := every non-empty filter text k occurs in text k (both normalized).
    void Filter(const TKoujiFilter& Texts);
    // Hidden records behind the shown ones (shown keep their order), then the
    // shown ones ordered by text Index, case-insensitively; flips Ascending.
    void SortBy(int Index, bool& Ascending);
    // Appends the shown records' texts, list k receiving text k; the count.
    int FillColumns(std::array<std::vector<std::string>, cKoujiTextCount>& Lists) const;
    // The first record (shown or not) with the greatest last-modified text.
    std::string NewestProject() const;

private:
    std::vector<std::unique_ptr<TKoujiData>> fItems;
};
