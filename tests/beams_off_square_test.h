// Beams a hair off square at a 通し柱: each pinned house as its designer
// enters it through the window (the sample as shipped), given its joints,
// then every beam of the 2F floor and of the roof level with an end in a
// 通し柱's square (in a house of 管柱 alone, a 120 corner post's) moved
// alone: turned about its far end by 0.001, 0.01, 0.05, 0.1 and 1 degree,
// or with that end moved 0.05, 0.5 and 2 mm across its line; first as
// drawn, then cut at the post's face with the post's head raised to the
// beam's top where the post stops at the beam's level (a beam butting a
// 通し柱 whose head lies within its depth). An end still butting the post's
// face, or still resting on its head, meets the post as it did drawn
// square, and a beam end butting the side of a beam that runs past the
// corner still meets that side: on 計算ルート 1 the run goes on, no bearing
// record finds no contact (「断面算定めり込み接続面積が0」), and every
// beam-end joint check of the square house is there with its joint.
//
// A beam L long turned by a about its far end moves its end across by
// L sin a and along by L (1 - cos a): 3,640 mm at 1 degree is 63.5 mm
// across, past a 120 post's 60 mm half width, so 1 degree is asked only of
// beams up to 2,730 mm (47.6 mm across, within the square). Along, 2,730 x
// (1 - cos 1 degree) = 0.42 mm, and 2 mm across lengthens a 910 mm beam by
// sqrt(910^2 + 2^2) - 910 = 0.0022 mm. A beam end's required tension is
// the largest of the fixed 3,000 N, the perimeter beam's end moment over
// the span's depth at the end and the brace wall's capacity; the moment
// moves along its span of at least 910 mm by at most 0.42 mm of it, so
// each tension is the square house's within 0.42 / 910 = 0.046 % (taken
// 0.05 %, plus 0.01 N of rounding).
//
// Included by the designer's-day test, whose houses and runs it uses.

class BeamsOffSquare : public PostsOffTheirWalls {
protected:
    struct TEndCheck {
        int32_t JointKind = 0;
        double TN[2] = {};
        uint8_t Ok[2] = {};
    };
    struct TRun {
        bool Calculated = false;
        std::string Said;
        std::vector<std::string> Warned;
        std::map<std::pair<int32_t, int>, TEndCheck> Ends;  // by the member's address and end
    };

    // The house given its joints (仕口[全自動]), then Change, then finished
    // as the designer does: 構造計算[計算] (the N-value hardware answered
    // はい), then 構造計算[計算] on 計算ルート 1. The joint records name the
    // members and hold no place, so the moved beams keep the square house's
    // joints.
    TRun RouteOneEnds(const std::function<void(BuildingModel&)>& Change, const std::string& Folder,
                      const std::string& From) {
        TRun out;
        TOpenSample open;
        OpenTheShippedSample(open, Folder, From);
        if (::testing::Test::HasFatalFailure()) return out;
        JointsThenRouteOneFromTheMenu(open, [&] { Change(Model()); });
        TKeisanMain& results = open.Window->Core().Results();
        out.Calculated = results.Calculated != 0;
        out.Said = ScriptedDialogs().LastText();
        for (const TWarningRow& r : WarningListRows(Model(), open.Window->Core().Warnings()))
            out.Warned.push_back(r.Columns[2] + " " + r.Columns[3]);
        for (int32_t i = 0; i < results.BeamJoints.Count(); ++i) {
            const TBeamJoint& j = *results.BeamJoints.GetItem(i);
            for (int e = 0; e < 2; ++e) {
                const TBeamJointData& d = *j.GetEndData(e);
                if (d.EndConnect == 0) continue;
                TEndCheck& c = out.Ends[{j.OfsIndex, e}];
                c.JointKind = d.JointKind;
                for (int k = 0; k < 2; ++k) c.TN[k] = d.GetRequiredTN(k), c.Ok[k] = d.GetTensionOk(k);
            }
        }
        ClearCalcPhases();
        results.Clear();
        return out;
    }
};

