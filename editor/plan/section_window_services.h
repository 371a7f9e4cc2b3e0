#pragma once

// The plan editor's side of the elevation window: its undo ring through the
// model-changed tail, its snap and running command, and the elevation's
// paper settings kept until the project is next saved.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "views/elevation/section_window_host.h"

class TDataWorkFile;
class TEditorModelHooks;
class TPlanEditorCore;

class TEditorSectionHost : public ISectionWindowHost {
public:
    TEditorSectionHost(TPlanEditorCore& Core, TEditorModelHooks& Hooks);

    // What the main window brings (all optional).
    std::function<bool()> CanUndoFn, CanRedoFn;
    std::function<void()> UndoFn, RedoFn, RefreshFn, ReloadPatternsFn;
    std::function<void(TStringList&)> TitleVarsFn;
    std::function<bool(int32_t)> DrawingSettingsFn;
    std::function<void(Integer)> HandOverFn;

    void PushUndo() override;
    bool CanUndo() const override { return CanUndoFn && CanUndoFn(); }
    bool CanRedo() const override { return CanRedoFn && CanRedoFn(); }
    void Undo() override {
        if (UndoFn) UndoFn();
    }
    void Redo() override {
        if (RedoFn) RedoFn();
    }
    void RefreshAfterChange() override;
    TPoint2D SnapPoint(int32_t Level, double X, double Y) override;
    void FillTitleVars(TStringList& Vars) override {
        if (TitleVarsFn) TitleVarsFn(Vars);
    }
    void ReloadPatterns() override {
        if (ReloadPatternsFn) ReloadPatternsFn();
    }
    TOpeType GetCurrentOpeType() const override;
    // The main window's own hand-over when it brings one, else the core's.
    void HandOverPickedMember(Integer OfsID) override;
    TPF301Reader* Panel() const override;
    double GridModule() const override;
    TPoint CursorScreenPoint() const override;
    // Without the dialog the user is told it is not available yet.
    bool ShowDrawingSettings(int32_t PatternIndex) override;
    bool KeptSectionView(TSectionViewSettings& Settings) const override;
    void KeepSectionView(const TSectionViewSettings& Settings) override;

    // Puts kept settings into the project settings about to be written and
    // forgets them.
    void StoreKeptSectionView(TDataWorkFile& Settings);

private:
    TPlanEditorCore& fCore;
    TEditorModelHooks& fHooks;
    std::optional<TSectionViewSettings> fKept;
    uint64_t fKeptProject = 0;  // the project the kept settings belong to
};
