#include <gtest/gtest.h>

#include "model/building_model.h"
#include "project/load_conversion.h"

namespace {

// A wall of kind 2 with one framing member and one opening, two rafters that
// share identifier 7, one floor.
void Fill(BuildingModel& m) {
    auto* model = &m;
    {
        TWallRec w{};
        w.ID = 5;
        w.WallType = 2;
        model->Walls.Append(w);
        THagaraRec h{};
        h.WallID = 5;
        model->Hagara.Append(h);
        TOpeningRec o{};
        o.ID = 40;
        o.WallID = 5;
        model->Openings.Append(o);
        for (Integer id : {7, 7, 8}) {
            TTaruRec t{};
            t.ID = id;
            model->Taru.Append(t);
        }
        model->FixID.SetCounter(32, 8);
        TFlplRec f{};
        f.ID = 90;
        model->Floors.Append(f);
        TAnnotationRec a{};
        a.Flags = 0xFF;
        model->Annotations.Append(a);
        TWallRec w5{};
        w5.ID = 6;
        w5.WallType = 5;
        model->Walls.Append(w5);
        for (int kind : {4, 2}) {
            TDanNet d;
            d.PieceKind = static_cast<Byte>(kind);
            d.Wall = 6;
            model->Lists.DanNet.Add(d);
        }
    }
}

TEST(LoadConversion, StepsRunOnlyBelowTheirVersions) {
    struct Case {
        Integer plan, roof;
        Integer openingRef;
        Byte subKind;
        Integer floorId;
        Integer secondRafter;
        Cardinal annotationFlags;
        Byte pieceKind;
    };
    const Case cases[] = {
        {10024, 10030, 40, 3, 1, 7, 0, 6},
        {10028, 10019, 0, 3, 1, 9, 0, 6},
        {10029, 10020, 0, 0, 1, 7, 0, 6},
        {10055, 10030, 0, 0, 90, 7, 0xFF, 4},
        {10105, 10030, 0, 0, 90, 7, 0xFF, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.plan) + "/" + std::to_string(c.roof));
        TScopedModel fresh;
        Fill(*fresh);
        ConvertLoadedData(c.plan, c.roof);
        EXPECT_EQ(+fresh->Hagara[1].OpeningID, c.openingRef);
        EXPECT_EQ(+fresh->Hagara[1].SubKind, c.subKind);
        EXPECT_EQ(+fresh->Floors[1].ID, c.floorId);
        EXPECT_EQ(+fresh->Taru[1].ID, 7);
        EXPECT_EQ(+fresh->Taru[2].ID, c.secondRafter);
        EXPECT_EQ(+fresh->Taru[3].ID, 8);
        EXPECT_EQ(+fresh->Annotations[1].Flags, c.annotationFlags);
        EXPECT_EQ(fresh->Lists.DanNet.GetItem(0).PieceKind, c.pieceKind);
        EXPECT_EQ(fresh->Lists.DanNet.GetItem(1).PieceKind, 2);  // kinds outside 3..6 stay
    }
}

}  // namespace
