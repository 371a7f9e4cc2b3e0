/*
 * Checks how elements are numbered and addressed. Counters hand out identifiers, some kinds
 * sharing one slot, and an address is a base times 1,000,000 plus either an identifier or a table
 * position. The address tests convert between these two forms and to the shorter packed form; the
 * file tests write the counters to an ini file and read them back. Tests that need tables fill a
 * TScopedModel and reach the same data through m and through Model(), and the restore test weighs
 * saved counters against the identifiers in those tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdlib.h>
#include <unistd.h>

#include <set>

#include "model/access/element_address.h"
#include "model/access/model_assertion_hook_testing.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "tests/support/scratch_folder.h"

namespace {

// A fresh temporary folder, removed with its files.
class TTempDir {
public:
    const std::string& Path() const { return fPath; }

private:
    TScratchFolder fFolder;
    // Initialised from fFolder, so it has to stay declared after it: members are built in the
    // order of declaration.
    std::string fPath = fFolder.Dir();
};

// Identifiers are written straight into the records and not drawn from the FixID counters. The
// position comes from Append, so {9, 8, 5} in an empty table gives positions 1, 2 and 3 those
// identifiers.
void AddBeamsWithIds(BuildingModel& m, std::initializer_list<Integer> ids) {
    for (Integer id : ids) {
        int32_t i = m.Beams.Append();
        m.Beams[i].ID = id;
    }
}

}  // namespace

TEST(ElementKinds, NameTableAndSharedName) {
    EXPECT_EQ(ElementKindName(0), "通り芯");
    EXPECT_EQ(ElementKindName(103), "ｱﾝｶｰﾎﾞﾙﾄ");
    EXPECT_EQ(ElementKindName(159), "開口フレーム");
    // Kinds 38 and 132 share one name, which is why the 160 kinds leave 159 different names in the
    // set below.
    EXPECT_EQ(ElementKindName(38), ElementKindName(132));
    std::set<std::string> names;
    for (int k = 0; k < kElementKindCount; ++k) names.insert(ElementKindName(k));
    EXPECT_EQ(names.size(), 159u);
    EXPECT_TRUE(ElementKindName(160).empty());
}

// Kind k is bit k % 8 of byte k / 8: 9 is bit 1 of byte 1 (0x02), and 159 is bit 7 of byte 19
// (0x80).
TEST(ElementKinds, KindSetBits) {
    TElementKindSet s{0, 9, 159};
    EXPECT_EQ(s.Bits[0], 0x01);
    EXPECT_EQ(s.Bits[1], 0x02);
    EXPECT_EQ(s.Bits[19], 0x80);
    EXPECT_TRUE(s.Contains(9));
    EXPECT_FALSE(s.Contains(8));
}

TEST(FixID, NewIdUsesCounterSlots) {
    TFixID f;
    EXPECT_EQ(f.NewID(2), 1);
    EXPECT_EQ(f.NewID(2), 2);
    // Kind 20 counts in slot 16, so its first number shows up there. GetCounter reads the slot it
    // is given without mapping the kind, hence 0 for 20.
    EXPECT_EQ(f.NewID(20), 1);
    EXPECT_EQ(f.GetCounter(16), 1);
    EXPECT_EQ(f.GetCounter(20), 0);
    struct Case {
        // Grouped kinds count in one common slot, such as 17 and 31 in 16, or 35, 38 and 40 in 34;
        // 32 and 77 have slots of their own.
        int kind, slot;
    } cases[] = {{17, 16}, {31, 16}, {33, 32}, {35, 34}, {40, 34}, {42, 41}, {45, 41},
                 {48, 47}, {61, 47}, {63, 62}, {73, 72}, {76, 72}, {32, 32}, {77, 77}, {38, 34}};
    for (auto c : cases) EXPECT_EQ(TFixID::KindSlot(c.kind), c.slot) << c.kind;
    // The largest Integer cannot be raised by one, so the call throws and must leave the counter
    // as it was.
    f.SetCounter(5, INT32_MAX);
    EXPECT_THROW(f.NewID(5), Exception);
    EXPECT_EQ(f.GetCounter(5), INT32_MAX);
    f.ResetKinds(TElementKindSet{2, 16});
    EXPECT_EQ(f.GetCounter(2), 0);
    EXPECT_EQ(f.GetCounter(16), 0);
}

// The open refuses an identifier of 1,000,000 or more (the next address
// base): 999,998 is followed by 999,999, and a counter at 999,999 (or past
// it, as a counter file may say) hands out nothing, says which kind, and
// stays where it was.
TEST(FixID, ACounterAtItsEndRefusesWithTheKindsName) {
    struct Case {
        Integer counter;
        bool refused;
    } cases[] = {{999998, false}, {999999, true}, {1000000, true}, {5000000, true}};
    // Every kind, through the slot it counts in.
    for (int kind = 0; kind < kElementKindCount; ++kind) {
        // NewID takes the kind and finds the slot itself, while SetCounter and GetCounter take the
        // slot directly, so both values are needed.
        const Byte k = static_cast<Byte>(kind), slot = static_cast<Byte>(TFixID::KindSlot(kind));
        for (const Case& c : cases) {
            // A new object for each case, because kinds that share a slot would otherwise see each
            // other's counters.
            TFixID f;
            f.SetCounter(slot, c.counter);
            if (!c.refused) {
                // The last number, 999999, is still given out; the counter then stands at its end
                // and the second call must throw.
                EXPECT_EQ(f.NewID(k), 999999) << kind << " " << c.counter;
                EXPECT_THROW(f.NewID(k), Exception) << kind;
                continue;
            }
            // Caught by hand and not with EXPECT_THROW because the message is examined too: it has
            // to name the kind and the limit.
            try {
                f.NewID(k);
                ADD_FAILURE() << kind << " " << c.counter << " handed out a number";
            } catch (const Exception& E) {
                EXPECT_NE(E.Message().find(ElementKindName(kind) + "の識別番号"), std::string::npos) << E.Message();
                EXPECT_NE(E.Message().find("999999"), std::string::npos) << E.Message();
            }
            EXPECT_EQ(f.GetCounter(slot), c.counter) << kind;
        }
    }
}

TEST(ElementAddress, ResolveAndIndexForms) {
    TScopedModel m;
    // Positions 1, 2 and 3 hold 9, 8 and 5. Address 2000005 therefore resolves to position 3,
    // while 2000003 asks for identifier 3 and gives 0. Base 4 looks in the same beam table.
    AddBeamsWithIds(*m, {9, 8, 5});
    for (int k = 0; k < 3; ++k) m->Rooms.Append();
    struct Case {
        // The local value is the part below the base for bases 2, 4 and 30, but one less for 23,
        // 39 and 44: 39000002 gives 1.
        Integer in, resolved, local;
    } cases[] = {
        {2000005, 2000003, 5},
        {4000005, 4000003, 5},
        {30000007, 30000007, 7},  // rooms: the position itself, not checked
        {39000002, 39000002, 1},
        {0, 0, 0},
        {-1, 0, 0},
        {2000000, 0, 1000000},  // the sleeper with identifier 1,000,000, not a beam
        {44000003, 0, 2},
        {23000003, 0, 2},
        {2000003, 0, 3},
    };
    for (auto c : cases) {
        EXPECT_EQ(ResolveMemberId(Model(), c.in), c.resolved) << c.in;
        EXPECT_EQ(GetMemberLocalId(c.in), c.local) << c.in;
    }
    EXPECT_EQ(MemberIdFromIndex(Model(), 2000003), 2000005);
    EXPECT_EQ(MemberIdFromIndex(Model(), 4000001), 4000009);
    EXPECT_EQ(MemberIdFromIndex(Model(), 39000002), 0);
    EXPECT_EQ(MemberIdFromIndex(Model(), 30000002), 30000002);
}

TEST(ElementAddress, ListsAndInclineCeilingExtraOne) {
    TScopedModel m;
    TDanNet d;
    d.ID = 7;
    m->Lists.DanNet.Add(d);
    TInclineCeilling c;
    c.ID = 5;
    // The empty record in front puts the real one at position 2, so position and identifier cannot
    // be mixed up.
    m->Lists.InclineCeilling.Add(TInclineCeilling{});
    m->Lists.InclineCeilling.Add(c);
    EXPECT_EQ(ResolveMemberId(Model(), 23000007), 23000001);
    EXPECT_EQ(MemberIdFromIndex(Model(), 23000001), 23000007);
    // The identifier form of base 42 is one higher than the identifier: 5 is addressed as
    // 42000006, and 42000005 means 4, which is not there. The position form has no such offset.
    EXPECT_EQ(ResolveMemberId(Model(), 42000006), 42000002);
    EXPECT_EQ(ResolveMemberId(Model(), 42000005), 0);
    EXPECT_EQ(MemberIdFromIndex(Model(), 42000002), 42000006);
}

TEST(ElementAddress, UnknownBaseRaisesAndSwallowsAssertion) {
    TScopedModel m;
    std::vector<std::string> seen;
    // The hook captures seen by reference, so it must be removed before seen goes out of scope.
    // That happens ahead of the ASSERT below, which would leave the test early on failure.
    SetModelAssertionHook([&](const std::string& s) { seen.push_back(s); });
    // Base 20 is unknown: the call reports it through the hook and still returns 0. Zero and -1
    // return 0 without a report, so one message is expected.
    EXPECT_EQ(ResolveMemberId(Model(), 20000001), 0);
    EXPECT_EQ(ResolveMemberId(Model(), 0), 0);
    EXPECT_EQ(ResolveMemberId(Model(), -1), 0);
    SetModelAssertionHook(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "caseがない aOfsID=20000001");
}

TEST(ElementAddress, ResolveSeesEditsInPlace) {
    TScopedModel m;
    AddBeamsWithIds(*m, {1, 2, 3});
    EXPECT_EQ(ResolveMemberId(Model(), 2000002), 2000002);
    // The identifier is changed directly in the record with no notice to anyone; a lookup relying
    // on remembered identifiers would fail here.
    m->Beams[2].ID = 22;
    EXPECT_EQ(ResolveMemberId(Model(), 2000002), 0);
    EXPECT_EQ(ResolveMemberId(Model(), 2000022), 2000002);
    // Deletion moves the later records down by one: identifier 22 goes from position 2 to 1, and 3
    // from position 3 to 2.
    m->Beams.DeleteAt(1);
    EXPECT_EQ(ResolveMemberId(Model(), 2000022), 2000001);
    EXPECT_EQ(ResolveMemberId(Model(), 2000003), 2000002);
    // A missing identifier given to a record afterwards is found.
    EXPECT_EQ(ResolveMemberId(Model(), 2000009), 0);
    m->Beams[2].ID = 9;
    EXPECT_EQ(ResolveMemberId(Model(), 2000009), 2000002);
    EXPECT_EQ(ResolveMemberId(Model(), 2000003), 0);
}

TEST(ElementAddress, StreamFormPackUnpack) {
    struct Case {
        Integer v, packed, unpacked;
    } cases[] = {
        {19000123, 190123, 19000123},
        {-1, -1, -1},
        {0, 0, 0},
        {2009999, 29999, 2009999},
        {50000001, 500001, 50000001},
        {30000007, 300007, 30000007},
    };
    for (auto c : cases) {
        EXPECT_EQ(PackOfsId(c.v), c.packed) << c.v;
        EXPECT_EQ(UnpackOfsId(c.packed), c.unpacked) << c.v;
    }
    // An identifier of 10,000 or more cannot be packed: refused, never
    // silently turned into another element's address (2,012,345 would read
    // back as 3,002,345).
    EXPECT_THROW(PackOfsId(2012345), ERangeError);
    EXPECT_THROW(PackOfsId(2010000), ERangeError);
    // The base part would be 214748, and multiplied by 1,000,000 that exceeds a 32-bit Integer.
    EXPECT_THROW(UnpackOfsId(INT32_MAX), EIntOverflow);
}

TEST(FixIDFile, SaveWritesOneKeyPerNameAndReadsBack) {
    TTempDir dir;
    TFixID f;
    for (int k = 0; k < kElementKindCount; ++k) f.SetCounter(static_cast<Byte>(k), k * 10);
    f.SaveToIni(dir.Path(), "");
    std::string path = dir.Path() + "/FixID.ini";
    ASSERT_TRUE(FileExists(path));
    TMemIniFile ini(path);
    TStringList keys;
    ini.ReadSection("LastID", keys);
    // Keys are the kind names, so kinds 38 and 132 write to the same one. The later value 1320
    // replaces 380 while the key keeps its place at index 38, and on loading both counters read
    // 1320.
    EXPECT_EQ(keys.Count(), 159);
    EXPECT_EQ(ini.ReadInteger("LastID", "合板受材", 0), 1320) << "kind 132's counter in kind 38's place";
    EXPECT_EQ(keys[38], "合板受材");

    TFixID g;
    ASSERT_TRUE(g.LoadFromIni(dir.Path(), "", 0));
    EXPECT_EQ(g.GetCounter(2), 20);
    EXPECT_EQ(g.GetCounter(38), 1320);
    EXPECT_EQ(g.GetCounter(132), 1320);
    EXPECT_EQ(g.GetCounter(159), 1590);
}

TEST(FixIDFile, KeepsOtherSectionsAndReadsOnlyWhenNotOlder) {
    TTempDir dir;
    std::string path = dir.Path() + "/FixID.ini";
    {
        TMemIniFile ini(path);
        ini.WriteString("Other", "Key", "x");
        ini.WriteString("LastID", "梁", "abc");
        ini.UpdateFile();
    }
    TFixID f;
    // Set beforehand to show that loading overwrites a counter whose key is missing with 0 and
    // does not keep the old value.
    f.SetCounter(1, 5);
    EXPECT_TRUE(f.LoadFromIni(dir.Path(), "", 0));
    EXPECT_EQ(f.GetCounter(2), 0) << "not a number reads as 0";
    EXPECT_EQ(f.GetCounter(1), 0) << "missing key reads as 0";
    f.SaveToIni(dir.Path(), "");
    TMemIniFile ini(path);
    EXPECT_EQ(ini.ReadString("Other", "Key", ""), "x");

    TDateTime age = 0;
    ASSERT_TRUE(FileAge(path, age));
    // The last argument is the earliest file time accepted, and an equal time still passes.
    // TDateTime counts days, so adding 1.0 makes the plan one day newer than the file.
    EXPECT_TRUE(f.LoadFromIni(dir.Path(), "", age)) << "same time as the plan data is read";
    EXPECT_FALSE(f.LoadFromIni(dir.Path(), "", age + 1.0)) << "older than the plan data";
    EXPECT_FALSE(f.LoadFromIni(dir.Path(), "/none.ini", 0));
    // Snapshot form: folder with trailing separator and its own name.
    f.SaveToIni(dir.Path() + "/", "undo1.ini");
    EXPECT_TRUE(FileExists(dir.Path() + "/undo1.ini"));
}

TEST(FixIDFile, RestoreNeverGoesBelowTheTables) {
    TTempDir dir;
    TScopedModel m;
    AddBeamsWithIds(*m, {3, 12});
    int32_t c = m->Columns.Append();
    m->Columns[c].ID = 4;
    // The counter file is newer than the plan but holds lower counters.
    TFixID stale;
    // Each counter ends at the larger of the saved value and the highest identifier in use: beams
    // max(5, 12) = 12, columns max(40, 4) = 40. Slot 70 keeps its saved 9.
    stale.SetCounter(2, 5);
    stale.SetCounter(1, 40);
    stale.SetCounter(70, 9);
    stale.SaveToIni(dir.Path(), "");
    RestoreFixIDs(Model(), dir.Path(), 0);
    EXPECT_EQ(m->FixID.GetCounter(2), 12);
    EXPECT_EQ(m->FixID.GetCounter(1), 40);
    EXPECT_EQ(m->FixID.GetCounter(70), 9);
    EXPECT_EQ(m->FixID.NewID(2), 13);

    // No counter file: recount.
    TTempDir empty;
    // Cleared first, so that 12 and 4 below can only come from counting the tables.
    m->FixID.ResetKinds(TElementKindSet::All());
    RestoreFixIDs(Model(), empty.Path(), 0);
    EXPECT_EQ(m->FixID.GetCounter(2), 12);
    EXPECT_EQ(m->FixID.GetCounter(1), 4);
    // No plan data: counters stay.
    m->FixID.ResetKinds(TElementKindSet::All());
    // The folder does hold a counter file with 5 for slot 2, yet the counter stays 0.
    RestoreFixIDs(Model(), dir.Path(), -1);
    EXPECT_EQ(m->FixID.GetCounter(2), 0);
}
