#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/string_list.h"

class TMemIniFile;
class TMetalMaker;

// The rule tables of the automatic joint placement and the joint-name rows
// that the joint settings dialog edits. Which joints are offered follows
// the flags of the project's metal maker.

extern const std::array<const char*, 40> MemberKindNames;     // index -1..38 at 0..39
extern const std::array<const char*, 23> JointRelationNames;  // index -1..21 at 0..22
const char* MemberKindName(int Kind);
const char* JointRelationName(int Relation);

constexpr int cJointNameOrderCount = 56;
extern const std::array<int, cJointNameOrderCount> JointNameOrder;
// Whether the joint-name entry of a code is shown for the maker.
bool JointNameShown(int Code, const TMetalMaker& Maker);
// Grid * 100 + row of a code in the two name grids of 23 rows; -1 for none.
int JointNameRow(int Code, const TMetalMaker& Maker);

class TShikuRec {
public:
    TShikuRec(int MemberKind, int PartnerKind, int Relation, int ChoiceListNo);
    int MemberKind;
    int PartnerKind;
    int Relation;
    int ChoiceListNo;
    int Row = -1;
    int Grid = 0;  // number 1..7 of the grid that shows the row, 0 before the grids are built
    std::unique_ptr<TStringList> Choices;
    std::string Text;  // the chosen joint's label, as the rule grid shows it
    void SetChoices(const TStringList& List);
    // "仕口配置" + member _ partner _ relation.
    std::string Key() const;
};

class TShikuSet {
public:
    int GridNo = 1;
    TShikuRec& AddRule(int MemberKind, int PartnerKind, int Relation, int ChoiceListNo);
    TShikuRec& GetRule(int Index);
    int Count() const { return static_cast<int>(fRules.size()); }

private:
    std::vector<std::unique_ptr<TShikuRec>> fRules;
};

class TShikuList {
public:
    TShikuSet& Add();
    TShikuSet& GetSet(int Index);
    int Count() const { return static_cast<int>(fSets.size()); }
    void Clear() { fSets.clear(); }

private:
    std::vector<std::unique_ptr<TShikuSet>> fSets;
};

constexpr int cChoiceListCount = 23;
// The ten rule blocks, in list order.
void BuildShikuRules(TShikuList& List);
// The 23 choice lists: label text, joint code as object.
void BuildChoiceLists(const TMetalMaker& Maker, std::array<TStringList, cChoiceListCount>& Lists);
// Lays the blocks out on the seven grids (rows counted per grid) and gives
// every row a copy of its choice list.
void PlaceShikuRules(TShikuList& List, const std::array<TStringList, cChoiceListCount>& Lists);

// Rule values of section [仕口環境] (keys "仕口配置m_p_r") into the rows'
// texts; with placement type 6 the two column-to-strut splice rows read an
// absent value as 金物. A code the row does not offer shows its first choice.
void LoadShikuRuleTexts(TShikuList& List, const TMemIniFile& Ini, int PlacementType);
// Each row's text back as the code of its label; a text that is no choice
// of the row leaves no key.
void SaveShikuRuleTexts(TShikuList& List, TMemIniFile& Ini);
