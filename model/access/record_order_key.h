#pragma once

#include <cstdint>
#include <span>
#include <string>

class BuildingModel;

// A number for the order of the member records the calculation results
// name by record number (columns and beams: where each stands, in table
// order, from the least corner of the posts, so that moving the whole house
// keeps it). Results carry the key of the plan they were calculated on, so a
// plan whose records were reordered or exchanged outside the program is
// told from the one the results belong to. Never 0.
uint64_t RecordOrderKey(const BuildingModel& Building);

// The key of Building as it stands, worked out again only when its posts or
// beams changed since the last time it was asked for: what every reader of
// the results asks, at no cost between two changes.
uint64_t PlanRecordOrderKey(const BuildingModel& Building);

// A number for the whole plan as the calculation reads it: every record of
// every table of the model a project file holds, the object lists and the building information
// (storeys, heights), with the texts of the settings the calculation reads
// as their readers give them. Made when results are saved beside the plan and
// checked when they are opened with it, so that a plan file changed or
// copied back outside the program is told from the one the results were
// saved with. Never 0.
uint64_t PlanTablesKey(const BuildingModel& Building, std::span<const std::string> Settings);

// A number for Texts as a whole, in their order (each with its length, so
// two texts are never read as one). Never 0.
uint64_t TextsKey(std::span<const std::string> Texts);
