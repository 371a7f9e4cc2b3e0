#pragma once

#include <QTableWidget>
#include <functional>

#include "editor/view/pattern_grid.h"

class BuildingModel;
class QMenu;

// grdList: the attribute grid on the left of the plan window. Paints the
// rows of a TPatternGrid as buttons (pressed when the item is shown) with
// the element counts, and turns clicks, the popup menu and the middle
// button into changes of the working pattern.
class TPatternGridWidget : public QTableWidget {
    Q_OBJECT

public:
    TPatternGridWidget(TPatternGrid& Grid, std::function<const BuildingModel&()> Model, QWidget* Parent = nullptr);

    // Rows again from the current pattern (hidden when it lists none).
    void RebuildRows();
    // Texts, colours and counts of the rows as they stand.
    void RefreshCells();

signals:
    // A shown flag changed: redraw the plan and restart the command.
    void PatternChanged();
    // The middle button or "マスター値に戻す": reload from the master folder.
    void ReloadRequested();

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    // Widens the name and count columns to their texts where needed.
    void FitNarrowColumns();

    TPatternGrid& fGrid;
    std::function<const BuildingModel&()> fModel;
    QMenu* fPopup = nullptr;
    int fPopupRow = -1;
    int fHintRow = -1;
};
