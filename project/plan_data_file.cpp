/*
 * Carries the plan model between its file image and memory. A read runs from the header check
 * through TPlanBodyReader to TakeOverPlanParts, with the fresh model installed as the current one
 * while the sections are decoded. Reader and writer both walk SerialisedListPasses() and put the
 * numbered record tables in front of three of those passes, so TablesBefore and the tablesBefore
 * lambda of PlanDataImage must name the same sections in the same order. The reader leaves out
 * tables by file version, while the writer has one layout. Reading reports its outcome as a result
 * byte and in the optional load state.
 */
#include "project/plan_data_file.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <span>
#include <new>
#include <utility>

#include "core/text/data_file_header.h"
#include "core/paths/program_paths.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/serialised_lists.h"
#include "model/tables/strip_plates.h"
#include "platform/byte_reader.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "project/plan_data_legacy.h"
#include "project/plan_data_records.h"

const char* const cPlanDataFileName = "PlanData.prs";

namespace {

std::string PlanDataPath(std::string_view folder) {
    return IncludeTrailingPathDelimiter(folder) + cPlanDataFileName;
}

// Element kind that selects a table section of 2..20 (-1: always skipped).
int SectionKind(int section) {
    // Sections 2, 3 and 4 share kind 0, so they are read or skipped together. A section without a
    // case, such as 19, gets -1.
    switch (section) {
        case 2: case 3: case 4: return 0;
        case 5: return 1;
        case 6: return 2;
        case 7: return 86;
        case 8: return 88;
        case 9: return 89;
        case 10: return 90;
        case 11: return 91;
        case 12: return 92;
        case 13: return 93;
        case 14: return 94;
        case 15: return 95;
        case 16: return 96;
        case 17: return 97;
        case 18: return 102;
        case 20: return 80;
        default: return -1;
    }
}

// Installs a model as the program-wide one for the life of the object, so
// the conversions that reach through Model() work on the fresh model.
class TModelSwitch {
public:
    // SetModel hands back the model it replaces, and the destructor puts that one back, also when
    // an exception leaves the scope.
    explicit TModelSwitch(BuildingModel* m) : fPrev(SetModel(m)) {}
    ~TModelSwitch() { SetModel(fPrev); }
    TModelSwitch(const TModelSwitch&) = delete;
    TModelSwitch& operator=(const TModelSwitch&) = delete;

private:
    BuildingModel* fPrev;
};

// Moves what the plan file holds from a freshly read model into the target.
void TakeOverPlanParts(BuildingModel& to, TPlanCoreLists& toCore, BuildingModel& from, TPlanCoreLists& fromCore) {
    TList_Tanzaku unusedPlates;  // the joint data file's, not the plan file's
    using std::swap;
    // Swapping leaves the old contents in the source model, which ReadPlanFrom destroys on return.
    // A table added to the plan file needs a line here too, or it is read and then dropped with
    // the fresh model.
    swap(to.Rooms, from.Rooms);
    swap(to.Grids, from.Grids);
    swap(to.AxisPosX, from.AxisPosX);
    swap(to.AxisPosY, from.AxisPosY);
    swap(to.AxisLines, from.AxisLines);
    swap(to.Columns, from.Columns);
    swap(to.Beams, from.Beams);
    swap(to.Sills, from.Sills);
    swap(to.Sleepers, from.Sleepers);
    swap(to.NunoKiso, from.NunoKiso);
    swap(to.BetaKiso, from.BetaKiso);
    swap(to.KisoBlocks, from.KisoBlocks);
    swap(to.Dampers, from.Dampers);
    swap(to.KisoTuka, from.KisoTuka);
    swap(to.GroundBeams, from.GroundBeams);
    swap(to.Joists, from.Joists);
    swap(to.JoistLedgers, from.JoistLedgers);
    swap(to.Floors, from.Floors);
    swap(to.FloorOpenings, from.FloorOpenings);
    swap(to.FloorSpacers, from.FloorSpacers);
    swap(to.Walls, from.Walls);
    swap(to.Hagara, from.Hagara);
    swap(to.Openings, from.Openings);
    swap(to.NukiInfo, from.NukiInfo);
    swap(to.Nuki, from.Nuki);
    swap(to.KerabaAreas, from.KerabaAreas);
    swap(to.HoldDowns, from.HoldDowns);
    swap(to.DummyMembers, from.DummyMembers);
    swap(to.WallGrooves, from.WallGrooves);
    swap(to.Canopies, from.Canopies);
    swap(to.OpeningFrames, from.OpeningFrames);
    swap(to.TempGrids, from.TempGrids);
    swap(to.Perimeters, from.Perimeters);
    swap(to.Annotations, from.Annotations);

    TSerialisedLists a{to.Lists, toCore, unusedPlates};
    TSerialisedLists b{from.Lists, fromCore, unusedPlates};
    // Chosen by what the writer saves, not by what the file held: a list that is read from an
    // older file but no longer written stays behind in the source.
    for (const TListPassInfo& p : SerialisedListPasses())
        if (PlanFileWritesPass(p)) TakeOverListOfPass(p.Pass, a, b);

    // When kind 83 was not selected this changes nothing, because ReadPlanFrom had given the fresh
    // model the target's own grid.
    to.PlanGrid = from.PlanGrid;
    to.FixID = from.FixID;  // a copy of the target's, with the level-record counter rebuilt
    // Address caches keyed by table blocks must not outlive the old blocks.
    for (auto& cache : to.IdCaches) cache = BuildingModel::TIdCache{};
}

// The section sequence of a read. Throws on a damaged file.
struct TPlanBodyReader {
    TReadAheadStream& In;
    BuildingModel& M;
    TPlanCoreLists& Lists;
    const TElementKindSet& Kinds;
    TStringList& Remap;
    // A copy private to the reader. Table reads may set notices in it, so ReadPlanFrom fetches it
    // back after Run.
    TPlanReadContext Ctx;
    bool Converted;

