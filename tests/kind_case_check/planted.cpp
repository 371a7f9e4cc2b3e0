// The switches the kind case check reads: the numbered cases of a switch on
// a kind count, named ones and those of other switches do not.
int Planted(const TRecord& r, int Kind, int mode, int kind) {
    switch (Kind) {
        case 3: return 1;
        case -1: return 2;
        case 0x10: return 3;
        case kKindSill: return 4;
        case 5:
            switch (mode) {
                case 6: return 5;
            }
            return 6;
        default: break;
    }
    switch (mode) {
        case 1:
            switch (kind) {
                case 7: return 7;
            }
            return 8;
        case 2: return 9;
    }
    // case 8: in a comment
    const char* s = "case 9:";
    switch (r.BoltKind.get(2)) { case 4: return 10; }
    return s[0];
}
