#pragma once

// The values and rules of the grid-axis dialog (TPF306): per direction the
// axis count, base, spans and names, the naming buttons and the start
// labels; its defaults from 環境.ini, the project's axes in edit mode, and
// OK, which rewrites the grid-axis tables of the building model.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

class BuildingModel;
class TMemIniFile;
struct TDataWorkNaming;

inline constexpr int cGridAxisMinCount = 2;
inline constexpr int cGridAxisMaxCount = 300;

// The elevation views the axes must keep fitting; the views install it.
class TGridAxisElevationViews {
public:
    virtual ~TGridAxisElevationViews() = default;
    virtual bool Empty() const = 0;
    // Marks every view for deletion and removes them with their dimension lines.
    virtual void DeleteAll(BuildingModel& Building) = 0;
};

// The section marks of the plan, the views the elevations are drawn from.
class TSectionMarkViews : public TGridAxisElevationViews {
public:
    bool Empty() const override;
    void DeleteAll(BuildingModel& Building) override;
};

// How the axis names of a direction are made (MakeAxisNames).
enum TAxisNaming : int {
    kAxisNamePrefixedNumber = 0,  // the direction's prefix and a number
    kAxisNameNumber = 1,
    kAxisNameLetter = 2,          // A..Z, a..z, then with primes
    kAxisNameKana = 3,
    kAxisNameKanji = 4,           // kanji numerals
};

struct TGridAxisDirection {
    int Count = 2;  // the up-down position, 2..300
    std::string CountText = "2";
    std::string Base = "0";  // millimetres as typed
    // Rows 1..Count at index 0..Count-1; the span of row 1 stays empty.
    std::vector<std::string> Spans{"", ""};
    std::vector<std::string> Names{"", ""};
    std::string Total = "0", End = "0";  // millimetres, shown read-only
    std::string EndName;
    int NamePosition = 0;  // 0..2
    std::string StartNumber = "0";
    int StartLetter = 0;  // 0..51
    int StartKana = 0;    // 0..73
    std::array<bool, 10> ButtonDown{};
    std::array<bool, 10> ButtonEnabled{true, true, true, true, true, true, true, true, true, true};
    bool SpanCopy = false;
    int LastKind = -1;  // remembered naming: kind 0..4, -1 none
    bool LastReversed = false;
    Byte ReversedStored = 0;
};

class TGridAxisDialogModel {
public:
    enum TMode { gmNone, gmInput, gmEdit };
    enum { dirX = 0, dirY = 1 };
    enum { colRow = 0, colSpan = 1, colName = 2 };

    // GridModule: the project's grid module (internal length), the span of
    // a new second axis.
    explicit TGridAxisDialogModel(double GridModule = 91000);

    TGridAxisDirection& Dir(int d) { return d == dirX ? X : Y; }
    const TGridAxisDirection& Dir(int d) const { return d == dirX ? X : Y; }
    TGridAxisDirection X, Y;

    TMode Mode() const { return fMode; }
    // Input mode loads the defaults of the environment file (first time
    // only), edit mode the project's naming settings and axes. Setting the
    // mode the dialog has does nothing.
    void SetMode(TMode Mode, const TMemIniFile& EnvIni, const TDataWorkNaming& Naming);

    void LoadDefaults(const TMemIniFile& EnvIni);
    // The axes of the building model (Model()).
    void LoadFromModel(const TDataWorkNaming& Naming);

    // Rows := count; totals; with Reapply the span copy and the naming.
    void UpdateRows(int D, bool Reapply);
    void UpdateTotals(int D);
    // The up-down arrows: a new count (kept within 2..300), rows rebuilt
    // and naming re-applied.
    void SetCountByArrow(int D, int Count);
    // Leaving the count edit: the integer part of the loosely read text.
    void CountEditExit(int D);
    void BaseChanged(int D, std::string_view Text);

    // A naming button (0..9) pressed or released; at most one per direction
    // is down.
    void ClickNamingButton(int D, int Button, bool Down);
    void MakeAxisNames(bool Reversed, int D, int Kind);
    void SetSpanCopy(int D, bool Down);
    void SetStartNumber(int D, std::string_view Text);
    void SetStartLetter(int D, int Index);
    void SetStartKana(int D, int Index);

    // Enter in a grid cell (row 1..Count, column colSpan or colName):
    // returns the next current cell; FocusNext when the focus leaves the grid.
    struct TCell {
        int Row, Col;
        bool FocusNext;
    };
    TCell GridEnter(int D, int Row, int Col);
    // Whether a key reaches the span column.
    static bool SpanKeyAllowed(char Key, bool CtrlOrAlt);
    // The span of row 1 cannot be selected; selection recomputes the totals.
    bool SelectCell(int D, int Row, int Col);
    // Inserts a row before Row; false (and nothing changes) when no data
    // row is current or the direction is full. Message() tells why.
    bool InsertRow(int D, int Row);
    const std::string& Message() const { return fMessage; }

    // The naming button number 1..10 that is down, -1 none.
    int ButtonDownNumber(int D) const;
    // Button tag: reversed × 100 + direction × 10 + kind.
    static int ButtonTag(int D, int Button) { return (Button >= 5 ? 100 : 0) + D * 10 + Button % 5; }

    // OK on the building model (Model()): false (close as cancelled, nothing changed) when a direction has
    // fewer than 2 axes. Rewrites the dialog's axes of both tables, keeps
    // the others in their order ahead of them; asks before deleting the
    // elevation views that no longer fit; writes the naming settings into
    // the project's building information when ProjectFolder is not empty.
    bool Apply(TGridAxisElevationViews* Views, std::string_view ProjectFolder);
    // The naming settings as OK stores them.
    void StoreNaming(TDataWorkNaming& Naming) const;

    // Labels of the naming kinds (exposed for the grid's buttons and tests).
    static std::string KanjiNumeral(int Value);

private:
    void ReapplyNaming(int D);

    double fGridModule;
    TMode fMode = gmNone;
    std::string fMessage;
};

// Naming-button captions in button order, per direction.
std::string GridAxisButtonCaption(int D, int Button);