    // Runs a list's stream load at the position; it must end within the file.
    template <class F>
    void List(F load) {
        load(static_cast<TStream&>(In));
        if (In.Pos() > In.Length()) throw EByteRangeError("ファイルの終わりを越えています");
    }

    void Table(int section) { ReadPlanTable(section, M, In, Ctx); }
    // A file older than the given version has no bytes at all for the section, not even an empty
    // frame, so nothing may be skipped. Version 10005, for example, has 29, 30 and 31 but not 32
    // and 33.
    void GatedTable(int section, int32_t since) {
        if (Ctx.Version >= since) Table(section);
    }

    void GridSetting() {
        int32_t len;
        std::memcpy(&len, PlanBytes(In, 4), 4);
        In.Skip(4);
        // The sign is tested first, since a negative length cast to size_t would become a huge
        // number. The length must be known to fit before that many bytes are asked for.
        if (len < 0 || static_cast<size_t>(len) > In.Left()) PlanDataCorrupt("グリッド設定の長さが正しくありません");
        // A view onto the stream's bytes, not a copy, which is why the stream moves on only after
        // the last value has been taken.
        TByteReader C(std::span<const uint8_t>(PlanBytes(In, static_cast<size_t>(len)), static_cast<size_t>(len)));
        if (Kinds.Contains(83)) {
            const int32_t v = Ctx.Version;
            M.PlanGrid = TPlanGrid{};
            double vals[4];
            // From 10021 the four values are doubles (32 bytes), before that 32-bit integers (16
            // bytes).
            if (v >= 10021) {
                if (len < 32) PlanDataCorrupt("グリッド設定が短すぎます");
                for (double& d : vals) d = C.F64();
            } else {
                if (len < 16) PlanDataCorrupt("グリッド設定が短すぎます");
                for (double& d : vals) d = C.I32();
            }
            M.PlanGrid.OriginX = vals[0];
            M.PlanGrid.OriginY = vals[1];
            M.PlanGrid.PitchX = vals[2];
            M.PlanGrid.PitchY = vals[3];
        }
        // Skips by the stored length, whatever was used of it: a block of 40 bytes passes with its
        // last 8 ignored, and an unselected one passes unread.
        In.Skip(static_cast<size_t>(len));
    }

