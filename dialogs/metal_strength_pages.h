#pragma once

// The beam and column hardware strength pages of the master editor
// (pages 27 and 28): list columns, row format and the edit panel of a
// TMetalData row, as values for the window to bind.

#include <string>
#include <vector>

#include "core/masters/general_masters.h"
#include "dialogs/master_page_formats.h"

// Headings after the hidden code column.
std::vector<std::string> MetalColumns(int Page);
// The code, then one cell per heading.
std::vector<std::string> FormatMetalRow(int Page, const TMetalData& Rec);

// Panel fields: Name, Text 0 (記号), Int n = value slot n, Float 0 (倍率);
// Flag fields are the check boxes.
const std::vector<TPanelField>& MetalPanelFields(int Page);
std::vector<TFieldValue> ShowMetalRecord(int Page, const TMetalData& Rec);
// Reads the panel over Rec's slots (the rest of Rec stays). False when a
// required input is empty; a slot text that is no integer raises the
// platform's conversion error.
bool ReadMetalRecord(int Page, const std::vector<TFieldValue>& Values, TMetalData& Rec);

// 配置 of section 会社 in MetalMaker.ini of gMetalPath; -1 when missing.
int GetMetalMakerPlacement();
