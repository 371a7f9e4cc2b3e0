#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "roof/geometry/roof_services.h"
#include "roof/geometry/roof_services_testing.h"
#include "tests/support/folder_tree.h"
#include "tests/support/houses/grid_house_runs.h"

namespace {

// The folder tree with the project folder's name masked: it differs between
// two houses, and writers cut it to their field, so every cut of it down to
// its random tail (after the last '-') is masked.
std::map<std::string, std::string> FilesUnder(const std::string& Folder, const std::string& Project) {
    std::map<std::string, std::string> files = FolderTree(Folder);
    for (auto& [name, bytes] : files)
        for (size_t n = Project.size(); n > Project.rfind('-') + 1; --n) {
            const std::string cut = Project.substr(0, n);
            for (size_t at = bytes.find(cut); at != std::string::npos; at = bytes.find(cut, at))
                bytes.replace(at, n, std::string(n, '#'));
        }
    return files;
}

// The NC kinds that write without a dialog or a maker's settings: the
// joint-mark, hole, marking, Hundegger and the other machine writers.
constexpr uint8_t cNcKinds[] = {2, 4, 6, 7, 8, 9, 10, 12, 16};

struct TRunResults {
    std::map<std::string, std::string> Files;
    int32_t OpenJoints = 0;  // joint records of the document open during the run
};

// Joints re-set on the house, then the NC output of every kind above over
// every machined member and the tally take-off of the house, with the house
// open or handed in: then it is a building of its own, never the open
// document, and another, empty document is the open one; with OtherStoreys
// that document has a storey table of its own (one storey more, other
// rises, module and layout corner).
TRunResults MachinedResults(bool HandedIn, bool OtherStoreys = false) {
    // Open from the start, so whatever the house's re-set, writers or
    // take-off put into the open document is counted below.
    std::optional<TScopedModel> other;
    if (HandedIn) other.emplace();
    TGridHouseProject h(3, 2, !HandedIn);
    ResetGridHouseJoints(h);
    // The re-set with empty joint settings leaves the column ends without a
    // joint; flat tenons give the writers joints to machine.
    for (int32_t i = 1; i <= h.House.M->Kana.Count(); ++i) {
        TKanaRec k = h.House.M->Kana[i];
        k.Code = 20;
        h.House.M->Kana[i] = k;
    }
    const BuildingModel& house = *h.House.M;
    if (other && OtherStoreys) {
        TBuildInfoRec& info = (*other)->Info;
        info.FloorCount = static_cast<Byte>(house.Info.FloorCount + 1);
        info.Module = house.Info.Module + 10000;
        info.LayoutCorner = static_cast<Byte>((house.Info.LayoutCorner + 3) % 4);
        for (size_t i = 1; i < info.FL.size(); ++i) info.FL[i] = house.Info.FL[i] + 5000;
        for (size_t i = 1; i < info.BL.size(); ++i) info.BL[i] = house.Info.BL[i] + 7000;
        for (size_t i = 1; i < info.CL.size(); ++i) info.CL[i] = house.Info.CL[i] + 3000;
        DeriveBuildingLevels(**other);
    }
    const std::string out = h.Folder.Path() + "/out";
    TScopedGlobal<std::string> temp(gTmpPath, h.Folder.Path() + "/tmp/");
    ForceDirectories(gTmpPath);
    for (const uint8_t kind : cNcKinds) WriteNcResults(house, out, kind);
    PrepareGridHouseTally(h.House);
    WriteTallyResult(house, out);
    FreeTallyLists();
    TRunResults r;
    r.Files = FilesUnder(out, std::filesystem::path(h.Folder.Path()).filename().string());
    r.OpenJoints = Model().Kana.Count();
    return r;
}

}  // namespace

// Machining, the NC writers and the tally read the building they are
// handed: handed in while another document is open, the house gives the
// same files, byte for byte, as it does open, and the open document is
// left as it was.
TEST(HandedInBuilding, MachiningNcAndTallyGiveTheFilesOfTheHouseOpen) {
    const TGridHouseProgram program;
    // The roof geometry answers the roof-line kinds as in the program (the
    // kind-4 summary counts the eaves through it), whatever ran before.
    struct TRoofGeometry {
        TRoofGeometry() { InstallRoofGeometryServices(); }
        ~TRoofGeometry() { RemoveRoofGeometryServices(); }
    } roofGeometry;
    const TRunResults open = MachinedResults(false);
    const TRunResults handed = MachinedResults(true);
    ASSERT_GT(open.OpenJoints, 0);
    EXPECT_EQ(handed.OpenJoints, 0);
    ASSERT_TRUE(open.Files.contains("/tally.csv"));
    ASSERT_GT(open.Files.size(), 2u) << "the NC output wrote its files";
    ASSERT_EQ(handed.Files.size(), open.Files.size());
    for (const auto& [name, bytes] : open.Files) {
        const auto it = handed.Files.find(name);
        ASSERT_NE(it, handed.Files.end()) << name;
        EXPECT_EQ(it->second, bytes) << name;
    }
}

// The same with the open document's storey table unlike the house's: the
// writers and the take-off read the storeys, floor levels, module and layout
// corner of the house they are handed, so the files are still those of the
// house open.
TEST(HandedInBuilding, MachiningNcAndTallyReadTheStoreyTableOfTheHouseHandedIn) {
    const TGridHouseProgram program;
    struct TRoofGeometry {
        TRoofGeometry() { InstallRoofGeometryServices(); }
        ~TRoofGeometry() { RemoveRoofGeometryServices(); }
    } roofGeometry;
    const TRunResults open = MachinedResults(false);
    const TRunResults handed = MachinedResults(true, true);
    ASSERT_GT(open.Files.size(), 2u);
    ASSERT_EQ(handed.Files.size(), open.Files.size());
    for (const auto& [name, bytes] : open.Files) {
        const auto it = handed.Files.find(name);
        ASSERT_NE(it, handed.Files.end()) << name;
        EXPECT_EQ(it->second, bytes) << name;
    }
}
