#include "calc/results/keisan_stream.h"

void RaiseIndexRangeError() { throw ERangeError("Range check error"); }

void RaiseKeisanFileDamaged() { throw EInOutError("計算結果ファイルが壊れています"); }

Int64 StreamRemaining(TStream& Stream) {
    const Int64 left = Stream.Size() - Stream.Position();
    return left < 0 ? 0 : left;
}
