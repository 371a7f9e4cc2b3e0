/*
 * Declares two master lists: timber stock rows, kept in one data file per spec, and sets of
 * deflection limits, split into ten parts with three load cases each. Both lists find an entry by
 * its Code rather than by its place, and both hold a NextCode beside the entries. The current
 * choice is remembered as an identifier too: CurrentSpec is an id stored next to the names in
 * Specs, Current is the Code of a limit set. A position therefore has to be looked up when it is
 * needed and not kept across changes to the list.
 */
#pragma once

// The timber stock list (per 仕様 file) and the deflection limit
// sets.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/masters/master_base.h"
#include "platform/string_list.h"
#include "platform/types.h"

// One stock row. The fields are public and the setters merely store, so neither route checks
// ranges or tells the owning list of a change; code that alters a key field of a listed row alters
// what the list's key searches see.
class TMastData : public TCustomRec {
public:
    // Initialiser of LimitA and LimitB. Since it is an ordinary Integer, code that compares or
    // prints the limits meets 999999 as a plain number.
    static constexpr Integer cAnyEnd = 999999;

    // Clear runs after the member initialisers below, so whatever it sets wins over them. Though
    // Clear is virtual, the call made here reaches this class's own version even while a derived
    // object is being built.
    TMastData() { Clear(); }
    // All eight values share one type, so swapped arguments compile without complaint; the order
    // is that of the field declaration below. Code is not among them and has to be set separately.
    TMastData(Integer Position, Integer Standard, Integer Material, Integer Width, Integer Height, Integer Length,
              Integer Color);
    // Copies each field, Code included. A copy meant to stand as a separate row in the same list
    // needs a Code of its own afterwards.
    virtual void Assign(const TMastData& Source) { *this = Source; }
    void SaveToStream(TStream& Stream, Integer Version) const override;
    virtual void Clear();

    Integer Code = -1;
    Integer Position = 0, Standard = 0, Material = 0, Width = 0, Height = 0, Length = 0, Color = 0;
    std::string RawMaterial;
    // Per user: per cubic metre, per metre, per stock length.
    std::array<std::array<Integer, 3>, 10> Prices{};
    Integer SubKind = -1;
    std::string SubText;
    Integer LimitA = cAnyEnd, LimitB = cAnyEnd;
    // Matched against the bit mask of FindMatch: Choice 2 corresponds to mask value 4, and a mask
    // of 5 accepts Choice 0 and Choice 2. Keep it within 0 to 31, as a 32-bit mask has no bit for
    // other values.
    Integer Choice = 0;

    void SetCode(Integer v) { Code = v; }
    void SetPosition(Integer v) { Position = v; }
    void SetStandard(Integer v) { Standard = v; }
    void SetMaterial(Integer v) { Material = v; }
    void SetWidth(Integer v) { Width = v; }
    void SetHeight(Integer v) { Height = v; }
    void SetLength(Integer v) { Length = v; }
    void SetColor(Integer v) { Color = v; }
    // The text is copied into the string, so the caller's buffer need not outlive the call. The
    // same holds for SetSubText.
    void SetRawMaterial(std::string_view v) { RawMaterial = v; }
    void SetSubKind(Integer v) { SubKind = v; }
    void SetSubText(std::string_view v) { SubText = v; }
    void SetLimitA(Integer v) { LimitA = v; }
    void SetLimitB(Integer v) { LimitB = v; }
    // Prices has ten rows of three, so its row indexes run from 0 to 9. Prices[4][2], for example,
    // is the price per stock length in the fifth row.
    void GetPrices(int User, Integer& PerM3, Integer& PerM, Integer& PerLength) const;
    void SetPrices(int User, Integer PerM3, Integer PerM, Integer PerLength);

    // The count follows from the members: Code and the seven values after it make 8, RawMaterial
    // 1, Prices 10 x 3 = 30, then SubKind, SubText, LimitA, LimitB and Choice 5, together 44. A
    // new member changes the row layout and thus what a reader of the rows must expect.
    std::string RowText() const;  // all 44 fields
};

// Holds the rows of one spec at a time plus the list of all specs. The rows live in the base list;
// Specs, CurrentSpec and NextSpecId describe which files there are and which one is chosen.
class TList_MastData : public TList_CustomRec<TMastData> {
public:
    static constexpr Integer cVersion = 10004;

    TList_MastData() { ResetSpecs(); }

    Integer NextCode = 0;
    // An id, not an index into Specs. If the ids stored there were 0, 3 and 5, the spec with id 5
    // would sit at index 2, which is why IndexOfCurrentSpec exists.
    Integer CurrentSpec = 0;
    Integer NextSpecId = 0;
    TStringList Specs;  // names, ids as objects

    virtual void Assign(const TList_MastData& Source);
    // Reads nothing and leaves the stream position and the rows as they are. Rows come in through
    // LoadFromFolder and LoadFromStrings instead.
    void LoadFromStream(TStream&, Integer) override {}
    void SaveToStream(TStream& Stream, Integer Version) const override;
    virtual void LoadFromFolder(std::string_view Folder);
    virtual void LoadFromStrings(const TStringList& Lines, Integer Version, std::string_view path = {});
    virtual void SaveToFolder(std::string_view Folder, Integer Version) const;

