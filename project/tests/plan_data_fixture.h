/*
 * Supplies the plan data tests with input and surroundings: files assembled for a chosen version,
 * models filled with repeatable noise, raw byte views of records, and a temporary data folder.
 * BuildFile starts with Header and then adds the sections in file order, while FillModel draws its
 * records from one TNoise. PlanDataTest owns the current model and clears the shared core lists
 * around each test.
 */
#pragma once

// The plan data file's test fixture: files of any version built byte by
// byte, filled models and a data folder of the test's own.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/tables/building_model.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/fix_id.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "project/plan_data_file.h"
#include "tests/support/byte_builder.h"
#include "tests/support/serialised_list_fixture.h"
#include "tests/support/scratch_folder.h"

inline std::string Header(int version, bool converted = false) {
    std::string h = "QMT Kolvanta 平面ver";  // CP932: the kind word is 4 bytes
    EXPECT_EQ(h.size(), 20u);
    char digits[8];
    // The digits are padded to six, so 10105 becomes 010105 and fills bytes 20-25.
    std::snprintf(digits, sizeof digits, "%06d", version);
    h += digits;
    h.resize(64, '\0');
    // The mark takes bytes 27-30; byte 26, right after the digits, stays zero.
    if (converted) std::memcpy(&h[27], "CONV", 4);
    return h;
}

// N is the record count, S the size of one record, and Records their bytes end to end. Nothing
// checks that N * S equals the length of Records.
struct TTable {
    int32_t N = 0;
    int32_t S = 0;
    std::string Records;
};

// A whole file of a version with every section that version has: the given
// tables, empty tables and empty lists elsewhere.
inline std::string BuildFile(int v, const std::map<int, TTable>& tables, bool converted = false,
                      const std::string& reinforcing = "") {
    TByteBuilder p;
    p.raw(Header(v, converted));
    // The leading number is the byte size of the four values after it: 4 * 8 = 32 as doubles, 4 *
    // 4 = 16 as integers in versions below 10021.
    if (v >= 10021) p.i32(32).f64(100).f64(200).f64(45500).f64(45500);
    else p.i32(16).i32(100).i32(200).i32(45500).i32(45500);
    // The section number is not written, so a section is known only by its place and the order of
    // the calls below must stay. An absent table becomes count 0 and size 0.
    auto table = [&](int s) {
        auto it = tables.find(s);
        if (it == tables.end()) {
            p.i32(0).i32(0);
        } else {
            p.i32(it->second.N).i32(it->second.S).raw(it->second.Records);
        }
    };
    for (int s = 2; s <= 28; ++s) table(s);
    if (v >= 10002) table(29);
    if (v >= 10005) table(30), table(31);
    if (v >= 10006) table(32);
    if (v >= 10012) table(33);
    if (v >= 10016) p.i32(0).i32(115);  // member sections: count, record size
    if (v >= 10019) table(35);
    if (v >= 10020) table(36);
    if (v >= 10027) table(37);
    if (v >= 10035) {  // figure data: old form count only, else form 3, count, last number
        if (v < 10078) p.i32(0);
        else p.i32(3).i32(0).i32(0);
    }
    if (v >= 10036) p.u8(0).i32(24).zeros(24);  // one counter category of six integers
    if (v >= 10037) p.i32(0).i32(0);
    if (v >= 10040) p.i32(0).i32(0);
    if (v >= 10049) p.i32(2).i32(0).i32(16);
    if (v >= 10050) p.i32(1).i32(0).i32(0).i32(1).i32(0).i32(0).i32(1).i32(0).i32(0);
    if (v >= 10051) p.i32(1).i32(0).i32(0);
    if (v >= 10062) {
        if (v < 10078) p.i32(0);
        else p.i32(1).i32(0).i32(0);
    }
    if (v >= 10063) {
        int parts = v < 10078 ? 5 : 3;
        for (int k = 0; k < parts; ++k) p.i32(4).i32(0);
    }
    if (v >= 10064) p.i32(4).i32(0).i32(0);
    if (v >= 10067) p.i32(2).i32(0);
    // A converted file lacks these lists whatever its version, so the tables after them follow
    // directly.
    if (!converted) {
        if (v >= 10068) p.i32(4).i32(0).i32(0);
        if (v >= 10073) p.i32(4).i32(0).i32(0);
        if (v >= 10077) p.i32(4).i32(0).i32(0).i32(4).i32(0).i32(0);
    }
    if (v >= 10079) table(60);
    if (v >= 10092) table(61);
    // Written for this one version only, exactly as the caller supplies it, without a frame.
    if (v == 10083) p.raw(reinforcing);
    if (v >= 10099) p.i32(4).i32(0).i32(0);
    if (v >= 10102) p.i32(0);
    if (v >= 10105) table(65);
    return p.b;
}

