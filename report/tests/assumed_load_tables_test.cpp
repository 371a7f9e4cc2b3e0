/*
 * Runs the report table filler on one small building and checks the rows for dead loads (kind 57),
 * live loads (58), snow loads (59) and their combinations (61). TLoads builds the building model
 * and the matching calculation results, and Context packs them for the filler. Each kind leaves
 * its rows in a list of its own in the work object, Katei2 to Katei5, so one work object can take
 * several fills. The combinations need the other three kinds to be filled first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/report_work.h"

namespace assumed_load_tables_test {

namespace {

// Only addresses are stored, so the objects passed in must outlive the returned context. Env and
// Work may stay null for the fills here that do not depend on them.
TReportFillContext Context(const TKeisanMain& Main, uint8_t Mode, int32_t Kind, const TKeisanEnv* Env = nullptr,
                           const TDataWorkFile* Work = nullptr) {
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &Main;
    c.Env = Env;
    c.DataWork = Work;
    c.ReportMode = Mode;
    c.TableKind = Kind;
    return c;
}

// A 4/10 roof with finish 600 and purlin 100, a flat roof with a finish
// of 400, a roof face without loads, one 部屋 with ceiling 200 and floor
// 500, a ベランダ with floor 600 and room snow 300, and one opening.
struct TLoads {
    // Inside the struct this member hides the function Model(). It is declared before Root, so the
    // scoped model exists before the results are built and goes away after them.
    TScopedModel Model;
    TKeisanMain Root;
    const double Slope = std::atan(0.4);
    TLoads() {
        auto roof = [&](const char* Finish, double FinishLoad, const char* Purlin, double PurlinLoad, double Angle,
                        double Snow) {
            auto r = std::make_unique<TKeisanRosu>();
            r->FinishLoadName = Finish, r->FinishLoad = FinishLoad;
            r->PurlinLoadName = Purlin, r->PurlinLoad = PurlinLoad;
            // An angle of 0 also sets the rise to 0, so a flat roof is 0/10 and a sloped one 4/10.
            r->SlopeAngle = Angle, r->SlopeRise = Angle > 0 ? 4 : 0, r->SlopeRun = 10;
            r->ShapeFactorMu = 1;
            r->SnowLoad = Snow;
            Root.RoofFaces.Add(std::move(r));
        };
        roof("瓦", 600, "もや", 100, Slope, 900);
        roof("鋼板", 400, "", 0, 0, 0);
        roof("", 0, "", 0, Slope, 0);
        for (const auto& [kind, name] : {std::pair<Byte, const char*>{0, "居間"}, {1, "バルコニー"}}) {
            TRoomRec rec{};
            // IDs count from 1 in order of insertion, so the rooms get 1 and 2, and the RoomIndex
            // values below must match them.
            rec.ID = Model->Rooms.Count() + 1;
            rec.RoomKind = kind;
            rec.AttrText.set(name);
            Model->Rooms.Append(rec);
        }
        auto room = std::make_unique<TKeisanRoom>();
        room->RoomIndex = 1;
        room->CeilingLoadName = "天井板", room->CeilingLoad = 200;
        room->FloorLoadName = "フローリング", room->FloorLoad = 500;
        room->UseName = "住宅";
        room->LiveLoadFloor = 1800, room->LiveLoadBeam = 1300, room->LiveLoadSeismic = 600;
        Root.Rooms.Add(std::move(room));
        auto balcony = std::make_unique<TKeisanRoom>();
        balcony->RoomIndex = 2;
        balcony->FloorLoadName = "防水", balcony->FloorLoad = 600;
        // The balcony is the only room with snow and has no use name or live loads of its own,
        // which the live load and combination tests rely on.
        balcony->SnowLoad = 300;
        Root.Rooms.Add(std::move(balcony));
        TOpeningRec o{};
        o.ID = 1;
        o.LoadOn = 1;
        Model->Openings.Append(o);
        auto open = std::make_unique<TKeisanOpen>();
        open->OpeningIndex = 1;
        open->LoadName = "サッシ", open->Load = 400;
        Root.Openings.Add(std::move(open));
    }
};

TEST(AssumedLoadTables, DeadLoadGroups) {
    TLoads l;
    TKeisanEnv env;
    // The first eight rows must be the same with and without openings. Switching them on only
    // appends a ninth row, of category 13.
    for (const bool openings : {false, true}) {
        SCOPED_TRACE(openings);
        env.OpenKazyu = openings;
        TStatement_Work w;
        FillReportTable(w, Context(l.Root, 1, 57, &env));
        ASSERT_EQ(w.Katei2.Count(), openings ? 9 : 8);
        const TList_Statement_Work_Katei& k = w.Katei2;
        // The sloped roof: 仕上, もや, 合計 (now a subtotal), 1/Cosθ.
        const double corrected = 700 / std::cos(l.Slope);
        // The kind column tells the rows apart: 0 is a component with its load in Value(1), 1 the
        // subtotal, 2 a load that stands alone and goes straight to Value(2), and 3 the
        // slope-corrected total. The flat roof therefore needs one row instead of four, and the
        // face without loads gets no group number.
        const struct {
            int32_t group;
            uint8_t category, head, kind;
            const char* text2;
            double v1, v2;
        } want[] = {{1, 1, 1, 0, "仕上", 600, 0},   {1, 1, 0, 0, "もや", 100, 0},
                    {1, 1, 0, 1, "合計", 0, 700},   {1, 1, 0, 3, "1/Cosθ", 0, corrected},
                    {2, 1, 1, 2, "仕上", 0, 400},   {3, 4, 1, 2, "仕上", 0, 200},
                    {4, 5, 1, 2, "仕上", 0, 500},   {5, 7, 1, 2, "仕上", 0, 600}};
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            const TStatement_Work_Katei& r = *k.GetItem(i);
            EXPECT_EQ(r.Int(1), want[i].group);
            EXPECT_EQ(r.Flag(1), want[i].category);
            EXPECT_EQ(r.Flag(2), want[i].head);
            EXPECT_EQ(r.Flag(3), want[i].kind);
            EXPECT_EQ(r.Text(2), want[i].text2);
            EXPECT_NEAR(r.Value(1), want[i].v1, 1e-9);
            EXPECT_NEAR(r.Value(2), want[i].v2, 1e-9);
        }
        EXPECT_EQ(k.GetItem(0)->Int(5), 4);
        EXPECT_EQ(k.GetItem(3)->Text(3), "4/10勾配");
        EXPECT_EQ(k.GetItem(5)->Text(1), "居間(天井)");
        EXPECT_EQ(k.GetItem(7)->Text(1), "バルコニー(床)");
        if (openings) {
            EXPECT_EQ(k.GetItem(8)->Flag(1), 13);
        }
    }
}

TEST(AssumedLoadTables, LiveAndSnowLoads) {
    TLoads l;
    TStatement_Work w;
    FillReportTable(w, Context(l.Root, 2, 58));
    // Two rooms give one row, because only the first has a use name and live loads.
    ASSERT_EQ(w.Katei3.Count(), 1);
    EXPECT_EQ(w.Katei3.GetItem(0)->Text(1), "住宅");
    EXPECT_EQ(w.Katei3.GetItem(0)->Value(2), 1300);

    FillReportTable(w, Context(l.Root, 2, 59));
    // The room row (the first room with snow) and every roof face.
    ASSERT_EQ(w.Katei4.Count(), 4);
    // The snow row for rooms comes first and takes the balcony's 300, passing over the living
    // room, which has none.
    EXPECT_EQ(w.Katei4.GetItem(0)->Text(1), "なし");
    EXPECT_EQ(w.Katei4.GetItem(0)->Flag(1), 1);
    EXPECT_EQ(w.Katei4.GetItem(0)->Value(3), 300);
    EXPECT_EQ(w.Katei4.GetItem(1)->Text(1), "4/10");
    EXPECT_NEAR(w.Katei4.GetItem(1)->Value(1), std::atan(0.4) * 180 / std::numbers::pi, 1e-12);
    EXPECT_EQ(w.Katei4.GetItem(1)->Value(3), 900);
    // A roof face without snow is still listed with 0, unlike the dead load table, where a face
    // without loads is left out.
    EXPECT_EQ(w.Katei4.GetItem(3)->Value(3), 0);
}

// The whole run: dead, live and snow loads, then their combinations. By
// hand, heavy snow: roof G = 700 / cos θ with S 900 (and 0, 0 for the
// other two faces); 部屋 floor G 500 + (1800, 1300, 600); ベランダ floor
// G 600 with the live loads of 住宅 and the room snow 300.
TEST(AssumedLoadTables, CombinationsOfTheRun) {
    TLoads l;
    TDataWorkFile dw;
    // Heavy snow makes the snow load count in the combinations, and the filler reads it through
    // the project settings given to Context.
    dw.Kouzou.HeavySnow = true;
    TStatement_Work w;
    // The same work object goes through all four fills in this order, because kind 61 combines the
    // rows of the first three.
    for (const int kind : {57, 58, 59, 61}) FillReportTable(w, Context(l.Root, 1, kind, nullptr, &dw));
    const double g = 700 / std::cos(l.Slope);
    ASSERT_EQ(w.Katei5.Count(), 3 + 3 + 1 + 1 + 1);
    const TStatement_Work_Katei& roof = *w.Katei5.GetItem(0);
    EXPECT_NEAR(roof.Value(2), g + 900, 1e-9);
    // The fifth value takes 35 percent of the snow: 0.35 × 900 = 315.
    EXPECT_NEAR(roof.Value(5), g + 315, 1e-9);
    const TStatement_Work_Katei& room = *w.Katei5.GetItem(7);
    EXPECT_EQ(room.Text(1), "居間(床)");
    // Floor load plus live load: 500 + 1800 = 2300 for the floor, and 500 + 600 = 1100 for the
    // seismic case, with no snow in this room.
    EXPECT_NEAR(room.Value(1), 2300, 1e-9);
    EXPECT_NEAR(room.Value(5), 1100, 1e-9);
    const TStatement_Work_Katei& balcony = *w.Katei5.GetItem(8);
    // The balcony starts from 600 + 1800 = 2400, and its snow of 300 raises the second value to
    // 2700. The fifth takes the seismic live load 600 and 0.35 × 300 = 105, giving 1305.
    EXPECT_NEAR(balcony.Value(1), 2400, 1e-9);
    EXPECT_NEAR(balcony.Value(2), 2700, 1e-9);
    EXPECT_NEAR(balcony.Value(5), 600 + 600 + 105, 1e-9);
}

}  // namespace

}  // namespace assumed_load_tables_test
