#pragma once

class BuildingModel;

// Clears the end links of every wall framing member and finds them again:
// an end is linked (flag 0x10 at the start, 0x20 at the end) when another
// framing member of the same wall and floor passes within 1 mm of it.
void UpdateWallFramingLinks(BuildingModel& Building);
