/*
 * Keeps items in a std::vector behind int indexes, by value in TList and through std::unique_ptr
 * in TObjectList. Lookups by index go through Check, which raises on a bad index before the vector
 * is touched. Changes that add or drop an item report it through the virtual Notify, which calls
 * OnNotify if one is set; Exchange, Move and Sort only reorder and report nothing. Remove and
 * Clear are built on Delete, so an item dropped by either is reported in the same way.
 */
#pragma once

// TList / TObjectList: 0-based lists with change notification. An index out
// of range raises EListError "リストのインデックスが範囲を超えています (%d)".

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/exceptions.h"

enum TListNotification { lnAdded, lnExtracted, lnDeleted };

[[noreturn]] void RaiseListIndexError(int index);

template <typename T>
class TList {
public:
    using TNotifyEvent = std::function<void(const T& item, TListNotification action)>;

    TList() = default;
    TList(const TList&) = delete;
    TList& operator=(const TList&) = delete;
    virtual ~TList() = default;

    // Called after an add and before a delete or extract leaves the list.
    TNotifyEvent OnNotify;

    int Count() const { return static_cast<int>(fItems.size()); }
    int Capacity() const { return static_cast<int>(fItems.capacity()); }
    // Can only grow the storage: n below Count raises, and n between Count and Capacity changes
    // nothing, because reserve does not shrink a vector.
    void SetCapacity(int n) {
        if (n < Count()) RaiseListIndexError(n);
        fItems.reserve(static_cast<size_t>(n));
    }

    // The reference points into the vector, so an Add, Insert or Delete may leave it dangling;
    // copy the item if it must outlive such a call.
    const T& operator[](int i) const { return fItems[Check(i)]; }
    const T& Items(int i) const { return fItems[Check(i)]; }
    void Put(int i, T item) {
        size_t k = Check(i);
        // The old item is reported while it still sits in its slot, then the new one once it has
        // taken that slot, so a handler sees a replacement as a delete followed by an add.
        Notify(fItems[k], lnDeleted);
        fItems[k] = std::move(item);
        Notify(fItems[k], lnAdded);
    }
    const T& First() const { return Items(0); }
    // On an empty list this asks for index -1, which raises like any other bad index.
    const T& Last() const { return Items(Count() - 1); }

    int Add(T item) {
        fItems.push_back(std::move(item));
        Notify(fItems.back(), lnAdded);
        return Count() - 1;
    }
    void Insert(int i, T item) {
        // i equal to Count is allowed here and appends, which is why Check, with its stricter
        // limit, is not used.
        if (i < 0 || i > Count()) RaiseListIndexError(i);
        fItems.insert(fItems.begin() + i, std::move(item));
        Notify(fItems[static_cast<size_t>(i)], lnAdded);
    }
    void Delete(int i) {
        size_t k = Check(i);
        // Moved to a local first, so the item outlives the erase and a handler sees a list that no
        // longer holds it. The reference given to the handler ends with this call.
        T item = std::move(fItems[k]);
        fItems.erase(fItems.begin() + i);
        Notify(item, lnDeleted);
    }
    // Index of the first equal item, -1 when absent.
    int IndexOf(const T& item) const {
        auto it = std::find(fItems.begin(), fItems.end(), item);
        return it == fItems.end() ? -1 : static_cast<int>(it - fItems.begin());
    }
    // Deletes the first equal item; its former index or -1.
    int Remove(const T& item) {
        int i = IndexOf(item);
        if (i >= 0) Delete(i);
        return i;
    }
    // Takes the first equal item out without the delete notification.
    T Extract(const T& item) {
        int i = IndexOf(item);
        // An absent item gives a default T, which looks the same as extracting an item equal to
        // T{}; use IndexOf first where that matters.
        if (i < 0) return T{};
        T out = std::move(fItems[static_cast<size_t>(i)]);
        fItems.erase(fItems.begin() + i);
        Notify(out, lnExtracted);
        return out;
    }
    void Clear() {
        while (!fItems.empty()) Delete(Count() - 1);
    }
    void Exchange(int i, int j) { std::swap(fItems[Check(i)], fItems[Check(j)]); }
    void Move(int from, int to) {
        if (from == to) return;
        size_t a = Check(from);
        // Both indexes are checked before anything is taken out, so a bad one leaves the list
        // unchanged. "to" is the final index: Move(0, 2) on a b c d gives b c a d.
        Check(to);
        T item = std::move(fItems[a]);
        fItems.erase(fItems.begin() + from);
        fItems.insert(fItems.begin() + to, std::move(item));
    }
    // compare(a, b) < 0 when a goes first. Stable, so equal items keep the
    // order they were added in and lists print the same on every run.
    void Sort(const std::function<int(const T&, const T&)>& compare) {
        std::stable_sort(fItems.begin(), fItems.end(),
                         [&](const T& a, const T& b) { return compare(a, b) < 0; });
    }

    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }

