/*
 * Start-up calls the single function here, which runs the registration function of each writer
 * group in turn. It keeps no state and returns nothing, so a group without a call here isn't
 * registered by it.
 */
#include "nc/nc_writers.h"

#include "nc/OU002/ou002_writer.h"
#include "nc/OU003/ou003_writer.h"
#include "nc/OU005/ou005_writer.h"
#include "nc/OU008/ou008_writer.h"
#include "nc/OU010/ou010_writer.h"
#include "nc/OU011/ou011_writer.h"
#include "nc/OU014/ou014_writer.h"
#include "nc/coderecord/code_record_writer.h"
#include "nc/hundegger/ou007_writer.h"

void RegisterNcWriters() {
    RegisterOU008Writer();
    RegisterCodeRecordWriters();
    RegisterOU011Writer();
    RegisterOU010Writer();
    RegisterHundeggerWriters();
    RegisterOU003Writer();
    RegisterOU005Writer();
    RegisterMarkingAndPatternWriters();
    RegisterOU014Writer();
}
