#include "project/level_changes.h"

#include <unordered_map>

#include "core/paths/open_project.h"
#include "core/paths/program_paths.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/dialogs.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/exceptions.h"
#include "project/building_info_file.h"
#include "project/project_load_save.h"
#include "platform/service_seams.h"

namespace {

std::function<void()> gRefresh;

struct TOpeningFacts {
    bool beamRef = false;
    bool kind1 = false;
    bool kind2 = false;
    Integer above = 0;
};

}  // namespace

void InstallLevelChangeRefresh(std::function<void()> Refresh) {
    NoteSeam("LevelChangeRefresh", static_cast<bool>(Refresh));
    gRefresh = std::move(Refresh);
}

void CorrectHeightsForLevelChanges(const std::array<Double, 6>& OldBL, const std::array<Double, 6>& NewBL,
                                   const std::array<Double, 5>& OldFL, const std::array<Double, 5>& NewFL) {
    BuildingModel& m = Model();
    // dZ[t], t = 1..7: the change of beam increment t; dW[s], s = 0..6: the
    // change of floor s above beam level s.
    std::array<Double, 8> dZ{};
    std::array<Double, 7> dW{};
    for (int t = 1; t <= 6; ++t) dZ[size_t(t)] = NewBL[size_t(t - 1)] - OldBL[size_t(t - 1)];
    Double sumNewF = 0, sumNewB = 0, sumOldF = 0, sumOldB = 0;
    for (int s = 1; s <= 5; ++s) {
        Double oldF = OldFL[size_t(s - 1)] != 0 ? OldFL[size_t(s - 1)] : OldBL[size_t(s - 1)];
        Double newF = NewFL[size_t(s - 1)] != 0 ? NewFL[size_t(s - 1)] : NewBL[size_t(s - 1)];
        sumNewF += newF;
        sumNewB += NewBL[size_t(s - 1)];
        sumOldF += oldF;
        sumOldB += OldBL[size_t(s - 1)];
        dW[size_t(s)] = (sumNewF - sumNewB) - (sumOldF - sumOldB);
    }

    // Identifiers come from files: a map, not arrays sized by the largest.
    std::unordered_map<Integer, TOpeningFacts> facts;
    for (int32_t i = 1; i <= m.Openings.Count(); ++i) {
        const Integer id = m.Openings[i].ID;  // by value: the records are packed
        facts[id].beamRef = m.Openings[i].HeightBase == 0;
    }
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        Integer owner = m.Hagara[i].OpeningID;
        if (owner < 1) continue;
        if (m.Hagara[i].FrameKind == kFrameMadoMagusa) facts[owner].kind1 = true;
        if (m.Hagara[i].FrameKind == kFrameMadodai) facts[owner].kind2 = true;
    }
    struct TRange {
        Double bottom = 0, top = 0;
    };
    std::vector<TRange> ranges(size_t(m.Openings.Count()) + 1);
    for (int32_t i = 1; i <= m.Openings.Count(); ++i) {
        const TOpeningRec o = m.Openings[i];
        if (o.Level > 6) continue;  // a damaged storey: no range
        OpeningHeightRange(m, o, ranges[size_t(i)].bottom, ranges[size_t(i)].top);
    }
    auto near = [](Double a, Double b) { return a - b <= 1e-4 && b - a <= 1e-4; };
    for (int32_t i = 1; i <= m.Openings.Count(); ++i) {
        const Integer idI = m.Openings[i].ID, wall = m.Openings[i].WallID;
        Double lowestTop = 2147483647.0;
        Integer above = 0;
        for (int32_t j = 1; j <= m.Openings.Count(); ++j) {
            if (j == i || m.Openings[j].WallID != wall) continue;
            const Integer idJ = m.Openings[j].ID;
            const TRange ri = ranges[size_t(i)], rj = ranges[size_t(j)];
            if (i < j && near(rj.bottom, ri.bottom) && near(rj.top, ri.top)) {
                TOpeningFacts &fi = facts[idI], &fj = facts[idJ];
                if (fi.kind1) fj.kind1 = true;
                else if (fj.kind1) fi.kind1 = true;
                if (fi.kind2) fj.kind2 = true;
                else if (fj.kind2) fi.kind2 = true;
            } else if (rj.top > ri.top && rj.top < lowestTop) {
                lowestTop = rj.top;
                above = idJ;
            }
        }
        facts[idI].above = above;
    }
    auto fact = [&](Integer id) {
        auto it = facts.find(id);
        return it == facts.end() ? TOpeningFacts{} : it->second;
    };

    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        THagaraRec h = m.Hagara[i];
        int s = h.FloorLo;
        if (s > 6) continue;  // a damaged storey
        const int key = h.FrameKind * 1000 + h.SubKind;
        const Integer o = h.OpeningID;
        const TOpeningFacts f = o >= 1 ? fact(o) : TOpeningFacts{};
        const Double dz = dZ[size_t(s + 1)], dw = dW[size_t(s)];
        // The storey above moved.
        if (key == 2 || key == 5) h.Z2 -= dz;
        else if ((key == 3000 || key == 3001) && o >= 1 && f.kind1) h.Z2 -= dz;
        else if (key == 8000) {
            h.Z1 += dz;
            h.Z2 += dz;
        }
        // The floor moved against the beam level.
        if ((key == 1000 || key == 2 || key == 2000) && o >= 1 && f.beamRef) h.Z2 += dw;
        else if (key == 5 && f.above >= 1 && fact(f.above).beamRef) h.Z2 += dw;
        else if ((key == 3000 || key == 3001) && o >= 1 && f.beamRef && f.kind1) h.Z2 += dw;
        if ((key == 1000 || key == 1 || key == 5 || key == 2000) && o >= 1 && f.beamRef) h.Z1 += dw;
        else if ((key == 3000 || key == 3001) && o >= 1 && f.beamRef && f.kind2) h.Z1 += dw;
        m.Hagara[i] = h;
    }
    // The posts carry the sill: their heads follow 土台天.
    for (int32_t i = 1; i <= m.KisoTuka.Count(); ++i) {
        TKisoTukaRec k = m.KisoTuka[i];
        k.Z2 += dZ[1];
        m.KisoTuka[i] = k;
    }
}

