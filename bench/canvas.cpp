// A plan-sized frame on the window canvas: 100,000 dashed lines and 10,000
// rotated texts drawn into a 1920 x 1080 back buffer.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "geometry/vector_math.h"

namespace {

// Times repaints of one pseudo-random scene, generated from a fixed seed on first use and shared
// by the benchmarks. Each benchmark makes its own frame, hangs the drawing on the paint box's
// OnPaint and times Repaint alone.
struct TLcg {
    uint64_t s = 12345;
    double Next() {  // [0, 1)
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(s >> 11) / double(1ULL << 53);
    }
};

struct TScene {
    std::vector<TSegment2D> Lines;
    struct TLabel {
        double X, Y, Angle;
    };
    std::vector<TLabel> Labels;

    // A 20 m x 11 m plan in millimetres; one line in ten runs far outside.
    TScene() {
        TLcg r;
        for (int i = 0; i < 100000; ++i) {
            double x = r.Next() * 20000, y = r.Next() * 11250;
            double a = r.Next() * 6.283185307179586, len = 200 + r.Next() * 3000;
            // Lengths of 200 to 3,200 mm become 200,000 to 3,200,000 mm, so the far end leaves the
            // 20,000 mm wide plan at any angle.
            if (i % 10 == 0) len *= 1000;
            Lines.push_back({{x, y}, {x + len * std::cos(a), y + len * std::sin(a)}});
        }
        for (int i = 0; i < 10000; ++i)
            Labels.push_back({r.Next() * 20000, r.Next() * 11250, (i % 8) * 0.7853981633974483});
    }
};

const TScene& Scene() {
    static TScene scene;
    return scene;
}

struct TFrame {
    TQPaintBox Box{1920, 1080};
    // Declared after Box, whose canvas it takes.
    TVCLCanvas Cv{Box.Canvas(), &Box};
    // 20000 / 1920 and 11250 / 1080 are both about 10.42 mm per pixel, so the plan fills the
    // buffer in both directions.
    TFrame() { Box.ZoomToWorldRect(false, 0, 0, 20000, 11250); }
};

void DrawLines(TVCLCanvas& cv) {
    TPen* pen = cv.GetPen();
    pen->SetColor(clBlack);
    pen->SetWidth(1);
    const TPenStyle styles[] = {psDash, psDot, psDashDot, psDashDotDot};
    int k = 0;
    for (const TSegment2D& s : Scene().Lines) {
        if ((k++ & 1023) == 0) pen->SetStyle(styles[(k >> 10) & 3]);
        cv.Line(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y);
    }
}

void DrawTexts(TVCLCanvas& cv) {
    cv.GetFont()->SetName("ＭＳ ゴシック");
    cv.GetFont()->SetColor(clBlue);
    for (const TScene::TLabel& l : Scene().Labels) cv.TextOut("通り芯 X12", 5, l.X, l.Y, l.Angle, 150, 0);
}

void BM_CanvasFrame(benchmark::State& state) {
    TFrame f;
    f.Box.OnPaint = [&] {
        DrawLines(f.Cv);
        DrawTexts(f.Cv);
    };
    for (auto _ : state) f.Box.Repaint();
    state.SetLabel("100,000 dashed lines + 10,000 rotated texts, 1920x1080");
}

void BM_CanvasDashedLines(benchmark::State& state) {
    TFrame f;
    f.Box.OnPaint = [&] { DrawLines(f.Cv); };
    for (auto _ : state) f.Box.Repaint();
    // Lines per repaint, so the rate reads as lines per second.
    state.SetItemsProcessed(state.iterations() * 100000);
}

void BM_CanvasRotatedTexts(benchmark::State& state) {
    TFrame f;
    f.Box.OnPaint = [&] { DrawTexts(f.Cv); };
    for (auto _ : state) f.Box.Repaint();
    state.SetItemsProcessed(state.iterations() * 10000);
}

BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasDashedLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasRotatedTexts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads the variable when the application is constructed, so it is set before; a platform
    // already chosen stays.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
