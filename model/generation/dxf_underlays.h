#pragma once

#include <string>

#include "model/tables/object_lists.h"
#include "platform/string_list.h"

// DXF underlays (図形処理): drawings read from DXF files and placed under the
// plan. The item and list members are declared in object_lists.h.

// What the DXF page of the placing command gives.
struct TDXFPlacing {
    Integer PatternBit = 0;     // the current drawing pattern's number (bit)
    Integer ShownStoreys = 0;   // bit i: storey i; bit storey count + 1: the roof storey
    bool FollowDrawingScale = true;  // "図面の縮尺に合わせる"; false: "固有の縮尺"
    Double ScaleNum = 100;      // entered numerator × 100
    Double ScaleDen = 100;      // entered denominator × 100
};

// The scale a figure is shown at: 1 / the drawing scale when it follows it,
// else denominator / 100 / numerator. A zero divisor gives scale 1.
Double DXFUnderlayScale(const TDXFPlacing& Placing, Double DrawingScale);

// Reads the DXF file into a new underlay (entities and file name, the
// placing values, position (X, Y)) and adds it to the list; its position,
// or -1 with the message "図形ファイルを読み込めませんでした。" shown when the
// file is missing, unreadable or holds no entity (the list is unchanged).
int32_t PlaceDXFUnderlay(TList_DXFData& List, const std::string& FileName, const TDXFPlacing& Placing,
                         Double DrawingScale, Double X, Double Y);

// The underlays shown on Storey whose box holds P strictly (tolerance 1e-4),
// each added to Candidates as "file name,selected,0,index" with its index as
// the object (a figure without a file name reads "(不明な図形データ)"). The
// index of the only hit, -1 for none or several.
int32_t FindDxfUnderlaysAt(const TList_DXFData& List, const TPoint2D& P, Byte Storey, Double DrawingScale,
                           TStringList& Candidates);
