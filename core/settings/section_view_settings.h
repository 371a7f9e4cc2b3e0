#pragma once

// Section and elevation views defined on the plan (a stream table of the
// plan data file), the roof settings of "TClear.ini" and the grid-address
// rules of "BanzukeFile.ini".

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/string_list.h"
#include "platform/text_field.h"
#include "platform/types.h"

class TStream;
class TMemIniFile;

// The deletion mark of a view's flags.
constexpr Integer cSectionMarkDeleteBit = 2;

// The direction of a view's cut line; views sort by kind, and within it by
// X1, Y1 or Extra1.
enum TSectionViewKind : Byte {
    kSectionAtX = 0,  // a cut line at one X, named after the X axis
    kSectionAtY = 1,  // a cut line at one Y
    kSectionOther = 2,
};

class TDanmen {
public:
    static constexpr Integer cSideVersion = 10048;  // plan data versions from here store Side

    TDanmen() = default;
    virtual ~TDanmen() = default;
    // Lower, Upper and Number keep their creation values; the name is cut
    // to 40 bytes on a character boundary.
    static std::unique_ptr<TDanmen> CreateWith(Byte Kind, Byte Side, std::string_view Name, double X1, double Y1,
                                               double X2, double Y2, double Extra1, double Extra2);

    Integer ID = 0;
    Integer Number = 0;
    Byte Kind = 0;
    double X1 = 0, Y1 = 0;
    double Extra1 = 0;
    double X2 = 100000, Y2 = 0;
    double Extra2 = 0;
    double Lower = -1000, Upper = 1000;
    TText<40> Name;
    Byte Side = 0;
    // Held in memory only, never streamed: bit value 2 marks the view for
    // deletion.
    Integer Flags = 0;

    virtual void Load(Integer FileVersion, TStream& Stream);
    virtual void Save(TStream& Stream) const;
    static constexpr Integer RecordSize() { return 115; }
};

class TList_TDanmen {
public:
    TList_TDanmen() = default;
    virtual ~TList_TDanmen() = default;

    bool DescX = false, DescY = false, DescExtra = false;

    int Count() const { return static_cast<int>(fItems.size()); }
    // The item may be changed through the pointer until the next Add.
    TDanmen* GetItem(int Index) const;
    void Clear();
    void Delete(int Index);
    // Index of an equal view already held (View stays with the caller), or
    // -1 when View was taken into the list (an ID of 0 gets the smallest
    // free one).
    int Add(std::unique_ptr<TDanmen>& View);
    int IndexOfID(Integer ID) const;
    // Larger kinds first; within kind 0, 1, 2 by X1, Y1, Extra1 (keys less
    // than 1 apart are equal), descending where the kind's flag says so.
    void SortViews();
    // The indices of the items in the order SortViews gives, the list as it is.
    std::vector<int> SortedOrder() const;
    // A table whose count or record size does not fit the stream raises
    // EReadError and leaves the list as it was.
    virtual void Load(Integer FileVersion, bool Present, TStream& Stream);
    virtual void Save(TStream& Stream) const;

private:
    // What makes two views equal for Add.
    struct TViewKey {
        Byte Side;
        double X1, Y1, X2, Y2;
        bool operator==(const TViewKey& B) const {
            return Side == B.Side && X1 == B.X1 && Y1 == B.Y1 && X2 == B.X2 && Y2 == B.Y2;
        }
    };
    struct TViewKeyHash {
        size_t operator()(const TViewKey& K) const;
    };
    // False for a view that equals no view, itself included (a coordinate
    // that is not a number).
    static bool KeyOf(const TDanmen& View, TViewKey& Key);
    void Reindex() const;
    void SkipTakenIds() const;

    std::vector<std::unique_ptr<TDanmen>> fItems;
    // Add's look-up of the first equal view and of the identifiers in use,
    // so that adding many views does not walk the list for each. Anything
    // that may change an item drops it (GetItem hands out a writable one)
    // and the next Add builds it again.
    mutable bool fIndexed = false;
    mutable std::unordered_map<TViewKey, int, TViewKeyHash> fFirst;
    mutable std::unordered_set<Integer> fIds;
    mutable Integer fFreeId = 1;  // the smallest positive identifier not in fIds
};

// The eave-beam offsets by roof pitch: rows "pitch,w105,w120,deduction".
class TKetaOffSet : public TStringList {};

// The offset for the width (105 or 120; any other gives 0) at the first row
// whose pitch is not below Pitch; Subtract takes off the row's deduction.
double KetaOffsetAt(const TKetaOffSet& Table, double Width, bool Subtract, double Pitch);

class TClear {
public:
    TClear() = default;
    virtual ~TClear() = default;

    Integer ID = 0;
    std::string Name;
    std::array<Byte, 12> Osae{};
    std::array<Byte, 3> Jouken{};
    TKetaOffSet KetaOffSet;
    Byte RoofSpec = 0;
    // The values of its section no field above holds ("[n] 押え=1,300"),
    // each read as 0: the setting is not to be built from.
    std::vector<std::string> Unfit;
    // Why the file it came from cannot be read whole (cut inside a line, a
    // setting or an offset row its count names missing); "" when whole.
    std::string Damage;

    void Clear();
    void Assign(const TClear& Other);
    Byte GetFlag(int Index) const;     // 押え 0..11
    Byte GetExtFlag(int Index) const;  // 条件 0..2
    void SetName(std::string_view Value) { Name = Value; }
    // From section "n" (Position); a 押え or 条件 item, or 屋根仕様, that
    // is no integer 0..255, and an offset row that is not four plain
    // numbers, are noted in Unfit.
    void Load(const TMemIniFile* Ini, int Position);
};

class TList_TClear {
public:
    Integer LastID = 0;

    int Count() const { return static_cast<int>(fItems.size()); }
    TClear* GetItem(int Index) const;
    int IndexOfID(Integer ID) const;
    void Insert(int Index, std::unique_ptr<TClear> Setting);  // also LastID + 1
    // A missing file or no setting gives the one setting "標準"; a file
    // that cannot be read whole gives each setting its Damage.
    void Load(std::string_view Path);
    void Clear() {
        fItems.clear();
        LastID = 0;
    }

private:
    std::vector<std::unique_ptr<TClear>> fItems;
};

// The project's roof setting from MastDir's "TClear.ini" into Dest (cleared
// first); reports a missing file or setting, or values of the setting no
// field holds (Dest.Unfit) or a file cut short (Dest.Damage, kept when the
// setting is not found), with an error box when asked.
bool LoadProjectRoofSetting(std::string_view MastDir, Integer ID, TClear& Dest, bool Report);

class TBanzukeFile {
public:
    Integer JudgeRule = 0;
    double JudgeDistance = 50;
    Byte TextPosition = 0;
    Byte TextRule = 0;
    std::string TextMark = "＊";

    void Load(std::string_view Folder);
};
