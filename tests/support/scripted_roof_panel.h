/*
 * Plays the user's side of the roof panel in command tests, handing out answers queued beforehand
 * as the command under test calls its readers. The readers are thin wrappers that pass their name
 * and values to the template Answer, which logs the call, picks a reply and writes it back.
 * Replies are matched by type, not by reader, so a test has to queue them in the order the command
 * asks and with the value type that reader takes.
 */
#pragma once

// The roof option panel as a script, for roof command tests: one queued
// answer per reader call (a page of values, an edit of the values given,
// or a cancel). A page shown without waiting takes no answer; a silent
// call (continuous input) answers the values last confirmed without taking
// one. Every call is recorded.

#include <any>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/panels/roof_panel_readers.h"

class TScriptedRoofPanel : public TTF301Reader {
public:
    // Reader tells apart pages that share a value type, such as ReadSumiInp and ReadTaniInp.
    // Reading Values back needs an any_cast to the exact type that reader takes.
    struct TCall {
        std::string Reader;
        TPanelCall Call;
        std::any Values;  // the values the page was given
    };

    // T becomes the type held in the any and must be exactly the reader's value type. A page of
    // another type is still taken from the queue, and the reader then returns false as for a
    // cancel.
    template <class T>
    void Queue(const T& Page) {
        fAnswers.emplace_back(Page);
    }
    // T cannot be deduced from a lambda, so callers name it explicitly. The edit starts from the
    // values the command passed in, and fields it leaves alone keep them. An empty function acts
    // as a cancel.
    template <class T>
    void QueueEdit(std::function<void(T&)> Edit) {
        fAnswers.emplace_back(std::move(Edit));
    }
    // An any with no value matches neither a page nor an edit, which Answer turns into false.
    void QueueCancel() { fAnswers.emplace_back(); }
    // Counts queued cancels too; zero at the end of a test shows that the command used up the
    // script.
    int Pending() const { return static_cast<int>(fAnswers.size()); }

