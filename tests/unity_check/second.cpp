// Fixture of the unity check: the second file of a batch.
#include "second.h"
#include "owner_b.h"

int Round(double v);  // as a header declares it

namespace {

constexpr double kEps = 1e-6;
constexpr int cColLabel = 21;

struct TCorner {
    double x = 0;
};

double Scale(double v) { return v * 3; }

const char* kRaw = R"x(} namespace { static int Hidden();)x";

}  // namespace

namespace second_file {
using namespace std;
int Twice(int v) { return v + v; }
}  // namespace second_file

static int Label(int v) { return v; }

int Widget::Size() const { return static_cast<int>(Scale(3.0)) + Label(1) + Round(2) + second_file::Twice(1); }
