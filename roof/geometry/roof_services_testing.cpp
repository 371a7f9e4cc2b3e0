/*
 * Clears the numbering services and the two roof callbacks of the load conversion, keeping its
 * other services.
 */
#include "roof/geometry/roof_services_testing.h"

#include "model/numbering/roof_numbering.h"
#include "project/load_conversion.h"

void RemoveRoofGeometryServices() {
    SetRoofNumberingServices(nullptr);
    TLoadConversionServices s = CurrentLoadConversionServices();
    s.ClassifyRoofEdge = nullptr;
    s.AddRoofLine = nullptr;
    InstallLoadConversionServices(s);
}
