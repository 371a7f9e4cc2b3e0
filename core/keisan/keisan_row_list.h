#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/exceptions.h"
#include "platform/sysutils.h"

// An owning list of rows, 0-based; out of range is the list's index error.
template <class TRow>
class TKeisanRowList {
public:
    int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
    TRow* GetItem(int32_t Index) const {
        if (Index < 0 || Index >= Count())
            throw EListError(Format("リストのインデックスが範囲を超えています (%d)", Index));
        return fItems[static_cast<size_t>(Index)].get();
    }
    TRow* Add(std::unique_ptr<TRow> Row) {
        fItems.push_back(std::move(Row));
        return fItems.back().get();
    }
    void Delete(int32_t Index) {
        GetItem(Index);
        fItems.erase(fItems.begin() + Index);
    }
    void Exchange(int32_t A, int32_t B) {
        GetItem(A);
        GetItem(B);
        std::swap(fItems[static_cast<size_t>(A)], fItems[static_cast<size_t>(B)]);
    }
    void Clear() { fItems.clear(); }
    // 2 when the counts differ or a row at the same index is not the same.
    int32_t Compare(const TKeisanRowList& Other) const {
        if (Count() != Other.Count()) return 2;
        for (int32_t i = 0; i < Count(); ++i)
            if (!fItems[static_cast<size_t>(i)]->SameAs(*Other.fItems[static_cast<size_t>(i)])) return 2;
        return 0;
    }

protected:
    std::vector<std::unique_ptr<TRow>> fItems;
};
