/*
 * Owns the program-wide master lists as global smart pointers and controls their lifetime.
 * LoadMasterLists has to run first; it creates the objects and binds most of them to a file name.
 * ReloadMetalMasters then fills or empties the five lists that depend on the hardware maker's
 * folder, and it must run again whenever gMetalPath changes. The two kind lookups at the end read
 * whatever rows those lists hold at that moment. FreeMasterLists returns every pointer to null.
 */
#include "core/masters/master_catalogue.h"

#include "core/masters/master_columns.h"
#include "core/paths/program_paths.h"

// All these pointers are null before LoadMasterLists and after FreeMasterLists. Code that can run
// outside that span has to test them, as ReloadMetalMasters and KindIn do.
std::unique_ptr<TList_BuzaiType> gBuzaiTypeList;
std::unique_ptr<TMastSet> gMastSet;
std::unique_ptr<TList_MastData> gMastData;
std::unique_ptr<TList_MastGeneral> gMastRoom;
std::unique_ptr<TList_MastGeneral> gMastHiuchi;
std::unique_ptr<TList_MastGeneral> gMastHagoBolt;
std::unique_ptr<TList_MastGeneral> gMastKataBolt;
std::unique_ptr<TList_MastGeneral> gMastRyouBolt;
std::unique_ptr<TList_MastGeneral> gMastColor;
std::unique_ptr<TList_MastGeneral> gMastMetal;
// The beam and column hardware lists need this list type because KindIn calls GetKindOfCode on
// them.
std::unique_ptr<TList_MetalData> gMastBeamMetal;
std::unique_ptr<TList_MetalData> gMastColmMetal;
std::unique_ptr<TList_MetalData> gMastApplMetal;
// Not one of the lists ReloadMetalMasters refills, although its name resembles theirs.
std::unique_ptr<TList_MastGeneral> gMastColmMetalHdwn;
std::unique_ptr<TList_MastGeneral> gMastMetalSize;
std::unique_ptr<TList_MastGeneral> gMastOpen;
std::unique_ptr<TList_MastGeneral> gMastWall;
std::unique_ptr<TList_MastGeneral> gMastHoleDown;
std::unique_ptr<TList_MastGeneral> gMastMeganeBolt;
std::unique_ptr<TList_MastGeneral> gMastDamyWood;
std::unique_ptr<TList_MastGroup> gMastGroup;
std::unique_ptr<TList_MastGeneral> gMastTanzakuMetal;
std::unique_ptr<TList_MastGeneral> gMastBoltMastFile;
std::unique_ptr<TList_MastGeneral> gMastHagoSelfFile;
std::unique_ptr<TList_MastGeneral> gMastHagoPartnerFile;
std::unique_ptr<TList_MastGeneral> gMastHiuchiBoltFile;
std::unique_ptr<TList_MastGeneral> gMastHoleDownSelfFile;
std::unique_ptr<TList_MastGeneral> gMastHoleDownPartFile;
std::unique_ptr<TList_MastGeneral> gMastYoutoKajyu;
std::unique_ptr<TList_MastGeneral> gMastEtcKajyu;
std::unique_ptr<TList_MastTawami> gMastTawami;
std::unique_ptr<TList_MastGeneral> gMastBuzaiSyukei;
std::unique_ptr<TList_MastGeneral> gMastBaiWallMen;
std::unique_ptr<TList_MastGeneral> gMastBaiFlplKoumen;
std::unique_ptr<TList_MastGeneral> gMastBaiSuji;
std::unique_ptr<TList_MastGeneral> gMastBaiHiuKoumen;
std::unique_ptr<TList_MastGeneral> gMastTaruKetaSetu;
std::unique_ptr<TList_MastGeneral> gMastAnkBoltHiki;
std::unique_ptr<TList_MastGeneral> gMastAnkBoltSen;
std::unique_ptr<TList_MastGeneral> gMastTekin;
std::unique_ptr<TList_MastGeneral> gMastConku;
std::unique_ptr<TList_MastGeneral> gMastShikuSetu;
std::unique_ptr<TList_MastGeneral> gMastRosuFuki;
std::unique_ptr<TList_MastGeneral> gMastKiso;
std::unique_ptr<TList_MastGeneral> gMastFunb;

