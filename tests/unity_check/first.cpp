// Fixture of the unity check: the first file of a batch.
#include <string>

#include "second.h"
#include "tests/unity_check/owner_a.h"

#define SQUARE(x) ((x) * (x))
#define KEPT_LOCAL 1
#undef KEPT_LOCAL

using namespace std::string_literals;

namespace {

constexpr double kEps = 1e-4;
constexpr int cColFigure = 14, cColLabel = 14;

struct TCorner {
    int x = 0;
};

// Taken for the better match by the second file's call once both are in one batch.
int Scale(long v) { return static_cast<int>(v * 2); }

}  // namespace

static const char* Label() { return "{ not a scope"; }

// The better match for the second file's call of the header's Round(double).
static int Round(int v) { return v; }

namespace shapes {
namespace {
int Twice(int v) { return v * 2; }
}  // namespace
}  // namespace shapes

int Widget::Size() const { return Scale(3L) + SQUARE(2) + shapes::Twice(1); }
