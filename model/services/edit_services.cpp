/*
 * Holds one program-wide pointer per installed part and hands it to the member edits. The setters
 * store the pointer as given, so the object must outlive its installation. The getters that return
 * a reference throw while their pointer is null, which stops an edit at the moment it asks for the
 * part. The optional interface methods have bodies here that only throw, so an implementation that
 * does not override one raises the error when it is called.
 */
#include "model/services/edit_services.h"
#include "platform/service_seams.h"

namespace {
// Null until the matching setter runs. A setter overwrites the pointer without handing back the
// previous one.
IModelJointRules* gJointRules = nullptr;
IModelRoofEngine* gRoofEngine = nullptr;
IModelMachining* gMachining = nullptr;
IModelGeneration* gGeneration = nullptr;
}  // namespace

void SetModelJointRules(IModelJointRules* rules) { NoteSeam("ModelJointRules", rules != nullptr); gJointRules = rules; }
void SetModelRoofEngine(IModelRoofEngine* engine) {
    NoteSeam("ModelRoofEngine", engine != nullptr);
    gRoofEngine = engine;
}
void SetModelMachining(IModelMachining* machining) {
    NoteSeam("ModelMachining", machining != nullptr);
    gMachining = machining;
}
void SetModelGeneration(IModelGeneration* generation) {
    NoteSeam("ModelGeneration", generation != nullptr);
    gGeneration = generation;
}

// The reference is to the installed object itself, so it must not be kept beyond the removal of
// that object.
IModelJointRules& ModelJointRules() {
    if (!gJointRules) throw EServiceNotAvailable("自動仕口の判定が使えません（仕口ルールが組み込まれていません）。");
    return *gJointRules;
}

// For callers that can go on without the rules; they have to test for nullptr, as nothing is
// thrown here.
IModelJointRules* TryModelJointRules() { return gJointRules; }

IModelRoofEngine& ModelRoofEngine() {
    if (!gRoofEngine) throw EServiceNotAvailable("屋根の形状計算が使えません（屋根エンジンが組み込まれていません）。");
    return *gRoofEngine;
}

IModelMachining& ModelMachining() {
    if (!gMachining) throw EServiceNotAvailable("加工データが使えません（加工データ機能が組み込まれていません）。");
    return *gMachining;
}

IModelGeneration& ModelGeneration() {
    if (!gGeneration) throw EServiceNotAvailable("間柱の配置が使えません（部材生成が組み込まれていません）。");
    return *gGeneration;
}

// Runs when the installed rules do not override the method. No parameter is read, so the building
// is untouched when the exception leaves.
void IModelJointRules::ReplaceHagoitaForKinds(BuildingModel&, const TBoltAutoSettings&, const TShikuEndRec&) {
    throw EServiceNotAvailable("仕口ボルトの自動配置が使えません（仕口ボルトの判定が組み込まれていません）。");
}

TColumnEndShortfall IModelJointRules::ColumnEndShortfall(const BuildingModel&, const TKeisanMain&, Integer, bool, int) {
    throw EServiceNotAvailable("柱端の金物の判定が使えません（仕口の判定が組み込まれていません）。");
}

TSideCodeTally IModelJointRules::SetColumnSideCodes(BuildingModel&, Byte) {
    throw EServiceNotAvailable("断熱面の判定が使えません（外周の判定が組み込まれていません）。");
}

bool IModelJointRules::PerimeterSideTest(const BuildingModel&, const TPoint2D&, Byte, Double, Double) {
    throw EServiceNotAvailable("外周の判定が使えません（外周の判定が組み込まれていません）。");
}

// Joint placement comes with the automatic placement; until then a call
// says so before anything changed.
bool IModelJointRules::ResetJointsCommand(BuildingModel&, bool, Integer, const TPoint2D&, TStringList*, Integer,
                                          TKeisanMain&, TList_KeisanWarning&) {
    throw EServiceNotAvailable("仕口・金物の自動配置が使えません（自動配置が組み込まれていません）。");
}

// Throws rather than answering 0, since 0 is one of the ordinary results of a placement.
Integer IModelRoofEngine::PlaceTuka(BuildingModel&, Integer, const TPoint2D&, const TPoint2D&, Integer, Integer,
                                    Integer, Double, Double, Double, Double, Double, Byte, Byte, bool, bool, Byte, Byte,
                                    Byte, Byte, Byte, Integer, const std::string&) {
    throw EServiceNotAvailable("小屋束の配置が使えません（屋根エンジンが組み込まれていません）。");
}

void IModelRoofEngine::UpdateRoofFramingShapes(BuildingModel&) {
    throw EServiceNotAvailable("屋根部材の形状計算が使えません（屋根エンジンが組み込まれていません）。");
}

// The exception leaves the caller's lengths vector as it was passed in.
void IModelMachining::MachiningLengths(const std::vector<Integer>&, std::vector<Double>&) {
    throw EServiceNotAvailable("加工長さが使えません（加工データ機能が組み込まれていません）。");
}
