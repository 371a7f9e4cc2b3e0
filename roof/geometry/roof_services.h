#pragma once

// Installs what the folders below ask of the roof geometry: the roof-line
// kinds of the roof numbering and the roof-line rebuild of old roof files.
void InstallRoofGeometryServices();
