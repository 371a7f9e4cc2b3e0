// Walls a hair off the beam above them: the shipped sample and the L, the
// lean-to-and-void and the bay houses as their designer enters them
// through the window, every wall of the 1F and the 2F that stands under a
// beam of the floor above with one end moved across its line by 0.05,
// 0.11, 0.5 and 2 mm (the wall on the right of its run one way, the next
// the other way). Each wall still stands under its beam (half its 105 mm
// thickness across is 52.5 mm), so on 計算ルート 1 every wall's clear
// height and multipliers are the unmoved run's. The required tensions move
// only as the moved walls' lengths do: a wall L long with an end d across
// is sqrt(L^2 + d^2) long, a share (sqrt(L^2 + d^2) - L) / L more, under
// 1e-5 for 2 mm on the shortest wall of 455 mm (sqrt(455^2 + 2^2) - 455 =
// 0.0044 mm); a post's tension is a sum of its walls' shares of force, so
// it moves by at most that share of the largest tension at the post.
//
// Included by the designer's-day test, whose houses and runs it uses.

class WallsOffTheirBeams : public PostsOffTheirWalls {
protected:
    struct TWallFigures {
        double ClearHeight = 0, Length = 0, EffMult[2] = {}, Mult46 = 0, Plus[3] = {}, Minus[3] = {};
    };
    struct TRouteOne {
        bool Calculated = false;
        std::string Said;
        std::map<int32_t, TWallFigures> Walls;  // by the model wall's record
        std::vector<std::string> Tensions;
        std::vector<double> TensionValues;  // each post row's eight in turn
    };

    // The house after Change, finished as the designer does: 仕口[全自動]
    // and 構造計算[計算] (the N-value hardware answered はい), then
    // 構造計算[計算] on 計算ルート 1.
    TRouteOne RouteOne(const std::function<void(BuildingModel&)>& Change, const std::string& Folder,
                       const std::string& From, const std::function<void(BuildingModel&)>& AfterRun = {}) {
        TRouteOne out;
        TOpenSample open;
        OpenTheShippedSample(open, Folder, From);
        if (::testing::Test::HasFatalFailure()) return out;
        Change(Model());
        JointsThenRouteOneFromTheMenu(open);
        TKeisanMain& results = open.Window->Core().Results();
        out.Calculated = results.Calculated != 0;
        out.Said = ScriptedDialogs().LastText();
        for (int32_t i = 0; i < results.Walls.Count(); ++i) {
            const TKeisanWall& w = *results.Walls.GetItem(i);
            TWallFigures& f = out.Walls[w.WallIndex];
            f.ClearHeight = w.ClearHeight;
            f.Length = w.Length;
            f.EffMult[0] = w.PanelEffMult1, f.EffMult[1] = w.PanelEffMult2;
            f.Mult46 = w.WallMult46;
            for (int d = 0; d < 3; ++d) f.Plus[d] = w.GetWallMultPlus(d), f.Minus[d] = w.GetWallMultMinus(d);
        }
        if (AfterRun) AfterRun(Model());
        out.Tensions = TensionRows(results);
        for (const auto& j : results.ColmJoints)
            for (const TColmJointData* d : {j->DataX.get(), j->DataY.get()})
                for (const TColmJointDataPM* pm : {d->Plus.get(), d->Minus.get()})
                    for (int k = 0; k < 2; ++k) out.TensionValues.push_back(pm->GetRequiredT(k));
        ClearCalcPhases();
        results.Clear();
        return out;
    }
};

