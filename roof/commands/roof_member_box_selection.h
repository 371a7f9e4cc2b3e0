#pragma once

// Box selection of the roof members: the shown (flag bit 1024), unmarked
// records inside or crossing a plan rectangle get mark 1 and, with
// Highlight, are drawn at once in the selection colours. Only selector 0
// selects; the other selectors are kept for callers that pass them.

#include <cstdint>
#include <span>

#include "core/operations/editor_services.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

// The kind that stands for every kind of its table in a kind list.
constexpr Byte kAnyRosuKind = 16;
constexpr Byte kAnyTaruKind = 32;
constexpr Byte kAnyRoofBoardKind = 34;

// Each returns true when at least one record was newly marked.
bool PickTukaInBox(TEditorServices& Form, TQPaintBox* Box, Byte Selector, const TPoint2D& Corner1,
                   const TPoint2D& Corner2, bool Highlight);
bool PickRosuOfKinds(TEditorServices& Form, TQPaintBox* Box, Byte Selector, const TPoint2D& Corner1,
                     const TPoint2D& Corner2, std::span<const Byte> Kinds, bool Highlight);
bool PickTaruOfKinds(TEditorServices& Form, TQPaintBox* Box, Byte Selector, const TPoint2D& Corner1,
                     const TPoint2D& Corner2, std::span<const Byte> Kinds, bool Highlight);
bool PickRoofBoardOfKinds(TEditorServices& Form, TQPaintBox* Box, Byte Selector, const TPoint2D& Corner1,
                          const TPoint2D& Corner2, std::span<const Byte> Kinds, bool Highlight);