TEST_P(BeamsOffSquare, ABeamAHairOffSquareAtAThroughPostKeepsItsBearingAndItsEndChecks) {
    RoofingProduct();
    const std::string from = SavedHouse();
    ASSERT_FALSE(HasFatalFailure());
    struct TAtPost {
        Integer Beam = 0, Post = 0;
        bool First = true;  // Line.P1 is the end at the post
        double Length = 0;  // mm
    };
    std::vector<TAtPost> beams;
    const auto find = [&](BuildingModel& m) {
        bool through = false;
        for (Integer c = 1; c <= m.Columns.Count() && !through; ++c) {
            const TColmRec col = m.Columns[c];
            through = col.FloorHi - col.FloorLo >= 2;
        }
        for (Integer i = 1; i <= m.Beams.Count(); ++i) {
            const TBeamRec b = m.Beams[i];
            if (b.Floor < 2) continue;
            const TPoint2D p1 = b.Line.P1, p2 = b.Line.P2;
            if (!EqualEps(p1.X, p2.X, 1) && !EqualEps(p1.Y, p2.Y, 1)) continue;
            // A post standing from a storey below the beam's to the beam's
            // level or above (a 通し柱), the end in its square; in a house of
            // 管柱 alone, a 120 corner post whose head stands at the beam's
            // level.
            const auto atPost = [&](TPoint2D e) -> Integer {
                for (Integer c = 1; c <= m.Columns.Count(); ++c) {
                    const TColmRec col = m.Columns[c];
                    if (col.FloorLo >= b.Floor || col.FloorHi < b.Floor) continue;
                    if (through ? col.FloorHi - col.FloorLo < 2
                                : col.FloorHi != b.Floor || !EqualEps(std::fabs(col.Width), 12000, 1))
                        continue;
                    if (std::fabs(e.X - col.Pos.X) <= std::fabs(col.Width) / 2 + 1 &&
                        std::fabs(e.Y - col.Pos.Y) <= std::fabs(col.Depth) / 2 + 1)
                        return c;
                }
                return 0;
            };
            const Integer at1 = atPost(p1), at = at1 ? at1 : atPost(p2);
            if (at) beams.push_back({i, at, at1 != 0, std::hypot(p2.X - p1.X, p2.Y - p1.Y) / 100});
        }
        // The three-storey house's plan is its own mirror both ways, but for
        // the braces' lean: each level's south and west beams are moved, its
        // north and east ones left, which keeps its three levels within the
        // time of a two-storey house's two.
        if (GetParam().Kind == TMovedHouseKind::ThreeStorey) {
            const double x0 = m.AxisPosX[1].Coord, y0 = m.AxisPosY[1].Coord;
            std::set<Byte> levels;
            std::erase_if(beams, [&](const TAtPost& a) {
                const TBeamRec b = m.Beams[a.Beam];
                levels.insert(b.Floor);
                const bool south = EqualEps(b.Line.P1.Y, y0, 1) && EqualEps(b.Line.P2.Y, y0, 1);
                const bool west = EqualEps(b.Line.P1.X, x0, 1) && EqualEps(b.Line.P2.X, x0, 1);
                return !south && !west;
            });
            ASSERT_EQ(levels.size(), 3u) << "the 2F's, the 3F's and the roof level's beams";
            ASSERT_EQ(beams.size(), 6u);
        }
    };
    const TRun drawn = RouteOneEnds(find, "Plain", from);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(drawn.Calculated) << PathToUtf8(drawn.Said);
    ASSERT_GE(beams.size(), 2u) << "the house has too few beams at a 通し柱 or a corner post";
    // The square house's beam ends have their checks, which every move keeps.
    ASSERT_FALSE(drawn.Ends.empty());

    // The beam as drawn, or cut at the post's face with the post's head
    // raised to the beam's top where the post stops at the beam's level: a
    // beam butting a 通し柱 whose head lies within its depth.
    const auto atFace = [](BuildingModel& m, const TAtPost& a) {
        TBeamRec b = m.Beams[a.Beam];
        TColmRec col = m.Columns[a.Post];
        TPoint2D p1 = b.Line.P1, p2 = b.Line.P2;
        TPoint2D& end = a.First ? p1 : p2;
        const TPoint2D far = a.First ? p2 : p1, c = col.Pos;
        const bool alongX = EqualEps(p1.Y, p2.Y, 1);
        const double half = std::fabs(alongX ? col.Width : col.Depth) / 2, len = std::hypot(far.X - c.X, far.Y - c.Y);
        end = {c.X + (far.X - c.X) / len * half, c.Y + (far.Y - c.Y) / len * half};
        b.Line.P1 = p1, b.Line.P2 = p2;
        m.Beams[a.Beam] = b;
        if (col.FloorHi == b.Floor) col.Z2 = b.Z;
        m.Columns[a.Post] = col;
    };
    struct TCase {
        double Degrees = 0;  // turned about the far end
        double Across = 0;   // mm, the end at the post
    };
    int run = 0;
    for (const bool cut : {false, true})
        for (const TAtPost& a : beams) {
            SCOPED_TRACE(testing::Message() << "beam " << a.Beam << (cut ? " cut at the face of post " : " at post ")
                                            << a.Post << " at its " << (a.First ? "first" : "second") << " end");
            const auto shape = [&](BuildingModel& m) {
                if (cut) atFace(m, a);
            };
            const TRun plain = cut ? RouteOneEnds(shape, "Cut" + std::to_string(++run), from) : drawn;
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(plain.Calculated) << PathToUtf8(plain.Said);
            for (const TCase& c : {TCase{0.001, 0}, TCase{0.01, 0}, TCase{0.05, 0}, TCase{0.1, 0}, TCase{1, 0},
                                   TCase{0, 0.05}, TCase{0, 0.5}, TCase{0, 2}}) {
                const double rad = c.Degrees * std::numbers::pi / 180;
                if (a.Length * std::sin(rad) > 47.7) continue;
                SCOPED_TRACE(testing::Message() << "turned " << c.Degrees << " degrees, " << c.Across << " mm across");
                const double sign = ++run % 2 ? -1 : 1;
                const TRun off = RouteOneEnds(
                    [&](BuildingModel& m) {
                        shape(m);
                        TBeamRec b = m.Beams[a.Beam];
                        TPoint2D p1 = b.Line.P1, p2 = b.Line.P2;
                        TPoint2D& end = a.First ? p1 : p2;
                        const TPoint2D far = a.First ? p2 : p1;
                        const double dx = end.X - far.X, dy = end.Y - far.Y, len = std::hypot(dx, dy);
                        const double cs = std::cos(sign * rad), sn = std::sin(sign * rad);
                        end = {far.X + dx * cs - dy * sn - dy / len * sign * c.Across * 100,
                               far.Y + dx * sn + dy * cs + dx / len * sign * c.Across * 100};
                        b.Line.P1 = p1, b.Line.P2 = p2;
                        m.Beams[a.Beam] = b;
                    },
                    "Off" + std::to_string(run), from);
                ASSERT_FALSE(HasFatalFailure());
                std::string rows;
                for (const std::string& r : off.Warned) rows += "\n" + PathToUtf8(r);
                EXPECT_TRUE(off.Calculated) << PathToUtf8(off.Said) << rows;
                if (!off.Calculated) continue;
                for (const std::string& r : off.Warned)
                    EXPECT_EQ(r.find("めり込み接続面積が0"), std::string::npos) << PathToUtf8(r);
                for (const auto& [at, p] : plain.Ends) {
                    SCOPED_TRACE(testing::Message() << "member " << at.first << " end " << at.second);
                    EXPECT_TRUE(off.Ends.count(at)) << "the beam-end check is gone";
                    if (!off.Ends.count(at)) continue;
                    const TEndCheck& q = off.Ends.at(at);
                    EXPECT_EQ(q.JointKind, p.JointKind);
                    for (int k = 0; k < 2; ++k) {
                        EXPECT_NEAR(q.TN[k], p.TN[k], std::fabs(p.TN[k]) * 0.0005 + 0.01) << "sense " << k;
                        EXPECT_EQ(q.Ok[k], p.Ok[k]) << "sense " << k;
                    }
                }
                EXPECT_EQ(off.Ends.size(), plain.Ends.size());
            }
        }
}