    int Append(const TMastData& Row);
    void InsertAt(int Index, const TMastData& Row);
    int IndexOfCode(Integer Code) const;
    // Takes no Length, as the lengths are what is being asked for; they go out through Lines.
    bool FindLengths(Integer Position, Integer Material, Integer Width, Integer Height, TStringList& Lines,
                     bool IncludeAll) const;
    // Choices: bit n set for Choice n (0..31).
    bool FindMatch(Integer Position, Integer Material, Integer Width, Integer Height, Integer Length,
                   uint32_t Choices) const;
    int IndexOfKey(Integer Position, Integer Material, Integer Width, Integer Height, Integer Length) const;
    // Tells apart rows that agree in the other five values. Two rows of the same size and length
    // with Choice 0 and Choice 1 are one key for IndexOfKey but two for this search.
    int IndexOfKeyChoice(Integer Position, Integer Material, Integer Width, Integer Height, Integer Length,
                         Integer Choice) const;
    // Not owned by Target.
    void ListByPosition(Integer Position, std::vector<TMastData*>* Target) const;

    void ResetSpecs();
    int AddSpec(std::string_view Name);
    int IndexOfSpecName(std::string_view Name) const;
    void RenameCurrentSpec(std::string_view Name);
    void DeleteCurrentSpec();
    // Just stores the id: it neither checks that Specs contains it nor loads the rows of that
    // spec, so the caller has to see to both.
    void SetCurrentSpec(Integer Id) { CurrentSpec = Id; }
    void GetSpecNames(TStringList& Lines) const { Lines.Assign(Specs); }
    // "\MastData.CSV", "\MastData<n>.CSV", "" for a negative id.
    static std::string DataFileName(Integer Id);
    void LoadSpecList(std::string_view Folder);
    void SaveSpecList(std::string_view Folder) const;

private:
    int IndexOfCurrentSpec() const;
    std::string TextForm(Integer Version) const;
};

// Load cases: 長期, 短期（積雪）, 長期（積雪）.
struct TawamiPart {
    // In this and the following arrays the index is the load case in the order given above: 0, 1
    // and 2. The defaults are equal for all three cases except Factor, where index 1 starts at 1
    // and the others at 2.
    std::array<bool, 3> UseMm{true, true, true};
    std::array<Integer, 3> SpanRatio{200, 200, 200};
    std::array<Integer, 3> LimitMm{16, 16, 16};
    std::array<Integer, 3> Factor{2, 1, 2};
    std::array<double, 3> Embed{1.0, 1.0, 1.0};
    // Compares member by member, with exact equality for the doubles in Embed. Two parts that
    // differ just by rounding in one Embed value count as different.
    bool operator==(const TawamiPart&) const = default;
};

// A named set of limits with a fixed number of parts. GetPart fills a TawamiPart supplied by the
// caller, so edits to it reach the set when they are handed back through SetPart. Part indexes run
// from 0 to cParts - 1, that is 0 to 9.
class TMastTawami {
public:
    static constexpr int cParts = 10;
    TMastTawami() = default;
    virtual ~TMastTawami() = default;
    virtual void Assign(const TMastTawami& Source) { *this = Source; }

    Integer Code = 0;
    std::string Name;
    std::array<TawamiPart, cParts> Parts;

    void GetPart(int Index, TawamiPart& Part) const;
    void SetPart(int Index, const TawamiPart& Part);
    void SetName(std::string_view Value) { Name = Value; }

    void ParseRow(std::string_view Line, Integer Version);
    // Code and Name give 2 fields, and each of the 10 parts gives 5 arrays x 3 load cases = 15, so
    // 2 + 150 = 152. Changing cParts or adding an array to TawamiPart changes this count and with
    // it the layout ParseRow has to read.
    std::string RowText() const;  // 152 fields
};

// Owns its sets through unique_ptr, so the list cannot be copied with the copy constructor or
// operator=; Assign is the way to duplicate it.
class TList_MastTawami {
public:
    static constexpr Integer cVersion = 10007;

    TList_MastTawami() = default;
    // Stores the name and reads no file; the list is empty until it is loaded or sets are added.
    explicit TList_MastTawami(std::string_view FileName) : FileName(FileName) {}
    virtual ~TList_MastTawami() = default;
    // Destroys the sets, so pointers obtained from Get are dead afterwards. Current must go back
    // to -1 with them, since it would otherwise name a Code that is gone. NextCode and FileName
    // keep their values.
    virtual void Clear() {
        fItems.clear();
        Current = -1;
    }
    virtual void Assign(const TList_MastTawami& Source);

    Integer NextCode = 0;
    std::string FileName;
    // The Code of the chosen set, or -1 for none; pass it through IndexOfCode before calling Get.
    // With codes 4 and 7 in the list, Current = 7 means index 1.
    Integer Current = -1;

    int Count() const { return static_cast<int>(fItems.size()); }
    // The list stays the owner: do not delete the result, and do not keep it beyond the removal of
    // the set. The method is const, yet the set it hands out can be modified.
    TMastTawami* Get(int Index) const;
    // Takes over ownership, so the caller has to move its pointer in and holds nothing afterwards.
    // AddCopy leaves the caller's object with the caller.
    int AddNew(std::unique_ptr<TMastTawami> Set);
    int AddCopy(const TMastTawami& Set);
    int IndexOfCode(Integer Code) const;
    void SetCurrent(Integer Code) { Current = Code; }
    void LoadFromFolder(std::string_view Folder);
    void SaveToFolder(std::string_view Folder) const;

private:
    // Each set has its own heap block, so growth of the vector moves the pointers and not the
    // sets, and an address from Get survives later additions.
    std::vector<std::unique_ptr<TMastTawami>> fItems;
};