    // The record-table sections the file keeps in front of a list pass;
    // false where a file ends there (10083, whose last section, the
    // reinforcing-column list, is dropped on reading).
    bool TablesBefore(TListPass pass) {
        const int32_t v = Ctx.Version;
        switch (pass) {
            case TListPass::SectionMarks:
                for (int section = 2; section <= 18; ++section) {
                    if (!Kinds.Contains(SectionKind(section))) {
                        // Sections carry no index, so an unwanted one still has to be stepped over
                        // or the next would start at the wrong byte.
                        SkipPlanTable(In);
                    } else if (section == 7) {
                        // Combined beams are appended to the beams, so this has to follow section
                        // 6: the IDs given out here must avoid those already in the table.
                        ReadPlanSection(In, [&](TByteReader& c) { ReadLegacyCombinedBeams(M, c, v, Remap); });
                    } else {
                        Table(section);
                    }
                }
                SkipPlanTable(In);  // 19: reserved
                // Section 20 goes to the dimension list among the core lists instead of a record
                // table of the model.
                if (Kinds.Contains(80))
                    ReadPlanSection(In, [&](TByteReader& c) { ReadLegacyDimensions(*Lists.Dimensions, c, v); });
                else
                    SkipPlanTable(In);
                // From here on the tables are read whatever Kinds holds.
                for (int section = 21; section <= 28; ++section) Table(section);
                GatedTable(29, 10002);
                GatedTable(30, 10005);
                GatedTable(31, 10005);
                GatedTable(32, 10006);
                GatedTable(33, 10012);
                return true;
            case TListPass::DXFData:
                GatedTable(35, 10019);
                GatedTable(36, 10020);
                GatedTable(37, 10027);
                return true;
            case TListPass::TsuukiSo:
                GatedTable(60, 10079);
                GatedTable(61, 10092);
                // Version 10083 has section 60 (since 10079) but not 61 (since 10092). Returning
                // false then ends Run before this pass's list and section 65.
                return v != 10083;
            default: return true;
        }
    }

    void Run() {
        const int32_t v = Ctx.Version;
        if (In.Length() < cDataFileHeaderSize) throw EByteRangeError("ファイルの終わりを越えています");
        // The header was only peeked at, so the position is set explicitly to the first byte
        // behind it.
        In.Seek(cDataFileHeaderSize, soBeginning);
        GridSetting();
        TList_Tanzaku unusedPlates;  // the joint data file's
        const TSerialisedLists lists{M.Lists, Lists, unusedPlates};
        for (const TListPassInfo& p : SerialisedListPasses()) {
            // Stands before TablesBefore, so a pass the file does not hold takes its tables with
            // it.
            if (!PlanFileHoldsPass(p, v, Converted)) continue;
            if (!TablesBefore(p.Pass)) return;
            List([&](TStream& s) { LoadListPass(p.Pass, v, lists, s); });
        }
        GatedTable(65, 10105);
    }
};

void SetState(TPlanLoadState* state, Byte result, Integer version, std::string detail) {
    if (!state) return;
    state->Result = result;
    state->Version = version;
    // Relies on the order of the result values: 253 to 255 mean a file exists that was not loaded,
    // while 0 to 2 leave saving open.
    state->SaveBlocked = result >= cPlanReadDamaged;
    state->Detail = std::move(detail);
}

}  // namespace

bool PlanDataExists(std::string_view Folder) { return !Folder.empty() && FileExists(PlanDataPath(Folder)); }

