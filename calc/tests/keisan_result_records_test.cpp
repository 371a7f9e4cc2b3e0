/*
 * Takes the whole tree of calculation results through the file format and checks the rules of its
 * records. The Fill functions write counted values into every section, drawing from one TCounter,
 * and FillResults calls them on a root that is then saved, loaded and saved again. Other tests fix
 * section sizes and exact bytes, rounding, index ranges, sort order, default values, loading of
 * older versions and the refusal of damaged input. A new stored field needs a value in its Fill
 * function, and the size and byte tests have to follow the layout.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "model/tables/element_bases.h"
#include "platform/exceptions.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "tests/support/byte_builder.h"

namespace keisan_result_records_test {

namespace {

// Returns the plain stream form of one record, without the file frame that SaveToBytes of the root
// produces.
template <class R>
std::string Bytes(const R& Record) {
    TMemoryStream s;
    Record.SaveToStream(s);
    return s.Bytes();
}

// Loads with the current file version unless a test passes an older one, and requires the loader
// to use up the stream. Bytes left over mean that reader and writer disagree about the length of
// the record.
template <class R>
void LoadBytes(R& Record, const std::string& Bytes, int32_t Version = cKeisanFileVersion) {
    TMemoryStream s(Bytes);
    Record.LoadFromStream(Version, s);
    EXPECT_EQ(s.Position(), s.Size());
}

// Distinct whole values: every digit of the setters keeps them as they are.
struct TCounter {
    // Counting starts from 0, so the first value drawn is 1 and no drawn number equals the zero of
    // an unset field.
    double n = 0;
    double operator()() { return n += 1; }
    // Folds the count into 1 to 250, so a drawn flag is never 0 and cannot be mistaken for an
    // unset one or for the explicit 255. Count 249 gives 250, count 250 gives 1. Flags therefore
    // repeat in a long fill, unlike the other values.
    uint8_t b() { return static_cast<uint8_t>(static_cast<int>(n += 1) % 250 + 1); }
    // Shares the count with the doubles, so an index never equals a number drawn elsewhere in the
    // same fill.
    int32_t i() { return static_cast<int32_t>(n += 1); }
};

void FillWallComp(TKeisanWallComp& w, TCounter& c) {
    w.SetWindUnitReqWall(c());
    for (int s = 1; s <= 5; ++s) {
// The two helpers paste a field name onto Set and differ in what they draw: SET_D a double, SET_B
// a flag byte. They are undefined again below because the names are local to this function by
// habit of the preprocessor only, not by scope.
#define SET_D(F) w.Set##F(s, c());
#define SET_B(F) w.Set##F(s, c.b());
        SET_D(SeismicUnitReqWall) SET_D(SeismicReqWall) SET_D(WindReqWallY) SET_D(WindReqWallX)
        SET_D(ExistWallY) SET_D(ExistWallX) SET_D(SeismicRatioY) SET_D(SeismicRatioX) SET_B(SeismicOkY)
        SET_B(SeismicOkX) SET_D(WindRatioY) SET_D(WindRatioX) SET_B(WindOkY) SET_B(WindOkX)
        SET_D(StiffCentreY) SET_D(StiffCentreX) SET_D(Stiff2ndMomentY) SET_D(Stiff2ndMomentX)
        SET_D(TorsionStiffY) SET_D(TorsionStiffX) SET_D(ElasticRadiusY) SET_D(ElasticRadiusX)
        SET_D(EccentDistY) SET_D(EccentDistX) SET_D(EccentRatioY) SET_D(EccentRatioX)
#undef SET_D
#undef SET_B
        auto line = std::make_unique<TKeisanWallCompTori>(1);
        // One line goes into the X list of the storey while the Y list stays empty, so the file
        // carries filled and empty lists side by side.
        line->SetPosition(c());
        line->WallIndices.Add(c.i());
        line->SetExistWall(c());
        w.GetWallLinesX(s)->Add(std::move(line));
    }
}

// Fills ten data records, one per storey and direction, so a mix-up of Y and X or of two storeys
// changes the file.
void FillEccent(TKeisanEccentEtc& e, TCounter& c) {
    for (int s = 1; s <= 5; ++s)
        for (TKeisanEccentData* d : {e.GetDataY(s), e.GetDataX(s)}) {
            d->SetSeismicWeight(c());
            d->SetCumSeismicWeight(c());
            d->SetSeismicWeightMoment(c());
            d->SetCumSeismicWeightMoment(c());
            d->SetSeismicWeightCentroid(c());
            // Index 0 and 1 are the two senses of a direction; values held per sense come in pairs
            // throughout these records.
            for (int sense = 0; sense <= 1; ++sense) {
// The field lists are macros that call their argument with field, setter name and digit. Just the
// setter name is used here, so a field added to one of the lists is filled without touching this
// function.
#define SET_SENSE(Field, Setter, Digit) d->Set##Setter(sense, c());
                KEISAN_ECCENT_SENSE_A(SET_SENSE)
                KEISAN_ECCENT_SENSE_B(SET_SENSE)
                KEISAN_ECCENT_SENSE_C(SET_SENSE)
#undef SET_SENSE
                d->SetSeismicJudgeOk(sense, c.b());
                d->SetWindJudgeOk(sense, c.b());
                // The reduction ratios are indexed from 1 to 5, unlike the senses, which start at
                // 0.
                for (int w = 1; w <= 5; ++w) {
                    d->GetSeismicBearQDec(sense)->SetValue(w, c());
                    d->GetWindBearQDec(sense)->SetValue(w, c());
                    d->GetFinalBearQDec(sense)->SetValue(w, c());
                }
            }
        }
}

// Gives one wall line a value in every list and scalar set here. Lists receive one entry apiece,
// which is enough to show a list that is dropped or stored in another's place.
void FillStreet(TKeisanStreetData& d, TCounter& c) {
    d.SetPosition(c());
// Fields of this kind are lists of ids, so they are appended to directly; the value lists further
// down go through their Add functions, which take the number as a double.
#define ADD_ID(Name) d.Name.Add(c.i());
    KEISAN_STREET_IDS(ADD_ID)
#undef ADD_ID
    d.ObliqueWalls.Add(c.i());
    d.SetWeightAbove(c());
    d.SetWeightBelow(c());
    d.SetWeightAdjust(c());
#define ADD_VALUE(Name, Digit) d.Add##Name(c());
    KEISAN_STREET_VALUES(ADD_VALUE)
#undef ADD_VALUE
    d.SetAdjustWeight(c());
    d.SetProjectionWeight(c());
    d.SetLineWeight(c());
    d.SetLineWeightMoment(c());
    d.SillInfos.Add(c.i());
    d.SetAnchorShearQa(c());
    for (int s = 0; s <= 1; ++s) {
        d.SetVertElevArea(s, c());
        d.SetSlopeElevArea(s, c());
        d.GetVertElevAreaNo(s)->Add(c.i());
        d.GetSlopeElevAreaNo(s)->Add(c.i());
// One helper serves four field lists, since they pass the same two arguments and differ in which
// fields they name.
#define SET_SENSE(Name, Digit) d.Set##Name(s, c());
        KEISAN_STREET_SENSE9(SET_SENSE)
        KEISAN_STREET_SENSE10(SET_SENSE)
        KEISAN_STREET_SENSE11(SET_SENSE)
        KEISAN_STREET_SENSE12(SET_SENSE)
#undef SET_SENSE
        d.SetLineVerdict(s, c.b());
        d.SetWindVerdict(s, c.b());
        d.SetAnchorShearVerdict(s, c.b());
        // The counts and targets are plain numbers from the counter. They do not match the length
        // of any list, and nothing in the round trip needs them to.
        d.SetDistribCount(s, c.i());
        d.SetDistribTarget1(s, c.i());
        d.SetDistribTarget2(s, c.i());
    }
}

// Fills one span. The helpers follow the shape of the data: Set for scalars, Add on an id list,
// Add functions for depths and values, and Set with an index for the values of a sense.
void FillSpan(TKeisanSectionData& d, TCounter& c) {
#define SET_SCALAR(Name, Digit) d.Set##Name(c());
    KEISAN_SPAN_SCALARS1(SET_SCALAR)
    KEISAN_SPAN_SCALARS2(SET_SCALAR)
#undef SET_SCALAR
#define ADD_ID(Name) d.Name.Add(c.i());
    KEISAN_SPAN_IDS(ADD_ID)
#undef ADD_ID
#define ADD_DEPTH(Name) d.Add##Name(c());
    KEISAN_SPAN_DEPTHS(ADD_DEPTH)
#undef ADD_DEPTH
#define ADD_VALUE(Name, Digit) d.Add##Name(c());
    KEISAN_SPAN_VALUES(ADD_VALUE)
#undef ADD_VALUE
    for (int s = 0; s <= 1; ++s) {
        d.SetVertElevArea(s, c());
        d.SetSlopeElevArea(s, c());
        d.GetVertElevAreaNo(s)->Add(c.i());
        d.GetSlopeElevAreaNo(s)->Add(c.i());
// This helper and the flag helper below live inside the loop because they use its variable s as
// the index.
#define SET_SENSE(Name, Digit) d.Set##Name(s, c());
        KEISAN_SPAN_SENSE_A(SET_SENSE)
        KEISAN_SPAN_SENSE_B(SET_SENSE)
        KEISAN_SPAN_SENSE_C(SET_SENSE)
#undef SET_SENSE
#define SET_FLAG(Name) d.Set##Name(s, c.b());
        KEISAN_SPAN_FLAGS_A(SET_FLAG)
        KEISAN_SPAN_FLAGS_B(SET_FLAG)
#undef SET_FLAG
    }
}

// Every group gets an index list entry and a name with a number attached. The name ends in the
// group number, so group 3 must come back as 金物3 and a shifted group shows in the text.
void FillAuxHardware(TKeisanAuxHardware& h, TCounter& c) {
    for (int g = 0; g < cAuxHardwareGroups; ++g) {
        h.GetItems(g).Add(c.i());
        h.GetNames(g).AddObject("金物" + std::to_string(g), c.i());
    }
}

// Fills one joint of each of the three member kinds. Children are completed before they are moved
// into their parent's list, because the local pointer is empty afterwards.
void FillMemberJoints(TKeisanMain& k, TCounter& c) {
    auto taru = std::make_unique<TTaruJoint>(1);
    // The comma operator runs its operands from left to right, so the order in which the counter
    // is drawn is fixed in these chained lines.
    taru->SetOfsIndex(c.i()), taru->SetJudgeOk(255);
    auto support = std::make_unique<TTaruJointData>(1);
    support->SetConnectionKind(2), support->SetMetalSymbol("T"), support->SetMetalName("ひねり金物");
    support->SetShortTermCapacity(c()), support->SetDeadLoadG(c()), support->SetWindLoadW(c());
    support->SetPullOut(c()), support->SetJudgeOk(255);
    taru->Supports.Add(std::move(support));
    k.TaruJoints.Add(std::move(taru));
    auto tuka = std::make_unique<TTukaJoint>(1);
    tuka->SetOfsIndex(c.i()), tuka->SetDeadLoadG(c()), tuka->SetWindLoadW(c()), tuka->SetTensionForce(c());
    // The names differ by end (かすがい0 and かすがい1), which lets the test see swapped ends in a value
    // that does not come from the counter.
    for (int e = 0; e <= 1; ++e) {
        tuka->SetJointKind(e, c.i()), tuka->SetMetalName(e, "かすがい" + std::to_string(e));
        tuka->SetMetalSymbol(e, "K" + std::to_string(e)), tuka->SetAllowableTensionTa(e, c());
        tuka->SetJudgeOk(e, c.b());
    }
    k.TukaJoints.Add(std::move(tuka));
    auto beam = std::make_unique<TBeamJoint>(1);
    beam->SetOfsIndex(c.i());
    for (int e = 0; e <= 1; ++e) {
        TBeamJointData* d = beam->GetEndData(e);
        // Puts the end into its cleared state first; the values set below then replace the
        // defaults.
        d->Clear();
        d->SetEndConnect(255), d->SetPerimeterBeam(255), d->SetSectionIndex(c.i()), d->SetEndPos(c());
        d->SetRequiredTN1(c()), d->SetBraceWall(c.i()), d->SetReductionCmu(c()), d->SetJointKind(c.i());
        // The independent flag is 255 after Clear, so storing 0 shows whether the value really
        // travels through the file.
        d->SetMetalName("羽子板ボルト"), d->SetMetalSymbol("SB"), d->SetTa(c()), d->SetIndependentFlag(0);
        d->SetExponentN(c());
        for (int s = 0; s <= 1; ++s) {
#define SET_SENSE(Name, Digit) d->Set##Name(s, c());
            KEISAN_BEAM_JOINT_SENSE(SET_SENSE)
#undef SET_SENSE
            d->SetTensionOk(s, c.b()), d->SetTensionShearOk(s, c.b());
        }
        // Load cases run from 0 to 6; the shear verdict is held per case, while the tension
        // verdicts above are held per sense.
        for (int lc = 0; lc < TBeamJointData::cLoadCases; ++lc) {
#define SET_CASE(Name, Digit) d->Set##Name(lc, c());
            KEISAN_BEAM_JOINT_CASES(SET_CASE)
#undef SET_CASE
            d->SetShearOk(lc, c.b());
        }
        // Hardware ids and hardware names are separate lists, and both get an entry so that
        // neither is stored as an empty list.
        for (TList_Longint* l : {&d->StrapBolts, &d->TanzakuMetals, &d->SingleBolts, &d->DoubleBolts})
            l->Add(c.i());
        for (TStringList* n : {&d->StrapBoltNames, &d->TanzakuMetalNames, &d->SingleBoltNames, &d->DoubleBoltNames})
            n->AddObject("金物", c.i());
    }
    k.BeamJoints.Add(std::move(beam));
}

// Fills one reinforcement record. It is shared by the mat, the foundation beam, its stirrups and
// its footing, and the running counter gives each of them other numbers.
void FillTekin(TTekinData& t, TCounter& c) {
    t.SetName("D13"), t.SetBarKind(1), t.SetArea(c()), t.SetPerimeter(c()), t.SetBaseStrength(c());
    for (int lc = 0; lc < 7; ++lc) {
        t.AllowableCompression.Set(lc, c()), t.AllowableTension.Set(lc, c()), t.AllowableShear.Set(lc, c());
    }
}

// Takes the common base, so the same code fills anchor bolts and hold-downs. The fields that
// belong to one of the two are set by the caller afterwards.
void FillBolt(TKeisanBoltCommon& b, TCounter& c) {
    b.SetPos(c()), b.SetName("M12"), b.SetBarKind(1), b.SetArea(c()), b.SetBaseStrength(c());
    for (int lc = 0; lc < 7; ++lc)
        b.SetAllowableCompression(lc, c()), b.SetAllowableTension(lc, c()), b.SetAllowableShear(lc, c());
    b.SetAllowableTensionTa(c()), b.SetWasherArea(c()), b.SetBearingAllowableTa(c()), b.SetFoundationIndex(c.i());
    b.SetConcreteStrengthF(c()), b.SetBondFa(c()), b.SetBondCapacity(c()), b.SetConeAreaAc(c());
    b.SetConeBreakCapacity(c()), b.SetAllowableShearQa(c());
    for (int d = 0; d <= 1; ++d) {
        // The check data is a separate object owned by the bolt and already present after
        // construction, so it is filled in place.
        TBoltHdwnData& h = *b.Check;
        h.SetRequiredT(d, c()), h.SetTensionValue(d, c()), h.SetTensionOk(d, c.b());
        h.SetWasherBearingValue(d, c()), h.SetWasherBearingOk(d, c.b()), h.SetBondValue(d, c());
        h.SetBondOk(d, c.b()), h.SetConeBreakValue(d, c()), h.SetConeBreakOk(d, c.b());
    }
}

// Builds one example of each foundation record, from the sill with its bolts to the foundation
// beam with its sections, and hands each finished tree to the root.
void FillFoundations(TKeisanMain& k, TCounter& c) {
    auto sill = std::make_unique<TBaseInfo>(1);
    sill->SetSillIndex(c.i()), sill->SetArea(c()), sill->SetShapeFactor(c()), sill->SetSectionModulus(c());
    sill->SetAllowableBendFb(c()), sill->SetAllowableShearFs(c()), sill->SetSpecies(c.i());
    sill->SetAllowableBearingFm(c());
    auto colm = std::make_unique<TBaseColmInfo>(1);
    colm->SetColumnIndex(c.i()), colm->SetPos(c()), colm->SetShearLossRatio(c()), colm->SetBendLossRatio(c());
    for (int side = 0; side <= 1; ++side) {
        colm->SetFixKind(side, c.b()), colm->SetInfo(side, c.i()), colm->SetDistance(side, c());
        colm->SetShareRatio(side, c());
        TBaseColmData& d = *colm->Data;
        d.SetTension(side, c()), d.SetShearForce(side, c()), d.SetShearStress(side, c());
        d.SetShearValue(side, c()), d.SetShearOk(side, c.b()), d.SetMoment(side, c());
        d.SetBendStress(side, c()), d.SetBendValue(side, c()), d.SetBendOk(side, c.b());
    }
    sill->Columns.Add(std::move(colm));
    auto bolt = std::make_unique<TAnkBoltInfo>(1);
    FillBolt(*bolt, c);
    // The second column link is -1, which takes a negative index through the file beside the
    // positive ones.
    bolt->SetBoltIndex(c.i()), bolt->SetPerimeter(c()), bolt->SetColumnLink1(c.i()), bolt->SetColumnLink2(-1);
    bolt->SetShareRatio1(c()), bolt->SetShareRatio2(c());
    sill->AnchorBolts.Add(std::move(bolt));
    auto hd = std::make_unique<THdwnInfo>(1);
    FillBolt(*hd, c);
    // The hold-down has an anchor bolt name of its own; M16 differs from the M12 set by FillBolt,
    // so the two strings cannot be confused.
    hd->SetHoldDownIndex(c.i()), hd->SetAnchorBoltName("M16"), hd->SetPerimeter(c()), hd->SetAnchorEmbedLength(c());
    sill->HoldDowns.Add(std::move(hd));
    sill->SetAnchorBoltShearQa(c()), sill->SetHoldDownShearQa(c()), sill->SetShearQa(c());
    k.BaseInfos.Add(std::move(sill));

    auto mat = std::make_unique<TFunbInfo>(1);
    // The reference names the object, not the pointer. Moving the pointer into the list later does
    // not move the object itself.
    TFunbInfo& m = *mat;
    m.SetMatOfsIndex(c.i()), m.SetArea(c()), m.SetUpperVolume(c()), m.SetLowerVolume(c()), m.SetUnitWeight(c());
    m.SetUpperWeight(c()), m.SetLowerWeight(c()), m.SetConcreteName("Fc21"), m.SetDesignStrengthF(c());
    m.SetLeverJ(0, c()), m.SetLeverJ(1, c());
    // The raw pointers come from get() because a unique_ptr cannot be copied into a braced list.
    // Ownership stays with the record.
    for (TFunbSyukinXY* xy : {m.MainBarsX.get(), m.MainBarsY.get()})
        for (TFunbSyukin* g : {xy->EndBars.get(), xy->CentreBars.get()}) {
            FillTekin(*g->Rebar, c);
            for (int lc = 0; lc < 7; ++lc) g->SetBondFa(lc, c()), g->SetAllowableMomentMa(lc, c());
        }
    m.SetUsageName("住宅"), m.SetLiveLoadFloorP(c()), m.SetLiveLoadBeamP(c()), m.SetLiveLoadSeismicP(c());
    // The ratio 0.5 is exact in binary and survives rounding, so the test can compare it with a
    // literal after loading.
    m.Foundations.Add(c.i()), m.FoundationSections.Add(c.i()), m.AddLoadShareRatio(0.5), m.Struts.Add(c.i());
    m.SetStrutDeadLoadG(c()), m.SetStrutLiveLoadFloorP(c()), m.SetStrutLiveLoadBeamP(c());
    m.SetStrutLiveLoadSeismicP(c()), m.SetStrutSnowLoadS(c()), m.SetShortSideL(c()), m.SetLongSideL(c());
    m.SetFixedEdgeCount(3);
    for (int lc = 0; lc < 7; ++lc) {
        m.SetAllowableCompressionFc(lc, c()), m.SetAllowableShearFs(lc, c()), m.SetEffectiveBearingFe(lc, c());
// Case values and flags use field lists again; the fields listed by hand around them are the ones
// that those lists do not name here.
#define SET_CASE(Name, Digit) m.Set##Name(lc, c());
        KEISAN_FUNB_CASES_A(SET_CASE)
        KEISAN_FUNB_CASES_B(SET_CASE)
#undef SET_CASE
#define SET_FLAG(Name) m.Set##Name(lc, c.b());
        KEISAN_FUNB_FLAGS_B(SET_FLAG)
#undef SET_FLAG
        m.SetGroundPressureOk(lc, c.b()), m.SetGroundPressureDash(lc, c()), m.SetGroundPressureEx(lc, c());
    }
    k.FunbInfos.Add(std::move(mat));

    auto leg = std::make_unique<TKisoColmLeg>(1);
    leg->SetColumnNo(c.i());
    auto legData = std::make_unique<TKisoColmLegData>(1);
    // The order in which the two arguments draw from the counter is unspecified in C++. That is
    // harmless here because the test compares with the record itself and not with fixed numbers.
    legData->SetStorey(1), legData->AddDistribution(c.i(), c()), legData->UpperColumns.Add(c.i());
    for (TKisoColmLegXY* xy : {legData->DirY.get(), legData->DirX.get()})
        for (TKisoColmLegPlusMnus* pm : {xy->PlusSide.get(), xy->MinusSide.get()})
            pm->SetStoreyAxialN(c()), pm->SetUpperAxialN(c()), pm->SetAxialN(c());
    leg->StoreyData.Add(std::move(legData));
    k.KisoColmLegs.Add(std::move(leg));

    auto cw = std::make_unique<TCounterWeight>(1);
    cw->SetOfsIndex(c.i()), cw->LowerColumns.Add(c.i()), cw->LowerWalls.Add(c.i());
    auto zone = std::make_unique<TBeamZone>(1);
    zone->SetColumnOfsIndex(c.i()), zone->SetDistribution(c()), zone->SetWeight(c()), zone->SetWeightMoment(c());
    cw->BeamZones.Add(std::move(zone));
    cw->SetCounterWeightW(c()), cw->SetZoneWeightMoment(c()), cw->SetCounterWeightCentre(c());
    for (TCounterWeightData* d : {cw->Plus.get(), cw->Minus.get()}) {
        // The Li values are lists that grow by one entry per call, while the others are single
        // values.
        d->SetSumQa(c()), d->AddLiL(c()), d->AddLiR(c()), d->SetLwL(c()), d->SetLwR(c()), d->SetAlpha(c());
        d->SetBeta(c()), d->SetGamma(c()), d->SetStreetIndex(c.i());
    }
    k.CounterWeights.Add(std::move(cw));

    auto kiso = std::make_unique<TKisoInfo>(1);
    TKisoInfo& f = *kiso;
    f.SetFoundationOfsIndex(c.i()), f.SetLength(c()), f.SetUpperArea(c()), f.SetLowerArea(c());
    f.SetUpperVolume(c()), f.SetLowerVolume(c()), f.SetUnitWeight(c()), f.SetUpperWeight(c());
    f.SetLowerWeight(c()), f.SetConcreteName("Fc24"), f.SetDesignStrengthF(c());
    for (int lc = 0; lc < 7; ++lc)
        f.SetAllowableCompressionFc(lc, c()), f.SetAllowableShearFs(lc, c()), f.SetEffectiveBearingFe(lc, c());
    f.SetBeamLeverJ(0, c()), f.SetBeamLeverJ(1, c());
    // Two positions with a top and a bottom group make four groups, and each receives its own bar.
    for (int p = 0; p <= 1; ++p)
        for (TSyukinTopBtmData* g : {f.MainBars->GetTopBar(p), f.MainBars->GetBottomBar(p)}) {
            auto bar = std::make_unique<TSyukinEdgeCent>(1);
            FillTekin(*bar->Rebar, c);
            // One case out of seven is set here, the last one. The rest keep their starting value,
            // so a shift of the array by one place would show.
            bar->SetBondFa(6, c());
            g->Bars.Add(std::move(bar));
            g->SetAllowableMomentMa(1, c());
        }
    FillTekin(*f.Stirrups->Rebar, c);
    f.Stirrups->SetStirrupRatioPw(c());
    f.Footing->SetLeverJ(c());
    FillTekin(*f.Footing->Rebar, c);
    for (int lc = 0; lc < 7; ++lc)
        f.Footing->SetBarBondFa(lc, c()), f.Footing->SetBarBondCapacity(lc, c()), f.Footing->SetAllowableMomentMa(lc, c());
    // Built with mode 0, unlike its neighbours: the mode of a section is not part of its stream
    // form, so a loaded section has 0 whatever it was built with here.
    auto sec = std::make_unique<TKisoSectionData>(0);
    sec->SetMinusPos(c()), sec->SetPlusPos(c()), sec->SetLength(c()), sec->SetUpperVolume(c());
    sec->SetLowerVolume(c()), sec->SetUpperWeight(c()), sec->SetLowerWeight(c());
    auto load = std::make_unique<TDSanteiLoadInfo>(1);
    load->SetSourceId(c.i()), load->SetNumber(0), load->SetLoadType(2), load->SetTribArea(c()), load->SetPosMinus(c());
    // A single case is filled in each of the two load arrays, at different indexes, so the arrays
    // cannot be exchanged unnoticed.
    load->SetCaseLoad(3, c()), load->SetCaseLoad2(6, c());
    sec->LoadInfos.Add(std::move(load));
    sec->SetDeadLoadG(c()), sec->SetLiveLoadFloorP(c()), sec->SetLiveLoadBeamP(c());
    sec->SetLiveLoadSeismicP(c()), sec->SetSnowLoadS(c());
    for (int lc = 0; lc < 7; ++lc) {
        sec->SetLoad(lc, c()), sec->SetDistributedLoad(lc, c()), sec->SetGroundPressure(lc, c());
        sec->GroundPressureOk.Set(lc, c.b()), sec->SetFootingRootMoment(lc, c()), sec->SetFootingBarRatio(lc, c());
        sec->FootingBarOk.Set(lc, c.b()), sec->LongShearOk.Set(lc, c.b()), sec->LongBendOkCentre.Set(lc, c.b());
        sec->LongBendOkEnd.Set(lc, c.b()), sec->SetCrossEccentBeamMe(lc, c()), sec->SetCrossEccentBeamRatio(lc, c());
        sec->CrossEccentBeamOk.Set(lc, c.b());
    }
    auto col = std::make_unique<TKisoColmData>(1);
    // The column index is the base value for columns plus a counted number, so it lies in the
    // numbering range used for columns.
    col->SetColumnIndex(OfsBaseValue(kBaseColumn) + c.i()), col->SetPos(c());
    sec->Columns.Add(std::move(col));
    auto span = std::make_unique<TKisoSpanData>(1);
    // The span form is a literal and not a drawn value.
    span->SetStartPos(c()), span->SetEndPos(c()), span->SetLength(c()), span->SetSpanForm(1);
    for (int lc = 0; lc < 7; ++lc) {
        span->SetLongShearQ(lc, c()), span->SetLongEndMoment(lc, c()), span->SetLongCentreMoment(lc, c());
        span->SetLongShearRatio(lc, c()), span->SetLongBendRatioCentre(lc, c()), span->SetLongBendRatioEnd(lc, c());
    }
    for (TKisoSectionSpanDataPlusMnus* pm : {span->PlusSide.get(), span->MinusSide.get()}) {
        pm->SetShortShearQ(c()), pm->SetShortMoment(c()), pm->SetShortBendRatioCentre(c());
        for (int lc = 0; lc < 7; ++lc)
            pm->SetIncreaseAlpha(lc, c()), pm->SetAllowableShearQa(lc, c()), pm->SetShortShearRatio(lc, c()),
                pm->SetShortBendRatioEnd(lc, c());
    }
    // From here on the span belongs to the section; the two sides filled next are those of the
    // section, not of the span.
    sec->Spans.Add(std::move(span));
    for (TKisoSectionDataPlusMnus* pm : {sec->PlusSide.get(), sec->MinusSide.get()}) {
        pm->FootAxialForces.Add(c()), pm->SetFootAxialSum(c()), pm->SetAxialReaction(c()), pm->SetFootMomentSum(c());
        pm->SetSupportReactionNo(0, c()), pm->SetSupportReactionNo(1, c()), pm->SetShortBendOkCentre(255);
        for (int lc = 0; lc < 7; ++lc)
            pm->ShortShearOk.Set(lc, c.b()), pm->ShortBendOkEnd.Set(lc, c.b()), pm->JudgeOk.Set(lc, c.b());
    }
    // Adds one crossing entry from two integers; the test later expects exactly one crossing
    // section after loading.
    sec->AddCrossEccent(c.i(), c.i());
    f.Sections.Add(std::move(sec));
    // These two values belong to the foundation itself and are set after its sections have been
    // moved in; the order of the calls does not affect the stored layout.
    f.SetEccentE(c()), f.SetAllowableTorsion(c());
    auto ecc = std::make_unique<TKisoEccentSectionData>(1);
    ecc->SetMinusPos(c()), ecc->SetPlusPos(c()), ecc->SetLength(c()), ecc->SetSectionIndex(c.i());
    for (int lc = 0; lc < 7; ++lc) {
        ecc->SetTorsionMe(lc, c()), ecc->MaxLongShearRatio.Set(lc, c()), ecc->TorsionRatio.Set(lc, c());
        ecc->SetEccentBeamRatio(lc, c()), ecc->EccentBeamOk.Set(lc, c.b());
    }
    f.EccentSections.Add(std::move(ecc));
    k.KisoInfos.Add(std::move(kiso));
}

// Every record kind of the sections modelled here, with distinct values.
void FillResults(TKeisanMain& k) {
    // A single counter is handed to every Fill function, so numbers do not start again from 1 in
    // the next section and a value stored in the wrong section is seen.
    TCounter c;
    FillWallComp(k.WallComp, c);
    for (int s = 1; s <= 5; ++s)
        for (TKeisanBalanceXY* xy : {k.Balance.GetBalanceY(s), k.Balance.GetBalanceX(s)}) {
            xy->SetBothSidesOk46(c.b());
            xy->SetBothSidesOkPerf(c.b());
            xy->SetWallRateRatio46(c());
            xy->SetWallRateRatioPerf(c());
            xy->SetWallRateOk46(c.b());
            xy->SetWallRateOkPerf(c.b());
            xy->SetVerdict(c.b());
            for (TKeisanBalancePlusMnus* z : {xy->PlusSide.get(), xy->MinusSide.get()}) {
                z->SetPosition(c());
                z->SetArea(c());
                z->SetBalconyArea(c());
                // The attic areas of a zone are indexed from 1 to 6, one more than the number of
                // storeys looped over outside.
                for (int l = 1; l <= 6; ++l) z->SetAtticArea(l, c());
                z->SetAtticAreaAdded(c());
                z->SetFloorAreaForWalls(c());
                z->SetUnitReqWall(c());
                z->SetReqWall(c());
                z->WallIndices.Add(c.i());
                z->SetExistWall46(c());
                z->SetExistWallPerf(c());
                z->SetSufficiencyRatio46(c());
                z->SetSufficiencyRatioPerf(c());
                z->SetSufficiencyOk46(c.b());
                z->SetSufficiencyOkPerf(c.b());
            }
        }
    TKeisanWindCa& w = k.Wind;
    // A table of member pointers replaces 24 separate calls. The setters must share one signature
    // for the list to compile, and each takes the next counted value in the order listed.
    for (auto set : {&TKeisanWindCa::SetMeanHeightH, &TKeisanWindCa::SetTerrainZb, &TKeisanWindCa::SetTerrainZg,
                     &TKeisanWindCa::SetTerrainAlpha, &TKeisanWindCa::SetGustFactorGf, &TKeisanWindCa::SetFactorEr,
                     &TKeisanWindCa::SetFactorE, &TKeisanWindCa::SetVelocityPressure, &TKeisanWindCa::SetCpi,
                     &TKeisanWindCa::SetRoofCpeWindwardPos, &TKeisanWindCa::SetRoofCpeWindwardNeg,
                     &TKeisanWindCa::SetRoofCpeLeeward, &TKeisanWindCa::SetRoofCf,
                     &TKeisanWindCa::SetWallCpeWindward, &TKeisanWindCa::SetWallCpeLeeward,
                     &TKeisanWindCa::SetPeakCpe, &TKeisanWindCa::SetPeakCpi, &TKeisanWindCa::SetPeakCf,
                     &TKeisanWindCa::SetMeanZb, &TKeisanWindCa::SetMeanZg, &TKeisanWindCa::SetMeanAlpha,
                     &TKeisanWindCa::SetMeanEr, &TKeisanWindCa::SetMeanVelocityPressure,
                     &TKeisanWindCa::SetRoofingWindPressure})
        (w.*set)(c());
    // Four faces, counted from 0, hold values for storeys counted from 1.
    for (int f = 0; f < 4; ++f)
        for (int s = 1; s <= 5; ++s) {
            w.GetFaceData(f)->SetHeightZ(s, c());
            w.GetFaceData(f)->SetKz(s, c());
            w.GetFaceData(f)->SetVerticalCf(s, c());
            w.GetFaceData(f)->SetWindBeamCf(s, c());
        }
    for (int s = 1; s <= 5; ++s) {
        auto line = std::make_unique<TKeisanStreetData>(1);
        FillStreet(*line, c);
        // Wall lines go into the Y lists and spans into the X lists. The opposite lists remain
        // empty and must load as empty.
        k.StreetCalc.GetLinesY(s)->Add(std::move(line));
        auto span = std::make_unique<TKeisanSectionData>(1);
        FillSpan(*span, c);
        k.SectionCalc.GetSpansX(s)->Add(std::move(span));
    }
    FillEccent(k.Eccent, c);
    TKeisanAi& ai = k.Ai;
    ai.SetCo(c()), ai.SetPeriodAlpha(c()), ai.SetPeriodT(c()), ai.SetRt(c()), ai.SetRcCumWeight(c());
    // These arrays have six places and start at index 0, so the loop begins one lower than the
    // storey loops around it.
    for (int s = 0; s <= 5; ++s) {
        ai.SetAlphaI(s, c()), ai.SetAi(s, c()), ai.SetCi(s, c());
        ai.SetQi(s, c()), ai.SetPi(s, c()), ai.SetCiDash(s, c());
    }
    for (TBorderBeamQXY* dir : {&k.BorderBeamQ.DirY, &k.BorderBeamQ.DirX}) {
        // A frame brings its five storey records with it; they are reached through GetStoreyData
        // and filled in place, while walls are created and added.
        auto frame = std::make_unique<TBorderBeamQJiku>(1);
        frame->SetPosition(c());
        for (int s = 1; s <= 5; ++s) {
            TBorderBeamQJikuData* d = frame->GetStoreyData(s);
            d->Columns.Add(c.i());
            d->SetSumL(c());
            for (TBorderBeamQJikuDataPM* pm : {d->Plus.get(), d->Minus.get()}) {
                pm->SetSumMG(0, c()), pm->SetSumMG(1, c()), pm->SetQG(c());
            }
            auto wall = std::make_unique<TBorderBeamQJikuWall>(1);
            wall->SetWallIndex(c.i());
            wall->SetWallLength(c());
            wall->SetHeightH(0, c()), wall->SetHeightH(1, c());
            wall->SetInflectionRatioB(0, c()), wall->SetInflectionRatioB(1, c());
            for (TBorderBeamQJikuWallPM* pm : {wall->Plus.get(), wall->Minus.get()})
                pm->SetAllowableShearDQa(0, c()), pm->SetAllowableShearDQa(1, c());
            d->Walls.Add(std::move(wall));
        }
        dir->Frames.Add(std::move(frame));
    }
    TKeisanWallCompEffic& eff = k.WallCompEffic;
    // Levels 2 to 6 here, storeys 1 to 5 for the floor areas on the next line: the two index
    // ranges of this record differ by one.
    for (int l = 2; l <= 6; ++l) eff.SetDiaphragmArea(l, c()), eff.SetBalconyArea(l, c());
    for (int s = 1; s <= 5; ++s) eff.SetFloorAreaForWalls(s, c());
    eff.SetRf(c()), eff.SetK1(c()), eff.SetK2(c()), eff.SetWindUnitRequired(c());
    for (int s = 1; s <= 5; ++s) {
        TKeisanWallCompEfficData* d = eff.GetStoreyData(s);
        // The text 式 plus the storey number is a string whose length precedes other fields, so an
        // error in reading it would move everything behind it.
        d->SetFormula("式" + std::to_string(s));
        d->SetSeismicUnitRequired(c()), d->SetSeismicRequired(c());
        for (TKeisanWallCompEfficXY* xy : {&d->DirY, &d->DirX}) {
            xy->SetWindRequired(c());
            auto line = std::make_unique<TKeisanWallCompTori>(1);
            line->SetPosition(c());
            xy->Lines.Add(std::move(line));
            xy->SetExisting(c()), xy->SetStiffnessCentre(c()), xy->SetSeismicRatio(c());
            xy->SetSeismicOk(c.b()), xy->SetWindRatio(c()), xy->SetWindOk(c.b());
            xy->SetStiffnessMoment(c()), xy->SetTorsionKt(c()), xy->SetElasticRadius(c());
            xy->SetEccentricDistance(c()), xy->SetEccentricRatio(c());
        }
        auto wl = std::make_unique<TKeisanWallLineData>(1);
        wl->SetPos(c()), wl->WallIndexes.Add(c.i()), wl->SetWallQuantity(c()), wl->SetFloorLength(c());
        wl->SetFloorLength60(c()), wl->SetLineClass(2), wl->SetCorrectedWallQuantity(c());
        // Merge target and source id are counted numbers that point to no real line; storing does
        // not need them to.
        wl->SetMergedInto(c.i()), wl->SetCorrectedClass(1), wl->SetSourceId(c.i());
        k.WallLine.GetListX(s)->Add(std::move(wl));
    }
    k.FlplPower.SetHasBraces(255);
    for (int s = 1; s <= 5; ++s) {
        TKeisanFlplPowerData* d = k.FlplPower.GetStoreyData(s);
        d->SetSeismicUnitRequired(c()), d->SetWindFactor(c());
        // The floor-strength data nests area, interval, division and then braces and faces. It is
        // built from the outside in, but each level is moved into its parent only after its own
        // values and children are complete.
        auto area = std::make_unique<TKeisanFlplPowerXYArea>();
        auto line = std::make_unique<TKeisanFlplPowerWallLine>(1);
        line->SetPos(c()), line->SetLineClass(2);
        area->WallLines.Add(std::move(line));
        auto inter = std::make_unique<TKeisanFlplPowerWallInter>(1);
        inter->SetDistance(c()), inter->SetDistanceOk(255), inter->SetDirDistance(c()), inter->SetAlpha(c());
        inter->SetSeismicRequiredRatio(c()), inter->SetWindRequiredRatio(c());
        auto divi = std::make_unique<TKeisanFlplPowerDivi>(1);
        divi->SetPosMinus(c()), divi->SetPosPlus(c()), divi->SetWallLineDistance(c());
        divi->SetWallLineDirDistance(c()), divi->SetArea(c());
        auto brace = std::make_unique<TKeisanFlplPowerDiviHiuc>(1);
        brace->SetBraceId(c.i()), brace->SetRatio(c());
        // Only the brace pointer is emptied by this move. The division is still held locally, so
        // its totals can be set afterwards.
        divi->Braces.Add(std::move(brace));
        divi->SetBraceTribArea(c()), divi->SetBraceRatio(c());
        auto face = std::make_unique<TKeisanFlplPowerDiviKouMen>(1);
        face->SetFaceOfsIndex(c.i()), face->SetFaceRatio(c()), face->SetFaceLength(c());
        divi->Faces.Add(std::move(face));
        divi->SetFaceMeanRatio(c()), divi->SetMeanExistingRatio(c()), divi->SetSeismicRatio(c());
        divi->SetSeismicOk(255), divi->SetWindRatio(c()), divi->SetWindOk(255), divi->SetPerimeterRatio(c());
        divi->SetPartName("床"), divi->SetPerimeterJointRequired(c()), divi->SetPerimeterJointName("羽子板");
        divi->SetPerimeterJointMark("H"), divi->SetPerimeterJointExisting(c()), divi->SetJudgeValue(c());
        divi->SetJudgeOk(255);
        inter->Divisions.Add(std::move(divi));
        area->Intervals.Add(std::move(inter));
        // One area per storey in the Y direction; the X direction keeps its empty list.
        d->DirY.Areas.Add(std::move(area));
    }
    auto nv = std::make_unique<TKeisanNValue>(1);
    nv->SetColumnIndex(c.i()), nv->SetArea(c()), nv->SetBaseFt(c()), nv->SetAllowFt(c());
    auto nd = std::make_unique<TKeisanNValueData>(1);
    nd->SetStorey(2), nd->SetIsCorner(255), nd->SetHoldEffectB(c()), nd->SetHoldDownForceL(c());
    for (int e = 0; e <= 1; ++e) {
        TKeisanNValueShiku* j = nd->GetShiku(e);
        j->SetJointKind(c.i()), j->SetHardwareName("HD"), j->SetHardwareMark("h"), j->SetJointRatio(c());
        j->AuxHardware.Add(c.i());
        // The text goes to both ends, and the test looks for it at end 1.
        j->AuxHardwareNames.AddObject("ホールダウン", c.i());
    }
    // Adds an id and its ratio to two parallel lists in one call, which keeps their lengths equal.
    nd->AddLowerTarget(c.i(), c());
    for (TKeisanNValueXY* xy : {nd->DirY.get(), nd->DirX.get()}) {
        for (TKeisanNValuePlusMnus* pm : {xy->PlusSide.get(), xy->MinusSide.get()}) {
            auto wall = std::make_unique<TKeisanNValuePlusMnusWall>(1);
            wall->SetWallIndex(c.i()), wall->SetBraceConnection(3), wall->SetWallRatio(c());
            wall->SetShareRatio(c()), wall->SetEffectiveWallRatio(c());
            pm->Walls.Add(std::move(wall));
            pm->SetNWallRatio(c());
        }
        xy->SetBraceCorrection(c()), xy->SetWallRatioDiffA(c());
        // Carries the effect of a column on top, with its own share ratio, and is held per
        // direction.
        auto top = std::make_unique<TKeisanNValueXYTopColm>(1);
        top->SetColumnIndex(c.i()), top->SetWallRatioDiffA2(c()), top->SetHoldEffectB2(c()), top->SetShareRatio(c());
        xy->TopColumns.Add(std::move(top));
        xy->SetNValue(c());
        // End 0 is given 255 and end 1 is given 0, so exchanged ends show in the flags as well.
        xy->SetJudgeValue(0, c()), xy->SetJudgeValue(1, c()), xy->SetJudgeOk(0, 255), xy->SetJudgeOk(1, 0);
    }
    nv->Storeys.Add(std::move(nd));
    k.NValues.Add(std::move(nv));
    auto cs = std::make_unique<TKeisanColmSide>(1);
    cs->SetColumnIndex(c.i());
    auto csd = std::make_unique<TKeisanColmSideData>(1);
    csd->SetStorey(2);
    auto beam = std::make_unique<TKeisanColmSideBeam>(1);
    beam->SetBeamOfsIndex(c.i()), beam->SetCondition("条件"), beam->SetRequiredRatio(c()), beam->SetJointKind(c.i());
    beam->SetHardwareName("羽子板"), beam->SetHardwareMark("SB"), beam->SetJointRatio(c()), beam->SetJudgeValue(c());
    beam->SetJudgeOk(255);
    // The same helper fills the hardware of girth beams here and of perimeter beam ends below,
    // each with fresh numbers.
    FillAuxHardware(beam->AuxHardware, c);
    csd->Beams.Add(std::move(beam));
    cs->Storeys.Add(std::move(csd));
    k.ColmSides.Add(std::move(cs));
    auto edge = std::make_unique<TKeisanOutBeamEdge>(1);
    edge->SetBeamIndex(c.i());
    for (TKeisanOutBeamEdgePlusMnus* e : {edge->PlusEnd.get(), edge->MinusEnd.get()}) {
        // The two neighbouring flags get opposite values so that a swap between them is visible.
        e->SetEndGrainJoint(255), e->SetDiaphragmPerimeter(0), e->SetPartName("2階床");
        e->SetAreaId(c.i()), e->SetIntervalId(c.i()), e->SetDivisionId(c.i()), e->SetRequiredRatio(c());
        e->SetJointKind(c.i()), e->SetHardwareName("短冊"), e->SetHardwareMark("S"), e->SetJointRatio(c());
        e->SetJudgeValue(c()), e->SetJudgeOk(255);
        FillAuxHardware(e->AuxHardware, c);
    }
    k.OutBeamEdges.Add(std::move(edge));
    FillMemberJoints(k, c);
    FillFoundations(k, c);
    TKeisanFallMoment& f = k.FallMoment;
    f.SetSumW1(c()), f.SetFloor1W(c()), f.SetFoundationW(c()), f.SetMatFoundationW(c());
    // Index 0 and 1 are the two axes; moments, centroid and gravity centre are stored per axis.
    for (int a = 0; a <= 1; ++a) {
        f.SetMomentSumW1(a, c()), f.SetMomentFloor1W(a, c()), f.SetMomentFoundationW(a, c());
        f.SetMomentMatFoundationW(a, c()), f.SetCentroid(a, c()), f.SetGravityCentre(a, c());
    }
    f.SetTotalWeightW(c()), f.SetBaseArea(c());
    for (int s = 1; s <= 5; ++s) f.SetStoreyHeight(s, c());
    for (TKeisanFallMomentXY* d : {f.DirY.get(), f.DirX.get()}) {
        d->SetFrameWidthLw(c()), d->SetTowerRatio(c()), d->SetCalculated(255), d->SetSeismicMoment(c());
        d->SetWindMoment(c()), d->SetMomentM(c()), d->SetFrameWidthLh(c()), d->SetEccentL0(c());
        d->SetEccentE(c()), d->SetOverturnOk(255), d->SetZB(c()), d->SetCoreRadius(c()), d->SetAlphaE(c());
        // The verdict is set to 0 while the two flags before it are 255, and the test reads this 0
        // back.
        d->SetGroundPressure(c()), d->SetCheckRatio(c()), d->SetJudgeOk(0);
    }
}

// Compares two complete files instead of walking through the fields. A field that is written but
// not read back, or read into another place, makes the second file differ from the first.
TEST(KeisanResultRecords, EveryKindFilledRoundTripsThroughTheFile) {
    TKeisanMain k;
    // The mode is set before the records are filled. Mode 1 rounds up, which leaves the whole
    // numbers of the counter as they are.
    k.SetRoundingMode(1);
    k.SetCalculated(255);
    FillResults(k);
    const std::string file = k.SaveToBytes();

    TKeisanMain back;
    // The checks below index into loaded lists, so the test stops here if loading fails.
    ASSERT_TRUE(back.LoadFromBytes(file));
    // Comparing inside EXPECT_TRUE keeps a failure short; the binary contents are not printed.
    EXPECT_TRUE(back.SaveToBytes() == file);
    // A few values read back through their getters.
    EXPECT_EQ(back.WallComp.GetWallLinesX(5)->GetItem(0)->RoundingMode, 1);
    // Uses the last storey, sense and index, where a wrong stride or a loop that ends too early
    // shows first.
    EXPECT_EQ(back.Eccent.GetDataX(5)->GetFinalBearQDec(1)->GetValue(5),
              k.Eccent.GetDataX(5)->GetFinalBearQDec(1)->GetValue(5));
    EXPECT_EQ(back.Ai.GetCiDash(5), k.Ai.GetCiDash(5));
    EXPECT_EQ(back.Wind.GetFaceData(3)->GetWindBeamCf(5), k.Wind.GetFaceData(3)->GetWindBeamCf(5));
    EXPECT_EQ(back.StreetCalc.GetLinesY(3)->GetItem(0)->ObliqueWalls.GetItem(0),
              k.StreetCalc.GetLinesY(3)->GetItem(0)->ObliqueWalls.GetItem(0));
    EXPECT_EQ(back.SectionCalc.GetSpansX(2)->GetItem(0)->GetWindCorrMinusEndMoment(1),
              k.SectionCalc.GetSpansX(2)->GetItem(0)->GetWindCorrMinusEndMoment(1));
    EXPECT_EQ(back.NValues.GetItem(0)->Storeys.GetItem(0)->GetShiku(1)->AuxHardwareNames[0], "ホールダウン");
    EXPECT_EQ(back.ColmSides.GetItem(0)->Storeys.GetItem(0)->Beams.GetItem(0)->AuxHardware.GetNames(3)[0],
              "金物3");
    EXPECT_EQ(back.FlplPower.GetStoreyData(4)->DirY.Areas.GetItem(0)->Intervals.GetItem(0)->Divisions.GetItem(0)
                  ->PerimeterJointName,
              "羽子板");
    EXPECT_EQ(back.FallMoment.DirX->JudgeOk, 0);
    // Reaches the plus end by its index on one side and by its member on the other, which also
    // ties index 1 to EndPlus.
    EXPECT_EQ(back.BeamJoints.GetItem(0)->GetEndData(1)->GetShearOk(6), k.BeamJoints.GetItem(0)->EndPlus->GetShearOk(6));
    EXPECT_EQ(back.BaseInfos.GetItem(0)->HoldDowns.GetItem(0)->Check->GetConeBreakOk(1),
              k.BaseInfos.GetItem(0)->HoldDowns.GetItem(0)->Check->GetConeBreakOk(1));
    EXPECT_EQ(back.FunbInfos.GetItem(0)->MainBarsY->CentreBars->Rebar->AllowableShear.Get(6),
              k.FunbInfos.GetItem(0)->MainBarsY->CentreBars->Rebar->AllowableShear.Get(6));
    EXPECT_EQ(back.FunbInfos.GetItem(0)->LoadShareRatios.GetItem(0), 0.5);
    const TKisoSectionData& sec = *back.KisoInfos.GetItem(0)->Sections.GetItem(0);
    EXPECT_EQ(sec.RoundingMode, 0);  // not in the stream form
    EXPECT_EQ(sec.Spans.GetItem(0)->MinusSide->ShortBendRatioEnd.Get(6),
              k.KisoInfos.GetItem(0)->Sections.GetItem(0)->Spans.GetItem(0)->MinusSide->ShortBendRatioEnd.Get(6));
    EXPECT_EQ(sec.CrossEccentSections.Count(), 1);
    EXPECT_EQ(back.KisoInfos.GetItem(0)->MainBars->GetBottomBar(1)->Bars.GetItem(0)->Rebar->Name, "D13");
    EXPECT_EQ(back.CounterWeights.GetItem(0)->Minus->StreetIndex, k.CounterWeights.GetItem(0)->Minus->StreetIndex);
    EXPECT_EQ(back.CounterWeights.GetItem(0)->BeamZones.GetItem(0)->WeightMoment,
              k.CounterWeights.GetItem(0)->BeamZones.GetItem(0)->WeightMoment);
    EXPECT_EQ(back.KisoColmLegs.GetItem(0)->StoreyData.GetItem(0)->DirX->MinusSide->AxialN,
              k.KisoColmLegs.GetItem(0)->StoreyData.GetItem(0)->DirX->MinusSide->AxialN);
    // This getter returns the name through its second argument, so it needs a variable to write
    // to.
    std::string name;
    back.TukaJoints.GetItem(0)->GetMetalName(1, name);
    EXPECT_EQ(name, "かすがい1");
    EXPECT_EQ(back.FallMoment.GetStoreyHeight(5), k.FallMoment.GetStoreyHeight(5));

    // Clearing leaves the empty forms of a fresh root of the same mode.
    back.Clear();
    TKeisanMain fresh;
    // Clear keeps the rounding mode and the mode is part of the file, so the fresh root needs the
    // same mode before the two files can match.
    fresh.SetRoundingMode(1);
    EXPECT_TRUE(back.SaveToBytes() == fresh.SaveToBytes());
}

// Fixes the length of empty sections, as a quick check that a field was added or dropped. Every
// size starts from the four bytes of the rounding mode and adds 8 per double, 1 per flag and 4 per
// list count.
TEST(KeisanResultRecords, SectionSizesOfTheLayouts) {
    TKeisanEccentEtc e;
    // Five storeys in two directions at 1064 bytes each, with no mode of the section's own in
    // front.
    EXPECT_EQ(Bytes(e).size(), 10640u);
    EXPECT_EQ(Bytes(*e.GetDataY(1)).size(), 1064u);
    // 4 for the mode, 5 scalars (40) and 6 arrays of 6 doubles (288).
    EXPECT_EQ(Bytes(TKeisanAi()).size(), 332u);
    // 4 for the mode, 24 scalars (192) and 4 faces of 164, where a face is its mode and 4 arrays
    // of 5 doubles.
    EXPECT_EQ(Bytes(TKeisanWindCa()).size(), 852u);
    TKeisanBalance b;
    // 4 for the mode and ten direction records of 317 bytes.
    EXPECT_EQ(Bytes(b).size(), 3174u);
    // 4 for the mode, 4 flags, 2 ratios (16), two zones of 146 and the closing verdict byte.
    EXPECT_EQ(Bytes(*b.GetBalanceX(1)).size(), 317u);
    TKeisanBalancePlusMnus zone;
    // 4 for the mode, 17 doubles (136), the empty list's count (4) and 2 flags. One index in the
    // list adds 4 bytes, which gives the 150 below.
    EXPECT_EQ(Bytes(zone).size(), 146u);
    zone.WallIndices.Add(3);
    EXPECT_EQ(Bytes(zone).size(), 150u);
    // 107 is 13 doubles and 3 flags.
    EXPECT_EQ(Bytes(TKeisanFallMomentXY()).size(), 4u + 107);
    // 184 is 23 doubles, and the two direction records follow, each with a mode of its own.
    EXPECT_EQ(Bytes(TKeisanFallMoment()).size(), 4u + 184 + 2 * (4 + 107));
    // 4 for the mode, 7 pairs of doubles (112) and 2 pairs of flags.
    EXPECT_EQ(Bytes(TBaseColmData()).size(), 120u);
    // 4 for the mode, 5 pairs of doubles (80) and 4 pairs of flags.
    EXPECT_EQ(Bytes(TBoltHdwnData()).size(), 92u);
    // 4 + 168 + 10 empty lists + 740
    EXPECT_EQ(Bytes(TKeisanWallComp()).size(), 952u);
}

TEST(KeisanResultRecords, BytesFollowTheLayoutText) {
    // Ai: mode, five scalars, then six arrays of indexes 0..5 (values that
    // rounding down keeps).
    TKeisanAi ai(2);
    ai.SetCo(0.25), ai.SetPeriodAlpha(0.125), ai.SetPeriodT(0.5), ai.SetRt(1), ai.SetRcCumWeight(1234.5);
    // Sets the first and last place of one array and a middle place of another, which fixes both
    // the start and the length of an array in the bytes.
    ai.SetAi(0, 9), ai.SetAi(5, 1.5), ai.SetQi(1, 56789);
    TByteBuilder a;
    // The 48 zero bytes at the end are one full array of six doubles, left unset.
    a.i32(2).f64(0.25).f64(0.125).f64(0.5).f64(1).f64(1234.5).zeros(48);
    a.f64(9).zeros(32).f64(1.5);
    // One unset array, then the array with 56789 at index 1 (8 zero bytes before it, 32 after),
    // then two more unset arrays.
    a.zeros(48).zeros(8).f64(56789).zeros(32).zeros(96);
    EXPECT_TRUE(Bytes(ai) == a.b);

    // A wall-line list of one line: count, item length, mode, position, index list, quantity.
    TList_KeisanWallCompTori lines;
    auto line = std::make_unique<TKeisanWallCompTori>(1);
    line->SetPosition(3.64);
    line->WallIndices.Add(7);
    line->WallIndices.Add(9);
    line->SetExistWall(2.73);
    lines.Add(std::move(line));
    TMemoryStream ls;
    lines.SaveToStream(ls);
    // The item length 36 counts itself: 4 for the length, 4 for the mode, 8 for the position, 12
    // for the index list and 8 for the quantity.
    EXPECT_TRUE(ls.Bytes() == TByteBuilder().i32(1).i32(36).i32(1).f64(3.64).i32(2).i32(7).i32(9).f64(2.73).b);

    // Balance direction record: the verdict byte comes after both zones.
    TKeisanBalanceXY xy(0);
    xy.SetBothSidesOk46(255), xy.SetWallRateRatio46(0.5), xy.SetWallRateOkPerf(255), xy.SetVerdict(255);
    xy.PlusSide->SetPosition(1.82), xy.PlusSide->SetAtticArea(6, 4.5), xy.PlusSide->WallIndices.Add(12);
    xy.MinusSide->SetSufficiencyOkPerf(255);
    TByteBuilder z1, z2;
    // After the position come two unset areas, five empty attic places and the sixth with 4.5. The
    // list with its single 12 stands between two groups of four doubles.
    z1.i32(0).f64(1.82).zeros(16).zeros(40).f64(4.5).zeros(32).i32(1).i32(12).zeros(32).u8(0).u8(0);
    // The same layout with nothing in the list: 24 + 48 + 32 zero bytes up to the count, and just
    // the last flag set.
    z2.i32(0).zeros(24 + 48 + 32).i32(0).zeros(32).u8(0).u8(255);
    EXPECT_TRUE(Bytes(xy) == TByteBuilder().i32(0).u8(255).u8(0).f64(0.5).f64(0).u8(0).u8(255).raw(z1.b).raw(z2.b).u8(255).b);

    // Overturning direction: three flag bytes between the doubles.
    TKeisanFallMomentXY f(0);
    f.SetFrameWidthLw(9.1), f.SetCalculated(255), f.SetEccentE(0.25), f.SetOverturnOk(255), f.SetCheckRatio(0.5);
    EXPECT_TRUE(Bytes(f) == TByteBuilder().i32(0).f64(9.1).f64(0).u8(255).zeros(40).f64(0.25).u8(255).zeros(32).f64(0.5)
                                .u8(0).b);

    // Cleared eccentricity record: mode 0, zeros, judge flags 255.
    TKeisanEccentData d(0);
    // Moves two fields away from their cleared state, a stiffness to 5 and a flag to 0, so that
    // Clear has something to undo.
    d.SetStiffness(1, 5), d.SetSeismicJudgeOk(0, 0);
    d.Clear();
    TByteBuilder dec;
    // One block of reduction ratios: its mode and five doubles, 44 bytes. Six of these are placed
    // into the record below.
    dec.i32(0).zeros(40);
    TByteBuilder data;
    // The 26 * 16 bytes are 26 pairs, one double per sense. With the 7 and 14 pairs further on,
    // six ratio blocks and four flags, the record comes to 1064 bytes.
    data.i32(0).zeros(40 + 26 * 16).raw(dec.b).raw(dec.b).u8(255).u8(255).zeros(7 * 16).raw(dec.b).raw(dec.b);
    data.u8(255).u8(255).raw(dec.b).raw(dec.b).zeros(14 * 16);
    EXPECT_TRUE(Bytes(d) == data.b);

    // Girth-beam joint without hardware: four empty index lists and four empty name lists.
    TKeisanColmSideBeam beam(1);
    beam.SetBeamOfsIndex(2000003), beam.SetCondition("A"), beam.SetJointKind(-1), beam.SetJudgeValue(0.5);
    TByteBuilder bb;
    bb.i32(1).i32(2000003).str("A").f64(0).i32(-1).str("").str("");
    // Eight zero counts stand for the four index lists and the four name lists.
    for (int g = 0; g < 8; ++g) bb.i32(0);
    bb.f64(0).f64(0.5).u8(0);
    EXPECT_TRUE(Bytes(beam) == bb.b);
}

// Each setter rounds at a place of its own, and the mode of the record decides the direction: 0 to
// the nearest, 1 up, 2 down.
TEST(KeisanResultRecords, SettersRoundAtTheirDigitWithTheRecordsMode) {
    struct TCase {
        int32_t Mode;
        // In is the raw input; the other columns are the values expected after storing it through
        // four setters of different precision. In the last row -2.5 becomes -3 without decimals,
        // so a half goes away from zero.
        double In, Ai, Qi, Weight, Position;
    };
    // Ai -4 keeps 3 decimals, Qi -1 none, seismic weight -3 two, position -6 five.
    const TCase cases[] = {
        {0, 1.234567, 1.235, 1, 1.23, 1.23457},
        {1, 1.234561, 1.235, 2, 1.24, 1.23457},
        {2, 1.234569, 1.234, 1, 1.23, 1.23456},
        {0, -2.5, -2.5, -3, -2.5, -2.5},
    };
    for (const TCase& c : cases) {
        // Adds the mode to the message of a failing check, since the rows share the same lines
        // below.
        SCOPED_TRACE(c.Mode);
        TKeisanAi ai(c.Mode);
        ai.SetAi(1, c.In);
        ai.SetQi(1, c.In);
        EXPECT_DOUBLE_EQ(ai.GetAi(1), c.Ai);
        EXPECT_DOUBLE_EQ(ai.GetQi(1), c.Qi);
        TKeisanEccentData e(c.Mode);
        e.SetSeismicWeight(c.In);
        EXPECT_DOUBLE_EQ(e.SeismicWeight, c.Weight);
        e.SetDriftAngle(0, c.In);
        EXPECT_EQ(e.GetDriftAngle(0), c.In);  // stored unrounded
        TKeisanWallCompTori t(c.Mode);
        t.SetPosition(c.In);
        EXPECT_DOUBLE_EQ(t.Position, c.Position);
    }
    // The wind record hands its mode to its faces; the eccentricity data keeps its reduction ratios'.
    TKeisanWindCa w;
    // Set on the parent, then seen in a face: 0.1234569 is cut to five decimals, 0.12345, where
    // rounding to the nearest would give 0.12346.
    w.SetRoundingMode(2);
    w.GetFaceData(3)->SetKz(5, 0.1234569);
    EXPECT_DOUBLE_EQ(w.GetFaceData(3)->GetKz(5), 0.12345);
    TKeisanEccentData d(0);
    // The nested ratios were built with mode 0 and stay there: 0.12341 becomes 0.123, while mode 1
    // would have given 0.124.
    d.SetRoundingMode(1);
    d.GetWindBearQDec(1)->SetValue(1, 0.12341);
    EXPECT_DOUBLE_EQ(d.GetWindBearQDec(1)->GetValue(1), 0.123);
    // A mode out of range is not noticed when the record is built; the first setter that rounds
    // raises.
    TKeisanAi bad(256);
    EXPECT_THROW(bad.SetCo(1), ERangeError);
}

// Goes one step past the ends of the index ranges. The lower end differs between records, so every
// accessor has to check its own range and must not rely on a common one.
TEST(KeisanResultRecords, IndexesOutsideTheirRangesRaise) {
    TKeisanMain k;
    EXPECT_THROW(k.Eccent.GetDataX(0), ERangeError);
    EXPECT_THROW(k.Eccent.GetDataY(1)->GetStiffness(2), ERangeError);
    EXPECT_THROW(k.Eccent.GetDataY(1)->GetSeismicBearQDec(1)->GetValue(6), ERangeError);
    EXPECT_THROW(k.Ai.GetAi(6), ERangeError);
    // The valid 0 beside the refused 6 shows that this array starts at 0; most storey lists around
    // it refuse 0.
    EXPECT_EQ(k.Ai.GetAi(0), 0);
    EXPECT_THROW(k.Wind.GetFaceData(4), ERangeError);
    EXPECT_THROW(k.Wind.GetFaceData(0)->GetKz(0), ERangeError);
    EXPECT_THROW(k.WallComp.GetExistWallY(6), ERangeError);
    EXPECT_THROW(k.WallComp.GetWallLinesX(0), ERangeError);
    EXPECT_THROW(k.Balance.GetBalanceY(6), ERangeError);
    // Attic areas accept 1 to 6, so both neighbours of the range raise.
    EXPECT_THROW(k.Balance.GetBalanceY(1)->PlusSide->GetAtticArea(0), ERangeError);
    EXPECT_THROW(k.Balance.GetBalanceY(1)->PlusSide->GetAtticArea(7), ERangeError);
    EXPECT_THROW(k.StreetCalc.GetLinesX(6), ERangeError);
    EXPECT_THROW(k.SectionCalc.GetSpansY(0), ERangeError);
    // Diaphragm areas belong to levels 2 to 6; level 1 is refused although storey 1 is valid
    // elsewhere.
    EXPECT_THROW(k.WallCompEffic.GetDiaphragmArea(1), ERangeError);
    EXPECT_THROW(k.WallCompEffic.GetDiaphragmArea(7), ERangeError);
    EXPECT_THROW(k.WallLine.GetListY(0), ERangeError);
    EXPECT_THROW(k.FlplPower.GetStoreyData(6), ERangeError);
    EXPECT_THROW(k.FallMoment.GetStoreyHeight(0), ERangeError);
    // Two axes, 0 and 1; the third does not exist.
    EXPECT_THROW(k.FallMoment.GetCentroid(2), ERangeError);
    TKeisanNValueData n(0);
    EXPECT_THROW(n.GetShiku(2), ERangeError);
    TBorderBeamQJiku frame(0);
    EXPECT_THROW(frame.GetStoreyData(6), ERangeError);
    // Judge flags of a cleared eccentricity record read true.
    EXPECT_EQ(k.Eccent.GetDataY(3)->GetWindJudgeOk(1), 255);
}

TEST(KeisanResultRecords, SortsAreStableAndNeverOverflow) {
    // Positions: equal ones keep their order, a NaN goes last, no tolerance.
    TList_KeisanWallCompTori lines;
    const double positions[] = {2.0, std::numeric_limits<double>::quiet_NaN(), 1.0, 2.0, 1.0000001, -3.0};
    for (size_t i = 0; i < std::size(positions); ++i) {
        auto l = std::make_unique<TKeisanWallCompTori>(0);
        // Written to the field directly. The setter would round 1.0000001 to 1 at five decimals,
        // and the check that the sort has no tolerance would lose its meaning.
        l->Position = positions[i];
        // Carries the original index along, so the order after sorting can be read from the lines
        // themselves.
        l->ExistWall = static_cast<double>(i);
        lines.Add(std::move(l));
    }
    lines.Sort();
    // -3 comes first, then 1 and 1.0000001, then the two 2s with index 0 before 3, and the NaN at
    // the end.
    const double expected[] = {5, 2, 4, 0, 3, 1};  // original indexes
    for (int i = 0; i < lines.Count(); ++i) EXPECT_EQ(lines.GetItem(i)->ExistWall, expected[i]) << i;

    // Column numbers far apart: a difference would overflow.
    TList_KeisanNValue nvalues;
    // INT_MIN - INT_MAX does not fit into 32 bits, so a comparison by subtraction would give a
    // wrong sign or undefined behaviour. The sort has to compare the numbers.
    for (int32_t id : {INT_MAX, INT_MIN, 0, -1, INT_MAX - 1}) {
        auto n = std::make_unique<TKeisanNValue>(0);
        n->ColumnIndex = id;
        nvalues.Add(std::move(n));
    }
    nvalues.Sort();
    const int32_t sorted[] = {INT_MIN, -1, 0, INT_MAX - 1, INT_MAX};
    for (int i = 0; i < nvalues.Count(); ++i) EXPECT_EQ(nvalues.GetItem(i)->ColumnIndex, sorted[i]);
    EXPECT_EQ(nvalues.IndexOfId(12345), -1);
    // The search returns the position in the sorted list, not the number that was looked for.
    EXPECT_EQ(nvalues.IndexOfId(0), 2);

    TList_BorderBeamQJiku frames;
    for (double p : {5.0, 1.0, 5.0}) {
        auto f = std::make_unique<TBorderBeamQJiku>(0);
        f->Position = p;
        // Count is read before the frame is added, so the frames are marked 0, 1 and 2; the two at
        // position 5 must come out as 0 and then 2.
        f->GetStoreyData(1)->SumL = static_cast<double>(frames.Count());
        frames.Add(std::move(f));
    }
    frames.Sort();
    EXPECT_EQ(frames.GetItem(0)->Position, 1.0);
    EXPECT_EQ(frames.GetItem(1)->GetStoreyData(1)->SumL, 0);
    EXPECT_EQ(frames.GetItem(2)->GetStoreyData(1)->SumL, 2);
}

// Clear gives an end its working defaults, which are not all zero: the exponent becomes 1, indexes
// become -1 and the flags checked here become 255.
TEST(KeisanResultRecords, BeamJointEndsClearToTheirDefaults) {
    TBeamJoint j(0);
    EXPECT_EQ(j.GetEndData(0), j.EndMinus.get());
    EXPECT_THROW(j.GetEndData(2), ERangeError);
    TBeamJointData& d = *j.EndPlus;
    // Moves several fields off their defaults first; otherwise Clear could do nothing and still
    // pass.
    d.SetShearOk(6, 0), d.SetTensionOk(1, 0), d.StrapBolts.Add(3), d.SetExponentN(2);
    d.Clear();
    EXPECT_EQ(d.ExponentN, 1.0);
    EXPECT_EQ(d.SectionIndex, -1);
    EXPECT_EQ(d.BraceWall, -1);
    EXPECT_EQ(d.IndependentFlag, 255);
    EXPECT_EQ(d.GetShearOk(6), 255);
    EXPECT_EQ(d.GetTensionShearOk(0), 255);
    EXPECT_EQ(d.StrapBolts.Count(), 0);
    EXPECT_THROW(d.GetShearOk(7), ERangeError);
    TTukaJoint t(0);
    EXPECT_THROW(t.SetJointKind(2, -1), ERangeError);
    TList_BeamJoint list;
    // The id 7 occurs twice, and the search returns the first of them.
    for (int32_t id : {5, 7, 7}) {
        auto b = std::make_unique<TBeamJoint>(0);
        b->OfsIndex = id;
        list.Add(std::move(b));
    }
    EXPECT_EQ(list.IndexOfId(7), 1);
    EXPECT_EQ(list.IndexOfId(8), -1);
}

// Covers the list of load entries with its numbering and order, the copy rules of an entry, the
// position list and the bytes of the bearing check.
TEST(KeisanResultRecords, LoadEntries) {
    TList_DSanteiLoadInfo loads;
    // Numbering starts at 0 in an empty list.
    EXPECT_EQ(loads.NextNumber(), 0);
    const double pos[][2] = {{500, 900}, {100, 300}, {500, 700}, {100, 300}};
    int32_t n = 0;
    for (const auto& p : pos) {
        auto l = std::make_unique<TDSanteiLoadInfo>(0);
        // The entries get the numbers 0, 5, 2 and 0. The next free number is the highest plus one,
        // 6, and not the count of 4. The source id is assigned afterwards, because it advances n.
        l->SetPosMinus(p[0]), l->SetPosPlus(p[1]), l->SetNumber(n == 1 ? 5 : n == 2 ? 2 : 0);
        l->SetSourceId(n++);
        loads.Add(std::move(l));
    }
    EXPECT_EQ(loads.NextNumber(), 6);
    loads.Sort();
    // Sorted by the minus position and then by the plus position: 100/300 twice in their old order
    // (1, 3), then 500/700 (2) and 500/900 (0).
    const int32_t order[] = {1, 3, 2, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(loads.GetItem(i)->SourceId, order[i]) << i;

    TDSanteiLoadInfo a(1), b(2);
    a.SetDeadLoadG(12.345), a.SetCaseLoad2(6, 7.5), a.SetLoadType(4);
    // Assign copies the stored values but not the mode: b stays at 2, so later setters on b still
    // round down.
    b.Assign(a);
    EXPECT_EQ(b.RoundingMode, 2);
    EXPECT_EQ(b.DeadLoadG, 12.35);  // rounded up by a's mode on store
    EXPECT_EQ(b.GetCaseLoad2(6), 7.5);
    // Ids and numbers go to -1, because 0 is a valid number for a load; loads go to 0 and the mode
    // stays.
    b.Clear();
    EXPECT_EQ(b.SourceId, -1);
    EXPECT_EQ(b.Number, -1);
    EXPECT_EQ(b.GetCaseLoad2(6), 0);
    EXPECT_EQ(b.RoundingMode, 2);

    TList_LoadLineSpaceInfo spaces;
    for (double p : {100.0000001, 100.0}) {
        auto sp = std::make_unique<TLoadLineSpaceInfo>();
        sp->SetPos(p);
        spaces.Add(std::move(sp));
    }
    // Positions are stored unrounded and compared exactly, so 100.0000001 is passed over and the
    // second item is found. The sort separates the two in the same way.
    EXPECT_EQ(spaces.IndexOfPos(100.0), 1);
    spaces.Sort();
    EXPECT_EQ(spaces.GetItem(0)->Pos, 100.0);

    // Bearing check bytes from the layout: 3 ints, 5 doubles, 7, 1, 7, 7 doubles, 7 flags.
    TDSanteiInto into(0);
    into.SetTargetIndex(2), into.SetTargetOfsIndex(7000004), into.SetSnowLoad(50), into.SetContactArea(1200);
    into.SetJudgeOk(3, 255);
    TByteBuilder e;
    // 50 is the fifth double after the three integers, 1200 the eighth after that. The flag for
    // case 3 has three zero bytes on either side.
    e.i32(0).i32(2).i32(7000004).zeros(32).f64(50).zeros(56).f64(1200).zeros(112).zeros(3).u8(255).zeros(3);
    EXPECT_TRUE(Bytes(into) == e.b);
}

TEST(KeisanResultRecords, WallLineHelpers) {
    TKeisanStreetData d(0);
    d.GetVertElevAreaNo(1)->Add(7);
    d.GetSlopeElevAreaNo(1)->Add(3);
    d.GetSlopeElevAreaNo(1)->Add(5);
    // The vertical and the sloping area numbers of a sense are merged into one ascending text, so
    // 7 comes last although its list was filled first.
    EXPECT_EQ(d.GetIdListText(1, ","), "3,5,7");
    EXPECT_EQ(d.GetIdListText(0, ","), "");
    EXPECT_THROW(d.GetIdListText(2, ","), ERangeError);

    TList_KeisanStreetData lines;
    for (int i = 0; i < 2; ++i) {
        auto l = std::make_unique<TKeisanStreetData>(0);
        l->ObliqueWalls.Add(4);
        lines.Add(std::move(l));
    }
    // Counts the lines that hold the wall, two here, and not the position of the first one.
    EXPECT_EQ(lines.CountContaining(4), 2);
    EXPECT_EQ(lines.CountContaining(5), 0);

    TKeisanSectionData span(0);
    span.AddRoomDepthPlus(1.25);
    span.AddToRoomDepthPlus(0, 0.1234567);
    // 1.25 + 0.1234567 is 1.3734567, rounded to five decimals on store.
    EXPECT_DOUBLE_EQ(span.RoomDepthPlus.GetItem(0), 1.37346);
    // Adding to a place that does not exist raises and does not create it; the list has to be
    // extended with its Add function first.
    EXPECT_ANY_THROW(span.AddToRoofDepthMinus(0, 1));

    TKeisanNValueData n(0);
    // Returns the position of the new pair, and the ratio is kept to five decimals.
    EXPECT_EQ(n.AddLowerTarget(12, 0.33333333), 0);
    EXPECT_EQ(n.AddLowerTarget(14, 0.5), 1);
    EXPECT_DOUBLE_EQ(n.LowerRatios.GetItem(0), 0.33333);
    EXPECT_EQ(n.IndexOfWallId(14), 1);
    EXPECT_EQ(n.IndexOfWallId(15), -1);
    TList_KeisanNValueData storeys;
    for (uint8_t s : {1, 2, 2}) {
        auto item = std::make_unique<TKeisanNValueData>(0);
        item->Storey = s;
        storeys.Add(std::move(item));
    }
    // The search looks at the storey of the items and returns the first match when a storey occurs
    // twice.
    EXPECT_EQ(storeys.IndexOfKind(2), 1);
    EXPECT_EQ(storeys.IndexOfKind(3), -1);
}

TEST(KeisanResultRecords, OlderWallLinesHaveNoObliqueWalls) {
    TKeisanStreetData d(0);
    d.ObliqueWalls.Add(9);
    std::string bytes = Bytes(d);
    // The last list (one item) is not in a 10005 file.
    const std::string older = bytes.substr(0, bytes.size() - 8);
    TKeisanStreetData back(0);
    // An entry from before the load. Version 10005 has no such list, so the loader must empty it
    // and not keep the 1.
    back.ObliqueWalls.Add(1);
    LoadBytes(back, older, 10005);
    EXPECT_EQ(back.ObliqueWalls.Count(), 0);
    LoadBytes(back, bytes, 10006);
    EXPECT_EQ(back.ObliqueWalls.GetItem(0), 9);
}

// A count or length that comes from the stream has to be checked against the bytes that are left
// before memory is reserved for it. Three places are damaged in turn, then a whole file is cut
// short.
TEST(KeisanResultRecords, DamagedCountsAreRefusedBeforeAllocating) {
    // A wall-line count far beyond the stream in the wall-quantity section.
    TKeisanWallComp w;
    std::string bytes = Bytes(w);
    // The offset skips the mode and the 168 bytes of leading values, so the first list count is
    // overwritten with the largest positive 32-bit number.
    std::memcpy(bytes.data() + 4 + 168, "\xFF\xFF\xFF\x7F", 4);
    TKeisanWallComp back;
    TMemoryStream s(bytes);
    EXPECT_THROW(back.LoadFromStream(cKeisanFileVersion, s), Exception);

    // An index list count beyond the stream in a balance zone.
    TKeisanBalancePlusMnus z(0);
    bytes = Bytes(z);
    // The offset passes the mode, three doubles, six attic areas and four doubles, 108 bytes in
    // all, and lands on the count of the index list. memcpy is given the length because the
    // pattern contains zero bytes.
    std::memcpy(bytes.data() + 4 + 8 * 3 + 48 + 8 * 4, "\x00\x00\x00\x40", 4);
    TMemoryStream zs(bytes);
    EXPECT_THROW(z.LoadFromStream(cKeisanFileVersion, zs), Exception);

    // A string length beyond the stream in a performance-indication storey.
    TKeisanWallCompEfficData d;
    bytes = Bytes(d);
    // The text comes right after the mode, so its length sits at offset 4.
    std::memcpy(bytes.data() + 4, "\x00\x00\x00\x70", 4);
    TMemoryStream ds(bytes);
    EXPECT_THROW(d.LoadFromStream(cKeisanFileVersion, ds), Exception);

    // Through the root: the file loads as not calculated with the message.
    TKeisanMain k;
    k.SetCalculated(255);
    FillResults(k);
    std::string file = k.SaveToBytes();
    // The cut falls at the end of the file, after many sections that are still intact.
    file.resize(file.size() - 300);
    // Clears the dialog record so that the count below covers this load alone.
    ScriptedDialogs().Reset();
    TKeisanMain damaged;
    // At the level of the root a damaged file is no exception for the caller: the load returns
    // false and shows one message.
    EXPECT_FALSE(damaged.LoadFromBytes(file));
    EXPECT_EQ(damaged.Calculated, 0);
    // Nothing of a partly read file may remain. Lists near the start and the end of the tree are
    // both empty, and the calculated mark is off.
    EXPECT_EQ(damaged.NValues.Count(), 0);
    EXPECT_EQ(damaged.WallComp.GetWallLinesX(1)->Count(), 0);
    EXPECT_EQ(ScriptedDialogs().Count(), 1);
    // Leaves no recorded dialog behind for the tests that run after this one.
    ScriptedDialogs().Reset();
}

}  // namespace

}  // namespace keisan_result_records_test
