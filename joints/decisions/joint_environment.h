#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/settings/nc_dimension_sets.h"
#include "core/paths/owner_info.h"
#include "geometry/vector_math.h"
#include "platform/ini_cache.h"
#include "platform/types.h"

// The joint rules and single values of section [仕口環境] of the project's
// joint settings, and the other settings files the joint decisions read.
// Files are read anew at every call and parsed again only when their bytes
// changed, so a change made by the settings dialogs is seen at the next call;
// inside a TSettingsFilesHeld (platform/ini_cache.h), once.

extern const std::array<const char*, 61> MemberCategoryNames;
extern const std::array<const char*, 22> JointSituationNames;

// MetalMaker.ini of the selected hardware maker.
std::shared_ptr<const TMetalMaker> CachedMetalMaker();
// Joint-dimension set N of the machine environment file.
std::shared_ptr<const TArikamaSet> CachedArikamaSet(int N);
// 継手基準 of the project settings.
int ReadJointReference();
// Why a joint run cannot read 継手基準 as the file holds it, empty when it
// can: a value none of its four choices is (edited since the open) would
// splice as 左下 without a word. Cannot ends the sentence
// ("仕口[全自動]を実行できません").
std::string JointReferenceRefusal(const std::string& Cannot);

// A length of section [仕口環境], written in millimetres, as an internal
// length; an integer of the same section.
double ReadJointLength(std::string_view Key, std::string_view Default);
Integer ReadJointInteger(std::string_view Key, Integer Default);

// The code of rule 仕口配置A_B_S; 0 when there is none.
Byte ReadJointRule(const TMetalMaker& Maker, int A, int B, int S);
// Half-lap length and depth of an element kind; -1 for kinds without keys.
void ReadHalfLapDims(Byte Kind, double& L, double& H);
void ReadHousingMakuri(double& Upper, double& Lower);
double ReadSleeperHousingDepth();
// Signed offset of an offset dovetail in a partner P1-P2 for an end point;
// Side 1 when the end lies left of the normalised partner line.
double GetYoseAriOffset(const TPoint2D& P1, const TPoint2D& P2, double Width, const TPoint2D& EndPoint, Byte& Side);