template <class T>
inline std::vector<uint8_t> Image(const T& r) {
    // Copies the whole object, padding included, so comparing two images is stricter than
    // comparing fields.
    std::vector<uint8_t> v(sizeof(T));
    std::memcpy(v.data(), &r, sizeof(T));
    return v;
}

template <class V, class T>
inline V At(const T& rec, size_t off) {
    V v;
    // Copying allows offsets that are not aligned for V; off + sizeof(V) must not exceed the
    // record size.
    std::memcpy(&v, reinterpret_cast<const char*>(&rec) + off, sizeof(V));
    return v;
}

// Deterministic filler bytes.
struct TNoise {
    uint32_t s = 12345;
    uint8_t next() {
        // Unsigned arithmetic wraps modulo 2^32. Bits 16-23 are returned because the lowest bits
        // of such a generator repeat quickly. The first state is 3554416254, which gives the byte
        // 220.
        s = s * 1103515245u + 12345u;
        return static_cast<uint8_t>(s >> 16);
    }
    template <class T>
    T rec() {
        T r;
        auto* p = reinterpret_cast<uint8_t*>(&r);
        for (size_t k = 0; k < sizeof(T); ++k) p[k] = next();
        return r;
    }
};

// Every table and list of the plan file holds something.
inline void FillModel(BuildingModel& m, TPlanCoreLists& lists, int perTable) {
    TNoise n;
    // All tables draw from the same generator, so changing the order of the fill calls changes the
    // contents of each later table.
    auto fill = [&](auto& table) {
        using T = std::remove_reference_t<decltype(table[1])>;
        for (int k = 0; k < perTable; ++k) table.Append(n.template rec<T>());
    };
    fill(m.AxisPosX), fill(m.AxisPosY), fill(m.AxisLines), fill(m.Columns), fill(m.Beams), fill(m.Sills);
    fill(m.Sleepers), fill(m.NunoKiso), fill(m.BetaKiso), fill(m.KisoBlocks), fill(m.Dampers), fill(m.KisoTuka);
    fill(m.GroundBeams), fill(m.Joists), fill(m.JoistLedgers), fill(m.Rooms), fill(m.Grids), fill(m.Walls);
    fill(m.Openings), fill(m.Hagara), fill(m.Perimeters), fill(m.Floors), fill(m.FloorOpenings);
    fill(m.Annotations), fill(m.NukiInfo), fill(m.Nuki), fill(m.KerabaAreas), fill(m.HoldDowns);
    fill(m.DummyMembers), fill(m.WallGrooves), fill(m.TempGrids), fill(m.Canopies), fill(m.FloorSpacers);
    fill(m.OpeningFrames);
    for (int i = 1; i <= m.Floors.Count(); ++i) m.Floors.Par(i) = n.rec<TFlplShapeRec>();
    for (int i = 1; i <= m.HoldDowns.Count(); ++i) {
        // Noise in the identifiers could be impossible to store in the short form and would come
        // back as 0. These values fit: for i = 3 the host 2000003 is stored as 20003.
        THoldDownRec h = m.HoldDowns[i];
        h.HostID = 2000000 + i;
        h.UpperColumnID = 1000000 + 10 * i;
        h.LowerColumnID = 0;
        m.HoldDowns[i] = h;
    }
    m.PlanGrid = {1, 2, 45500, 30000};

    TList_Tanzaku plates;  // the joint data file's: filled, never written here
    FillSerialisedLists({m.Lists, lists, plates});
}

class PlanDataTest : public ::testing::Test {
protected:
    // The core lists are shared between tests, unlike the model, which is new for each fixture
    // object.
    void SetUp() override { PlanCoreLists().Clear(); }
    void TearDown() override { PlanCoreLists().Clear(); }

    Byte Read(const std::string& bytes, TPlanLoadState* state = nullptr) {
        fRemap.Clear();
        return ReadPlanDataBytes(bytes, TElementKindSet::All(), fRemap, fVersion, state);
    }

    TScopedModel fModel;
    TStringList fRemap;
    Integer fVersion = -1;
};

// A project folder of its own as the data folder, for the life of the object.
struct TDataFolder {
    // Members are initialised in this order: the old folder is saved before the constructor body
    // replaces it, and the scratch folder exists before its path is read.
    std::string fOldDataDir = gDataDir;
    TScratchFolder fFolder;
    std::string fDir = fFolder.Dir();
    TDataFolder() {
        EXPECT_FALSE(fDir.empty());
        SetOpenProjectDirForTest(PathFromUtf8(fDir));
    }
    // Runs before the members are destroyed, so the data folder no longer points to the scratch
    // folder when that goes.
    ~TDataFolder() { SetOpenProjectDirForTest(fOldDataDir); }
    TDataFolder(const TDataFolder&) = delete;
    TDataFolder& operator=(const TDataFolder&) = delete;
    std::string PlanFile() const { return gDataDir + "/PlanData.prs"; }
};
