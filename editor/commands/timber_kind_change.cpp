/*
 * Carries the species chosen per category code over to the model. Each secondary member and roof
 * board is mapped from its kind to a category code, that code is looked up in the list, and the
 * record is written back when the species found differs from its own. The panel page fills the
 * list before any record is touched.
 */
#include "editor/commands/timber_kind_change.h"

#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"

namespace {

// The category code whose species a secondary member of a frame kind takes
// (0: never changed).
int32_t CodeOfFrameKind(Byte Kind) {
    switch (Kind) {
        case kFrameMabashira: case kFrameKirizumaMabashira: return 18;
        case kFrameMadoMagusa: return 22;
        case kFrameMadodai: return 23;
        case kFrameHodate: return 24;
        case kFrameMabashiraUke: case kFrameMabashiraUke2: return 29;
        case kFrameSujikai: return 21;
        default: return 0;
    }
}

int32_t CodeOfBoardKind(Byte Kind) {
    switch (Kind) {
        case kKindHanakakushi: return 14;  // 鼻隠し
        case kKindHafuShita: return 27;  // 破風下地板
        default: return 0;
    }
}

}  // namespace

int32_t SpeciesForCode(const TSpeciesChangeList& List, int32_t Code) {
    // The first entry with the code wins; a later duplicate has no effect.
    for (const TSpeciesChange& c : List)
        if (c.Kind == Code) return c.Code;
    return -1;
}

bool ApplySpeciesChange(const TSpeciesChangeList& List) {
    BuildingModel& m = Model();
    bool changed = false;
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        THagaraRec h = m.Hagara[i];
        const int32_t code = CodeOfFrameKind(h.FrameKind);
        // Code 0 skips the lookup, so a list entry of kind 0 cannot reach uncovered members. A
        // kFrameSujikai member looks up code 21; an entry with Kind 21 and Code 5 sets its
        // MatCode1 to 5.
        const int32_t species = code ? SpeciesForCode(List, code) : -1;
        if (species < 0 || h.MatCode1 == species) continue;
        h.MatCode1 = species;
        m.Hagara[i] = h;
        changed = true;
    }
    for (int32_t i = 1; i <= m.RoofBoards.Count(); ++i) {
        TRoofBoardRec b = m.RoofBoards[i];
        const int32_t code = CodeOfBoardKind(b.Kind);
        const int32_t species = code ? SpeciesForCode(List, code) : -1;
        if (species < 0 || b.MaterialCode == species) continue;
        b.MaterialCode = species;
        m.RoofBoards[i] = b;
        changed = true;
    }
    return changed;
}

bool ChangeHagaraSpeciesAll(TPF301Reader& Panel, TPanelCall Call) {
    Call.Caption = "羽柄材樹種一括変換";
    TSpeciesChangeList list;
    if (!Panel.ReadZaisyu_Hg(Call, list)) return false;
    // The result is dropped: true means the page was confirmed, even when no member changed.
    ApplySpeciesChange(list);
    return true;
}
