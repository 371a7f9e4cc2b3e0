// The titles and step prompts of the operations, from the operation table.

#include <cstdio>

#include "editor/operations/operation_table.h"
#include "editor/operations/operation_texts.h"
#include "model/tables/element_kinds.h"
#include "platform/text_field.h"
#include "core/operations/command_handlers.h"

std::string CutStatusText(std::string Text) {
    if (Text.size() > cStatusTextLimit) Text.resize(Cp932FitLength(Text, cStatusTextLimit));
    return Text;
}

bool HasOperationTitle(TOpeType Op) { return OperationDescriptor(Op).Title.Text != nullptr; }

bool LookupOperationTitle(TOpeType Op, uint8_t ElementKind, std::string& Title) {
    const TOperationTitle& row = OperationDescriptor(Op).Title;
    // The caller's Title stays as it was when the row gives no text.
    if (!row.Text) return false;
    Title = row.KindFirst ? ElementKindName(ElementKind) + row.Text : std::string(row.Text);
    Title = CutStatusText(Title);
    return true;
}

// NoEntry says that the operation has no prompt rows, NoText that it has an entry but none for
// this step. Prompt is written only when the answer is Text.
TPromptLookup LookupStepPrompt(TOpeType Op, uint8_t Step, uint8_t EventKind, uint8_t ElementKind,
                               bool JoistWithSleeper, std::string& Prompt) {
    // The entries that look at more than the step number.
    switch (Op) {
        // Later events of this command go on to its table rows, as do the other steps of
        // cOpOpen_Inp2 below; cOpJist_Side is answered here for all its steps.
        case cOpRoom_Poly:
            if (EventKind == ceStart) {
                Prompt = "部屋名称を指示";
                return TPromptLookup::Text;
            }
            break;
        case cOpJist_Side:
            if (Step == 0) Prompt = JoistWithSleeper ? "梁か土台を選択" : "梁か土台か大引を選択";
            else if (Step == 1) Prompt = "位置を指示";
            else return TPromptLookup::NoText;
            return TPromptLookup::Text;
        case cOpOpen_Inp2:
            if (Step == 1 || Step == 2) {
                char buf[128];
                std::snprintf(buf, sizeof buf, "基準座標の%d点目を指示(2点の中心を基準とします) ", Step);
                Prompt = buf;
                return TPromptLookup::Text;
            }
            break;
        default:
            break;
    }
    const std::initializer_list<TStepPrompt>& rows = OperationDescriptor(Op).Prompts;
    if (rows.size() == 0) return TPromptLookup::NoEntry;
    for (const TStepPrompt& row : rows) {
        // The first fitting row wins, so a row with step -1 has to stand after the rows for single
        // steps. With rows 0 and -1 in that order, step 0 takes the first and step 3 the second;
        // turned round, row 0 would not be reached.
        if (row.Step != -1 && row.Step != Step) continue;
        Prompt = row.Prefix;
        if (row.Kind) Prompt += ElementKindName(ElementKind);
        Prompt += row.Suffix;
        return TPromptLookup::Text;
    }
    return TPromptLookup::NoText;
}

std::string WallSideNote(TOpeType Op, uint8_t Step, int32_t Side) {
    switch (Op) {
        case cOpWall_Inp:
        case cOpWall_Inp1:
        case cOpWall_Inp2:
        case cOpWall_CtoC:
        case cOpWall_CtoC1:
        case cOpWall_CtoC2:
        case cOpWall_Inp3:
            break;
        default:
            return {};
    }
    // Steps count from 0, so 2 is the third click.
    if (Step != 2) return {};
    // A panel wall moves by its page's offset toward the pointer's side.
    if (Op == cOpWall_Inp3) return "：壁の芯を、ページのずらし量だけポインタ側へずらす";
    // A wall wider than its posts stands off the line when its face is
    // taken to theirs: the designer is told which face goes where.
    if (Side == 0) return "：壁の芯を入力した線に置く";
    if (Side == 1 || Side == -1) return "：ポインタ側の壁の面を柱の面にそろえる（壁の芯は線からずれる）";
    // Any other value ends here, -2 and +2 among them.
    return "：壁の芯を端の柱の芯を通る線に置く";
}

std::string WithKeyHints(TOpeType Op, uint8_t Step, std::string Text) {
    const TOperationDescriptor& row = OperationDescriptor(Op);
    // This flag is tested first and shuts out the others: a row that has it gets no hint from step
    // 2 on, even if it also has ofHintsEveryStep.
    if (row.Has(ofHintsLineInput)) {
        if (Step == 0) Text += cShortKeyHint;
        else if (Step == 1) Text += cLongKeyHint;
    } else if ((row.Has(ofHintsFirstTwoSteps) && Step <= 1) || (row.Has(ofHintsSteps12) && (Step == 1 || Step == 2)) ||
               (row.Has(ofHintsStep1) && Step == 1) || row.Has(ofHintsEveryStep)) {
        Text += cShortKeyHint;
    }
    return Text;
}