// A new master needs its definition above, a declaration in the header, a line here and a line in
// FreeMasterLists; without the line here its pointer stays null. A second call replaces each
// object, so raw pointers taken from the earlier ones are left dangling.
void LoadMasterLists() {
    gBuzaiTypeList = std::make_unique<TList_BuzaiType>();
    // The four names stand in sheet order, 0 to 3, the same pairing MaterialSheetMasterText uses
    // when it names a sheet to the user.
    gMastSet = std::make_unique<TMastSet>("\\MastSet0.CSV", "\\MastSet1.CSV", "\\MastSet2.CSV", "\\MastSet3.CSV");
    gMastData = std::make_unique<TList_MastData>();
    // The leading backslash is a form MasterFilePath accepts: it strips the separator and puts the
    // folder in front.
    gMastRoom = std::make_unique<TList_MastGeneral>("\\MastRoom.CSV");
    gMastHiuchi = std::make_unique<TList_MastGeneral>("\\MastHiuchi.CSV");
    gMastHagoBolt = std::make_unique<TList_MastGeneral>("\\MastHagoBolt.CSV");
    gMastKataBolt = std::make_unique<TList_MastGeneral>("\\MastKataBolt.CSV");
    gMastRyouBolt = std::make_unique<TList_MastGeneral>("\\MastRyouBolt.CSV");
    gMastColor = std::make_unique<TList_MastGeneral>("\\MastColor.CSV");
    gMastMetal = std::make_unique<TList_MastGeneral>("\\MastMetal.CSV");
    gMastBeamMetal = std::make_unique<TList_MetalData>("\\MastBeamMetal.CSV");
    gMastColmMetal = std::make_unique<TList_MetalData>("\\MastColmMetal.CSV");
    gMastApplMetal = std::make_unique<TList_MetalData>("\\MastApplMetal.CSV");
    gMastColmMetalHdwn = std::make_unique<TList_MastGeneral>("\\MastColmMetalHdwn.CSV");
    gMastMetalSize = std::make_unique<TList_MastGeneral>("\\MastMetalSize.CSV");
    // Created without a file name because the file depends on the project's opening maker;
    // OpeningMasterText shows it as Open/, the maker's name and .CSV.
    gMastOpen = std::make_unique<TList_MastGeneral>();
    gMastWall = std::make_unique<TList_MastGeneral>("\\MastWall.CSV");
    gMastHoleDown = std::make_unique<TList_MastGeneral>("\\MastHoleDown.CSV");
    gMastMeganeBolt = std::make_unique<TList_MastGeneral>("\\MastMeganeBolt.CSV");
    gMastDamyWood = std::make_unique<TList_MastGeneral>("\\MastDamyWood.CSV");
    gMastGroup = std::make_unique<TList_MastGroup>();
    gMastTanzakuMetal = std::make_unique<TList_MastGeneral>("\\MastTanzakuMetal.CSV");
    gMastBoltMastFile = std::make_unique<TList_MastGeneral>("\\MastBoltMastFile.CSV");
    gMastHagoSelfFile = std::make_unique<TList_MastGeneral>("\\MastHagoSelfFile.CSV");
    gMastHagoPartnerFile = std::make_unique<TList_MastGeneral>("\\MastHagoPartnerFile.CSV");
    gMastHiuchiBoltFile = std::make_unique<TList_MastGeneral>("\\MastHiuchiBoltFile.CSV");
    gMastHoleDownSelfFile = std::make_unique<TList_MastGeneral>("\\MastHoleDownSelfFile.CSV");
    gMastHoleDownPartFile = std::make_unique<TList_MastGeneral>("\\MastHoleDownPartFile.CSV");
    gMastYoutoKajyu = std::make_unique<TList_MastGeneral>("\\MastYoutoKajyu.CSV");
    gMastEtcKajyu = std::make_unique<TList_MastGeneral>("\\MastEtcKajyu.CSV");
    gMastTawami = std::make_unique<TList_MastTawami>("\\MastTawami.CSV");
    gMastBuzaiSyukei = std::make_unique<TList_MastGeneral>("\\MastBuzaiSyukei.CSV");
    gMastBaiWallMen = std::make_unique<TList_MastGeneral>("\\MastBaiWallMen.CSV");
    gMastBaiFlplKoumen = std::make_unique<TList_MastGeneral>("\\MastBaiFlplKoumen.CSV");
    gMastBaiSuji = std::make_unique<TList_MastGeneral>("\\MastBaiSuji.CSV");
    gMastBaiHiuKoumen = std::make_unique<TList_MastGeneral>("\\MastBaiHiuKoumen.CSV");
    gMastTaruKetaSetu = std::make_unique<TList_MastGeneral>("\\MastTaruKetaSetu.CSV");
    gMastAnkBoltHiki = std::make_unique<TList_MastGeneral>("\\MastAnkBoltHiki.CSV");
    gMastAnkBoltSen = std::make_unique<TList_MastGeneral>("\\MastAnkBoltSen.CSV");
    gMastTekin = std::make_unique<TList_MastGeneral>("\\MastTekin.CSV");
    gMastConku = std::make_unique<TList_MastGeneral>("\\MastConku.CSV");
    gMastShikuSetu = std::make_unique<TList_MastGeneral>("\\MastShikuSetu.CSV");
    gMastRosuFuki = std::make_unique<TList_MastGeneral>("\\MastRosuFuki.CSV");
    gMastKiso = std::make_unique<TList_MastGeneral>("\\MastKiso.CSV");
    gMastFunb = std::make_unique<TList_MastGeneral>("\\MastFunb.CSV");
}

