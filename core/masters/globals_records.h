#pragma once

// Small records the globals unit declares for other subsystems: side
// hardware work records, roof outline faces, numbered floor outlines and the
// rows of the input-size table.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/face_list.h"
#include "geometry/point_lists.h"
#include "platform/string_list.h"
#include "platform/types.h"

class TStream;

// An owning list, 0-based, with EListError out of range.
template <class T>
class TOwnedList {
public:
    TOwnedList() = default;
    TOwnedList(const TOwnedList&) = delete;
    TOwnedList& operator=(const TOwnedList&) = delete;
    virtual ~TOwnedList() = default;
    int Count() const { return static_cast<int>(fItems.size()); }
    T* GetItem(int Index) const;
    int Add(std::unique_ptr<T> Item) {
        fItems.push_back(std::move(Item));
        return Count() - 1;
    }
    void Delete(int Index);
    void Clear() { fItems.clear(); }

protected:
    std::vector<std::unique_ptr<T>> fItems;
};

class TSokuStyp {
public:
    Byte Code = 0;
    std::array<Integer, 6> Values{};

    void Clear();
    Integer GetValue(int Index) const;  // range error outside 0..5
    void SetValue(int Index, Integer Value);
    void Assign(const TSokuStyp& Other) { *this = Other; }
};

class TList_SokuStyp : public TOwnedList<TSokuStyp> {
public:
    void Assign(const TList_SokuStyp& Other);
    int IndexOfCode(Byte Code) const;
};

// How the two members of a crossing lie.
enum TCrossingRelation : Byte {
    kCrossingAcross = 0,  // 直交
    kCrossingAlong = 1,   // 平行
};

class TSokuWork {
public:
    Byte Kind = kCrossingAcross;
    const void* Ref1 = nullptr;  // caller-owned
    const void* Ref2 = nullptr;
    Byte Flag1 = 0, Flag2 = 0;
    TList_SokuStyp Entries;
    TStringList Texts;

    // One cleared entry per code, in order; Texts copied when given.
    void Setup(Byte Kind, const void* Ref1, const void* Ref2, Byte Flag1, Byte Flag2, const TStringList* Texts,
               const std::vector<Byte>& Codes);
    void Assign(const TSokuWork& Other);
};

class TList_SokuWork : public TOwnedList<TSokuWork> {
public:
    void Assign(const TList_SokuWork& Other);
};

class TRosuPoly {
public:
    TRosuPoly() = default;
    virtual ~TRosuPoly() = default;
    Integer Tag = 0;
    TList_Face3D Faces;
    // Empties every face's points, keeping the faces.
    virtual void ClearFaces();
    virtual void Assign(const TRosuPoly& Other);
};

class TList_RosuPoly : public TOwnedList<TRosuPoly> {};

class TFlpb {
public:
    TFlpb() = default;
    virtual ~TFlpb() = default;
    Integer ID = -1;
    TList_Point3D Points;
    virtual void Assign(const TFlpb& Other);
    virtual void Load(TStream& Stream);
    virtual void Save(TStream& Stream) const;
};

class TList_Flpb : public TOwnedList<TFlpb> {
public:
    int IndexOfID(Integer ID) const;
    // Int32 count, then per record an Int32 size (counting itself) and the
    // record. A size or count that does not fit the stream raises EReadError
    // and leaves the list as it was.
    virtual void Load(Integer FileVersion, bool Present, TStream& Stream);
    virtual void Save(TStream& Stream) const;
};

class TInputSize {
public:
    TInputSize(std::string_view Name, Integer Category) : Name(Name), Caption(Name), Category(Category) {}
    virtual ~TInputSize() = default;

    std::string Name;
    std::string Caption;
    Integer Category = 0;
    Integer Size1 = -1, Size2 = -1, Size3 = -1, Size4 = -1;
    std::array<uint8_t, 16> Spare{};
    std::string Text1, Text2;

    virtual void Assign(const TInputSize* Other);
    virtual void Clear();
};

class TList_InputSize : public TOwnedList<TInputSize> {};

// The four sizes as one comma text.
std::string InputSizeText(const TInputSize& Size);
// Missing values give -1; a value that is not an integer raises EConvertError.
void SetInputSizeText(TInputSize& Size, std::string_view Text);

// ---------------------------------------------------------------- template

#include "platform/lists.h"

template <class T>
T* TOwnedList<T>::GetItem(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
    return fItems[static_cast<size_t>(Index)].get();
}

template <class T>
void TOwnedList<T>::Delete(int Index) {
    GetItem(Index);
    fItems.erase(fItems.begin() + Index);
}
