// The attribute grid offscreen: its narrow columns hold their texts whole in
// the font the platform draws with.

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "editor/view/drawing_pattern_sets.h"
#include "editor/view/pattern_grid.h"
#include "editor/ui/pattern_grid_widget.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

namespace {

TEST(PatternGridWidget, NameAndCountColumnsHoldTheirTexts) {
    const int32_t saved = gPatternNo;
    gPatternNo = 0;
    TDrawPatternSets sets;
    for (int32_t i : {4, 13, 126, 150}) {
        TDrawPtnParam p;
        sets.Working.GetParam(0, static_cast<Word>(i), p);
        p.Enabled = true;
        p.Visible = true;
        sets.Working.SetParam(0, static_cast<Word>(i), p);
    }
    TPatternGrid grid{sets};
    TScopedModel model;
    TPatternGridWidget w(grid, [&model]() -> const BuildingModel& { return *model; });
    // The platform's fonts run wider than the grid's pixel widths assume.
    for (double points : {8.0, 11.0, 14.0}) {
        SCOPED_TRACE(points);
        QFont f = w.font();
        f.setPointSizeF(points);
        w.setFont(f);
        w.RebuildRows();
        ASSERT_EQ(w.rowCount(), 4);
        int shown = 0;
        for (int r = 0; r < w.rowCount(); ++r)
            for (int c = 1; c < 3; ++c) {
                const QTableWidgetItem* cell = w.item(r, c);
                if (!cell || cell->text().isEmpty()) continue;
                ++shown;
                EXPECT_LE(QFontMetrics(cell->font()).horizontalAdvance(cell->text()) + 4, w.columnWidth(c))
                    << r << "," << c << " " << cell->text().toStdString();
            }
        EXPECT_GE(shown, 6);  // 名称, 属性, 属性 and the four counts
        // The grid's own widths stay the least the columns take.
        EXPECT_EQ(w.columnWidth(0), 77);
        EXPECT_GE(w.columnWidth(1), 24);
        EXPECT_GE(w.columnWidth(2), 22);
        EXPECT_GE(w.width(), w.columnWidth(0) + w.columnWidth(1) + w.columnWidth(2));
    }
    gPatternNo = saved;
}

}  // namespace
