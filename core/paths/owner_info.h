#pragma once

#include <array>
#include <string>
#include <string_view>

// Owner information of a project ("BUILDER.DAT": 20 text lines) and the
// metal-maker settings ("MetalMaker.ini").

class TBuilder {
public:
    TBuilder();
    virtual ~TBuilder() = default;

    std::string FileName;  // "/BUILDER.DAT", appended to the project folder
    static constexpr int LastIndex = 19;

    // Silent: a missing file keeps the items, a short file fills the first ones.
    virtual void Load(std::string_view Folder);
    // Writes all 20 lines (through a temporary file). A failed write raises
    // EInOutError with a Japanese message; the old file stays as it was.
    virtual void Save(std::string_view Folder) const;
    std::string GetItem(int Index) const;  // ERangeError outside 0..19
    void SetItem(int Index, std::string_view Text);
    std::string ReadItem(std::string_view Folder, int Index);

private:
    std::array<std::string, LastIndex + 1> fItems;
};

// The joint and machining shapes a maker's machines can cut, in file order
// (keys of section [在来]).
constexpr int cMetalMakerJointCount = 43;
extern const std::array<const char*, cMetalMakerJointCount> cMetalMakerJointKeys;

// The maker types (配置) that have a name; the rules that test other types
// test their number.
enum TMetalMakerType : int {
    kMakerHsMetal = 2,    // HSﾒﾀﾙ
    kMakerCretec = 4,     // ｸﾚﾃｯｸ
    kMakerPanelWork = 7,  // panel work
};

class TMetalMaker {
public:
    TMetalMaker() { Clear(); }
    virtual ~TMetalMaker() = default;

    std::string Name;
    int Version = 0;
    bool Zairai = false;
    int Kind = -1;
    std::array<bool, cMetalMakerJointCount> Joints{};  // indexed as cMetalMakerJointKeys

    // Name, Version, Zairai and Kind to their defaults; the joint flags stay.
    void Clear();
    // Silent: a missing file leaves the cleared values and the old flags.
    void Load(std::string_view FileName);
};