protected:
    // An override that does not call this version silences OnNotify.
    virtual void Notify(const T& item, TListNotification action) {
        if (OnNotify) OnNotify(item, action);
    }

private:
    size_t Check(int i) const {
        if (i < 0 || i >= Count()) RaiseListIndexError(i);
        return static_cast<size_t>(i);
    }

    std::vector<T> fItems;
};

// A list that owns its objects: Delete, Remove, Clear and the destructor free
// them; Extract hands one back to the caller. The destructor frees without
// notifying (the owner is going away too).
template <typename T>
class TObjectList {
public:
    using TNotifyEvent = std::function<void(T* item, TListNotification action)>;

    TObjectList() = default;
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;
    virtual ~TObjectList() = default;

    TNotifyEvent OnNotify;

    int Count() const { return static_cast<int>(fItems.size()); }
    // The pointer is borrowed: the list still owns the object and frees it on Delete.
    T* operator[](int i) const { return fItems[Check(i)].get(); }
    T* Items(int i) const { return fItems[Check(i)].get(); }
    T* First() const { return Items(0); }
    T* Last() const { return Items(Count() - 1); }

    int Add(std::unique_ptr<T> item) {
        fItems.push_back(std::move(item));
        Notify(fItems.back().get(), lnAdded);
        return Count() - 1;
    }
    void Insert(int i, std::unique_ptr<T> item) {
        if (i < 0 || i > Count()) RaiseListIndexError(i);
        fItems.insert(fItems.begin() + i, std::move(item));
        Notify(fItems[static_cast<size_t>(i)].get(), lnAdded);
    }
    void Delete(int i) {
        size_t k = Check(i);
        // Unlike TList, the report comes before the erase, so the handler gets a live object that
        // is still in the list.
        Notify(fItems[k].get(), lnDeleted);
        fItems.erase(fItems.begin() + i);
    }
    // Compares addresses, not contents: an equal but separate object is not found.
    int IndexOf(const T* item) const {
        for (size_t k = 0; k < fItems.size(); ++k)
            if (fItems[k].get() == item) return static_cast<int>(k);
        return -1;
    }
    int Remove(const T* item) {
        int i = IndexOf(item);
        if (i >= 0) Delete(i);
        return i;
    }
    // Ownership passes to the caller, and the handler is told lnExtracted instead of lnDeleted;
    // nullptr means the object was not in the list.
    std::unique_ptr<T> Extract(const T* item) {
        int i = IndexOf(item);
        if (i < 0) return nullptr;
        std::unique_ptr<T> out = std::move(fItems[static_cast<size_t>(i)]);
        fItems.erase(fItems.begin() + i);
        Notify(out.get(), lnExtracted);
        return out;
    }
    void Clear() {
        while (!fItems.empty()) Delete(Count() - 1);
    }
    void Exchange(int i, int j) { std::swap(fItems[Check(i)], fItems[Check(j)]); }
    void Move(int from, int to) {
        if (from == to) return;
        size_t a = Check(from);
        Check(to);
        std::unique_ptr<T> item = std::move(fItems[a]);
        fItems.erase(fItems.begin() + from);
        fItems.insert(fItems.begin() + to, std::move(item));
    }
    void Sort(const std::function<int(const T&, const T&)>& compare) {
        std::stable_sort(fItems.begin(), fItems.end(),
                         [&](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
                             // Both pointers are dereferenced, so a list holding a null entry must
                             // not be sorted.
                             return compare(*a, *b) < 0;
                         });
    }

protected:
    virtual void Notify(T* item, TListNotification action) {
        if (OnNotify) OnNotify(item, action);
    }

private:
    size_t Check(int i) const {
        if (i < 0 || i >= Count()) RaiseListIndexError(i);
        return static_cast<size_t>(i);
    }

    // Growing or reordering the vector moves only the owning pointers, so object addresses stay
    // valid until the object is deleted.
    std::vector<std::unique_ptr<T>> fItems;
};