namespace {

// Reads the plan from its bytes into a fresh model and, only when all of it
// has been read, puts that in place of the current plan.
Byte ReadPlanFrom(TReadAheadStream& In, const TElementKindSet& Kinds, TStringList& RemapLines, Integer& Version,
                  TPlanLoadState* State) {
    TDataFileHeaderInfo info;
    // A file shorter than a header is passed on with its real length, and with length 0 when the
    // peek gives no bytes, so ReadDataFileHeader judges it.
    const size_t headBytes = std::min(In.Length(), cDataFileHeaderSize);
    const uint8_t* head = In.Peek(headBytes);
    THeaderCheck check = ReadDataFileHeader(TDataFileKind::Plan, head, head ? headBytes : 0, info);
    if (check == THeaderCheck::Foreign) {
        SetState(State, cPlanReadForeign, 0, "平面データではありません");
        return cPlanReadForeign;
    }
    if (check == THeaderCheck::BadVersion) {
        SetState(State, cPlanReadDamaged, 0, "バージョン番号が数字ではありません");
        return cPlanReadDamaged;
    }

    // Must be fetched before TModelSwitch acts, as Model() returns the fresh model after that.
    BuildingModel& target = Model();
    auto fresh = std::make_unique<BuildingModel>();
    // The conversions look things up in the model they fill, such as level heights when ends of
    // framing members are compared. Of these copies only PlanGrid and FixID are carried back.
    fresh->LevelHeights = target.LevelHeights;
    fresh->Info = target.Info;
    fresh->FloorLevels = target.FloorLevels;
    fresh->ModuleLength = target.ModuleLength;
    fresh->GridSettings = target.GridSettings;
    fresh->PlanGrid = target.PlanGrid;
    fresh->FixID = target.FixID;
    fresh->CalcResults = target.CalcResults;
    fresh->JointNames = target.JointNames;
    TPlanCoreLists lists;
    TStringList remap;
    TPlanReadContext ctx;
    ctx.Version = info.version;
    try {
        // Declared inside the try block, so the target is the current model again before a handler
        // runs and before the parts are taken over.
        TModelSwitch use(fresh.get());
        TPlanBodyReader reader{In, *fresh, lists, Kinds, remap, ctx, info.converted};
        try {
            reader.Run();
        } catch (const EByteRangeError&) {
            // Turns running off the end into the same kind of failure as other damage; the
            // handlers below catch it.
            PlanDataCorrupt("ファイルが途中で終わっています");
        }
        ctx = reader.Ctx;
    } catch (const Exception& e) {
        SetState(State, cPlanReadDamaged, 0, e.Message());
        return cPlanReadDamaged;
    } catch (const std::bad_alloc&) {
        // Comes before std::exception, its base class, which would otherwise catch it with the
        // wrong text. The result still counts as damaged, so nothing is taken over and saving is
        // blocked.
        SetState(State, cPlanReadDamaged, 0, "メモリが足りません");
        return cPlanReadDamaged;
    } catch (const std::exception&) {
        SetState(State, cPlanReadDamaged, 0, "平面データファイルが壊れています");
        return cPlanReadDamaged;
    }

    TakeOverPlanParts(target, target.CoreLists, *fresh, lists);
    // Added only after success, so a failed read leaves the caller's list empty.
    RemapLines.AddStrings(remap);
    // Only the reported number changes for converted data; the sections were decoded by
    // info.version.
    Version = info.converted ? 10076 : info.version;
    Byte result = ctx.GrooveNotice ? cPlanReadGrooveNotice : cPlanReadOk;
    SetState(State, result, Version, "");
    return result;
}

// The file is read a piece at a time, each piece straight after the last
// was taken in (most records are spread from it while it is in the cache).
constexpr size_t kPlanReadAhead = 256 * 1024;

}  // namespace

Byte ReadPlanDataBytes(std::string Bytes, const TElementKindSet& Kinds, TStringList& RemapLines, Integer& Version,
                       TPlanLoadState* State) {
    Version = 0;
    RemapLines.Clear();
    // The stream takes the bytes over: a plan file can be large.
    TReadAheadStream in(std::move(Bytes));
    return ReadPlanFrom(in, Kinds, RemapLines, Version, State);
}

