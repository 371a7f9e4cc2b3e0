#pragma once

// The check-list tree as plain data: nodes whose text is
// name + "," + value + "," + unit, and the formatters every section of the
// tree uses. The window shows a tree; it never computes one.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BuildingModel;

class TCheckNode {
public:
    std::string Text;
    TCheckNode* Parent = nullptr;
    std::vector<std::unique_ptr<TCheckNode>> Children;
    // Shown open when the tree is shown.
    bool Expanded = false;

    // The three columns (a missing one is empty).
    std::string Name() const;
    std::string Value() const;
    std::string Unit() const;
    int Level() const;
};

class TCheckTree {
public:
    std::vector<std::unique_ptr<TCheckNode>> Roots;

    // The node scrolled to the top when the tree is shown (null: none).
    const TCheckNode* TopItem = nullptr;

    void Clear() {
        Roots.clear();
        TopItem = nullptr;
    }
    // Locks around a fill: the view redraws once when the last lock goes.
    void BeginUpdate() { ++fLocks; }
    void EndUpdate() {
        if (fLocks > 0 && --fLocks == 0) ++fRevision;
    }
    bool Locked() const { return fLocks > 0; }
    uint32_t Revision() const { return fRevision; }
    void Touch() { ++fRevision; }

    // Every node in tree order (a node before its children).
    std::vector<TCheckNode*> Nodes() const;

private:
    int fLocks = 0;
    uint32_t fRevision = 0;
};

// Opens the node and every node below it.
void ExpandCheckNodeAll(TCheckNode* Node);

// Holds a tree's update lock for a scope, also when a fill raises.
class TCheckTreeLock {
public:
    explicit TCheckTreeLock(TCheckTree& Tree) : fTree(Tree) { fTree.BeginUpdate(); }
    ~TCheckTreeLock() { fTree.EndUpdate(); }
    TCheckTreeLock(const TCheckTreeLock&) = delete;
    TCheckTreeLock& operator=(const TCheckTreeLock&) = delete;

private:
    TCheckTree& fTree;
};

// As-child 1: the last child of Parent (a top-level node when Parent is
// null); otherwise the last sibling of Parent. Null when Tree is null.
TCheckNode* AddCheckNode(TCheckTree* Tree, uint8_t AsChild, TCheckNode* Parent, std::string_view Name,
                         std::string_view Value = {}, std::string_view Unit = {});

std::string BoolText(uint8_t Flag);
// "R階" for the storey above the top one, else n + "階".
std::string StoreyText(uint8_t N, int StoreyCount);
std::string JumpKeyText(uint8_t Storey, double X, double Y);
// "%g" with 15 significant digits.
std::string FloatText(double Value);
// "→", "↑", "←", "↓" for the four axis directions, else empty.
std::string DirectionArrowText(double X1, double Y1, double X2, double Y2);
// The grid-address name of a position in mm along X (IsX) or Y.
std::string AxisPositionText(const BuildingModel& Building, uint8_t IsX, double Position);
std::string AxisRangeText(const BuildingModel& Building, uint8_t IsX, uint8_t Reversed, double Centre, double Width);
std::string MaterialGradeText(int32_t Code);
// Kind name + "[" + record number + "]" of an element, or the region's
// caption; "?" for an address the model does not hold.
std::string ElementCaptionText(const BuildingModel& Building, int32_t Key);
// "屋根" for roof faces, "部屋" for rooms, else the kind table's name.
std::string ElementKindShortName(uint8_t Kind);

// The load-information groups of a section-check load list under Parent:
// entries of one source and one group key (not -1) are summed into one group.
class TList_DSanteiLoadInfo;
void AddLoadInfoNodes(const BuildingModel& Building, TCheckTree* Tree, TCheckNode* Parent,
                      const TList_DSanteiLoadInfo& List);

// The jump key of a node value: storey, X and Y; false when the text is
// not one.
bool ParseJumpKey(std::string_view Value, uint8_t& Storey, double& X, double& Y);