namespace {

std::string LevelChangeNotSaved(const std::string& ProjectName) {
    return "物件「" + ProjectName +
           "」の階高の変更を保存できませんでした。\n"
           "階高の変更は、建物情報 (" + std::string(cBuildInfoFileName) +
           ") と物件の設定、平面データ、屋根データ、識別番号、計算結果をまとめて書き換えます。"
           "そのどれかが書き込めないため、どのファイルも変更する前のままです。";
}

}  // namespace

bool ApplyLevelChanges(const std::string& ProjectName, const std::array<Double, 6>& OldBL,
                       const std::array<Double, 6>& NewBL, const std::array<Double, 5>& OldFL,
                       const std::array<Double, 5>& NewFL, const TBuildInfoRec* NewInfo,
                       const std::function<void()>& WriteAlongside) {
    if (gDataPath.empty() || ProjectName.empty()) return true;
    TStringList renumbered;
    // The open project is read back also when the change fails: its window
    // never shows the changed project's plan under its own folder.
    auto reopen = [&renumbered] {
        if (!gDataDir.empty()) {
            LoadBuildingInfo();
            LoadProjectData(renumbered);
            if (gRefresh) gRefresh();
        } else {
            ClearBuildingModel();
            ClearRoofData();
            ClearBuildingInfo();
        }
    };
    bool written = false;
    try {
        // Every file of the change goes over its target at the set's
        // commit, or none does: BUILD.DAT never holds levels the plan was
        // not moved to.
        TSafeWriteSet set;
        if (WriteAlongside) WriteAlongside();
        TOpenProjectSwitch changed(gDataPath + ProjectName);
        // The new levels are not on disk before the commit. The results go
        // with the old levels: they are not read against the new ones.
        LoadBuildingInfo(NewInfo);
        IProjectCalcResults* calc = ProjectCalcResults();
        InstallProjectCalcResults(nullptr);
        try {
            LoadProjectData(renumbered);
        } catch (...) {
            InstallProjectCalcResults(calc);
            throw;
        }
        InstallProjectCalcResults(calc);
        CorrectHeightsForLevelChanges(OldBL, NewBL, OldFL, NewFL);
        if (calc) calc->Clear();
        // A project that did not load completely is refused here (with the
        // load's message) rather than written over; a failed write is said
        // by the save.
        written = SaveProjectData(true, true, false);
        if (written) {
            try {
                set.Commit();
            } catch (const Exception& e) {
                MessageDlg(e.Message(), mtError, {mbOK});
                written = false;
            }
        }
    } catch (...) {
        reopen();
        throw;
    }
    reopen();
    if (!written) MessageDlg(LevelChangeNotSaved(ProjectName), mtError, {mbOK});
    return written;
}