Byte ReadPlanData(const TElementKindSet& Kinds, TStringList& RemapLines, Integer& Version, TPlanLoadState* State) {
    Version = 0;
    RemapLines.Clear();
    // Set first so that the return for an absent file already has its state; later outcomes
    // overwrite it.
    SetState(State, cPlanReadNoFile, 0, "");
    if (!PlanDataExists(gDataDir)) return cPlanReadNoFile;
    std::unique_ptr<TReadAheadStream> in;
    // Guards only the opening. Errors while the sections are decoded are handled in ReadPlanFrom
    // and give a different result.
    try {
        in = std::make_unique<TReadAheadStream>(PlanDataPath(gDataDir), kPlanReadAhead);
    } catch (const Exception& e) {
        SetState(State, cPlanReadCannotOpen, 0, e.Message());
        return cPlanReadCannotOpen;
    } catch (const std::bad_alloc&) {
        SetState(State, cPlanReadCannotOpen, 0, "メモリが足りません");
        return cPlanReadCannotOpen;
    }
    return ReadPlanFrom(*in, Kinds, RemapLines, Version, State);
}

std::string PlanDataImage(BuildingModel& m, const TPlanCoreLists& lists) {
    TMemoryStream s;
    TDataFileHeader header = MakeDataFileHeader(TDataFileKind::Plan);
    s.WriteBuffer(header.data(), static_cast<Int64>(header.size()));
    // The byte length of the four doubles that follow, which GridSetting reads as len.
    s.WriteInt32(32);
    s.WriteDouble(m.PlanGrid.OriginX);
    s.WriteDouble(m.PlanGrid.OriginY);
    s.WriteDouble(m.PlanGrid.PitchX);
    s.WriteDouble(m.PlanGrid.PitchY);
    // A frame with count 0 and record size 0, 8 bytes in all. It keeps the place of a section that
    // has nothing to store, since readers go by position.
    auto emptyTable = [&] {
        s.WriteInt32(0);
        s.WriteInt32(0);
    };
    auto tablesBefore = [&](TListPass pass) {
        switch (pass) {
            case TListPass::SectionMarks:
                for (int section = 2; section <= 18; ++section) {
                    // Reading merges combined beams into the beams, which section 6 has just
                    // written, so section 7 stays empty.
                    if (section == 7) emptyTable();
                    else WritePlanTable(section, m, s);
                }
                emptyTable();  // 19
                emptyTable();  // 20
                for (int section = 21; section <= 33; ++section) WritePlanTable(section, m, s);
                break;
            case TListPass::DXFData:
                for (int section = 35; section <= 37; ++section) WritePlanTable(section, m, s);
                break;
            case TListPass::TsuukiSo:
                WritePlanTable(60, m, s);
                WritePlanTable(61, m, s);
                break;
            default: break;
        }
    };
    const TList_Tanzaku unusedPlates;  // the joint data file's
    const TSerialisedListsView view{m.Lists, lists, unusedPlates};
    for (const TListPassInfo& p : SerialisedListPasses()) {
        if (!PlanFileWritesPass(p)) continue;
        tablesBefore(p.Pass);
        SaveListPass(p.Pass, view, s);
    }
    // Stands behind the last list, where Run looks for it.
    WritePlanTable(65, m, s);
    return s.Bytes();
}

Byte WritePlanData() {
    if (gDataDir.empty()) throw EInOutError("物件フォルダが決まっていないため平面データを保存できません");
    BuildingModel& m = Model();
    // The whole image is built before the disk is touched, so a failure while building it leaves
    // the existing file alone.
    TMemoryStream image(PlanDataImage(m, m.CoreLists));
    image.SaveToFile(PlanDataPath(gDataDir));
    return 1;
}

std::string PlanReadMessage(Byte Result) {
    switch (Result) {
        case cPlanReadGrooveNotice:
            return "ご不便をお掛けして申し訳ございませんが、\n前回バージョンの不具合により、種類が不明なデータが発生したため、\n"
                   "以下のデータを確認してください。\n\n[壁シャクリ] が [ラスシャクリ] として存在\n";
        case cPlanReadDamaged: return "平面データファイルが壊れているため読み込めません";
        case cPlanReadCannotOpen: return "平面データファイルが開けません";
        case cPlanReadForeign: return "平面データがファイルから読み込めません";
        default: return "";
    }
}
