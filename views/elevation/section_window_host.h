#pragma once

// What the elevation window asks of the plan window: its undo ring, its
// refresh after a change, its snap, its title-block values, its patterns,
// its running command, the drawing-settings dialog and the keeping of the
// elevation's paper settings until the next save. The editor installs it.

#include <cstdint>
#include <string>

#include "core/operations/operation_codes.h"
#include "geometry/vector_math.h"
#include "platform/graphics.h"
#include "platform/types.h"

class TStringList;
class TPF301Reader;

// The elevation's paper settings as DataWork.ini keeps them: paper number
// - 1, scale denominator, offsets in paper mm.
struct TSectionViewSettings {
    Integer Paper = 6, Scale = 50, OffsetX = 50, OffsetY = 50;
    bool operator==(const TSectionViewSettings&) const = default;
};

class ISectionWindowHost {
public:
    virtual ~ISectionWindowHost() = default;
    // Marks the project modified and pushes a state on the plan's undo ring.
    virtual void PushUndo() = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual void RefreshAfterChange() = 0;
    virtual TPoint2D SnapPoint(int32_t Level, double X, double Y) = 0;
    virtual void FillTitleVars(TStringList& Vars) = 0;
    virtual void ReloadPatterns() = 0;
    virtual TOpeType GetCurrentOpeType() const = 0;
    virtual void HandOverPickedMember(Integer OfsID) = 0;
    // The drawing-settings dialog of the section patterns at that pattern;
    // true when it was closed with OK.
    virtual bool ShowDrawingSettings(int32_t PatternIndex) = 0;
    // The settings kept for the open project (not yet saved); false when
    // none are kept, the project's file then holds them.
    virtual bool KeptSectionView(TSectionViewSettings& Settings) const = 0;
    // Keeps changed settings for the next save and marks the project modified.
    virtual void KeepSectionView(const TSectionViewSettings& Settings) = 0;
    // The plan's command parameter panel; nullptr while there is none.
    virtual TPF301Reader* Panel() const { return nullptr; }
    // The building's grid module (model units).
    virtual double GridModule() const { return 91000; }
    // The cursor's screen point (to place a panel).
    virtual TPoint CursorScreenPoint() const { return {0, 0}; }
};

// The installed host; nullptr until the editor installs one.
ISectionWindowHost* SectionWindowHost();
void SetSectionWindowHost(ISectionWindowHost* Host);
// Half the host's grid module (910 mm without a host), cut to whole units
// unless it already is one: the default offset of the elevation's commands.
double SectionHalfModule();
