/*
 * These six fill steps of the check list page do nothing when called.
 */
#include "calc/check_list_page.h"
void TCheckListPageFill::Sills() {}
void TCheckListPageFill::Foundations() {}
void TCheckListPageFill::ColumnLegs() {}
void TCheckListPageFill::MatFoundations() {}
void TCheckListPageFill::BeamReductions() {}
void TCheckListPageFill::NValues() {}