TEST_P(WallsOffTheirBeams, AWallALittleOffParallelToTheBeamAboveKeepsItsMultipliersAndTensions) {
    RoofingProduct();
    const std::string from = SavedHouse();
    ASSERT_FALSE(HasFatalFailure());
    // The walls under a beam of the floor above: both ends within 1 mm of
    // the beam's centre line and overlapping it along the line.
    std::vector<Integer> under;
    const auto find = [&](BuildingModel& m) {
        for (Integer i = 1; i <= m.Walls.Count(); ++i) {
            const TWallRec w = m.Walls[i];
            if (w.FloorLo != 1 && w.FloorLo != 2) continue;
            for (Integer b = 1; b <= m.Beams.Count(); ++b) {
                const TBeamRec beam = m.Beams[b];
                if (beam.Floor != w.FloorLo + 1) continue;
                const TPoint2D a = beam.Line.P1, c = beam.Line.P2;
                const double len = std::hypot(c.X - a.X, c.Y - a.Y);
                if (len <= 0) continue;
                const auto across = [&](TPoint2D p) {
                    return std::fabs((c.X - a.X) * (p.Y - a.Y) - (c.Y - a.Y) * (p.X - a.X)) / len;
                };
                const auto along = [&](TPoint2D p) { return ((c.X - a.X) * (p.X - a.X) + (c.Y - a.Y) * (p.Y - a.Y)) / len; };
                const double s1 = along(w.P1), s2 = along(w.P2);
                if (across(w.P1) > 100 || across(w.P2) > 100 || std::max(s1, s2) <= 0 || std::min(s1, s2) >= len)
                    continue;
                under.push_back(i);
                break;
            }
        }
    };
    const TRouteOne plain = RouteOne(find, "Plain", from);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(plain.Calculated) << PathToUtf8(plain.Said);
    ASSERT_GE(under.size(), 4u) << "the house has too few walls under beams";
    ASSERT_FALSE(plain.TensionValues.empty());

    int run = 0;
    for (const double off : {0.05, 0.11, 0.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << under.size() << " walls under beams, one end each " << off
                                        << " mm across");
        double share = 0;  // the largest share a moved wall's length grew by
        const TRouteOne moved = RouteOne(
            [&](BuildingModel& m) {
                int k = 0;
                for (const Integer i : under) {
                    TWallRec w = m.Walls[i];
                    const double dx = w.P2.X - w.P1.X, dy = w.P2.Y - w.P1.Y, len = std::hypot(dx, dy);
                    const double d = off * 100 * (k % 2 ? -1 : 1);
                    TPoint2D& end = k++ % 2 ? w.P1 : w.P2;
                    end.X += -dy / len * d;
                    end.Y += dx / len * d;
                    share = std::max(share, (std::hypot(len, d) - len) / len);
                    m.Walls[i] = w;
                }
            },
            "Off" + std::to_string(++run), from);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(moved.Calculated) << PathToUtf8(moved.Said);
        EXPECT_LT(share, 1e-5);
        for (const Integer i : under) {
            SCOPED_TRACE(testing::Message() << "wall " << i);
            ASSERT_TRUE(plain.Walls.count(i) && moved.Walls.count(i));
            const TWallFigures &p = plain.Walls.at(i), &q = moved.Walls.at(i);
            EXPECT_EQ(q.ClearHeight, p.ClearHeight);
            EXPECT_EQ(q.Length, p.Length);
            EXPECT_EQ(q.Mult46, p.Mult46);
            for (int f = 0; f < 2; ++f) EXPECT_EQ(q.EffMult[f], p.EffMult[f]) << "face " << f + 1;
            for (int d = 0; d < 3; ++d) {
                EXPECT_EQ(q.Plus[d], p.Plus[d]) << "direction " << d;
                EXPECT_EQ(q.Minus[d], p.Minus[d]) << "direction " << d;
            }
        }
        ASSERT_EQ(moved.TensionValues.size(), plain.TensionValues.size());
        for (size_t i = 0; i < plain.TensionValues.size(); ++i) {
            double largest = 0;
            for (size_t t = i / 8 * 8; t < i / 8 * 8 + 8 && t < plain.TensionValues.size(); ++t)
                largest = std::max(largest, std::fabs(plain.TensionValues[t]));
            EXPECT_NEAR(moved.TensionValues[i], plain.TensionValues[i], largest * share + 0.001)
                << plain.Tensions[i / 8] << "\nmoved " << moved.Tensions[i / 8];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WallsOffTheirBeamsSample, WallsOffTheirBeams, ::testing::Values(SampleHouse()),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(WallsOffTheirBeamsLShaped, WallsOffTheirBeams, ::testing::Values(LShapedHouse({})),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(WallsOffTheirBeamsLeanToVoid, WallsOffTheirBeams,
                         ::testing::Values(TMovedHouse{"LeanToVoid", TMovedHouseKind::LeanToVoid, 39.7488, 26.4992,
                                                       {9.9372, 9.9372, 9.9372, 9.9372}, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(WallsOffTheirBeamsBay, WallsOffTheirBeams,
                         ::testing::Values(TMovedHouse{"Bay", TMovedHouseKind::Bay, kBayFloor1, kBayFloor2,
                                                       {4.9686, 4.9686, 4.9686, 4.9686}, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A beam cut short of a post reaches it while the gap is less than the
// face's distance from the post's centre (60 mm for a 120 post, 52.5 for a
// 105), in the diaphragm outline as in the section model: each house's
// first beam of the 2F floor and of the roof level at a 120 post and at a
// 105 post, cut short of its face by 52, 52.5, 53, 59, 59.9, 60, 60.1 and
// 61 mm. On route 1, with the floor, wall and diaphragm regions the plain
// run found drawn by hand, every cut runs; a cut that reaches also runs on
// the outlines the program finds itself, which are the drawn ones, with the
// drawn run's tensions. The tensions of two cuts on the same side of the
// reach differ by no more than the moved length's share of a 910 mm span
// (1/910 of a post's largest per millimetre): 60 is 61's at a 120 post, not
// 59's; 52.5 is 53's at a 105 post, 60 61's.
class BeamsCutAtTheReach : public WallsOffTheirBeams {};

TEST_P(BeamsCutAtTheReach, ABeamCutShortOfAPostReachesItAsTheSectionModelRestsIt) {
    RoofingProduct();
    const std::string from = SavedHouse();
    ASSERT_FALSE(HasFatalFailure());
    struct TEnd {
        Integer Beam = 0;
        bool First = true;  // Line.P1
        TPoint2D Post{};
        double PostWidth = 0;  // mm
    };
    std::map<std::pair<int, int>, TEnd> ends;  // by the beam's floor and the post's width
    const auto find = [&](BuildingModel& m) {
        for (const double width : {120.0, 105.0})
            for (Integer i = 1; i <= m.Beams.Count(); ++i) {
                const TBeamRec b = m.Beams[i];
                const bool square = EqualEps(b.Line.P1.X, b.Line.P2.X, 1) || EqualEps(b.Line.P1.Y, b.Line.P2.Y, 1);
                const std::pair<int, int> key{b.Floor, static_cast<int>(width)};
                if (ends.count(key) || !square) continue;
                for (Integer c = 1; c <= m.Columns.Count() && !ends.count(key); ++c) {
                    const TColmRec col = m.Columns[c];
                    if (!EqualEps(col.Width, width * 100, 1) || !EqualEps(col.Depth, width * 100, 1)) continue;
                    for (const bool first : {true, false}) {
                        const TPoint2D e = first ? b.Line.P1 : b.Line.P2;
                        const double half = width * 50;
                        if (std::fabs(e.X - col.Pos.X) <= half && std::fabs(e.Y - col.Pos.Y) <= half && !ends.count(key))
                            ends[key] = {i, first, col.Pos, width};
                    }
                }
            }
    };
    // A beam cut beyond the reach leaves a gap in the ring of beams the
    // diaphragm is found from, so route 1 would stop before any tension:
    // the designer draws the floor, wall and diaphragm regions by hand
    // where the plain run found them.
    struct TRegion {
        TPerimeterRec Rec;
        std::vector<TPoint2D> Ring;
    };
    const auto regionsOf = [](BuildingModel& m, bool Generated) {
        std::vector<TRegion> out;
        for (Integer i = 1; i <= m.Perimeters.Count(); ++i) {
            TPerimeterRec r = m.Perimeters[i];
            const int kind = r.RegionKind;
            if ((r.Generated == 1) != Generated || (kind != 3 && kind != 4 && kind != 8)) continue;
            TRegion g;
            const int32_t count = r.PointCount;  // a copy: the record is packed
            const int32_t n = std::clamp<int32_t>(count, 0, 41);
            for (int32_t k = 0; k < n; ++k) g.Ring.push_back(r.Outline[static_cast<size_t>(k)]);
            r.Generated = 0;
            g.Rec = r;
            out.push_back(g);
        }
        return out;
    };
    std::vector<TRegion> drawn;
    const TRouteOne plain = RouteOne(find, "Plain", from, [&](BuildingModel& m) { drawn = regionsOf(m, true); });
    ASSERT_FALSE(HasFatalFailure());
    // The bay house's beams end at 120 posts alone; the other houses have
    // beams ending at 105 posts too.
    for (const int width : {120, 105})
        ASSERT_TRUE(std::string(GetParam().Name) == "Bay" || std::any_of(ends.begin(), ends.end(), [&](const auto& e) {
                        return e.first.second == width;
                    })) << "no 2F or roof-level beam at a " << width << " post";
    ASSERT_TRUE(std::any_of(ends.begin(), ends.end(), [](const auto& e) { return e.first.second == 120; }));
    ASSERT_FALSE(drawn.empty()) << PathToUtf8(plain.Said);
    const auto sameRegions = [&](const std::vector<TRegion>& Found) {
        if (Found.size() != drawn.size()) return false;
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (Found[i].Rec.RegionKind != drawn[i].Rec.RegionKind || Found[i].Rec.Floor != drawn[i].Rec.Floor ||
                Found[i].Ring.size() != drawn[i].Ring.size())
                return false;
            for (size_t k = 0; k < drawn[i].Ring.size(); ++k)
                if (std::hypot(Found[i].Ring[k].X - drawn[i].Ring[k].X, Found[i].Ring[k].Y - drawn[i].Ring[k].Y) > 1)
                    return false;
        }
        return true;
    };
    const auto like = [](const TRouteOne& A, const TRouteOne& N) {
        if (!A.Calculated || !N.Calculated || N.TensionValues.size() != A.TensionValues.size()) return false;
        for (size_t i = 0; i < A.TensionValues.size(); ++i) {
            double largest = 0;
            for (size_t t = i / 8 * 8; t < i / 8 * 8 + 8 && t < N.TensionValues.size(); ++t)
                largest = std::max(largest, std::fabs(N.TensionValues[t]));
            if (std::fabs(A.TensionValues[i] - N.TensionValues[i]) > largest / 910 + 0.01) return false;
        }
        return true;
    };
    int run = 0;
    for (const auto& [key, end] : ends) {
        SCOPED_TRACE(testing::Message() << "beam " << end.Beam << " on floor " << key.first << " at a "
                                        << end.PostWidth << " post");
        const auto cut = [&, e = end](double Short, bool Drawn, std::vector<TRegion>* Found) {
            return RouteOne(
                [&](BuildingModel& m) {
                    TBeamRec b = m.Beams[e.Beam];
                    TPoint2D& p = e.First ? b.Line.P1 : b.Line.P2;
                    const TPoint2D o = e.First ? b.Line.P2 : b.Line.P1;
                    // From the post's centre along the beam: its face half
                    // its width away, then the cut.
                    const double len = std::hypot(o.X - e.Post.X, o.Y - e.Post.Y);
                    const double at = (e.PostWidth / 2 + Short) * 100;
                    p = {e.Post.X + (o.X - e.Post.X) / len * at, e.Post.Y + (o.Y - e.Post.Y) / len * at};
                    m.Beams[e.Beam] = b;
                    if (Drawn)
                        for (const TRegion& g : drawn) AddPerimeter(m, g.Rec, g.Ring, {});
                },
                "Cut" + std::to_string(++run), from,
                [&](BuildingModel& m) {
                    if (Found) *Found = regionsOf(m, true);
                });
        };
        std::map<double, TRouteOne> runs;
        for (const double c : {52.0, 52.5, 53.0, 59.0, 59.9, 60.0, 60.1, 61.0}) {
            SCOPED_TRACE(testing::Message() << "cut " << c << " mm short");
            const bool reaches = c < end.PostWidth / 2;
            runs[c] = cut(c, true, nullptr);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(runs[c].Calculated) << PathToUtf8(runs[c].Said);
            if (!reaches) continue;
            std::vector<TRegion> found;
            const TRouteOne own = cut(c, false, &found);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_TRUE(own.Calculated) << PathToUtf8(own.Said);
            EXPECT_TRUE(sameRegions(found)) << "the outline does not take the beam on to the post";
            EXPECT_TRUE(like(own, runs[c])) << "the found outline gives other tensions than the drawn one";
        }
        if (end.PostWidth == 120) {
            EXPECT_TRUE(like(runs[60], runs[61])) << "cut 60 mm short: not the tensions of 61";
            EXPECT_TRUE(like(runs[59], runs[59.9])) << "cut 59.9 mm short: not the tensions of 59";
        } else {
            EXPECT_TRUE(like(runs[52.5], runs[53])) << "cut 52.5 mm short: not the tensions of 53";
            EXPECT_TRUE(like(runs[60], runs[61])) << "cut 60 mm short: not the tensions of 61";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BeamsCutAtTheReachSample, BeamsCutAtTheReach, ::testing::Values(SampleHouse()),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(BeamsCutAtTheReachBox, BeamsCutAtTheReach,
                         ::testing::Values(TMovedHouse{"Box", TMovedHouseKind::Box, 39.7488, 29.8116,
                                                       {9.9372, 9.9372, 9.9372, 9.9372}, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(BeamsCutAtTheReachLShaped, BeamsCutAtTheReach, ::testing::Values(LShapedHouse({})),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(BeamsCutAtTheReachBay, BeamsCutAtTheReach,
                         ::testing::Values(TMovedHouse{"Bay", TMovedHouseKind::Bay, kBayFloor1, kBayFloor2,
                                                       {4.9686, 4.9686, 4.9686, 4.9686}, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });
