/*
 * Replaces the shared joint class table with the caller's, by move.
 */
#include "calc/horizontal/joint_kind_classes_testing.h"

#include <utility>

#include "calc/horizontal/joint_kind_classes_test_slot.h"

void SetJointKindClasses(TJointKindClassTable Table) { joint_kind_classes::sTable = std::move(Table); }