// The L-shaped house, whose 120 通し柱 on the south-west and south-east
// corners of its 2F hold the roof level's and the 2F floor's perimeter
// beams.
INSTANTIATE_TEST_SUITE_P(DesignersDayLShaped, BeamsOffSquare, ::testing::Values(LShapedHouse({})),
                         [](const auto& info) { return std::string(info.param.Name); });
// The shipped sample, the house with the lean-to and the void, and the bay
// house, of 管柱 alone: the 2F floor's and the roof level's beams at the
// heads of their 120 corner posts, each house as a suite of its own.
INSTANTIATE_TEST_SUITE_P(DesignersDaySample, BeamsOffSquare, ::testing::Values(SampleHouse()),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(DesignersDayLeanToVoid, BeamsOffSquare, ::testing::Values(LeanToVoidHouse({})),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(DesignersDayBay, BeamsOffSquare, ::testing::Values(BayHouse({})),
                         [](const auto& info) { return std::string(info.param.Name); });
// The three-storey house, of 管柱 alone: the 2F's, the 3F's and the roof
// level's beams at the heads of their 120 corner posts.
INSTANTIATE_TEST_SUITE_P(DesignersDayThreeStorey, BeamsOffSquare, ::testing::Values(ThreeStoreyHouse()),
                         [](const auto& info) { return std::string(info.param.Name); });