// Raw pointers obtained with get() are invalid after this. Resetting a null pointer does nothing,
// so a call before any load, or a second call, has no effect.
void FreeMasterLists() {
    gBuzaiTypeList.reset();
    gMastSet.reset();
    gMastData.reset();
    gMastRoom.reset();
    gMastHiuchi.reset();
    gMastHagoBolt.reset();
    gMastKataBolt.reset();
    gMastRyouBolt.reset();
    gMastColor.reset();
    gMastMetal.reset();
    gMastBeamMetal.reset();
    gMastColmMetal.reset();
    gMastApplMetal.reset();
    gMastColmMetalHdwn.reset();
    gMastMetalSize.reset();
    gMastOpen.reset();
    gMastWall.reset();
    gMastHoleDown.reset();
    gMastMeganeBolt.reset();
    gMastDamyWood.reset();
    gMastGroup.reset();
    gMastTanzakuMetal.reset();
    gMastBoltMastFile.reset();
    gMastHagoSelfFile.reset();
    gMastHagoPartnerFile.reset();
    gMastHiuchiBoltFile.reset();
    gMastHoleDownSelfFile.reset();
    gMastHoleDownPartFile.reset();
    gMastYoutoKajyu.reset();
    gMastEtcKajyu.reset();
    gMastTawami.reset();
    gMastBuzaiSyukei.reset();
    gMastBaiWallMen.reset();
    gMastBaiFlplKoumen.reset();
    gMastBaiSuji.reset();
    gMastBaiHiuKoumen.reset();
    gMastTaruKetaSetu.reset();
    gMastAnkBoltHiki.reset();
    gMastAnkBoltSen.reset();
    gMastTekin.reset();
    gMastConku.reset();
    gMastShikuSetu.reset();
    gMastRosuFuki.reset();
    gMastKiso.reset();
    gMastFunb.reset();
}

// The five metal-master lists of the project's hardware maker (emptied
// without one).
void ReloadMetalMasters() {
    // The parameter is auto* because the lists are of two classes, TList_MastGeneral and
    // TList_MetalData; both only need Clear and LoadFromFolder.
    auto reload = [](auto* List) {
        // Lets a reload run before the lists exist, or after they are freed, without effect.
        if (!List) return;
        // With no maker folder the rows of the previous project's maker must go, or the kind
        // lookups would still find its hardware.
        if (gMetalPath.empty()) List->Clear();
        else List->LoadFromFolder(gMetalPath);
    };
    // Nothing is caught here, so an error raised by one load leaves the lists after it as they
    // were.
    reload(gMastMetal.get());
    reload(gMastBeamMetal.get());
    reload(gMastColmMetal.get());
    reload(gMastApplMetal.get());
    reload(gMastMetalSize.get());
}

namespace {
// Returns the value of column KindField in the row of Code. The column is a parameter because the
// column and beam masters each have their own layout.
Integer KindIn(const TList_MetalData* Master, int KindField, double Code) {
    Integer v = -1;
    // The && is evaluated before the ?:, so a null master gives -1 without a call. v is used only
    // when the lookup reports success, so whatever a failed lookup leaves in it never reaches the
    // caller.
    return Master && Master->GetKindOfCode(KindField, v, Code) ? v : -1;
}
}  // namespace

// The list and the column constant must come from the same master. The answer follows the rows now
// loaded, so a kind kept from before ReloadMetalMasters may no longer hold.
Integer ColumnHardwareKind(double Code) { return KindIn(gMastColmMetal.get(), TColumnHardwareColumns::Kind, Code); }
Integer BeamHardwareKind(double Code) { return KindIn(gMastBeamMetal.get(), TBeamHardwareColumns::Kind, Code); }