    bool ReadKetaInp(const TPanelCall& Call, TKetaInpValues& Values) override { return Answer("ReadKetaInp", Call, Values); }
    bool ReadKetaInp1(const TPanelCall& Call, TKetaInp1Values& Values) override { return Answer("ReadKetaInp1", Call, Values); }
    bool ReadKetaChg(const TPanelCall& Call, TKetaChgValues& Values) override { return Answer("ReadKetaChg", Call, Values); }
    bool ReadKetaMov(const TPanelCall& Call, TKetaMovValues& Values) override { return Answer("ReadKetaMov", Call, Values); }
    bool ReadRosuInp1(const TPanelCall& Call, TRosuInp1Values& Values) override { return Answer("ReadRosuInp1", Call, Values); }
    bool ReadRoliChg(const TPanelCall& Call, TRoliChgValues& Values) override { return Answer("ReadRoliChg", Call, Values); }
    bool ReadRosuInp2(const TPanelCall& Call, TRosuInp2Values& Values) override { return Answer("ReadRosuInp2", Call, Values); }
    bool ReadKoubaiChg(const TPanelCall& Call, TKoubaiChgValues& Values) override { return Answer("ReadKoubaiChg", Call, Values); }
    bool ReadMoveLine(const TPanelCall& Call, TMoveLineValues& Values) override { return Answer("ReadMoveLine", Call, Values); }
    bool ReadRpnlMov1(const TPanelCall& Call, TRpnlMov1Values& Values) override { return Answer("ReadRpnlMov1", Call, Values); }
    bool ReadSumiAut(const TPanelCall& Call, TRoofAutoMemberValues& Values) override { return Answer("ReadSumiAut", Call, Values); }
    bool ReadTaniAut(const TPanelCall& Call, TRoofAutoMemberValues& Values) override { return Answer("ReadTaniAut", Call, Values); }
    bool ReadSumiInp(const TPanelCall& Call, TRoofMemberInputValues& Values) override { return Answer("ReadSumiInp", Call, Values); }
    bool ReadTaniInp(const TPanelCall& Call, TRoofMemberInputValues& Values) override { return Answer("ReadTaniInp", Call, Values); }
    // The model is neither used nor recorded; only Call and Values reach the log.
    bool ReadMuneInp(const BuildingModel&, const TPanelCall& Call, TRidgeInputValues& Values) override {
        return Answer("ReadMuneInp", Call, Values);
    }
    bool ReadMoyaInp(const BuildingModel&, const TPanelCall& Call, TRidgeInputValues& Values) override {
        return Answer("ReadMoyaInp", Call, Values);
    }
    bool ReadClimInp(const BuildingModel&, const TPanelCall& Call, TClimInputValues& Values) override {
        return Answer("ReadClimInp", Call, Values);
    }
    bool ReadClimChg(const BuildingModel&, const TPanelCall& Call, TClimInputValues& Values) override {
        return Answer("ReadClimChg", Call, Values);
    }
    bool ShowRoofPanelPage(const BuildingModel&, const TPanelCall& Call, TStrutInputValues& Values) override {
        return Answer("ShowRoofPanelPage", Call, Values);
    }
    bool ReadSumiChg(const TPanelCall& Call, TRoofMemberInputValues& Values) override { return Answer("ReadSumiChg", Call, Values); }
    bool ReadTaniChg(const TPanelCall& Call, TRoofMemberInputValues& Values) override { return Answer("ReadTaniChg", Call, Values); }
    bool ReadMneAut(const TPanelCall& Call, TMneAutValues& Values) override { return Answer("ReadMneAut", Call, Values); }
    bool ReadClimAut(const TPanelCall& Call, TClimAutValues& Values) override { return Answer("ReadClimAut", Call, Values); }
    bool ReadKeepAut(const TPanelCall& Call, TKeepAutValues& Values) override { return Answer("ReadKeepAut", Call, Values); }
    bool ReadKoroAut(const TPanelCall& Call, TKoroAutValues& Values) override { return Answer("ReadKoroAut", Call, Values); }
    bool ReadKoroInp(const TPanelCall& Call, TKoroInpValues& Values) override { return Answer("ReadKoroInp", Call, Values); }
    bool ReadKoroChg(const TPanelCall& Call, TKoroInpValues& Values) override { return Answer("ReadKoroChg", Call, Values); }
    bool ReadKeepInp(const TPanelCall& Call, TKeepInpValues& Values) override { return Answer("ReadKeepInp", Call, Values); }
    bool ReadKeepChg(const TPanelCall& Call, TKeepInpValues& Values) override { return Answer("ReadKeepChg", Call, Values); }
    bool ReadBuzaiAuto(const TPanelCall& Call, TBuzaiAutoValues& Values) override { return Answer("ReadBuzaiAuto", Call, Values); }
    bool ReadRikuRosu(const TPanelCall& Call, TRikuRosuValues& Values) override { return Answer("ReadRikuRosu", Call, Values); }
    bool ReadKeepOfs(const TPanelCall& Call, TKeepOfsValues& Values) override { return Answer("ReadKeepOfs", Call, Values); }
    bool ReadNoseInp(const TPanelCall& Call, TRoofBoardInputValues& Values) override { return Answer("ReadNoseInp", Call, Values); }
    bool ReadGablInp(const TPanelCall& Call, TRoofBoardInputValues& Values) override { return Answer("ReadGablInp", Call, Values); }
    bool ReadTaruAut(const TPanelCall& Call, TTaruAutValues& Values) override { return Answer("ReadTaruAut", Call, Values); }
    bool ReadTaruInp(const TPanelCall& Call, TTaruInpValues& Values) override { return Answer("ReadTaruInp", Call, Values); }
    bool ReadTaruChg(const TPanelCall& Call, TTaruInpValues& Values) override { return Answer("ReadTaruChg", Call, Values); }
    bool ReadTaruOfs(const TPanelCall& Call, TTaruOfsValues& Values) override { return Answer("ReadTaruOfs", Call, Values); }
    bool ReadTaruEdge(const TPanelCall& Call, TTaruEdgeValues& Values) override { return Answer("ReadTaruEdge", Call, Values); }
    bool ReadRoplAut1(const TPanelCall& Call, TRoplAutValues& Values) override { return Answer("ReadRoplAut1", Call, Values); }
    bool ReadRoplAut2(const TPanelCall& Call, TRoplAutValues& Values) override { return Answer("ReadRoplAut2", Call, Values); }
    bool ReadKerabaCut(const TPanelCall& Call, TKerabaCutValues& Values) override { return Answer("ReadKerabaCut", Call, Values); }
    // The setters keep just the latest value and, like HidePanel, add nothing to Calls.
    void SetPinned(bool On) override { Pinned = On; }
    void SetCalcKind(uint8_t Kind) override { CalcKind = Kind; }
    void HidePanel() override { ++Hides; }

    std::vector<TCall> Calls;
    bool Pinned = false;
    uint8_t CalcKind = 0;
    int Hides = 0;

private:
    // True means confirmed, and Values is written only then. With pages A and B of one type
    // queued, a first plain call gives A and leaves Pending at 1, a silent call gives A again with
    // Pending still 1, and the next plain call gives B.
    template <class T>
    bool Answer(const char* Reader, const TPanelCall& Call, T& Values) {
        // Logged before any return, so cancelled and show-only calls appear too, with Values as
        // the command passed them.
        Calls.push_back({Reader, Call, Values});
        // Shown without waiting: the page stays open and nothing is read.
        if (Call.Mode == cPanelModeShow) return false;
        // Before the first confirmation, or when the last one was of another type, there is
        // nothing to repeat and a silent call takes a queued answer like a plain one.
        if (Call.Silent && fLast.has_value())
            if (const T* last = std::any_cast<T>(&fLast)) {
                Values = *last;
                return true;
            }
        if (fAnswers.empty()) return false;
        // Taken off the queue before its type is checked, so a mismatch uses up one answer and
        // does not block those behind it.
        std::any answer = std::move(fAnswers.front());
        fAnswers.pop_front();
        // The edit works on a copy: if it throws, the caller's values and fLast stay as they were.
        T v = Values;
        if (const T* page = std::any_cast<T>(&answer))
            v = *page;
        else if (auto* edit = std::any_cast<std::function<void(T&)>>(&answer); edit && *edit)
            (*edit)(v);
        else
            return false;
        Values = v;
        // Reached only on a confirmation, so a silent call after a cancel still repeats the
        // earlier values.
        fLast = v;
        return true;
    }

    std::deque<std::any> fAnswers;
    // One slot for all readers: confirming a page of a different type replaces it, and readers
    // sharing a type also share the repeated values.
    std::any fLast;
};
