#pragma once

// The input rows of the operation table and the clicks a designer gives
// each on the shipped sample: the step prompts read for what they ask, the
// places taken from the sample's own plan (its axes on X0 and Y0 from the
// origin, 910 mm a bay).

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/operations/operation_table.h"
#include "geometry/vector_math.h"
#include "platform/ui/qt_text.h"

// The row's menu place: given in it, or its title split at the bracket.
inline std::pair<QString, QString> MenuPlaceOf(const TOperationDescriptor& D) {
    const QString title = D.Title.Text ? ToQString(D.Title.Text) : QString();
    const qsizetype open = title.indexOf(QLatin1Char('['));
    QString object = title, caption = title;
    if (open >= 0 && title.endsWith(QLatin1Char(']'))) {
        object = title.left(open);
        caption = title.mid(open + 1, title.size() - open - 2);
    }
    if (D.Menu.Object) object = ToQString(D.Menu.Object);
    if (D.Menu.Caption) caption = ToQString(D.Menu.Caption);
    return {object, caption};
}

// A row that enters or places something.
inline bool IsInputRow(const TOperationDescriptor& D) {
    if (!D.Family) return false;
    const QString caption = MenuPlaceOf(D).second;
    return caption.contains(QStringLiteral("入力")) || caption.contains(QStringLiteral("配置"));
}

// A step that asks to pick one roof line or face, as a designer picks it
// before 入力確定.
inline bool AsksForARoofPick(const QString& Ask) {
    return Ask.contains(QStringLiteral("屋根線を指示")) || Ask.contains(QStringLiteral("屋根面を指示"));
}

// A step that asks to choose the wall the line just given runs along
// (the studs' wall) before 入力確定.
inline bool AsksForTheLinesWall(const QString& Ask) {
    return Ask.contains(QStringLiteral("壁を選択して[入力確定]"));
}

// How many clicks a designer gives a step that waits for 入力確定 before
// pressing it: one for a roof line or face or the line's wall, two points
// otherwise (a dimension's base points); 0 for a step that does not wait
// for it.
inline size_t ClicksBeforeConfirm(const QString& Ask) {
    if (!Ask.contains(QStringLiteral("入力確定"))) return 0;
    return AsksForARoofPick(Ask) || AsksForTheLinesWall(Ask) ? 1 : 2;
}

// The next click (mm) for a step prompt, after the clicks given so far
// (OnStep of them on this step), walked from Start round a bay-wide
// square: the wall of the line of the last two is chosen at its middle;
// the first pick of a roof line or face before 入力確定 goes to the
// sample's south eave at its middle (2,730, 455 mm past the wall on Y 0)
// or to a point of the south face 300 mm inside that wall; a step that
// asks for a side, a position or a direction gets a point 300 mm off the
// line of the last two; any other step the next corner. Start shifts the
// square so that a second try clicks elsewhere.
inline TPoint2D InputRowClick(const QString& Ask, const std::vector<TPoint2D>& Given, size_t OnStep = 0,
                              const TPoint2D& Start = {0, 0}) {
    if (AsksForTheLinesWall(Ask) && Given.size() >= 2) {
        const TPoint2D a = Given[Given.size() - 2], b = Given.back();
        return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    }
    if (OnStep == 0 && ClicksBeforeConfirm(Ask) == 1)
        return Ask.contains(QStringLiteral("屋根線")) ? TPoint2D{Start.X + 2730, Start.Y - 455}
                                                     : TPoint2D{Start.X + 2730, Start.Y + 300};
    const bool side = Ask.contains(QStringLiteral("側")) || Ask.contains(QStringLiteral("位置を指示")) ||
                      Ask.contains(QStringLiteral("方向"));
    if (side && Given.size() >= 2) {
        const TPoint2D a = Given[Given.size() - 2], b = Given.back();
        const bool alongX = a.Y == b.Y;
        return {(a.X + b.X) / 2 + (alongX ? 0 : 300), (a.Y + b.Y) / 2 + (alongX ? 300 : 0)};
    }
    const TPoint2D ring[] = {{0, 0}, {1820, 0}, {1820, 1820}, {0, 1820}};
    const TPoint2D c = ring[Given.size() % 4];
    return {Start.X + c.X, Start.Y + c.Y};
}
